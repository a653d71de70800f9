// What each event type changes on the event editor (EditEventPage.h): EditEventDelegate is the
// strategy the page makes for the event's type and calls at fixed points of loading, writing the
// form and menus, entry changes, checks and saving. The base answers every hook with the default
// (nothing, true, or the entry's own answer); the shared functions below are the form fragments,
// date warnings and checks that the kinds combine.
//
// The delegate of a type comes from one table, EventType item to factory, that the modules of the
// kinds fill as they land (registerFactory). A type with no factory has no delegate: the page
// shows such an event without a form and never saves it. A factory constructs the delegate with
// the page and its type and calls attach, so the page retains it and releases the one it held
// before. The delegate keeps plain pointers to the page and its record, because the page
// outlives it. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "containers/adtList.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "recordclasses/alter/EventAlter.h"

namespace fabrication {
class DateValue;
class Entry;
class FormWriter;
class MenuWriter;
class SectWriter;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}
namespace odbc {
class Transaction;
}
namespace qv {
class Page;
}

class EditEventPage;

class EditEventDelegate : public com::Object {
public:
    using Item = framework::ModelOfChoiceItem;
    // Makes the delegate of the type for the page and attaches it.
    using Factory = void (*)(EditEventPage& page, Item* type);

    // The module sort orders of the kinds' module grids, as stored under "ModuleGrid" "sortBy".
    enum SortMode { SortByDate = 0, SortByIdentifier = 1, SortByName = 2 };

    // The module and unit-of-study rows and grids of the kinds (EditEventModules.h).
    class Module;
    class ModuleGrid;
    class UnitOfStudy;
    class UnitOfStudyGrid;

    // A course folder, for grouping module rows under the course's folders.
    class Folder : public com::Object {
    public:
        Folder(std::int32_t row, const com::String& text) : identity(row), name(text) {}

        // The folders of a course in their sequence.
        class List : public adt::List<Folder> {
        public:
            void load(std::int32_t course);
        };

        std::int32_t identity;
        com::String name;
    };

    EditEventDelegate(EditEventPage& page, Item* type);

    Item* eventType() const { return _eventType; }
    int sortMode() const { return _sortMode; }

    // ---- Hooks, in the order the page knows them ----------------------------------------------
    // While adding: false refuses the save without a word.
    virtual bool canSaveNew() { return true; }
    // While adding an event that is no bulk member, before the type's form: false when the kind
    // wrote why nothing more of the form is written.
    virtual bool checkForm(fabrication::FormWriter& form) { return true; }
    virtual void pairModuleWithUnitOfStudy(EventAlter::Module& module, EventAlter::UnitOfStudy& unit) {}
    virtual void dateChanged(bool empty, bool valid) {}
    // After the page's own date warnings: clear ok to refuse the date, set warned when a warning
    // was raised that the page must show.
    virtual void checkDates(bool& ok, bool& warned) {}
    virtual void didBecomeFore() {}
    virtual void entryChanged(fabrication::Entry* entry, bool empty, bool valid) {}
    virtual void afterPrepare() {}
    // The page to start for an entry of the form other than the trainer entry; none here.
    virtual qv::Page* selectPageFor(fabrication::Entry* entry, int action, int argument) { return nullptr; }
    virtual void afterStore() {}
    // The entry's own answer.
    virtual bool entryAllowsNull(fabrication::Entry* entry);
    virtual bool validateEntry(fabrication::Entry* entry) { return true; }
    virtual void afterLoad() {}
    virtual void initNew() {}
    // The sort mode from the stored preference. A kind with module grids that overrides it calls
    // this first.
    virtual void typeChanged();
    virtual void initExisting() {}
    virtual void initModuleRow(EventAlter::Module& module) {}
    virtual void fillNewFromEnrolment() {}
    virtual void initUnitOfStudyRow(EventAlter::UnitOfStudy& unit) {}
    virtual bool canSave() { return true; }
    virtual void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) {}
    virtual void writeMenu(fabrication::MenuWriter& writer) {}
    virtual void writeOptionsMenu(fabrication::MenuWriter& writer) {}
    // Only kinds whose canMoveModules is true are asked (e::ShouldNotGetHere here).
    virtual void moveModules(Item* target, const std::vector<Module*>& moved);
    virtual bool canMoveModules() { return false; }
    virtual void beforeSave(odbc::Transaction& transaction) {}
    virtual void unitOfStudyRowAdded(UnitOfStudy& row) {}

    // ---- Shared functions -------------------------------------------------------------------
    // This delegate becomes the page's.
    void attach();
    bool showAttention(const com::String& text);
    // The answer of the last outstanding-module check.
    bool formAllowed() const { return _formAllowed; }
    // Counts the enrolment's module enrolments still proposed, in training or in internal
    // transfer; with any, writes the type's heading and why the enrolment cannot close. True
    // when there are none.
    bool checkNoOutstandingModules(fabrication::FormWriter& form);
    // The enrolment's commencement and completion date warnings, for checkDates.
    void checkEnrolmentPeriod(bool& ok, bool& warned);
    // True when the date entry is on the form and holds a date, copied into the value.
    bool enteredDate(fabrication::DateValue& date);
    // The date entry's value; null when the entry is not on the form.
    void enteredDateOrNull(fabrication::DateValue& date);
    // The date entry with its warning marker below it.
    void writeDate(fabrication::FormWriter& form);
    void writeSubjectAndComment(fabrication::FormWriter& form);
    void writeTrainer(fabrication::FormWriter& form);
    // The completion type, then " Victorian Program Status".
    void writeCompletionType(fabrication::FormWriter& form);
    bool isCompletionTypeEntry(const fabrication::Entry* entry) const;
    // The item leaves the completion type list (the choice moves off it first where chosen).
    void removeCompletionType(Item* item);
    // "SRTO1" / "SRTO2" with the administration payment tick, for an enrolment reporting to
    // Queensland while the policy has administration payments on.
    void writeAdministrationPaymentCancelled(fabrication::FormWriter& form);
    void writeAdministrationPaymentCompleted(fabrication::FormWriter& form);
    // Some module row present, else "{Event} must contain some {Module|s}".
    bool requireModules();
    // Stores the preference shared by every event page and builds the page again.
    void setSortMode(int mode);

    // ---- The table of factories ---------------------------------------------------------------
    // The type's factory replaces any before it; null takes the type off the table. The table is
    // the application's: it ends with it.
    static void registerFactory(Item* type, Factory factory);
    // The type's factory, null when the type has none.
    static Factory factoryFor(Item* type);

protected:
    EditEventPage& page() const { return *_page; }
    EventAlter& record() const { return *_record; }

private:
    void writeAdministrationPayment(fabrication::FormWriter& form, const char* code, const char* text);

    EditEventPage* _page;
    EventAlter* _record;
    int _sortMode = SortByIdentifier;
    bool _formAllowed = false;
    Item* _eventType;
};
