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
// for all the same (the page reached by name, or the right gone while it is open) is refused with
// e::AccessDenied "Add Event" or "Edit Event", nothing written.
//
// The openers make the page and start it from the caller. The page retains its identities, type
// variable, selection and template, and the delegate; the delegate holds plain pointers back.
// GUI thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Courses/CourseTemplateState.h"
#include "Events/EditEventDelegate.h"
#include "Events/EventTemplateCache.h"
#include "containers/adtSetOfInt.h"
#include "containers/comContains.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/EditPage.h"
#include "entries/Marker.h"
#include "entries/TextEntries.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcTransaction.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/CourseTemplateAlter.h"
#include "recordclasses/alter/EventAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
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
    fabrication::BooleanValue courseVetFeeHelp;
    fabrication::ChoiceValue courseReportAs;
    DeliveryLocationRefer defaultDeliveryLocation;
    FundingRefer defaultFunding;
    fabrication::ChoiceValue status;
};

// The module enrolments an event's module rows are filled from: those of the event's enrolment
// that no internal transfer moved out, with what a row shows of them and what the fills choose by.
// The mark's outcome is joined here because the mark reference of the rows does not carry it.
class EventAlterModulesInit : public fabrication::Query {
public:
    EventAlterModulesInit();
    ~EventAlterModulesInit() override;

    // Clears the conditions: the module enrolments of the event's enrolment without an internal
    // transfer.
    void whereEnrolment(const EventAlter& record);
    // The mark's outcome code, empty without a mark.
    com::String outcome() const;

    fabrication::ReferValue enrolment;
    CourseFolderRefer folder;
    fabrication::ReferValue internalTransfer;
    ModuleRefer module;
    fabrication::DateValue moduleDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ChoiceValue status;
    MarkRefer mark;
    fabrication::ClassificationValue markOutcome;
    fabrication::DateValue actualStartDate;
    fabrication::DateValue actualEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::DateValue proposedEndDate;
    // The rows come in the order the module enrolments were made: without it a server hands them
    // in whatever order its pages hold them, which deletes and reuse of space change.
    fabrication::Sort byIdentity;
};

// The unit-of-study enrolments of the event's enrolment.
class EventAlterUnitsOfStudyInit : public fabrication::Query {
public:
    EventAlterUnitsOfStudyInit();
    ~EventAlterUnitsOfStudyInit() override;

    void whereEnrolment(const EventAlter& record);

    fabrication::ReferValue enrolment;
    UnitOfStudyRefer unitOfStudy;
    fabrication::DateValue unitOfStudyDate;
    fabrication::ChoiceValue mark;
    fabrication::DateValue censusDate;
    fabrication::DateValue actualEndDate;
    fabrication::DateValue proposedEndDate;
    // In the order they were made, as the module enrolments.
    fabrication::Sort byIdentity;
};

// A module row whose module enrolment the save makes; on rollback the row loses the identity it
// was given, and the next save makes it again.
class EditEventPageEnrolModule;
class EditEventPageEnrolUnitOfStudy;

class EditEventPageEnrolModules : public com::Contains<EditEventPageEnrolModules, EditEventPageEnrolModule> {};
class EditEventPageEnrolUnitsOfStudy
    : public com::Contains<EditEventPageEnrolUnitsOfStudy, EditEventPageEnrolUnitOfStudy> {};

class EditEventPageEnrolModule : public com::Object,
                                 public com::Contains<EditEventPageEnrolModules, EditEventPageEnrolModule>::Item,
                                 public odbc::InTransaction {
public:
    EditEventPageEnrolModule(EventAlter::Module* place, std::int32_t courseFolder, std::int32_t enrolIn,
                             const odbc::Integer& scheduledHours)
        : row(place), folder(courseFolder), module(enrolIn), hours(scheduledHours)
    {}
    void rollback() override;

    EventAlter::Module* row;
    std::int32_t folder;
    std::int32_t module;
    odbc::Integer hours;
};

class EditEventPageEnrolUnitOfStudy
    : public com::Object,
      public com::Contains<EditEventPageEnrolUnitsOfStudy, EditEventPageEnrolUnitOfStudy>::Item,
      public odbc::InTransaction {
public:
    EditEventPageEnrolUnitOfStudy(EventAlter::UnitOfStudy* place, std::int32_t enrolIn)
        : row(place), unitOfStudy(enrolIn)
    {}
    void rollback() override;

    EventAlter::UnitOfStudy* row;
    std::int32_t unitOfStudy;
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
    // A new assistance notice for the invoice notice event, a new mark event for the set of
    // unit-of-study enrolments, or for the units that ended on the date (EditEventVetFeeHelp.h).
    static EditEventPage* createVetFeeHelpCan(var::Identity* enrolment, var::Identity* invoiceNotice);
    static void openVetFeeHelpCan(fabrication::EntryStart& opener, var::Identity* enrolment,
                                  var::Identity* invoiceNotice);
    static EditEventPage* createVetFeeHelpMark(var::Identity* enrolment, adt::SetOfInt* set,
                                               const fabrication::DateValue* date);
    static void openVetFeeHelpMark(fabrication::EntryStart& opener, var::Identity* enrolment, adt::SetOfInt* set);
    static void openVetFeeHelpMarkFor(fabrication::EntryStart& opener, var::Identity* enrolment,
                                      const fabrication::DateValue& date);
    // A new event whose delegate the opener made and bound to what the event is about; the page
    // keeps it instead of making one from the type. For the openers of the kinds.
    static EditEventPage* createWithDelegate(var::Identity* identity, var::Identity* enrolment);
    // A new comment, completion or hours event of the placement (EditEventPlacement.h); none for
    // any other type or without a placement.
    static EditEventPage* createForPlacement(var::Identity* enrolment, var::Identity* placement, Item* type);
    static void openForPlacement(fabrication::EntryStart& opener, var::Identity* enrolment, var::Identity* placement,
                                 Item* type);
    // A new task-complete event of the task (EditEventTaskComplete.h).
    static EditEventPage* createTaskComplete(var::Identity* enrolment, var::Identity* task);
    static void openTaskComplete(fabrication::EntryStart& opener, var::Identity* enrolment, var::Identity* task);
    // A new event of the enrolment for the current step of a course template's sequence; once
    // saved, the page notes in the state what the event did and which step comes next.
    static EditEventPage* createForCourseTemplate(var::Identity* enrolment, CourseTemplateState* state);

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
    fabrication::LinkRule saveRule() override;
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
    // The enrolment's report-to, student, course and enrolment date, as the event pages head
    // their forms.
    static void writeEnrolmentLines(fabrication::FormWriter& form, EnrolmentRefer& enrolment);
    // The AVETMISS state of the enrolment's report-to body, 0 without one.
    int reportToState() const;
    bool isBulkMember() const { return !record.bulk.isNull(); }
    // The signed-in user's right for what the page does (add a new event, edit this one).
    bool mayChange() const { return changeRight() == 0; }
    // The same as the rule of a link that changes the event: the type's add right while adding,
    // else its edit right.
    fabrication::LinkRule changeRule() const;
    // That right of the event's type, 0 when allowed.
    int changeRight() const;

    // One warning by the date check's rule: raised once (refusing the date, asking for the marker
    // to be written again), then refusing until acknowledged.
    void applyWarning(Warning warning, bool holds, bool& ok, bool& warned);
    bool warningRaised(Warning warning) const { return _raised[warning]; }
    void acknowledge(Warning warning);

    // ---- Module and unit-of-study rows ----------------------------------------------------------
    // The row of the query's module enrolment, made (included) when the event has none; the type
    // given (null keeps the row's own); then prepareModuleRow.
    EventAlter::Module* findOrAddModuleRow(EventAlterModulesInit& query, Item* type);
    // Template defaults, the referenced default, the delegate's own, and the attended rule.
    void prepareModuleRow(EventAlter::Module& row, Item* status);
    EventAlter::UnitOfStudy* findOrAddUnitOfStudyRow(EventAlterUnitsOfStudyInit& query);
    // A row for a module the enrolment is not yet enrolled in, enrolled when the event is saved;
    // nothing when the place already holds a row. The hours: the course template module's, the
    // variation's scheduled and nominal, the module's scheduled, else its nominal.
    void addModuleToEnrol(EventAlter::Module*& place, std::int32_t folder, std::int32_t module,
                          const odbc::Integer& moduleScheduled, const odbc::Integer& moduleNominal,
                          const odbc::Integer& variationScheduled, const odbc::Integer& variationNominal,
                          const odbc::Integer& templateScheduled);
    void addUnitOfStudyToEnrol(EventAlter::UnitOfStudy*& place, std::int32_t unitOfStudy);
    // The row of the enrolment's own enrolment in the unit of study when it has one, else a row
    // whose enrolment the save makes; never a second enrolment in the unit.
    EventAlter::UnitOfStudy* unitOfStudyRowFor(std::int32_t unitOfStudy);
    // Inside the save: the pending units of study, then the pending modules, of rows still
    // included; each row takes its new enrolment's identity.
    void enrolPending(odbc::Transaction& transaction);
    const EditEventPageEnrolModules& modulesToEnrol() const { return _modulesToEnrol; }
    const EditEventPageEnrolUnitsOfStudy& unitsOfStudyToEnrol() const { return _unitsOfStudyToEnrol; }

    // The fills; each sets childrenFilled (fillSelectedModules only with a selection).
    void fillAllModules();
    void fillSelectedModules();
    void fillFeeModules(bool currentYearOnly);
    void fillModulesNotStarted();
    void fillModulesDueToEnd();
    void fillModulesToResume();
    void fillModulesWithoutResult();
    void fillSuccessfulModules();
    void fillModulesToCancel();
    void fillModulesToWithdraw();
    // The unit-of-study enrolments not yet on a VET student loan notice at the first census date
    // still to come (copied into the date), each a row.
    void fillUnitsOfStudyNextCensus(fabrication::DateValue& date);
    // A row for each unit-of-study enrolment of the set, marked as all its modules agree; the
    // event's date the latest end of the modules when all have ended.
    void fillUnitsOfStudyOfSet(const adt::SetOfInt* set);
    // The units whose modules all ended, the last on the date, and which have not ended before it.
    void fillUnitsOfStudyEndedOn(const fabrication::DateValue& date);
    void markChildrenFilled() { _childrenFilled = true; }
    // The mark's outcome on the row's fee part of the event's type (the statement's for a statement
    // of fees, else the invoice's): "5..." recognition of prior learning, "6..." a credit transfer
    // of no hours.
    void applyFeeRule(EventAlter::Module& row, const com::String& outcome);

    const com::Calendar& today() const { return _today; }
    bool childrenFilled() const { return _childrenFilled; }
    void setChildrenFilled() { _childrenFilled = true; }
    void setRefreshPending() { _refreshPending = true; }
    void setRefreshSuppressed(bool suppressed) { _refreshSuppressed = suppressed; }
    // A rebuild now, or once the refreshes are released while they are held back.
    void requestRefresh();
    // Refreshes go through again; one held back meanwhile happens now.
    void releaseRefreshes();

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
    void startFromTemplate();
    // The course template's step: an award or completion event, or startFromCourseTemplate.
    void startCourseTemplateStep();
    // The training (or training plan) event of the first steps, built from the course template.
    void startFromCourseTemplate();
    // The completion behaviour's rule for one template module: a row when it is due now, else
    // none (the next due count noted).
    EventAlter::Module* addCompletionModule(const CourseTemplateAlter::Module& from, std::int32_t mark);
    // After a save: what the event did to the template's modules, and the step after it.
    void recordCourseTemplateStep();
    // The rows of the module enrolments the rule keeps, in query order, with the type given.
    void fillModules(const std::function<bool(EventAlterModulesInit&)>& keeps, Item* type, bool feeRule);
    void writeWarnings(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    void acknowledgeLink(qv::Link* link);
    void managePolicyLink(qv::Link* link);
    // The future, before-enrolment and back-dated warnings, which every type has.
    void checkOwnDates(bool& ok, bool& warned);
    void clearWarnings();

    com::Retained<var::Identity> _enrolmentIdentity;
    com::Retained<EventTemplateCache> _eventTemplate;
    com::Retained<CourseTemplateState> _courseTemplate;
    com::Retained<adt::SetOfInt> _selectedModules;
    com::Retained<TypeVariable> _typeVariable;
    com::Retained<EditEventDelegate> _delegate;
    EditEventPageEnrolModules _modulesToEnrol;
    EditEventPageEnrolUnitsOfStudy _unitsOfStudyToEnrol;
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
    // The day number before which a date is back-dated; 0 while the policy turns the warning off.
    std::int32_t _backDatedLimit = 0;
};
