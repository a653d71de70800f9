// The sign-on store: every data source definition of the user, kept in the registry below the
// application's data key ("Sign-on", one sub key per definition named by its identity), and the
// list of up to eight recently used definitions (sub key "Recent").
//
// The shared password and the private key are stored only as protected binary values
// (comProtect.h); a plain string value left by an older version is rewritten protected as soon
// as it is read.
#pragma once

#include <cstdint>

#include "containers/adtSortedSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "odbc/odbcSignOn.h"
#include "system/comUuid.h"

namespace com {
class Registry;
}

namespace odbc {

class SignOnSet : public adt::SortedSet<SignOn> {
public:
    static constexpr int RecentSize = 8;

    // A new set loaded from the registry, autoreleased. Without an application object the key is
    // that of the product, "Software\Tessaveron\Vanto\Sign-on".
    static SignOnSet* create();
    // The same below another key path of the current user's registry.
    static SignOnSet* createAt(const com::String& keyPath);
    // The key of the application's definitions.
    static com::String defaultKeyPath();

    bool findByIdentity(const com::UUID& identity, SignOn*& signOn) const;
    bool findByName(const com::String& name, SignOn*& signOn) const;
    bool hasMoreThanEight() const;
    bool has(const SignOn* signOn) const;

    // Writes the edited copy; returns the member that now holds the definition (the copy itself
    // for a new one). `signOn` is the member being edited, or null for a new definition.
    SignOn* save(SignOn* signOn, SignOn* copy);
    // Deletes the definition's key and takes it out of the set.
    void remove(SignOn* signOn);

    // The recent list: addRecent lets a definition join it without becoming the most recent,
    // setRecent makes it the most recent.
    void addRecent(const com::String& name);
    void setRecent(const com::String& name);
    int recentCount() const { return _recentCount; }

    class IterateRecent : public com::DisableCopying {
    public:
        explicit IterateRecent(const SignOnSet* set) : _set(set) {}
        bool next(SignOn*& signOn);

    private:
        const SignOnSet* _set;
        int32_t _position = 0;
    };

    const com::String& keyPath() const { return _keyPath; }
    void dealloc() override;

    // Names order ignoring case; names that differ only in case keep a fixed order between them.
    static int compare(const SignOn* a, const SignOn* b);

private:
    explicit SignOnSet(const com::String& keyPath);
    void load();
    void loadSignOn(com::Registry* key, const com::String& keyName, const com::UUID& identity);
    void loadRecent(com::Registry* signOns);
    // The member holding the name (exact), else e::Failure "Sign-on does not exist!".
    SignOn* member(const com::String& name) const;
    int recentPosition(const SignOn* signOn) const;
    int slotFor(const SignOn* signOn) const;
    void writeRecent(int slot);

    com::String _keyPath;
    int32_t _recentCount = 0;
    com::Retained<SignOn> _recent[RecentSize];
    int32_t _recentOrder[RecentSize] = {0, 1, 2, 3, 4, 5, 6, 7};
};

}  // namespace odbc
