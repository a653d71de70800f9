// The course template's sequence of event pages and the training plan events, on MariaDB and
// PostgreSQL: the completion behaviour over several due counts with the saved rows read back by
// SQL, the award by level of education, the first event of each behaviour, the plan's base date
// and date checks, its no-dates mode, applying a template, the VET FEE-HELP parts, and the
// training family's ticks on the cancelled, resume and suspend events.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Courses/CourseTemplateState.h"
#include "Events/EditEventCancelled.h"
#include "Events/EditEventResumeEnrolment.h"
#include "Events/EditEventSuspendEnrolment.h"
#include "Events/EditEventTrainingPlan.h"
#include "Events/EventTemplateCache.h"
#include "TrainingEventsTestSupport.h"
#include "entries/MenuWriter.h"

namespace trainingeventstest {

class TrainingPlanEventsServer : public TrainingEventsServer {
protected:
    void SetUp() override
    {
        TrainingEventsServer::SetUp();
        if (HasFatalFailure())
            return;
        EventTemplateCache::reset();
        // Module enrolments the events make take the enrolment's funding.
        other("update [Enrolment] set [defaultFunding] = 1");
        insert(schema::table::Mark,
               {{"_identity", "7"},
                {"name", "'Competent'"},
                {"isSuccess", "1"},
                {"type", item(CHOICE(MarkType, finalAssessment))}});
        insert(schema::table::Mark,
               {{"_identity", "8"},
                {"name", "'Not yet competent'"},
                {"isSuccess", "0"},
                {"type", item(CHOICE(MarkType, finalAssessment))}});
        insert(schema::table::Person, {{"_identity", "51"}, {"surname", "'Tutor'"}, {"givenName", "'Tess'"}});
        insert(schema::table::Trainer, {{"_identity", "51"}, {"person", "51"}});
        insert(schema::table::Person, {{"_identity", "52"}, {"surname", "'Mentor'"}, {"givenName", "'Max'"}});
        insert(schema::table::Trainer, {{"_identity", "52"}, {"person", "52"}});
    }
    void TearDown() override
    {
        EventTemplateCache::reset();
        TrainingEventsServer::TearDown();
    }

    int courseTemplate(framework::ModelOfChoiceItem* behaviour,
                       std::vector<std::pair<std::string, std::string>> values = {})
    {
        values.emplace_back("course", "1");
        values.emplace_back("name", "'Template " + std::to_string(++_templates) + "'");
        values.emplace_back("behaviour", item(behaviour));
        values.emplace_back("mark", "7");
        values.emplace_back("assignTrainer", "51");
        return insert(schema::table::CourseTemplate, std::move(values));
    }
    int module(const std::string& code)
    {
        const int made =
            insert(schema::table::Module, {{"identifier", "'" + code + "'"}, {"name", "'Unit " + code + "'"}});
        _codes[made] = code;
        return made;
    }
    void templateModule(int courseTemplate, int module, std::vector<std::pair<std::string, std::string>> values = {})
    {
        values.emplace_back("courseTemplate", std::to_string(courseTemplate));
        values.emplace_back("courseFolder", "1");
        values.emplace_back("module", std::to_string(module));
        insert(schema::table::CourseTemplateHasModule, std::move(values));
    }
    // The page of the state's current step, as the enrolment view opens it.
    EditEventPage& openStep(CourseTemplateState* state)
    {
        return shown(EditEventPage::createForCourseTemplate(var::Identity::create(1), state));
    }
    // The save, a failure thrown as its trace.
    static bool saved(EditEventPage& edit)
    {
        try {
            return edit.save();
        } catch (const com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
            return false;
        }
    }
    // What the enrolment view does when a page finished with a next step.
    static bool advance(CourseTemplateState& state)
    {
        if (state.nextStep == 0)
            return false;
        state.beginStep(state.nextStep);
        state.advanceTo(state.nextDueDay);
        return true;
    }
    // "code:type" of each module row of the page, in module order.
    std::string rowsShown() const
    {
        std::map<std::string, std::string> byCode;
        decltype(editor->record.modules)::Iterate each(editor->record.modules);
        while (EventAlter::Module* child = each.next()) {
            const int module = child->moduleEnrolment.module.isNull() ? 0 : child->moduleEnrolment.module.identity();
            const auto found = _codes.find(module);
            byCode[found == _codes.end() ? "?" : found->second] =
                child->type.isNull() ? std::string("none") : com::Atom::text(child->type.item()->name());
        }
        std::string out;
        for (const auto& [code, type] : byCode)
            out += (out.empty() ? "" : " ") + code + ":" + type;
        return out;
    }
    static std::string typeOf(const EditEventPage& edit)
    {
        return edit.eventType() != nullptr ? com::Atom::text(edit.eventType()->name()) : std::string("none");
    }
    std::string itemsOf(const CourseTemplateState& state) const
    {
        std::string out;
        CourseTemplateState::Modules::Iterate each(&state);
        while (CourseTemplateModule* item = each.next()) {
            const auto found = _codes.find(item->module);
            out += (out.empty() ? "" : " ") + (found == _codes.end() ? std::string("?") : found->second) + ":" +
                (item->assessed      ? "done"
                     : item->started ? "started@" + std::to_string(item->trainedDay)
                                     : "-");
        }
        return out;
    }

private:
    int _templates = 0;
    std::map<int, std::string> _codes;
};

// The completion behaviour over four modules with end counts 1, 2, 3 and 2: one training page per
// due count, each assessing what is due and training the rest, then the completion, then the
// certificate; the saved events, their module rows and the module enrolments read back by SQL.
TEST_P(TrainingPlanEventsServer, ACompletionTemplateRunsOnePagePerDueCount)
{
    other("update [Course] set [levelOfEducation] = '511' where [_identity] = 1");
    const int made = courseTemplate(CHOICE(CourseTemplateBehaviour, completion));
    const std::pair<const char*, const char*> modules[] = {{"A1", "1"}, {"B2", "2"}, {"C3", "3"}, {"D2", "2"}};
    for (const auto& [code, ends] : modules)
        templateModule(made, module(code), {{"proposedEndCount", ends}});
    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'US9'"}, {"name", "'Unit of study'"}});
    insert(schema::table::CourseTemplateHasUnitOfStudy,
           {{"courseTemplate", std::to_string(made)},
            {"unitOfStudy", std::to_string(unit)},
            {"proposedStartDate", "'2025-02-10'"},
            {"censusDate", "'2025-03-20'"},
            {"proposedEndDate", "'2025-06-30'"}});
    com::Retained<CourseTemplateState> state = CourseTemplateState::create(made);
    std::string pages;
    for (int step = 0; step < 8; ++step) {
        EditEventPage& edit = openStep(state);
        pages += typeOf(edit) + " count " + std::to_string(state->day) + " " + iso(edit.record.date.date()) + " [" +
            rowsShown() + "] " + edit.record.subject.displayText().text();
        if (edit.eventType() == CHOICE(EventType, training) ||
            edit.eventType() == CHOICE(EventType, completeSuccessfully)) {
            ASSERT_TRUE(saved(edit)) << attention() << form();
        } else {
            // The award ends the sequence; its page goes on to print, which is not looked at here.
            pages += "\n";
            break;
        }
        edit.finish();
        pages += " -> next " + std::to_string(state->nextStep) + " due " + std::to_string(state->nextDueDay) + " {" +
            itemsOf(*state) + "}\n";
        if (!advance(*state))
            break;
    }
    EXPECT_EQ("training count 1 2025-02-03 [A1:assessed B2:trained C3:trained D2:trained] Assessment"
              " -> next 1 due 2 {A1:done B2:started@1 C3:started@1 D2:started@1}\n"
              "training count 2 2025-02-04 [B2:assessed D2:assessed] Assessment"
              " -> next 1 due 3 {A1:done B2:done C3:started@1 D2:done}\n"
              "training count 3 2025-02-05 [C3:assessed] Assessment"
              " -> next 2 due 0 {A1:done B2:done C3:done D2:done}\n"
              "completeSuccessfully count 0 2025-02-05 [] Complete Successfully -> next 4 due 0 "
              "{A1:done B2:done C3:done D2:done}\n"
              // The certificate lists the units passed.
              "certificate count 0 2025-02-05 [A1:referenced B2:referenced C3:referenced D2:referenced] Certificate\n",
              pages);
    // Each module enrolled once, by the first page, and each module event on its module enrolment.
    std::string saved = other(
        "select e.[date], m.[identifier], case me.[type] when " + item(CHOICE(ModuleEventType, assessed)) +
        " then 'assessed' when " + item(CHOICE(ModuleEventType, trained)) +
        " then 'trained' else 'other' end, coalesce(me.[mark], 0) from [Event] e join [ModuleEvent] me on me.[event] "
        "= e.[_identity] join [ModuleEnrolment] en on en.[_identity] = me.[moduleEnrolment] join [Module] m on "
        "m.[_identity] = en.[module] where e.[enrolment] = 1 order by e.[date], m.[identifier]");
    std::replace(saved.begin(), saved.end(), '\t', ' ');
    std::replace(saved.begin(), saved.end(), '|', ' ');
    EXPECT_EQ("2025-02-03 A1 assessed 7\n2025-02-03 B2 trained 0\n2025-02-03 C3 trained 0\n2025-02-03 D2 trained 0\n"
              "2025-02-04 B2 assessed 7\n2025-02-04 D2 assessed 7\n2025-02-05 C3 assessed 7\n",
              saved);
    EXPECT_EQ("4", single("select count(*) from [ModuleEnrolment] where [enrolment] = 1"));
    // The unit of study enrolled by the first page, each training page an event of it.
    EXPECT_EQ("1", single("select count(*) from [UnitOfStudyEnrolment] where [enrolment] = 1"));
    EXPECT_EQ("3", single("select count(*) from [UnitOfStudyEvent]"));
    // The three training events and the completion, each with the template's trainer.
    EXPECT_EQ("4", single("select count(*) from [Event] where [enrolment] = 1 and [trainer] = 51"));
}

// All end counts 1: one training page assesses every module; a module assessed unsuccessfully
// leads to the cancelled event instead of the completion.
TEST_P(TrainingPlanEventsServer, AnUnsuccessfulAssessmentLeadsToTheCancelledEvent)
{
    const int made = courseTemplate(CHOICE(CourseTemplateBehaviour, completion));
    const int failed = module("F1");
    templateModule(made, module("P1"), {{"proposedEndCount", "1"}});
    // No end count reads as 1.
    templateModule(made, failed);
    com::Retained<CourseTemplateState> state = CourseTemplateState::create(made);
    EditEventPage& edit = openStep(state);
    EXPECT_EQ("F1:assessed P1:assessed", rowsShown());
    EXPECT_EQ(CourseTemplateState::Completion, state->step());
    decltype(edit.record.modules)::Iterate each(edit.record.modules);
    while (EventAlter::Module* child = each.next())
        if (child->moduleEnrolment.module.identity() == failed)
            child->mark.loadReferred(8);
    ASSERT_TRUE(saved(edit)) << attention() << form();
    edit.finish();
    EXPECT_EQ(3, state->nextStep);
    ASSERT_TRUE(advance(*state));
    EditEventPage& cancelled = openStep(state);
    EXPECT_EQ("cancelled", typeOf(cancelled));
    EXPECT_EQ("Cancelled", std::string(cancelled.record.subject.displayText().text()));
    EXPECT_EQ(51, cancelled.record.trainer.identity());
}

// The award after the completion by the course's level of education, and the award events'
// subjects: a template of the name gives its subject, none gives the name.
TEST_P(TrainingPlanEventsServer, TheAwardFollowsTheLevelOfEducation)
{
    // With template rows in the database the built-in defaults are not used: only the statement
    // of attainment has a template of its name.
    const int statement = insert(schema::table::EventTemplate,
                                 {{"name", "'Statement'"},
                                  {"subject", "'Statement issued'"},
                                  {"type", item(CHOICE(EventType, statementOfAttainment))}});
    insert(schema::table::EventTemplateBuiltin,
           {{"eventTemplate", std::to_string(statement)}, {"name", "'statementOfAttainment'"}, {"isEnabled", "1"}});
    const int made = courseTemplate(CHOICE(CourseTemplateBehaviour, completion));
    struct Case {
        const char* level;
        bool participationPolicy;
        int next;
        const char* type;
        const char* subject;
    } const cases[] = {
        {"991", false, 5, "statementOfAttainment", "Statement issued"},
        {"992", false, 5, "statementOfAttainment", "Statement issued"},
        {"912", false, 0, "", ""},
        {"912", true, 6, "statementOfParticipation", "statementOfParticipation"},
        {"999", false, 0, "", ""},
        {"511", false, 4, "certificate", "certificate"},
    };
    for (const Case& each : cases) {
        other(std::string("update [Course] set [levelOfEducation] = '") + each.level + "' where [_identity] = 1");
        application->takeLoginSettings(
            {{com::String("Policy"),
              com::String(each.participationPolicy ? R"({"eventBackDated":0,"statementOfParticipation":true})"
                                                   : R"({"eventBackDated":0})")}});
        com::Retained<CourseTemplateState> state = CourseTemplateState::create(made);
        state->beginStep(2);
        state->lastEventDate = com::Clock(dated(2025, 5, 2));
        state->lastTrainer = 52;
        EditEventPage& completed = openStep(state);
        EXPECT_EQ("completeSuccessfully", typeOf(completed)) << each.level;
        EXPECT_EQ("2025-05-02", iso(completed.record.date.date())) << each.level;
        EXPECT_EQ(52, completed.record.trainer.identity()) << each.level;
        completed.finish();
        EXPECT_EQ(each.next, state->nextStep) << each.level << " " << each.participationPolicy;
        if (!advance(*state))
            continue;
        EditEventPage& award = openStep(state);
        EXPECT_EQ(each.type, typeOf(award)) << each.level;
        EXPECT_EQ(each.subject, std::string(award.record.subject.displayText().text())) << each.level;
    }
}

// The first event of each other behaviour: a plan with the template's trainer and dates and
// scheduled rows counted from the commencement, a training event of trained rows, a plan without
// dates; every module a pending enrolment, each unit of study one too with the template's dates
// and its modules paired with it. A page left unsaved ends the sequence.
TEST_P(TrainingPlanEventsServer, EachBehaviourFillsItsFirstEvent)
{
    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'US1'"}, {"name", "'Unit of study'"}});
    const int first = module("M1");
    const int second = module("M2");
    auto made = [&](framework::ModelOfChoiceItem* behaviour) {
        const int row = courseTemplate(
            behaviour, {{"proposedCommencementDate", "'2025-03-01'"}, {"proposedCompletionDate", "'2025-09-30'"}});
        templateModule(row, first,
                       {{"assignTrainer", "52"},
                        {"unitOfStudy", std::to_string(unit)},
                        {"proposedStartType", item(CHOICE(ProposedType, date))},
                        {"proposedStartDate", "'2025-03-03'"},
                        {"proposedEndType", item(CHOICE(ProposedType, weeks))},
                        {"proposedEndCount", "2"}});
        templateModule(row, second,
                       {{"proposedStartType", item(CHOICE(ProposedType, weeks))},
                        {"proposedStartCount", "2"},
                        {"proposedEndType", item(CHOICE(ProposedType, date))},
                        {"proposedEndDate", "'2025-06-30'"}});
        insert(schema::table::CourseTemplateHasUnitOfStudy,
               {{"courseTemplate", std::to_string(row)},
                {"unitOfStudy", std::to_string(unit)},
                {"proposedStartDate", "'2025-03-01'"},
                {"censusDate", "'2025-04-01'"},
                {"proposedEndDate", "'2025-09-30'"}});
        return row;
    };
    struct Case {
        framework::ModelOfChoiceItem* behaviour;
        const char* type;
        bool noDates;
        const char* shown;  // event trainer, assigned, commencement, completion, rows
    } const cases[] = {
        {CHOICE(CourseTemplateBehaviour, trainingPlan), "trainingPlan", false,
         "51 51 2025-03-01 2025-09-30 | M1:scheduled 52 2025-03-03 2025-03-17 US1 | "
         "M2:scheduled 0 2025-03-15 2025-06-30 -"},
        // A counted end of a trained row waits for a base date on the form.
        {CHOICE(CourseTemplateBehaviour, commencement), "training", false,
         "51 0   | M1:trained 0   US1 | M2:trained 0  2025-06-30 -"},
        {CHOICE(CourseTemplateBehaviour, noDates), "trainingPlan", true,
         "51 51 2025-03-01 2025-09-30 | M1:scheduled 52   US1 | M2:scheduled 0   -"},
    };
    for (const Case& each : cases) {
        com::Retained<CourseTemplateState> state = CourseTemplateState::create(made(each.behaviour));
        EditEventPage& edit = openStep(state);
        EXPECT_EQ(each.type, typeOf(edit));
        EXPECT_EQ(each.noDates, train().noDates) << each.type;
        auto id = [](const fabrication::ReferValue& value) {
            return std::to_string(value.isNull() ? 0 : value.identity());
        };
        std::string shownText = id(edit.record.trainer) + " " + id(edit.record.assignTrainer) + " " +
            iso(edit.record.proposedCommencementDate.date()) + " " + iso(edit.record.proposedCompletionDate.date());
        for (EditEventDelegate_train::Module* row : train().rows()) {
            const EventAlter::Module& child = row->child();
            const int moduleId = child.moduleEnrolment.module.identity();
            shownText += std::string(" | ") + (moduleId == first ? "M1" : "M2") + ":" +
                com::Atom::text(child.type.item()->name()) + " " + id(child.assignTrainer) + " " +
                iso(child.proposedStartDate.date()) + " " + iso(child.proposedEndDate.date()) + " " +
                (row->unitOfStudy() != nullptr ? "US1" : "-");
        }
        EXPECT_EQ(each.shown, shownText) << each.type;
        EXPECT_EQ(2, [&] {
            int pending = 0;
            for (const EditEventPageEnrolModule* item = edit.modulesToEnrol().first(); item != nullptr;
                 item = item->next())
                ++pending;
            return pending;
        }()) << each.type;
        ASSERT_NE(nullptr, edit.unitsOfStudyToEnrol().first()) << each.type;
        EXPECT_EQ("2025-04-01", iso(edit.unitsOfStudyToEnrol().first()->row->censusDate.date())) << each.type;
        // Left without saving: nothing further is asked of the view.
        edit.discard();
        pump();
        EXPECT_EQ(0, state->nextStep) << each.type;
    }
}

// A plan's proposed dates count from its commencement: 2 weeks from 1 March is 15 March, 3 months
// after that 15 June; a new commencement moves both; without one the event date is the base and
// a start before it is refused. The plan's own dates are checked against the event date and each
// other, and a module's start against the commencement.
TEST_P(TrainingPlanEventsServer, APlansDatesCountFromItsCommencement)
{
    const int event = addEvent(CHOICE(EventType, trainingPlan),
                               {{"date", "'2025-02-10'"}, {"proposedCommencementDate", "'2025-03-01'"}});
    const int enrolled = moduleEnrolment("P1", CHOICE(ModuleEnrolmentStatus, proposed));
    moduleEvent(event, enrolled, CHOICE(ModuleEventType, scheduled),
                {{"proposedStartType", item(CHOICE(ProposedType, weeks))},
                 {"proposedStartCount", "2"},
                 {"proposedEndType", item(CHOICE(ProposedType, months))},
                 {"proposedEndCount", "3"}});
    EditEventPage& edit = open(event);
    auto& plan = dynamic_cast<EditEventDelegate_trainingPlan&>(*edit.delegate());
    auto dates = [&] {
        const EventAlter::Module& child = row(enrolled)->child();
        return iso(child.proposedStartDate.date()) + " " + iso(child.proposedEndDate.date());
    };
    EXPECT_EQ("2025-03-15 2025-06-15", dates());
    plan.commencementDateEntry.setDate(dated(2025, 4, 1));
    edit.entryChangedOwn(&plan.commencementDateEntry, false, true);
    EXPECT_EQ("2025-04-15 2025-07-15", dates());
    plan.commencementDateEntry.clear();
    edit.entryChangedOwn(&plan.commencementDateEntry, true, true);
    EXPECT_EQ("2025-02-24 2025-05-24", dates());

    // A second row with a plain-date start for the start checks (a counted start always follows
    // its base).
    const int plainStart = moduleEnrolment("P2", CHOICE(ModuleEnrolmentStatus, proposed));
    moduleEvent(event, plainStart, CHOICE(ModuleEventType, scheduled),
                {{"proposedStartType", item(CHOICE(ProposedType, date))},
                 {"proposedStartDate", "'2025-03-20'"},
                 {"proposedEndType", item(CHOICE(ProposedType, date))},
                 {"proposedEndDate", "'2025-04-20'"}});
    open(event);
    auto& again = dynamic_cast<EditEventDelegate_trainingPlan&>(*editor->delegate());
    EditEventDelegate_train::Module& module = *row(plainStart);
    struct Case {
        const char* what;
        const char* commencement;  // empty for none
        fabrication::Entry* entry;
        com::Calendar date;
        const char* refused;  // empty when accepted
    } const cases[] = {
        {"start before the event", "", &module.proposedStartEntry.datePart(), dated(2025, 2, 9),
         "Start Date must be on or after Event Date"},
        {"start on the event", "", &module.proposedStartEntry.datePart(), dated(2025, 2, 10), ""},
        {"start before the commencement", "2025-03-01", &module.proposedStartEntry.datePart(), dated(2025, 2, 20),
         "Start Date must be on or after Proposed Commencement Date"},
        {"commencement before the event", "2025-02-01", &again.commencementDateEntry, dated(2025, 2, 1),
         "Proposed Commencement Date must be on or after Event Date"},
        {"completion before the commencement", "2025-03-01", &again.completionDateEntry, dated(2025, 2, 28),
         "Proposed Completion Date must be on or after Proposed Commencement Date"},
        {"completion after it", "2025-03-01", &again.completionDateEntry, dated(2025, 9, 30), ""},
    };
    for (const Case& each : cases) {
        int year = 0, month = 0, day = 0;
        if (std::sscanf(each.commencement, "%d-%d-%d", &year, &month, &day) == 3)
            again.commencementDateEntry.setDate(dated(year, month, day));
        else
            again.commencementDateEntry.clear();
        if (each.entry == &module.proposedStartEntry.datePart())
            module.proposedStartEntry.datePart().setDate(each.date);
        else
            dynamic_cast<fabrication::DateEntry&>(*each.entry).setDate(each.date);
        const bool accepted = each.entry == &module.proposedStartEntry.datePart() ? module.accepts(each.entry)
                                                                                  : editor->accepts(each.entry);
        pump();
        EXPECT_EQ(std::string(each.refused).empty(), accepted) << each.what;
        if (!accepted) {
            EXPECT_NE(std::string::npos, attention().find(each.refused)) << each.what << "\n" << attention();
        }
    }
}

// A plan with dates needs a proposed start and end on its scheduled rows; one whose rows have
// none is a plan without dates, which saves without them. A revised plan needs neither.
TEST_P(TrainingPlanEventsServer, OnlyAPlanWithDatesNeedsThem)
{
    const int dated = addEvent(CHOICE(EventType, trainingPlan));
    const int withDates = moduleEnrolment("D1", CHOICE(ModuleEnrolmentStatus, proposed));
    const int withoutDates = moduleEnrolment("D2", CHOICE(ModuleEnrolmentStatus, proposed));
    moduleEvent(dated, withDates, CHOICE(ModuleEventType, scheduled),
                {{"proposedStartType", item(CHOICE(ProposedType, date))}, {"proposedStartDate", "'2025-03-10'"}});
    moduleEvent(dated, withoutDates, CHOICE(ModuleEventType, scheduled));
    EditEventPage& edit = open(dated);
    EXPECT_FALSE(train().noDates);
    EXPECT_FALSE(row(withDates)->allowsNull(&row(withDates)->proposedEndEntry));
    EXPECT_FALSE(edit.save());

    const int undated = addEvent(CHOICE(EventType, trainingPlan));
    const int plain = moduleEnrolment("N1", CHOICE(ModuleEnrolmentStatus, proposed));
    moduleEvent(undated, plain, CHOICE(ModuleEventType, scheduled));
    EditEventPage& without = open(undated);
    EXPECT_TRUE(train().noDates);
    EXPECT_TRUE(without.save()) << attention() << form();

    const int revised = addEvent(CHOICE(EventType, trainingPlanRevised));
    moduleEvent(revised, moduleEnrolment("R1", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, scheduled));
    EditEventPage& again = open(revised);
    EXPECT_TRUE(again.save()) << attention() << form();
}

// Applying a template to a plan: rows of the template's modules take its trainer and dates
// (counted ones from the plan's base before the template's commencement) and its unit of study
// link; a module without a unit there loses its link; template modules the enrolment lacks
// change nothing.
TEST_P(TrainingPlanEventsServer, ApplyingATemplateFillsTheRowsItKnows)
{
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = 1");
    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'US1'"}, {"name", "'Unit of study'"}});
    const int unitEnrolment =
        insert(schema::table::UnitOfStudyEnrolment, {{"enrolment", "1"}, {"unitOfStudy", std::to_string(unit)}});
    const int event = addEvent(CHOICE(EventType, trainingPlan), {{"date", "'2025-02-10'"}});
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)}, {"unitOfStudyEnrolment", std::to_string(unitEnrolment)}});
    const int linked = moduleEnrolment("L1", CHOICE(ModuleEnrolmentStatus, proposed));
    const int unlinked = moduleEnrolment("L2", CHOICE(ModuleEnrolmentStatus, proposed));
    const auto startDate =
        std::vector<std::pair<std::string, std::string>>{{"proposedStartType", item(CHOICE(ProposedType, date))},
                                                         {"proposedStartDate", "'2025-02-20'"},
                                                         {"proposedEndType", item(CHOICE(ProposedType, date))},
                                                         {"proposedEndDate", "'2025-02-28'"}};
    moduleEvent(event, linked, CHOICE(ModuleEventType, scheduled), startDate);
    auto withUnit = startDate;
    withUnit.emplace_back("unitOfStudyEnrolment", std::to_string(unitEnrolment));
    moduleEvent(event, unlinked, CHOICE(ModuleEventType, scheduled), withUnit);
    const int made =
        courseTemplate(CHOICE(CourseTemplateBehaviour, trainingPlan), {{"proposedCommencementDate", "'2025-03-01'"}});
    const auto moduleOf = [&](int enrolled) {
        return single("select [module] from [ModuleEnrolment] where [_identity] = " + std::to_string(enrolled));
    };
    templateModule(made, std::stoi(moduleOf(linked)),
                   {{"assignTrainer", "52"},
                    {"unitOfStudy", std::to_string(unit)},
                    {"proposedStartType", item(CHOICE(ProposedType, weeks))},
                    {"proposedStartCount", "1"},
                    {"proposedEndType", item(CHOICE(ProposedType, weeks))},
                    {"proposedEndCount", "2"}});
    templateModule(made, std::stoi(moduleOf(unlinked)));
    templateModule(made, module("X9"), {{"assignTrainer", "52"}});
    insert(schema::table::CourseTemplateHasUnitOfStudy,
           {{"courseTemplate", std::to_string(made)},
            {"unitOfStudy", std::to_string(unit)},
            {"censusDate", "'2025-03-20'"}});
    EditEventPage& edit = open(event);
    auto& plan = dynamic_cast<EditEventDelegate_trainingPlan&>(*edit.delegate());
    EXPECT_NE(nullptr, row(unlinked)->unitOfStudy());
    EXPECT_NE(std::string::npos, form().find("Census")) << form();
    EXPECT_EQ("Enrol Units Of Study", fieldState(edit.makeActionMenu(), "Enrol Units Of Study"));
    plan.applyCourseTemplate(made);
    pump();
    EXPECT_EQ(51, edit.record.assignTrainer.identity());
    EXPECT_EQ("2025-03-01", iso(edit.record.proposedCommencementDate.date()));
    const EventAlter::Module& first = row(linked)->child();
    EXPECT_EQ(52, first.assignTrainer.identity());
    // A week from the event date, the base before the template's commencement.
    EXPECT_EQ("2025-02-17 2025-03-03", iso(first.proposedStartDate.date()) + " " + iso(first.proposedEndDate.date()));
    EXPECT_NE(nullptr, row(linked)->unitOfStudy());
    EXPECT_EQ(nullptr, row(unlinked)->unitOfStudy());
    EXPECT_TRUE(row(unlinked)->child().unitOfStudyEnrolment.isNull());
    EXPECT_EQ("2025-02-20 2025-02-28",
              iso(row(unlinked)->child().proposedStartDate.date()) + " " +
                  iso(row(unlinked)->child().proposedEndDate.date()));
    EXPECT_EQ(2u, train().rows().size());
    EXPECT_EQ("2025-03-20", iso(train().unitRows().front()->child().censusDate.date()));
}

// The census grid and "Enrol" only for a VET FEE-HELP course, never on a revised plan; enrolling
// a template's units makes the missing unit of study row, pending, with the template's dates.
TEST_P(TrainingPlanEventsServer, UnitsOfStudyOnlyForVetFeeHelpPlans)
{
    other("update [Course] set [vetFeeHelp] = 0 where [_identity] = 1");
    const int plain = addEvent(CHOICE(EventType, trainingPlan));
    EditEventPage& edit = open(plain);
    EXPECT_EQ(std::string::npos, form().find("\nUnits Of Study\n")) << form();
    EXPECT_EQ("-", fieldState(edit.makeActionMenu(), "Enrol Units Of Study"));
    EXPECT_EQ("Apply Course Template", fieldState(edit.makeActionMenu(), "Apply Course Template"));

    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = 1");
    const int revised = addEvent(CHOICE(EventType, trainingPlanRevised));
    EditEventPage& again = open(revised);
    EXPECT_EQ(std::string::npos, form().find("\nUnits Of Study\n")) << form();
    EXPECT_EQ("-", fieldState(again.makeActionMenu(), "Enrol Units Of Study"));
    EXPECT_NE(std::string::npos, form().find("Revised Course Enrolment")) << form();

    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'US2'"}, {"name", "'Second unit'"}});
    const int made = courseTemplate(CHOICE(CourseTemplateBehaviour, trainingPlan));
    insert(schema::table::CourseTemplateHasUnitOfStudy,
           {{"courseTemplate", std::to_string(made)},
            {"unitOfStudy", std::to_string(unit)},
            {"proposedStartDate", "'2025-07-01'"},
            {"censusDate", "'2025-07-20'"},
            {"proposedEndDate", "'2025-09-30'"}});
    EditEventPage& plan = open(addEvent(CHOICE(EventType, trainingPlan), {{"date", "'2025-06-01'"}}));
    EXPECT_NE(std::string::npos, form().find("\nUnits Of Study\n")) << form();
    dynamic_cast<EditEventDelegate_trainingPlan&>(*plan.delegate()).enrolCourseTemplateUnits(made);
    pump();
    ASSERT_EQ(1u, train().unitRows().size());
    EXPECT_EQ("2025-07-20", iso(train().unitRows().front()->child().censusDate.date()));
    ASSERT_NE(nullptr, plan.unitsOfStudyToEnrol().first());
    EXPECT_TRUE(saved(plan)) << attention() << form();
    EXPECT_EQ("1",
              single("select count(*) from [UnitOfStudyEnrolment] where [enrolment] = 1 and [unitOfStudy] = " +
                     std::to_string(unit)));
}

// The cancelled, resume and suspend events start their ticks as the training event does: "Show
// Trainer Column?" for a row with a trainer, "Simple Dates?" for scheduled rows with plain dates.
TEST_P(TrainingPlanEventsServer, TheOtherKindsStartTheirTicksFromTheRows)
{
    struct Case {
        framework::ModelOfChoiceItem* type;
        framework::ModelOfChoiceItem* moduleType;
        bool trainer;
        bool simple;
    } const cases[] = {
        {CHOICE(EventType, cancelled), CHOICE(ModuleEventType, withdrawn), true, false},
        {CHOICE(EventType, resumeEnrolment), CHOICE(ModuleEventType, scheduled), true, true},
        {CHOICE(EventType, suspendEnrolment), CHOICE(ModuleEventType, withdrawn), true, false},
        {CHOICE(EventType, trainingPlan), CHOICE(ModuleEventType, scheduled), true, true},
    };
    int number = 0;
    for (const Case& each : cases) {
        const int event = addEvent(each.type);
        moduleEvent(event, moduleEnrolment("K" + std::to_string(++number), CHOICE(ModuleEnrolmentStatus, training)),
                    each.moduleType,
                    {{"assignTrainer", "51"},
                     {"proposedStartType", item(CHOICE(ProposedType, date))},
                     {"proposedStartDate", "'2025-03-10'"},
                     {"proposedEndType", item(CHOICE(ProposedType, date))},
                     {"proposedEndDate", "'2025-04-10'"}});
        open(event);
        EXPECT_EQ(each.trainer, train().showTrainerColumn.isTicked()) << each.type->name();
        EXPECT_EQ(each.simple, train().simpleDates.isTicked()) << each.type->name();
    }
}

// The plan views: the schedule under its heading, a revised plan only its modules.
TEST_P(TrainingPlanEventsServer, ThePlanViewsShowTheSchedule)
{
    const int event = addEvent(CHOICE(EventType, trainingPlan),
                               {{"assignTrainer", "51"},
                                {"proposedCommencementDate", "'2025-03-01'"},
                                {"proposedCompletionDate", "'2025-09-30'"}});
    moduleEvent(event, moduleEnrolment("V1", CHOICE(ModuleEnrolmentStatus, proposed)),
                CHOICE(ModuleEventType, scheduled));
    view(event);
    std::string shown;
    for (const std::string& line : body())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Scheduled Course Enrolment")) << shown;
    EXPECT_NE(std::string::npos, shown.find("01/03/2025")) << shown;
    EXPECT_NE(std::string::npos, shown.find("30/09/2025")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Tutor")) << shown;
    EXPECT_NE(std::string::npos, shown.find("V1")) << shown;
    view(addEvent(CHOICE(EventType, trainingPlanRevised), {{"proposedCompletionDate", "'2025-12-01'"}}));
    shown.clear();
    for (const std::string& line : body())
        shown += line + "\n";
    EXPECT_EQ(std::string::npos, shown.find("Scheduled Course Enrolment")) << shown;
}

// The reference images: a training plan of a VET FEE-HELP course with a unit of study and its
// modules, and a revised plan.
TEST_P(TrainingPlanEventsServer, ThePlanEditorsMatchTheirImages)
{
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = 1");
    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'US1'"}, {"name", "'Business basics'"}});
    const int unitEnrolment =
        insert(schema::table::UnitOfStudyEnrolment, {{"enrolment", "1"}, {"unitOfStudy", std::to_string(unit)}});
    const int event = addEvent(CHOICE(EventType, trainingPlan),
                               {{"assignTrainer", "51"},
                                {"proposedCommencementDate", "'2025-03-10'"},
                                {"proposedCompletionDate", "'2025-09-30'"}});
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)},
            {"unitOfStudyEnrolment", std::to_string(unitEnrolment)},
            {"proposedStartDate", "'2025-03-10'"},
            {"censusDate", "'2025-04-10'"},
            {"proposedEndDate", "'2025-06-30'"}});
    const auto dates =
        std::vector<std::pair<std::string, std::string>>{{"proposedStartType", item(CHOICE(ProposedType, date))},
                                                         {"proposedStartDate", "'2025-03-10'"},
                                                         {"proposedEndType", item(CHOICE(ProposedType, weeks))},
                                                         {"proposedEndCount", "4"},
                                                         {"unitOfStudyEnrolment", std::to_string(unitEnrolment)}};
    moduleEvent(event, moduleEnrolment("BSB201", CHOICE(ModuleEnrolmentStatus, proposed)),
                CHOICE(ModuleEventType, scheduled), dates);
    moduleEvent(event, moduleEnrolment("BSB202", CHOICE(ModuleEnrolmentStatus, proposed)),
                CHOICE(ModuleEventType, scheduled), dates);
    open(event);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-training-plan.png",
                                                   "source/Events/tests/data"),
              "ok\n");
    const int revised = addEvent(CHOICE(EventType, trainingPlanRevised),
                                 {{"assignTrainer", "52"}, {"proposedCompletionDate", "'2025-12-01'"}});
    auto plain = dates;
    plain.pop_back();
    moduleEvent(revised, moduleEnrolment("BSB203", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, scheduled), plain);
    open(revised);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-training-plan-revised.png",
                                                   "source/Events/tests/data"),
              "ok\n");
}

ODBC_ON_BOTH_SERVERS(TrainingPlanEventsServer);

}  // namespace trainingeventstest
