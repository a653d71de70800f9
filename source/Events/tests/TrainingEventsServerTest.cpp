// The training family of the event editor on MariaDB and PostgreSQL: what a module row keeps as
// it is stored, counted proposed dates after a change of the event date (checked against
// python3-dateutil), the census and date-order checks of the rows, the two ticks of the scheduled
// grid, and the kinds: training references, the cancelled event's withdrawn modules and Victorian
// completion type, Move To only on training events, and the resume event's heading.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Events/EditEventCancelled.h"
#include "Events/EditEventPage.h"
#include "Events/EditEventResumeEnrolment.h"
#include "Events/EditEventTraining.h"
#include "Events/EventsPages.h"
#include "OutsideTool.h"
#include "TrainingEventsTestSupport.h"
#include "entries/MenuWriter.h"

using namespace vieweventtest;

namespace trainingeventstest {

// Each module event type keeps only what it uses once stored (the attendance lives only in
// memory: a withdrawn row without one is stored attended, with its hours).
TEST_P(TrainingEventsServer, StoredRowsKeepWhatTheirTypeUses)
{
    // An interim mark: a final one switches the proposed end off.
    insert(schema::table::Mark,
           {{"_identity", "7"}, {"name", "'Not yet'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    insert(schema::table::Person, {{"_identity", "51"}, {"surname", "'Tutor'"}, {"givenName", "'Tess'"}});
    insert(schema::table::Trainer, {{"_identity", "51"}, {"person", "51"}});
    const int event = addEvent(CHOICE(EventType, training));
    const std::vector<std::pair<std::string, std::string>> full = {
        {"mark", "7"},
        {"attendedHours", "12"},
        {"proposedStartType", item(CHOICE(ProposedType, date))},
        {"proposedStartDate", "'2025-03-10'"},
        {"proposedEndType", item(CHOICE(ProposedType, date))},
        {"proposedEndDate", "'2025-04-10'"},
        {"assignTrainer", "51"}};
    struct Case {
        const char* code;
        framework::ModelOfChoiceItem* type;
        const char* expected;  // mark|hours|start|end|trainer
    } const cases[] = {
        {"S1", CHOICE(ModuleEventType, scheduled), "||2025-03-10|2025-04-10|51"},
        {"T1", CHOICE(ModuleEventType, trained), "|||2025-04-10|51"},
        {"A1", CHOICE(ModuleEventType, assessed), "7|||2025-04-10|51"},
        {"W1", CHOICE(ModuleEventType, withdrawn), "|12|||51"},
    };
    int withdrawn = 0;
    for (const Case& each : cases) {
        withdrawn = moduleEnrolment(each.code, CHOICE(ModuleEnrolmentStatus, training));
        moduleEvent(event, withdrawn, each.type, full);
    }
    EditEventPage& edit = open(event);
    EditEventDelegate_train::Module& last = *row(withdrawn);
    last.child().attended.setNull();
    last.clearUnusedValues();
    EXPECT_TRUE(last.child().attended.is(CHOICE(AttendedType, attended)));
    ASSERT_TRUE(edit.save()) << attention() << form();
    for (const Case& each : cases) {
        const std::string sql = "select me.[mark], me.[attendedHours], me.[proposedStartDate], me.[proposedEndDate], "
                                "me.[assignTrainer], 0 from [ModuleEvent] me join [ModuleEnrolment] e on "
                                "e.[_identity] = me.[moduleEnrolment] join [Module] m on m.[_identity] = e.[module] "
                                "where m.[identifier] = '" +
            std::string(each.code) + "'";
        const std::string out = other(sql);
        const std::string line = out.substr(0, out.find('\n'));
        std::string joined;
        size_t start = 0;
        for (int field = 0; field < 5; ++field) {
            const size_t end = line.find_first_of("\t|", start);
            std::string value = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (value == "NULL")
                value.clear();
            joined += (field ? "|" : "") + value;
            start = end == std::string::npos ? line.size() : end + 1;
        }
        EXPECT_EQ(each.expected, joined) << each.code;
    }
}

// Counted dates after the event date changes, each checked against python3-dateutil: a
// plain-date start keeps its end even when the end counts from it; a counted start moves with
// its end; other types count their end from the event date; months clamp to the month's end.
TEST_P(TrainingEventsServer, CountedDatesFollowTheEventDate)
{
    struct Case {
        const char* code;
        framework::ModelOfChoiceItem* type;
        framework::ModelOfChoiceItem* startType;
        int startCount;
        const char* startDate;
        framework::ModelOfChoiceItem* endType;
        int endCount;
        const char* newDate;
        const char* start;  // python expression of the expected start, None for as stored
        const char* end;
    } const cases[] = {
        {"P1", CHOICE(ModuleEventType, scheduled), CHOICE(ProposedType, date), 0, "2025-02-01",
         CHOICE(ProposedType, weeks), 2, "2025-03-01", "None", "date(2025,2,1)+relativedelta(weeks=2)"},
        {"C1", CHOICE(ModuleEventType, scheduled), CHOICE(ProposedType, weeks), 2, "2025-01-01",
         CHOICE(ProposedType, days), 10, "2025-03-01", "date(2025,3,1)+relativedelta(weeks=2)",
         "date(2025,3,1)+relativedelta(weeks=2)+relativedelta(days=10)"},
        {"T1", CHOICE(ModuleEventType, trained), nullptr, 0, nullptr, CHOICE(ProposedType, weeks), 3, "2025-03-01",
         "None", "date(2025,3,1)+relativedelta(days=21)"},
        {"M1", CHOICE(ModuleEventType, trained), nullptr, 0, nullptr, CHOICE(ProposedType, months), 1, "2025-01-31",
         "None", "date(2025,1,31)+relativedelta(months=1)"},
    };
    // One event date per run of the table: the rows of each date share an event.
    std::string script = "from datetime import date\nfrom dateutil.relativedelta import relativedelta\n";
    for (const Case& each : cases)
        script += std::string("print((") + each.start + ") and (" + each.start + ").isoformat() or '', (" + each.end +
            ").isoformat())\n";
    const std::string expected = testing_support::runPython(script);
    std::string actual;
    for (const Case& each : cases) {
        const int single = addEvent(CHOICE(EventType, training), {{"date", "'2025-01-15'"}});
        std::vector<std::pair<std::string, std::string>> values;
        if (each.startType != nullptr) {
            values.emplace_back("proposedStartType", item(each.startType));
            values.emplace_back("proposedStartCount", std::to_string(each.startCount));
            values.emplace_back("proposedStartDate", std::string("'") + each.startDate + "'");
        }
        values.emplace_back("proposedEndType", item(each.endType));
        values.emplace_back("proposedEndCount", std::to_string(each.endCount));
        const int enrolled = moduleEnrolment(each.code, CHOICE(ModuleEnrolmentStatus, training));
        moduleEvent(single, enrolled, each.type, values);
        EditEventPage& edit = open(single);
        int year = 0, month = 0, day = 0;
        std::sscanf(each.newDate, "%d-%d-%d", &year, &month, &day);
        edit.dateEntry.setDate(dated(year, month, day));
        edit.entryChangedOwn(&edit.dateEntry, false, true);
        EditEventDelegate_train::Module* found = row(enrolled);
        ASSERT_NE(nullptr, found) << each.code;
        const std::string start = each.startType != nullptr && std::string(each.start) != "None"
            ? iso(found->child().proposedStartDate.date())
            : "";
        actual += start + " " + iso(found->child().proposedEndDate.date()) + "\n";
    }
    EXPECT_EQ(expected, actual);
}

// The unit-of-study checks: the census no earlier than a fifth of the way through (19 July for
// 1 July to 30 September), and the order of start, census and end; a refused date names why.
TEST_P(TrainingEventsServer, UnitOfStudyDatesAreChecked)
{
    const int unit = insert(schema::table::UnitOfStudy, {{"identifier", "'U1'"}, {"name", "'Unit one'"}});
    const int unitEnrolment =
        insert(schema::table::UnitOfStudyEnrolment, {{"enrolment", "1"}, {"unitOfStudy", std::to_string(unit)}});
    const int event = addEvent(CHOICE(EventType, training), {{"date", "'2025-06-01'"}});
    insert(schema::table::UnitOfStudyEvent,
           {{"event", std::to_string(event)},
            {"unitOfStudyEnrolment", std::to_string(unitEnrolment)},
            {"proposedStartDate", "'2025-07-01'"},
            {"censusDate", "'2025-07-19'"},
            {"proposedEndDate", "'2025-09-30'"}});
    open(event);
    ASSERT_EQ(1u, train().unitRows().size());
    EditEventDelegate_train::UnitOfStudy& row = *train().unitRows().front();
    struct Case {
        const char* what;
        fabrication::DateEntry EditEventDelegate_train::UnitOfStudy::*entry;
        com::Calendar date;
        const char* refused;  // empty when accepted
    } const cases[] = {
        {"census 19 July", &EditEventDelegate_train::UnitOfStudy::censusEntry, dated(2025, 7, 19), ""},
        {"census 18 July", &EditEventDelegate_train::UnitOfStudy::censusEntry, dated(2025, 7, 18),
         "Census Date can be no earlier than 20 per cent of the way through a unit of study, 19/07/2025"},
        {"census before start", &EditEventDelegate_train::UnitOfStudy::censusEntry, dated(2025, 6, 30),
         "Census Date must be on or after Start Date"},
        {"start before event", &EditEventDelegate_train::UnitOfStudy::proposedStartEntry, dated(2025, 5, 31),
         "Start Date must be on or after Event Date"},
        {"end before census", &EditEventDelegate_train::UnitOfStudy::proposedEndEntry, dated(2025, 7, 18),
         "End Date must be on or after Census Date"},
    };
    for (const Case& each : cases) {
        fabrication::DateEntry& entry = row.*each.entry;
        // Every case starts from the stored dates.
        row.proposedStartEntry.setDate(dated(2025, 7, 1));
        row.censusEntry.setDate(dated(2025, 7, 19));
        row.proposedEndEntry.setDate(dated(2025, 9, 30));
        entry.setDate(each.date);
        const bool accepted = row.accepts(&entry);
        pump();
        EXPECT_EQ(std::string(each.refused).empty(), accepted) << each.what;
        if (!accepted) {
            EXPECT_NE(std::string::npos, attention().find(each.refused)) << each.what << "\n" << attention();
        }
    }
}

// The module row's own checks: a proposed start before the event date, an end before the start.
TEST_P(TrainingEventsServer, ModuleRowDatesAreChecked)
{
    const int event = addEvent(CHOICE(EventType, training), {{"date", "'2025-06-01'"}});
    const int enrolled = moduleEnrolment("S1", CHOICE(ModuleEnrolmentStatus, training));
    moduleEvent(event, enrolled, CHOICE(ModuleEventType, scheduled),
                {{"proposedStartType", item(CHOICE(ProposedType, date))},
                 {"proposedStartDate", "'2025-06-10'"},
                 {"proposedEndType", item(CHOICE(ProposedType, date))},
                 {"proposedEndDate", "'2025-07-10'"}});
    open(event);
    EditEventDelegate_train::Module& module = *row(enrolled);
    module.proposedStartEntry.datePart().setDate(dated(2025, 5, 30));
    EXPECT_FALSE(module.accepts(&module.proposedStartEntry.datePart()));
    pump();
    EXPECT_NE(std::string::npos, attention().find("Start Date must be on or after Event Date")) << attention();
    module.proposedStartEntry.datePart().setDate(dated(2025, 7, 20));
    EXPECT_FALSE(module.accepts(&module.proposedEndEntry.datePart()));
    pump();
    EXPECT_NE(std::string::npos, attention().find("End Date must be on or after Start Date")) << attention();
    module.proposedStartEntry.datePart().setDate(dated(2025, 6, 2));
    EXPECT_TRUE(module.accepts(&module.proposedEndEntry.datePart()));
}

// "Simple Dates?" starts ticked by the policy or for an existing event whose scheduled modules use
// plain dates, and greys while a scheduled row counts; "Show Trainer Column?" starts ticked and
// greys while a row has a trainer. A final mark switches the proposed end off; an interim one
// adds the "Revise" column.
TEST_P(TrainingEventsServer, TicksAndMarksShapeTheGrids)
{
    insert(schema::table::Mark,
           {{"_identity", "7"}, {"name", "'Competent'"}, {"type", item(CHOICE(MarkType, finalAssessment))}});
    insert(schema::table::Mark,
           {{"_identity", "8"}, {"name", "'Interim'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    insert(schema::table::Person, {{"_identity", "51"}, {"surname", "'Tutor'"}, {"givenName", "'Tess'"}});
    insert(schema::table::Trainer, {{"_identity", "51"}, {"person", "51"}});
    const auto plain = std::vector<std::pair<std::string, std::string>>{
        {"proposedStartType", item(CHOICE(ProposedType, date))}, {"proposedStartDate", "'2025-03-10'"}};
    struct Case {
        const char* what;
        bool policy;
        bool counted;
        bool trainer;
        bool simpleTicked;
        bool simpleEnabled;
        bool trainerTicked;
        bool trainerEnabled;
    } const cases[] = {
        {"plain dates", false, false, false, true, true, false, true},
        {"counted start", false, true, false, false, false, false, true},
        {"a trainer", false, false, true, true, true, true, false},
    };
    for (const Case& each : cases) {
        const int event = addEvent(CHOICE(EventType, training));
        auto values = plain;
        if (each.counted)
            values = {{"proposedStartType", item(CHOICE(ProposedType, weeks))}, {"proposedStartCount", "2"}};
        if (each.trainer)
            values.emplace_back("assignTrainer", "51");
        moduleEvent(event,
                    moduleEnrolment(std::string("K") + each.what[0] + std::to_string(event),
                                    CHOICE(ModuleEnrolmentStatus, training)),
                    CHOICE(ModuleEventType, scheduled), values);
        open(event);
        EXPECT_EQ(each.simpleTicked, train().simpleDates.isTicked()) << each.what;
        EXPECT_EQ(each.trainerTicked, train().showTrainerColumn.isTicked()) << each.what;
        EXPECT_EQ(each.simpleEnabled, train().computeSimpleDatesTickEnabled()) << each.what;
        EXPECT_EQ(each.trainerEnabled, train().computeTrainerTickEnabled()) << each.what;
    }
    // A new event never starts with Simple Dates unless the policy says so.
    openNew(CHOICE(EventType, training));
    EXPECT_FALSE(train().simpleDates.isTicked());
    application->takeLoginSettings(
        {{com::String("Policy"), com::String(R"({"eventBackDated":0,"simpleDates":true})")}});
    openNew(CHOICE(EventType, training));
    EXPECT_TRUE(train().simpleDates.isTicked());

    const int event = addEvent(CHOICE(EventType, training));
    const int enrolled = moduleEnrolment("AM1", CHOICE(ModuleEnrolmentStatus, training));
    moduleEvent(event, enrolled, CHOICE(ModuleEventType, assessed), {{"mark", "7"}});
    open(event);
    EXPECT_FALSE(train().reviseProposedEnd);
    EXPECT_EQ(std::string::npos, form().find("Revise Proposed End Date")) << form();
    EditEventDelegate_train::Module& module = *row(enrolled);
    module.markEntry.selectIdentity(8);
    module.child().mark.setWithText(8, module.child().mark.name, com::String("Interim"));
    module.entryChanged(&module.markEntry, false, true);
    pump();
    EXPECT_TRUE(train().reviseProposedEnd);
}

// A training event lists one reference row per reference type and keeps only those with a
// number; Move To is offered on its grids but not on a resumed enrolment's, whose form heads
// "Revised"; a new cancelled event withdraws exactly the proposed and training modules.
TEST_P(TrainingEventsServer, KindsOfTheFamily)
{
    insert(schema::table::EventReferenceType, {{"_identity", "1"}, {"name", "'Purchase order'"}});
    insert(schema::table::EventReferenceType, {{"_identity", "2"}, {"name", "'Booking'"}});
    const int event = addEvent(CHOICE(EventType, training));
    moduleEvent(event, moduleEnrolment("R1", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, trained));
    EditEventPage& edit = open(event);
    auto& training = dynamic_cast<EditEventDelegate_training&>(*edit.delegate());
    const auto references =
        editeventmodules::rowsOf<EditEventDelegate_training::Reference>(training.referenceRows, "reference");
    ASSERT_EQ(2u, references.size());
    EXPECT_EQ("Booking", std::string(references[0]->child().type.name.displayText().text()));
    EXPECT_NE(std::string::npos, form().find("References")) << form();
    references[1]->numberEntry.buffer().setString(com::String("PO-42"));
    ASSERT_TRUE(edit.save()) << attention();
    EXPECT_EQ("1", single("select count(*) from [EventReference] where [event] = " + std::to_string(event)));
    EXPECT_EQ("PO-42", single("select [number] from [EventReference] where [type] = 1"));
    training.trainedGrid.selectRows(training.rows().size()
                                        ? std::vector<EditEventDelegate::Module*>{training.rows().front()}
                                        : std::vector<EditEventDelegate::Module*>{});
    pump();
    EXPECT_NE("-", fieldState(training.trainedGrid.makeGridMenu(true), "Move To"));

    const int resume = addEvent(CHOICE(EventType, resumeEnrolment));
    moduleEvent(resume, moduleEnrolment("R2", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, scheduled));
    open(resume);
    EXPECT_NE(std::string::npos, form().find("Revised Course Enrolment")) << form();
    auto& resumed = dynamic_cast<EditEventDelegate_resumeEnrolment&>(*editor->delegate());
    EXPECT_EQ("-", fieldState(resumed.scheduledGrid.makeGridMenu(true), "Move To"));

    const int proposed = moduleEnrolment("C1", CHOICE(ModuleEnrolmentStatus, proposed), 2);
    const int inTraining = moduleEnrolment("C2", CHOICE(ModuleEnrolmentStatus, training), 2);
    moduleEnrolment("C3", CHOICE(ModuleEnrolmentStatus, assessed), 2);
    openNew(CHOICE(EventType, cancelled), 2);
    std::vector<int> withdrawn;
    for (EditEventDelegate_train::Module* each : train().rows()) {
        EXPECT_TRUE(each->child().type.is(CHOICE(ModuleEventType, withdrawn)));
        withdrawn.push_back(each->child().moduleEnrolment.identity());
    }
    EXPECT_EQ((std::vector<int>{proposed, inTraining}), withdrawn);
    // Victoria (enrolment 2) needs a completion type without the completed items.
    EXPECT_FALSE(train().entryAllowsNull(&editor->completionTypeEntry));
    EXPECT_EQ(std::string::npos, form().find("Successfully completed")) << form();
}

// Bulk entry gathers the selected rows: a column on which they agree stays ticked and is applied
// to every row; one on which they differ is cleared, unticked and left alone by the apply.
TEST_P(TrainingEventsServer, BulkEntryAppliesTheTickedColumns)
{
    const int event = addEvent(CHOICE(EventType, training));
    std::vector<int> trained, withdrawn;
    for (const char* code : {"T1", "T2"}) {
        trained.push_back(moduleEnrolment(code, CHOICE(ModuleEnrolmentStatus, training)));
        moduleEvent(event, trained.back(), CHOICE(ModuleEventType, trained),
                    {{"proposedEndType", item(CHOICE(ProposedType, date))}, {"proposedEndDate", "'2025-04-10'"}});
    }
    for (const auto& [code, hours] : {std::pair{"W1", "5"}, std::pair{"W2", "7"}}) {
        withdrawn.push_back(moduleEnrolment(code, CHOICE(ModuleEnrolmentStatus, training)));
        moduleEvent(event, withdrawn.back(), CHOICE(ModuleEventType, withdrawn), {{"attendedHours", hours}});
    }
    open(event);
    auto& training = dynamic_cast<EditEventDelegate_training&>(*editor->delegate());
    auto gathered = [&](EditEventDelegate::ModuleGrid& grid, const std::vector<int>& chosen) {
        std::vector<EditEventDelegate::Module*> rows;
        for (int each : chosen)
            rows.push_back(row(each));
        grid.selectRows(rows);
        pump();
        com::Retained<EditEventBulk> bulk = grid.makeBulkLightbox();
        for (EditEventDelegate::Module* each : grid.selectedRows())
            bulk->gather(each->child());
        return bulk;
    };
    com::Retained<EditEventBulk> ends = gathered(training.trainedGrid, trained);
    auto& endsTrain = dynamic_cast<EditEventBulk_train&>(*ends);
    EXPECT_TRUE(endsTrain.proposedEnd.applies());
    EXPECT_EQ("2025-04-10", iso(ends->values.proposedEndDate.date()));
    ends->values.proposedEndDate.assign(editor->record.date);
    training.trainedGrid.applyBulkEntry(*ends);
    pump();
    for (int each : trained)
        EXPECT_EQ("2025-03-04", iso(row(each)->child().proposedEndDate.date()));

    com::Retained<EditEventBulk> hours = gathered(training.withdrawnGrid, withdrawn);
    auto& hoursTrain = dynamic_cast<EditEventBulk_train&>(*hours);
    EXPECT_FALSE(hoursTrain.attended.applies());
    EXPECT_TRUE(hours->values.attendedHours.isNull());
    training.withdrawnGrid.applyBulkEntry(*hours);
    pump();
    EXPECT_EQ(5, row(withdrawn[0])->child().attendedHours.storage().value());
    EXPECT_EQ(7, row(withdrawn[1])->child().attendedHours.storage().value());
}

// The views of the kinds: a training event lists its references by type and offers the
// conversion to a contact only to a user who may edit it; a resumed enrolment's
// view heads its data "Scheduled", as its editor heads them "Revised".
TEST_P(TrainingEventsServer, ViewsOfTheKinds)
{
    insert(schema::table::EventReferenceType, {{"_identity", "1"}, {"name", "'Purchase order'"}});
    const int event = addEvent(CHOICE(EventType, training));
    insert(schema::table::EventReference, {{"event", std::to_string(event)}, {"type", "1"}, {"number", "'PO-7'"}});
    view(event);
    std::string shown;
    for (const std::string& line : document())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Purchase order")) << shown;
    EXPECT_NE(std::string::npos, shown.find("PO-7")) << shown;
    EXPECT_EQ("Convert to Contact", fieldState(page->makeOptionsMenu(), "Convert to Contact"));
    denyEvent(CHOICE(EventType, training), false, false, true, false);
    view(event);
    EXPECT_EQ("(Convert to Contact)", fieldState(page->makeOptionsMenu(), "Convert to Contact"));
    view(addEvent(CHOICE(EventType, resumeEnrolment), {{"proposedCompletionDate", "'2025-12-01'"}}));
    shown.clear();
    for (const std::string& line : document())
        shown += line + "\n";
    EXPECT_NE(std::string::npos, shown.find("Scheduled Course Enrolment")) << shown;
    EXPECT_NE(std::string::npos, shown.find("01/12/2025")) << shown;
}

// The reference images: a training event with a module in each of its four grids, and a resumed
// enrolment with its heading, trainer, completion date and scheduled grid.
TEST_P(TrainingEventsServer, TheEditorsMatchTheirImages)
{
    insert(schema::table::Mark,
           {{"_identity", "7"}, {"name", "'Not yet'"}, {"type", item(CHOICE(MarkType, interimAssessment))}});
    const int event = addEvent(CHOICE(EventType, training));
    const auto plainDates =
        std::vector<std::pair<std::string, std::string>>{{"proposedStartType", item(CHOICE(ProposedType, date))},
                                                         {"proposedStartDate", "'2025-03-10'"},
                                                         {"proposedEndType", item(CHOICE(ProposedType, weeks))},
                                                         {"proposedEndCount", "4"}};
    moduleEvent(event, moduleEnrolment("BSB101", CHOICE(ModuleEnrolmentStatus, proposed)),
                CHOICE(ModuleEventType, scheduled), plainDates);
    moduleEvent(event, moduleEnrolment("BSB102", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, trained),
                {{"proposedEndType", item(CHOICE(ProposedType, date))}, {"proposedEndDate", "'2025-05-01'"}});
    moduleEvent(event, moduleEnrolment("BSB103", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, assessed), {{"mark", "7"}});
    moduleEvent(event, moduleEnrolment("BSB104", CHOICE(ModuleEnrolmentStatus, training)),
                CHOICE(ModuleEventType, withdrawn), {{"attendedHours", "6"}});
    open(event);
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "event-training-grids.png",
                                                   "source/Events/tests/data"),
              "ok\n");
    const int resume = addEvent(CHOICE(EventType, resumeEnrolment), {{"proposedCompletionDate", "'2025-12-01'"}});
    moduleEvent(resume, moduleEnrolment("BSB105", CHOICE(ModuleEnrolmentStatus, didNotStart)),
                CHOICE(ModuleEventType, scheduled), plainDates);
    open(resume);
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "event-resume.png", "source/Events/tests/data"),
        "ok\n");
}

ODBC_ON_BOTH_SERVERS(TrainingEventsServer);

}  // namespace trainingeventstest
