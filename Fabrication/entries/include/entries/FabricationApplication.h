// The application base of the entries and pages: the answers that only the program can give.
// Every hook has a neutral answer here; the program's application object derives from this class
// and gives the real ones. Exactly one application object exists (the framework base enforces it);
// it is reached through instance() from its construction on. GUI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/comString.h"
#include "entries/GridLinkRights.h"
#include "shell/FrameworkApplication.h"

namespace json {
class JsonObject;
}

namespace qv {
class OptionValue;
class Process;
}  // namespace qv

namespace framework {
class ModelOfTable;
class ModelOfTableField;
}  // namespace framework

namespace odbc {
class Transaction;
}

namespace fabrication {

class SectWriter;

class FabricationApplication : public framework::FrameworkApplication {
public:
    FabricationApplication(const char* name, const char* registryName = nullptr, const char* dataKeyName = nullptr);
    ~FabricationApplication() override;

    // The application object, or none before it is made.
    static FabricationApplication* instance() { return _instance; }

    // Fills the options of a table itself; false when it leaves them to the entry.
    virtual bool fillTableChoices(framework::ModelOfTable* table, qv::OptionValue& options);
    // Where the rows of a table are kept, for an entry that offers them to choose from and finds
    // none: the caption of the link to that page ("Manage Payment Methods"), the rule it is written
    // by (the right of that page's link, which its follow asks), and the process that opens it.
    // The module that writes those links tells where (the management page's); without it the entry
    // only says that there are none.
    struct RowsKeptAt {
        com::String caption;
        LinkRule rule;
        std::function<qv::Process*()> open;
    };
    using RowsKeptAtFinder = std::function<bool(const framework::ModelOfTable* table, RowsKeptAt& out)>;
    void setRowsKeptAt(RowsKeptAtFinder finder) { _rowsKeptAt = std::move(finder); }
    bool rowsKeptAt(const framework::ModelOfTable* table, RowsKeptAt& out) const
    {
        return _rowsKeptAt && _rowsKeptAt(table, out);
    }
    // A value a person gave from a page: a field of the row of the identity. The page's save hands
    // those its entries took (the person typed or chose, even the value the row held) to
    // valuesGiven in its transaction, before the commit, for what the program keeps beside them;
    // the base keeps nothing.
    struct GivenValue {
        const framework::ModelOfTableField* field = nullptr;
        std::int32_t identity = 0;
    };
    virtual void valuesGiven(odbc::Transaction& transaction, const std::vector<GivenValue>& given) {}
    virtual bool offersNewWindow();
    // A new window with a new home page.
    virtual void goHome();
    // Whether a menu or form item is written; a disabled item may be left out.
    virtual bool showItem(bool disabled);
    // The stored settings object of a page (autoreleased), or none.
    virtual bool loadPageSettings(json::JsonObject*& out, const com::String& pageKey);
    virtual void storePageSettings(const com::String& pageKey, json::JsonObject* settings);
    virtual bool sessionEnded();
    virtual void writeSessionTerminated(SectWriter& writer);
    // The right (never of Source::None) as the signed-in user's roles give it now: 0 allowed, 1
    // denied; the base allows everything.
    virtual std::int32_t rightNow(const Right& right);
    // The line saying which part of the right the user's roles do not give (to be localised);
    // empty (the base) where it cannot be said.
    virtual com::String rightDenied(const Right& right);

    // The key a page's settings are stored under, from its class name as GCC's run-time type
    // information spells it: a leading "*" dropped; "8EditPage" gives "EditPage" (the length must
    // match the rest exactly); a nested "N11EditRolePage7InheritE" gives its last part, "Inherit";
    // anything else stays as it is. The keys are stored with the settings in databases, so the
    // rule never changes; two nested classes with one innermost name share a key.
    static void pageKey(com::String& out, const char* className);

private:
    static inline FabricationApplication* _instance = nullptr;
    RowsKeptAtFinder _rowsKeptAt;
};

}  // namespace fabrication
