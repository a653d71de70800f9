// The training family's grids as a user works them, on MariaDB and PostgreSQL: "Move To" carrying
// rows between the four grids and what each keeps once stored, the withdrawn grid's Add, the
// census cells of a plan's units of study, a row's own counted dates, the mark that decides the
// proposed end, and the cancelled view's Queensland payment line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Events/EditEventTraining.h"
#include "Events/EditEventTrainingPlan.h"
#include "PageTextSupport.h"
#include "TrainingEventsTestSupport.h"
#include "toolkit/qvElect.h"

namespace trainingeventstest {

class TrainingGridFlowsServer : public TrainingEventsServer {
protected:
    void SetUp() override
    {
        TrainingEventsServer::SetUp();
        if (HasFatalFailure())
            return;
        insert(schema::table::Mark,
               {{"_identity", "7"}, {"name", "'Competent'"}, {"type", item(CHOICE(MarkType, finalAssessment))}});
        insert(schema::table::Mark,
               {{"_identity", "8"}, {"name", "'Not yet'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
        insert(
            schema::table::Mark,
            {{"_identity", "9"}, {"name", "'RPL under way'"}, {"type", item(CHOICE(MarkType, rplAssessmentUnderway))}});
    }

    EditEventDelegate_training& training() const
    {
        return dynamic_cast<EditEventDelegate_training&>(*editor->delegate());
    }
    EditEventDelegate_train::TrainGrid& grid(framework::ModelOfChoiceItem* type) const
    {
        EditEventDelegate_training& kind = training();
        for (EditEventDelegate_train::TrainGrid* each :
             {static_cast<EditEventDelegate_train::TrainGrid*>(&kind.scheduledGrid),
              static_cast<EditEventDelegate_train::TrainGrid*>(&kind.trainedGrid),
              static_cast<EditEventDelegate_train::TrainGrid*>(&kind.assessedGrid),
              static_cast<EditEventDelegate_train::TrainGrid*>(&kind.withdrawnGrid)})
            if (each->type() == type)
                return *each;
        throw std::runtime_error("no grid");
    }
    static bool lists(EditEventDelegate::ModuleGrid& grid, EditEventDelegate_train::Module* row)
    {
        for (EditEventDelegate::Module* each : grid.sortedRows())
            if (each == row)
                return true;
        return false;
    }
    // Type, mark, hours, start and end as stored, "|" between.
    std::string stored(int moduleEnrolment)
    {
        const std::vector<std::string> found =
            rows("select [type], [mark], [attendedHours], [proposedStartDate], [proposedEndDate] from [ModuleEvent] "
                 "where [moduleEnrolment] = " +
                 id(moduleEnrolment));
        std::string line = found.empty() ? "" : found.front();
        for (size_t at; (at = line.find("NULL")) != std::string::npos;)
            line.erase(at, 4);
        return line;
    }
};

// Each grid offers the four types with its own greyed; choosing one moves the selected row
// there, selected, and the store keeps only what the new type uses. A row moved into the
// scheduled grid while Simple Dates is ticked takes the simple entries, one moved out loses them.
TEST_P(TrainingGridFlowsServer, MoveToCarriesRowsBetweenTheGrids)
{
    const int event = addEvent(CHOICE(EventType, training));
    const std::vector<std::pair<std::string, std::string>> full = {
        {"mark", "8"},
        {"attendedHours", "12"},
        {"proposedStartType", item(CHOICE(ProposedType, date))},
        {"proposedStartDate", "'2025-03-10'"},
        {"proposedEndType", item(CHOICE(ProposedType, date))},
        {"proposedEndDate", "'2025-04-10'"}};
    struct Case {
        const char* code;
        framework::ModelOfChoiceItem* from;
        framework::ModelOfChoiceItem* to;
        std::vector<std::pair<std::string, int>> offered;
        bool simple;
        const char* expected;  // type|mark|hours|start|end
    } const cases[] = {
        {"S1",
         CHOICE(ModuleEventType, scheduled),
         CHOICE(ModuleEventType, trained),
         {{"(Scheduled)", 0}, {"Trained", 0}, {"Assessed", 0}, {"Withdrawn", 0}},
         false,
         "||||2025-04-10"},
        {"T1",
         CHOICE(ModuleEventType, trained),
         CHOICE(ModuleEventType, assessed),
         {{"Scheduled", 0}, {"(Trained)", 0}, {"Assessed", 0}, {"Withdrawn", 0}},
         false,
         "|8|||2025-04-10"},
        {"A1",
         CHOICE(ModuleEventType, assessed),
         CHOICE(ModuleEventType, withdrawn),
         {{"Scheduled", 0}, {"Trained", 0}, {"(Assessed)", 0}, {"Withdrawn", 0}},
         false,
         "||12||"},
        {"W1",
         CHOICE(ModuleEventType, withdrawn),
         CHOICE(ModuleEventType, scheduled),
         {{"Scheduled", 0}, {"Trained", 0}, {"Assessed", 0}, {"(Withdrawn)", 0}},
         true,
         "|||2025-03-10|2025-04-10"},
    };
    std::vector<int> enrolled;
    for (const Case& each : cases) {
        enrolled.push_back(moduleEnrolment(each.code, CHOICE(ModuleEnrolmentStatus, training)));
        moduleEvent(event, enrolled.back(), each.from, full);
    }
    EditEventPage& edit = open(event);
    ASSERT_TRUE(train().simpleDates.isTicked());
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& each = cases[at];
        EditEventDelegate_train::Module* moved = row(enrolled[at]);
        EditEventDelegate_train::TrainGrid& from = grid(each.from);
        from.selectRows({moved});
        pump();
        qv::Elect* offered = qv::Elect::create();
        from.writeMoveChoices(*offered);
        EXPECT_EQ(each.offered, viewtest::electItems(offered)) << each.code;
        for (int item = 0; item < offered->count(); ++item)
            if (offered->item(item).object() == each.to)
                offered->item(item).run();
        pump();
        EXPECT_TRUE(moved->child().type.is(each.to)) << each.code;
        EXPECT_FALSE(lists(from, moved)) << each.code;
        EXPECT_TRUE(lists(grid(each.to), moved)) << each.code;
        EXPECT_EQ(std::vector<EditEventDelegate::Module*>{moved}, grid(each.to).selectedRows()) << each.code;
        EXPECT_EQ(each.simple, moved->proposedStartEntry.simpleDates()) << each.code;
    }
    ASSERT_TRUE(edit.save()) << attention() << form();
    for (size_t at = 0; at < std::size(cases); ++at)
        EXPECT_EQ(item(cases[at].to) + cases[at].expected, stored(enrolled[at])) << cases[at].code;
}

// A module the withdrawn grid's Add brings in is attended when it is new (a new row would
// otherwise be taken as never started); a row moved in keeps the attendance its hours gave it.
TEST_P(TrainingGridFlowsServer, TheWithdrawnGridsAddAttends)
{
    const int event = addEvent(CHOICE(EventType, training));
    const int withHours = moduleEnrolment("T1", CHOICE(ModuleEnrolmentStatus, training));
    const int withoutHours = moduleEnrolment("T2", CHOICE(ModuleEnrolmentStatus, training));
    const int fresh = moduleEnrolment("N1", CHOICE(ModuleEnrolmentStatus, training));
    moduleEvent(event, withHours, CHOICE(ModuleEventType, trained), {{"attendedHours", "5"}});
    moduleEvent(event, withoutHours, CHOICE(ModuleEventType, trained));
    EditEventPage& edit = open(event);
    add(training().withdrawnGrid, {withHours, withoutHours, fresh});
    struct Case {
        const char* what;
        int moduleEnrolment;
        framework::ModelOfChoiceItem* attended;
        const char* hours;  // typed, none for no hours
        const char* expected;  // hours as stored
    } const cases[] = {
        {"moved, hours", withHours, CHOICE(AttendedType, attended), "6", "6"},
        {"moved, no hours", withoutHours, CHOICE(AttendedType, didNotStart), nullptr, ""},
        {"new", fresh, CHOICE(AttendedType, attended), "9", "9"},
    };
    for (const Case& each : cases) {
        EditEventDelegate_train::Module& added = *row(each.moduleEnrolment);
        EXPECT_TRUE(added.child().type.is(CHOICE(ModuleEventType, withdrawn))) << each.what;
        EXPECT_TRUE(added.child().attended.is(each.attended)) << each.what;
        EXPECT_TRUE(lists(training().withdrawnGrid, &added)) << each.what;
        if (each.hours != nullptr)
            type(added.attendedEntry.hoursPart(), each.hours);
    }
    ASSERT_TRUE(edit.save()) << attention() << form();
    for (const Case& each : cases)
        EXPECT_EQ(item(CHOICE(ModuleEventType, withdrawn)) + "||" + each.expected + "||", stored(each.moduleEnrolment))
            << each.what;
}

// The census grid of a plan's units of study: the unit's three dates as fields, its module's
// proposed dates under the start and end; a census typed into the grid is checked against a
// fifth of the way through the unit (19 July for 1 July to 30 September) when the plan is saved.
TEST_P(TrainingGridFlowsServer, CensusCellsCheckTheirDateWhenSaved)
{
    other("update [Course] set [vetFeeHelp] = 1 where [_identity] = 1");
    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'U1'"}, {"name", "'Unit one'"}});
    const int unitEnrolment =
        insert(schema::table::UnitOfStudyEnrolment, {{"enrolment", "1"}, {"unitOfStudy", std::to_string(unit)}});
    const int event = addEvent(CHOICE(EventType, trainingPlan), {{"date", "'2025-06-01'"}});
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)},
            {"unitOfStudyEnrolment", std::to_string(unitEnrolment)},
            {"proposedStartDate", "'2025-07-01'"},
            {"censusDate", "'2025-07-20'"},
            {"proposedEndDate", "'2025-09-30'"}});
    moduleEvent(event, moduleEnrolment("M1", CHOICE(ModuleEnrolmentStatus, proposed)),
                CHOICE(ModuleEventType, scheduled),
                {{"unitOfStudyEnrolment", std::to_string(unitEnrolment)},
                 {"proposedStartType", item(CHOICE(ProposedType, date))},
                 {"proposedStartDate", "'2025-07-02'"},
                 {"proposedEndType", item(CHOICE(ProposedType, date))},
                 {"proposedEndDate", "'2025-08-15'"}});
    EditEventPage& edit = open(event);
    auto& plan = dynamic_cast<EditEventDelegate_trainingPlan&>(*edit.delegate());
    const std::vector<std::string> shown = viewtest::gridRows(plan.censusGrid.grid());
    std::string lines;
    for (const std::string& each : shown)
        lines += each + "\n";
    EXPECT_NE(std::string::npos, lines.find("Census Date")) << lines;
    EXPECT_NE(std::string::npos, lines.find("|02/07/2025||15/08/2025")) << lines;
    EditEventDelegate_train::UnitOfStudy& row = *train().unitRows().front();
    struct Case {
        const char* census;
        const char* refused;  // empty when saved
    } const cases[] = {
        {"18/07/2025", "Census Date can be no earlier than 20 per cent of the way through a unit of study, 19/07/2025"},
        {"30/06/2025", "Census Date must be on or after Start Date"},
        {"19/07/2025", ""},
    };
    for (const Case& each : cases) {
        type(row.censusEntry, each.census);
        const bool saved = edit.save();
        pump();
        EXPECT_EQ(std::string(each.refused).empty(), saved) << each.census;
        if (!saved) {
            EXPECT_NE(std::string::npos, attention().find(each.refused)) << each.census << "\n" << attention();
        }
    }
    EXPECT_EQ("2025-07-19",
              single("select [censusDate] from [UnitOfStudyEvent] where [event] = " + std::to_string(event)));
}

// A row's own change of a counted start or end counts it at once: a scheduled start from the
// event date, its end from that start, any other row's end from the event date.
TEST_P(TrainingGridFlowsServer, ARowsCountedDatesFollowItsOwnChange)
{
    const int event = addEvent(CHOICE(EventType, training), {{"date", "'2025-03-04'"}});
    struct Case {
        const char* code;
        framework::ModelOfChoiceItem* type;
        bool start;
        framework::ModelOfChoiceItem* unit;
        const char* count;
        const char* expected;  // start|end as the row holds them
    } const cases[] = {
        {"S1", CHOICE(ModuleEventType, scheduled), true, CHOICE(ProposedType, weeks), "2", "2025-03-18|"},
        {"S2", CHOICE(ModuleEventType, scheduled), false, CHOICE(ProposedType, days), "10", "2025-03-10|2025-03-20"},
        {"T1", CHOICE(ModuleEventType, trained), false, CHOICE(ProposedType, weeks), "3", "|2025-03-25"},
        {"T2", CHOICE(ModuleEventType, trained), false, CHOICE(ProposedType, months), "1", "|2025-04-04"},
    };
    std::vector<int> enrolled;
    for (const Case& each : cases) {
        enrolled.push_back(moduleEnrolment(each.code, CHOICE(ModuleEnrolmentStatus, training)));
        moduleEvent(event, enrolled.back(), each.type,
                    {{"proposedStartType", item(CHOICE(ProposedType, date))}, {"proposedStartDate", "'2025-03-10'"}});
    }
    open(event);
    // Counted dates need the counts shown.
    if (train().simpleDates.isTicked()) {
        train().simpleDates.setTicked(false);
        train().setSimpleDates(false);
        editor->refresh();
        pump();
    }
    for (size_t at = 0; at < std::size(cases); ++at) {
        const Case& each = cases[at];
        EditEventDelegate_train::Module& module = *row(enrolled[at]);
        ProposedEntry& entry = each.start ? module.proposedStartEntry : module.proposedEndEntry;
        choose(entry.statePart().options(), each.unit->identity());
        type(entry.countPart(), each.count);
        const std::string start =
            each.type == CHOICE(ModuleEventType, scheduled) ? iso(module.child().proposedStartDate.date()) : "";
        EXPECT_EQ(each.expected, start + "|" + iso(module.child().proposedEndDate.date())) << each.code;
    }
}

// A final assessment switches the row's proposed end off; an interim or RPL mark switches it on
// and, from the next refresh on, the assessed grid has a "Revise" column for as long as the page
// is open.
TEST_P(TrainingGridFlowsServer, TheMarkDecidesTheProposedEnd)
{
    const int event = addEvent(CHOICE(EventType, training));
    const int enrolled = moduleEnrolment("A1", CHOICE(ModuleEnrolmentStatus, training));
    moduleEvent(event, enrolled, CHOICE(ModuleEventType, assessed), {{"mark", "7"}});
    open(event);
    struct Case {
        int mark;
        bool endOn;
        bool revise;
    } const cases[] = {
        {7, false, false},
        {8, true, true},
        {7, false, true},
        {9, true, true},
    };
    auto header = [&]() {
        const std::vector<std::string> lines = viewtest::gridRows(training().assessedGrid.grid());
        return lines.empty() ? std::string() : lines.front();
    };
    EXPECT_EQ(std::string::npos, header().find("Revise")) << header();
    for (const Case& each : cases) {
        EditEventDelegate_train::Module& module = *row(enrolled);
        choose(module.markEntry.options(), each.mark);
        EXPECT_EQ(each.mark, module.child().mark.identity());
        EXPECT_EQ(each.endOn ? ProposedEntry::Free : ProposedEntry::NoDates, module.proposedEndEntry.mode())
            << each.mark;
        EXPECT_EQ(each.revise, header().find("Revise Proposed End Date") != std::string::npos)
            << each.mark << ": " << header();
        if (each.revise) {
            ASSERT_NE(nullptr, row(enrolled)->proposedEndEntry.statePart().field());
            EXPECT_EQ(each.endOn, row(enrolled)->proposedEndEntry.statePart().field()->isEnabled()) << each.mark;
        }
    }
}

// The cancelled view's administration-payment line: only for Queensland, only with the policy.
TEST_P(TrainingGridFlowsServer, TheCancelledViewsQueenslandLine)
{
    struct Case {
        int enrolment;
        bool policy;
        bool shown;
    } const cases[] = {{1, true, true}, {1, false, false}, {3, true, false}};
    for (const Case& each : cases) {
        application->takeLoginSettings({{com::String("Policy"),
                                         com::String((std::string(R"({"eventBackDated":0,"administrationPayment":)") +
                                                      (each.policy ? "true" : "false") + "}")
                                                         .c_str())}});
        view(addEvent(CHOICE(EventType, cancelled), {}, each.enrolment));
        std::string shown;
        for (const std::string& line : body())
            shown += line + "\n";
        EXPECT_EQ(each.shown, shown.find("SRTO1") != std::string::npos) << each.enrolment << "\n" << shown;
        EXPECT_EQ(each.shown, shown.find(" User Choice payment - Prepare for training") != std::string::npos)
            << each.enrolment << "\n"
            << shown;
    }
}

ODBC_ON_BOTH_SERVERS(TrainingGridFlowsServer);

}  // namespace trainingeventstest
