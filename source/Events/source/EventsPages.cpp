/*
 * Makes the events module reachable for the rest of the program by page name and by event type.
 * Page openers go into PageFactories under a string; an opener receives a PageArguments, casts and
 * checks what it needs from it, and answers null when a needed part is missing. The create
 * functions of the edit and view delegates go into two registries keyed by the schema's event
 * type. registerEventsPages is the entry point and ends by calling the helpers that register the
 * remaining groups, so one call to it covers the whole module.
 */
#include "Events/EventsPages.h"

#include "Application/Application.h"
#include "Application/PageFactories.h"
#include "Events/AuditEventReferenceBookPage.h"
#include "Events/BulkEventEditPage.h"
#include "Events/BulkEventPages.h"
#include "Events/DeleteEventPage.h"
#include "Events/EditEventCancelled.h"
#include "Events/EditEventComments.h"
#include "Events/EditEventCompletion.h"
#include "Events/EditEventDocuments.h"
#include "Events/EditEventEmploymentSurvey.h"
#include "Events/EditEventLetter.h"
#include "Events/EditEventPage.h"
#include "Events/EditEventPlacement.h"
#include "Events/EditEventResumeEnrolment.h"
#include "Events/EditEventSent.h"
#include "Events/EditEventSuspendEnrolment.h"
#include "Events/EditEventTaskComplete.h"
#include "Events/EditEventTraining.h"
#include "Events/EditEventTrainingPlan.h"
#include "Events/EditEventVetFeeHelp.h"
#include "Events/EventReferenceType.h"
#include "Events/EventTemplateCache.h"
#include "Events/EventTemplatePages.h"
#include "Events/ManageEventReferenceRegisterPage.h"
#include "Events/QueenslandEmploymentSurveyOutcomesPage.h"
#include "Events/ReportEventsEnteredLatePage.h"
#include "Events/SelectUnitOfStudyEnrolmentsPage.h"
#include "Events/TrainingPlanRevisedGeneratePage.h"
#include "Events/ViewEventPage.h"
#include "Events/ViewEventRefresherLetter.h"
#include "Lookups/SimpleTypePages.h"
#include "containers/comAtom.h"
#include "definition/schemaHandles.h"
#include "entries/EntryPage.h"
#include "schema/ModelOfChoice.h"
#include "values/varVariable.h"

namespace {

// The placement kinds and the task-complete event, with their openers by name.
void registerPlacementAndTaskEvents()
{
    // The enrolment's identity, the placement's identity as the object and the follow-up type's
    // name ("placementHours", "placementComment" or "placementCompletion") as the text.
    PageFactories::addPage("EditEventPage.openForPlacement", [](const PageArguments& given) -> qv::Page* {
        // The cast gives null both for an absent object and for an object of another class, so the
        // one null test below covers both cases.
        auto* placement = dynamic_cast<var::Identity*>(given.object);
        framework::ModelOfChoiceItem* type = nullptr;
        // The tests run left to right, so the name is looked up only once both records are known.
        // The look-up fills type when it succeeds, and type is read nowhere else but in the call
        // after this test; with the text "placementHours" it becomes that event type's item, and
        // with an unknown name no page is made.
        if (given.number == 0 || placement == nullptr ||
            !schema::EventType_->findItemByName(type, com::Atom::intern(given.text.c_str())))
            return nullptr;
        // The placement is handed on as a new Identity built from its number, so the page is not
        // given the caller's own object.
        return EditEventPage::createForPlacement(var::Identity::create(given.number),
                                                 var::Identity::create(placement->identity()), type);
    });
    // The enrolment's identity and the task's identity as the object.
    PageFactories::addPage("EditEventPage.openTaskComplete", [](const PageArguments& given) -> qv::Page* {
        // The task arrives as an object because the single number of the arguments is already
        // taken by the enrolment.
        auto* task = dynamic_cast<var::Identity*>(given.object);
        // Identity 0 stands for no record. An Identity object can exist and still hold 0, which is
        // why the object and its value are tested separately, the null test first.
        if (given.number == 0 || task == nullptr || task->identity() == 0)
            return nullptr;
        return EditEventPage::createTaskComplete(var::Identity::create(given.number),
                                                 var::Identity::create(task->identity()));
    });
    // Only the address of the create function is handed over, here and in the lines that follow,
    // so registering makes no delegate.
    EditEventDelegate::registerFactory(CHOICE(EventType, placementCommencement),
                                       &EditEventDelegate_placementCommencement::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, placementComment),
                                       &EditEventDelegate_placementComment::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, placementCompletion),
                                       &EditEventDelegate_placementCompletion::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, placementHours), &EditEventDelegate_placementHours::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, taskComplete), &EditEventDelegate_taskComplete::create);
    // The view side repeats the five types of the edit side. The two registries are separate, so a
    // type added to one is not known to the other until it has its own line there.
    ViewEventDelegate::registerFactory(CHOICE(EventType, placementCommencement),
                                       &ViewEventDelegate_placementCommencement::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, placementComment),
                                       &ViewEventDelegate_placementComment::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, placementCompletion),
                                       &ViewEventDelegate_placementCompletion::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, placementHours), &ViewEventDelegate_placementHours::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, taskComplete), &ViewEventDelegate_taskComplete::create);
}

}  // namespace

// Must run before a page of this module is opened by name or a delegate is looked up by type. The
// strings are a contract with callers that the compiler does not check: the event reference
// register, for instance, opens its rows through "ViewEventPage", so a name changed here has to be
// changed at its callers too.
void registerEventsPages()
{
    registerSimpleTypePages<EventReferenceType>("EventReferenceType");
    // A new database has none of the built-in templates until its first sign-in makes them.
    Application::addDatabaseDefault(
        [](Application& application) { EventTemplateCache::installOnNewDatabase(application); });
    // An opener with a single return can leave its return type to be deduced. Those that may also
    // return nullptr declare qv::Page*, because deduction fails when one return gives a null
    // pointer constant and another a page pointer.
    PageFactories::addPage("ManageEventTemplatesPage",
                           [](const PageArguments&) { return ManageEventTemplatesPage::create(); });
    // The event's identity, and the opener's context object when it has one.
    PageFactories::addPage("ViewEventPage", [](const PageArguments& given) -> qv::Page* {
        // Without an event there is nothing to show, so the opener answers null before an Identity
        // is made from 0.
        if (given.number == 0)
            return nullptr;
        // Here a failed cast is not a refusal: the context is optional, so an absent object, or
        // one of another class, becomes a null context and the page is still made.
        return ViewEventPage::create(var::Identity::create(given.number),
                                     dynamic_cast<fabrication::PageContext*>(given.object));
    });
    // The event's identity.
    PageFactories::addPage("EditEventPage", [](const PageArguments& given) -> qv::Page* {
        // Only the number is read; an object or text in the arguments has no effect on this
        // opener.
        if (given.number == 0)
            return nullptr;
        return EditEventPage::create(var::Identity::create(given.number));
    });
    // The enrolment's identity: a new award deferral of it.
    PageFactories::addPage("EditEventPage.addAwardDeferred", [](const PageArguments& given) -> qv::Page* {
        // The number means an enrolment here, while under plain "EditEventPage" it means an event.
        // Both are bare integers, so a caller that mixes them up gets no error from this test,
        // which rejects 0 alone.
        if (given.number == 0)
            return nullptr;
        // The event type is fixed by the opener's name, so the caller passes no type and cannot
        // ask for a different one through this name.
        return EditEventPage::createAddOfType(nullptr, var::Identity::create(given.number),
                                              CHOICE(EventType, awardDeferred));
    });
    // The enrolment's identity, and the course template's state as the object: the event of the
    // state's step.
    PageFactories::addPage("EditEventPage.openForCourseTemplate", [](const PageArguments& given) -> qv::Page* {
        // The state is passed on as the caller's own object and not reduced to an identity, since
        // the page needs the step it stands at.
        auto* state = dynamic_cast<CourseTemplateState*>(given.object);
        // The state is required, unlike the context of "ViewEventPage": without it there is no
        // step to take the event from.
        if (given.number == 0 || state == nullptr)
            return nullptr;
        return EditEventPage::createForCourseTemplate(var::Identity::create(given.number), state);
    });
    // The enrolment's identity, and the identity of the event sent as the object: a new sent
    // event for it.
    PageFactories::addPage("EditEventPage.openSend", [](const PageArguments& given) -> qv::Page* {
        // The sendee is the existing event that is being sent; the number of the arguments belongs
        // to the enrolment.
        auto* sendee = dynamic_cast<var::Identity*>(given.object);
        if (given.number == 0 || sendee == nullptr || sendee->identity() == 0)
            return nullptr;
        // Two steps in a fixed order: the page is made first, without an event type, because the
        // delegate's creation takes the page by reference. The delegate then brings both the type
        // and the sendee, which the plain call for adding an event of a type has no argument for.
        EditEventPage* page = EditEventPage::createWithDelegate(nullptr, var::Identity::create(given.number));
        EditEventDelegate_sent::createWithSendee(*page, CHOICE(EventType, sent),
                                                 var::Identity::create(sendee->identity()));
        // The page is what the caller opens; the result of the delegate's creation is not needed
        // here.
        return page;
    });
    // The event's identity.
    PageFactories::addPage(DeleteEventPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // The name comes from the page class's FactoryName, so a caller using the same constant
        // cannot misspell it, unlike the names written out as strings above.
        if (given.number == 0)
            return nullptr;
        return DeleteEventPage::create(var::Identity::create(given.number));
    });
    // The enrolment's identity, the answer set as the object, the select link's pattern as text.
    PageFactories::addPage(SelectUnitOfStudyEnrolmentsPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        // Only a set of exactly unsigned int passes the cast, because sets of different element
        // types are unrelated classes. A caller holding a set of int would get null and no page.
        auto* answer = dynamic_cast<adt::Set<unsigned int>*>(given.object);
        if (answer == nullptr || given.number == 0)
            return nullptr;
        // The set goes on as a pointer and not as a copy, so what the page puts into it is seen by
        // the opener. The enrolment goes on as a plain number here, without an Identity around it.
        return SelectUnitOfStudyEnrolmentsPage::create(given.number, answer, com::String(given.text.c_str()), false);
    });
    // This page and the four after it need nothing from the opener, so their lambdas leave the
    // arguments unnamed and have no null answer.
    PageFactories::addPage(ManageEventReferenceRegisterPage::FactoryName,
                           [](const PageArguments&) { return ManageEventReferenceRegisterPage::create(); });
    PageFactories::addPage(AuditEventReferenceBookPage::FactoryName,
                           [](const PageArguments&) { return AuditEventReferenceBookPage::create(); });
    PageFactories::addPage(ReportEventsEnteredLatePage::FactoryName,
                           [](const PageArguments&) { return ReportEventsEnteredLatePage::create(); });
    PageFactories::addPage(QueenslandEmploymentSurveyOutcomesPage::FactoryName,
                           [](const PageArguments&) { return QueenslandEmploymentSurveyOutcomesPage::create(); });
    PageFactories::addPage(TrainingPlanRevisedGeneratePage::FactoryName,
                           [](const PageArguments&) { return TrainingPlanRevisedGeneratePage::create(); });
    // The edit delegates of twelve event types. The same twelve come again for viewing further
    // down, in a different order, so compare by name and not by position when adding or removing
    // one.
    EditEventDelegate::registerFactory(CHOICE(EventType, training), &EditEventDelegate_training::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, cancelled), &EditEventDelegate_cancelled::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, resumeEnrolment), &EditEventDelegate_resumeEnrolment::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, suspendEnrolment),
                                       &EditEventDelegate_suspendEnrolment::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, trainingPlan), &EditEventDelegate_trainingPlan::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, trainingPlanRevised),
                                       &EditEventDelegate_trainingPlanRevised::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, completeSuccessfully),
                                       &EditEventDelegate_completeSuccessfully::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, completeUnsuccessfully),
                                       &EditEventDelegate_completeUnsuccessfully::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, awardDeferred), &EditEventDelegate_awardDeferred::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, archiveBox), &EditEventDelegate_archiveBox::create);
    // This is the way to the sent delegate by event type. "EditEventPage.openSend" does not use it
    // but calls createWithSendee itself, so a change to how the delegate is set up has to hold for
    // both ways.
    EditEventDelegate::registerFactory(CHOICE(EventType, sent), &EditEventDelegate_sent::create);
    EditEventDelegate::registerFactory(CHOICE(EventType, prepareForTraining),
                                       &EditEventDelegate_prepareForTraining::create);
    // From here on the keys are the same but the registry is the one for viewing, and the
    // functions belong to ViewEventDelegate.
    ViewEventDelegate::registerFactory(CHOICE(EventType, completeSuccessfully),
                                       &ViewEventDelegate_completeSuccessfully::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, completeUnsuccessfully),
                                       &ViewEventDelegate_completeUnsuccessfully::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, awardDeferred), &ViewEventDelegate_awardDeferred::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, archiveBox), &ViewEventDelegate_archiveBox::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, sent), &ViewEventDelegate_sent::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, prepareForTraining),
                                       &ViewEventDelegate_prepareForTraining::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, training), &ViewEventDelegate_training::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, trainingPlan), &ViewEventDelegate_trainingPlan::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, trainingPlanRevised),
                                       &ViewEventDelegate_trainingPlanRevised::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, cancelled), &ViewEventDelegate_cancelled::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, resumeEnrolment), &ViewEventDelegate_resumeEnrolment::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, suspendEnrolment),
                                       &ViewEventDelegate_suspendEnrolment::create);
    // The helpers below add groups of types and pages that are not in the lists above; leaving one
    // call out would leave its whole group unregistered.
    registerPlacementAndTaskEvents();
    registerDocumentAndNoteEvents();
    registerBulkEventEditPages();
    registerVetFeeHelpEvents();
    registerBulkEventPages();
}

// Registers from a table, so that a type's edit and view functions stand side by side in one row.
// The table is local and not static: its event type items are read when the function runs, so the
// schema has to be ready by then, but not at program start-up.
void registerDocumentAndNoteEvents()
{
    // One row of the table. The edit function may be null for a type that is only viewed; the view
    // function must be given, since it is registered without a test.
    struct Kind {
        framework::ModelOfChoiceItem* type;
        EditEventDelegate::Factory edit;
        ViewEventDelegate::Factory view;
    } const kinds[] = {
        {CHOICE(EventType, certificate), &EditEventDelegate_certificate::create,
         &ViewEventDelegate_certificate::create},
        {CHOICE(EventType, academicTranscript), &EditEventDelegate_academicTranscript::create,
         &ViewEventDelegate_academicTranscript::create},
        {CHOICE(EventType, statementOfAttainment), &EditEventDelegate_statementOfAttainment::create,
         &ViewEventDelegate_statementOfAttainment::create},
        {CHOICE(EventType, statementOfAttendance), &EditEventDelegate_statementOfAttendance::create,
         &ViewEventDelegate_statementOfAttendance::create},
        {CHOICE(EventType, statementOfParticipation), &EditEventDelegate_statementOfParticipation::create,
         &ViewEventDelegate_statementOfParticipation::create},
        {CHOICE(EventType, statementOfResults), &EditEventDelegate_statementOfResults::create,
         &ViewEventDelegate_statementOfResults::create},
        {CHOICE(EventType, letter), &EditEventDelegate_letter::create, &ViewEventDelegate_letter::create},
        {CHOICE(EventType, comment), &EditEventDelegate_comment::create, &ViewEventDelegate_comment::create},
        {CHOICE(EventType, contact), &EditEventDelegate_contact::create, &ViewEventDelegate_contact::create},
        {CHOICE(EventType, evidenceVerified), &EditEventDelegate_evidenceVerified::create,
         &ViewEventDelegate_evidenceVerified::create},
        {CHOICE(EventType, queenslandEmploymentSurvey), &EditEventDelegate_queenslandEmploymentSurvey::create,
         &ViewEventDelegate_queenslandEmploymentSurvey::create},
        // Made by the refresher letter generation, never on the event editor.
        {CHOICE(EventType, refresherLetter), nullptr, &ViewEventDelegate_refresherLetter::create},
    };
    // With the twelve rows above, the loop makes twelve view registrations and eleven edit
    // registrations: the certificate row makes one of each, the refresher letter row only the view
    // one.
    for (const Kind& kind : kinds) {
        // Without this test the refresher letter would be entered with a null function instead of
        // having no entry at all.
        if (kind.edit != nullptr)
            EditEventDelegate::registerFactory(kind.type, kind.edit);
        ViewEventDelegate::registerFactory(kind.type, kind.view);
    }
}
