// The one page on which an event of an enrolment is added or edited (EditEventPage). It loads
// the Event row with its child and extension rows, shows the enrolment's report-to, student,
// course and enrolment date above the form, and leaves the rest of the form, the checks and the
// extra save steps to the delegate of the event's type (EditEventDelegate.h). The page owns what
// every type shares: the record, the date, completion type, administration payment, trainer,
// subject and comment entries that the delegates place, the date warnings, and one save
// transaction on the application's alter command.
//
// Which events it refuses: a member of a bulk event is shown read-only and never saved; a type
// without a delegate shows only its heading and that it cannot be edited here; a user without the
// type's add right (adding) or edit right (editing) finds "Save Changes" greyed, and a save asked
// for all the same does nothing.
//
// The openers make the page and start it from the caller. The page retains its identities, type
// variable, selection and template, and the delegate; the delegate holds plain pointers back.
// GUI thread only.
#pragma once

#include <cstdint>

#include "Events/EditEventDelegate.h"
#include "Events/EventTemplateCache.h"
#include "containers/adtSetOfInt.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/EditPage.h"
#include "entries/Marker.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ScalarValues.h"
#include "values/comCalendar.h"
#include "values/varPointer.h"
#include "values/varVariable.h"

namespace fabrication {
class EntryStart;
}
namespace framework {
class ModelOfChoiceItem;
}

// The event with what the page and the delegates read about its enrolment and course.
class EditEventAlter : public EventAlter {
public:
    EditEventAlter();
    ~EditEventAlter() override;

    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    fabrication::ClassificationValue levelOfEducation;
    DeliveryLocationRefer defaultDeliveryLocation;
    FundingRefer defaultFunding;
    fabrication::ChoiceValue status;
};

class EditEventPage : public fabrication::EditPage {
public:
    using Item = framework::ModelOfChoiceItem;
    using TypeVariable = var::Pointer<Item>;

    // The date warnings, in the order the marker writes them.
    enum Warning { Future, BeforeEnrolment, BackDated, BeforeCommencement, AfterCompletion, WarningCount };

    // ---- Openers ------------------------------------------------------------------------------
    // An existing event, started from the caller in a new process.
    static EditEventPage* create(var::Identity* event);
    static void open(fabrication::EntryStart& caller, var::Identity* event);
    // An existing event shown as a contact (every module row referenced), or as training (every
    // module row trained); nothing changes in the database until it is saved.
    static void openAsContact(fabrication::EntryStart& caller, var::Identity* event);
    static void openAsTraining(fabrication::EntryStart& caller, var::Identity* event);
    // A new event of the enrolment made from the template, with the module enrolments chosen
    // (none for no selection).
    static void openFromTemplate(fabrication::EntryStart& opener, var::Identity* enrolment, EventTemplateCache* from,
                                 adt::SetOfInt* selected);
    // A new event of the enrolment of the type the variable holds.
    static void openAdd(fabrication::EntryStart& opener, var::Identity* enrolment, TypeVariable* type);
    static void openAddForSelection(fabrication::EntryStart& opener, var::Identity* enrolment, Item* type,
                                    adt::SetOfInt* selected);
    // The identity holder (emptied) receives the new event's identity when it is saved.
    static EditEventPage* createAddOfType(var::Identity* identity, var::Identity* enrolment, Item* type);
    static void openAddOfType(fabrication::EntryStart& opener, var::Identity* identity, var::Identity* enrolment,
                              Item* type);
    static void openAddVetFeeHelpIn(fabrication::EntryStart& opener, var::Identity* identity, var::Identity* enrolment);
    // A new event whose delegate the opener made and bound to what the event is about; the page
    // keeps it instead of making one from the type. For the openers of the kinds.
    static EditEventPage* createWithDelegate(var::Identity* identity, var::Identity* enrolment);

    void dealloc() override;

    // ---- The page ----------------------------------------------------------------------------
    void didBecomeFore() override;
    void afterPrepare() override;
    void load() override;
    void afterLoad() override;
    void detail(com::String& out) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void writeOptionsMenu(fabrication::MenuWriter& writer) override;
    void afterStore() override;
    bool canSave() override;
    void beforeSave(odbc::Transaction& transaction) override;
    void finish() override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool accepts(fabrication::Entry* entry) override;
    bool allowsNull(fabrication::Entry* entry) override;
    bool check() override;

    // ---- For the delegates --------------------------------------------------------------------
    // The type with its localized caption as subject; a delegate is made when there is none.
    void setType(Item* type);
    // A new delegate for the type (none when the type has no factory); the event keeps its type.
    void replaceType(Item* type);
    // Made the page's delegate, releasing the one before.
    void setDelegate(EditEventDelegate* delegate);
    EditEventDelegate* delegate() const { return _delegate.get(); }
    // Some module row included in the event, else "{Event} must contain some {Module|s}".
    bool checkModulesIncluded();
    // The event's type item; null for none or a number the choice lacks.
    Item* eventType() const;
    // The AVETMISS state of the enrolment's report-to body, 0 without one.
    int reportToState() const;
    bool isBulkMember() const { return !record.bulk.isNull(); }
    // The signed-in user's right for what the page does (add a new event, edit this one).
    bool mayChange() const;

    // One warning by the date check's rule: raised once (refusing the date, asking for the marker
    // to be written again), then refusing until acknowledged.
    void applyWarning(Warning warning, bool holds, bool& ok, bool& warned);
    bool warningRaised(Warning warning) const { return _raised[warning]; }
    void acknowledge(Warning warning);

    const com::Calendar& today() const { return _today; }
    bool childrenFilled() const { return _childrenFilled; }
    void setChildrenFilled() { _childrenFilled = true; }
    void setRefreshPending() { _refreshPending = true; }
    void setRefreshSuppressed(bool suppressed) { _refreshSuppressed = suppressed; }

    EditEventAlter record;
    fabrication::DateEntry dateEntry;
    fabrication::Marker warningMarker;
    fabrication::ChoiceEntry completionTypeEntry;
    fabrication::ExistEntry administrationPaymentEntry;
    TrainerEntry trainerEntry;
    fabrication::StringEntry subjectEntry;
    fabrication::MemoEntry commentEntry;

private:
    EditEventPage();
    static void startFromOpener(fabrication::EntryStart& opener, EditEventPage* page);
    static EditEventPage* createNew(var::Identity* identity, var::Identity* enrolment);
    void loadNew();
    void loadExisting();
    void writeWarnings(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void acknowledgeLink(qv::Link* link);
    void clearWarnings();

    com::Retained<var::Identity> _enrolmentIdentity;
    com::Retained<EventTemplateCache> _eventTemplate;
    com::Retained<adt::SetOfInt> _selectedModules;
    com::Retained<TypeVariable> _typeVariable;
    com::Retained<EditEventDelegate> _delegate;
    bool _convertToContact = false;
    bool _convertToTraining = false;
    // The opener made the delegate: the load keeps it.
    bool _delegateInstalled = false;
    bool _raised[WarningCount] = {};
    bool _acknowledged[WarningCount] = {};
    bool _refreshPending = false;
    bool _refreshSuppressed = false;
    bool _childrenFilled = false;
    // A new event made once: later builds (a step back, a refresh) keep what the user entered.
    bool _newPrepared = false;
    bool _wasAdding = false;
    bool _employerInvoiced = false;
    com::Calendar _today;
};
