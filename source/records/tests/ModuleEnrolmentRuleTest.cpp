// The module enrolment rule on real MariaDB and PostgreSQL servers: sequences of dated events with
// module rows, each event saved in a transaction of its own, and the module enrolment they leave;
// a mark written in the same transaction as its assessment; the removal of a loaded event; the
// module enrolments following their enrolment's defaults; and the rule's select as SQL Server and
// Firebird receive it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialectText.h"
#include "EnrolmentWorld.h"
#include "OdbcServerFixture.h"
#include "RecordClassesTestSupport.h"
#include "odbc/odbcException.h"
#include "odbc/odbcTransaction.h"
#include "recordclasses/ModuleEnrolmentAffectQuery.h"
#include "recordclasses/alter/EnrolmentAlter.h"
#include "recordclasses/alter/EventAlter.h"
#include "recordclasses/alter/MarkAlter.h"
#include "recordclasses/raw/RawModuleEnrolment.h"
#include "records/SqlSelect.h"

namespace module_enrolment_rule_test {

using namespace recordclassestest;

// A date where year 0 stands for "not set". setDay looks only at the year, so a month or day given
// without a year is dropped, and a default-constructed value leaves the record's field null.
struct Ymd {
    int year = 0, month = 0, day = 0;
};

// One event with one module row for the module enrolment under test. Unset fields stay null.
struct Step {
    // Names the event type for choose, and the same text becomes the event's subject. Every step
    // has to give it, because fillEvent uses it without testing for null, unlike the row and the
    // start and end kinds.
    const char* event = nullptr;
    Ymd date{};
    const char* row = nullptr;
    const char* startType = nullptr;
    // Unset is -1 rather than 0 because a count of 0 is a real input. A start of 0 days from 1
    // March is 1 March itself, while an end count of 0, like a null one, gives no proposed end.
    int startCount = -1;
    Ymd startDate{};
    const char* endType = nullptr;
    int endCount = -1;
    Ymd endDate{};
    // Attended hours decide how a stop counts. A cancellation with 12 hours leaves the module
    // withdrawn with those hours, and the same cancellation with none leaves it as not started, so
    // -1 has to reach the record as null and not as 0.
    int hours = -1;
    // Index into the marks (final, interim, RPL under way), the units of study and the trainers.
    int mark = -1, unit = -1, trainer = -1, assignTrainer = -1;
    // Goes to the event, not to its module row. The one case that sets it revises a plan of two
    // weeks with a commencement of 1 April 2024: the revision names no start kind, so the first
    // plan's 14 days are counted from the new commencement and give 15 April.
    Ymd commencement{};
};

// What the module enrolment holds after the steps: dates as shown ("" for none), marks, units
// and trainers by index (-1 for none).
struct Expected {
    // The name of a choice, which expectModuleEnrolment resolves through choose. It has no usable
    // default, so each expectation must state it.
    const char* status = nullptr;
    const char* actualStart = "";
    const char* actualEnd = "";
    const char* proposedStart = "";
    const char* proposedEnd = "";
    // The date left when the module enrolment has neither an actual nor a proposed start.
    // newModuleEnrolment stores 1 March 2024, so a case that keeps this default also proves that
    // the rule overwrote the inserted date.
    const char* moduleDate = "01/01/1900";
    // A reference to a row outside the test's own comes back from indexOf as -2, which equals none
    // of these values, so it fails even where -1 is expected.
    int mark = -1, hours = -1, unit = -1, trainer = -1, assessor = -1;
};

// The steps are saved in the order listed, and the expectation describes only the state after the
// last one. The name goes into the failure trace, since all cases run inside one test body.
struct Case {
    const char* name;
    std::vector<Step> steps;
    Expected expected;
};

// Leaves the value alone for an unset date, so a field of a new record stays null instead of
// receiving a date of zeros.
void setDay(fabrication::DateValue& value, Ymd date)
{
    if (date.year)
        day(value, date.year, date.month, date.day);
}

// Turns the index-based steps into records and the stored row back into indexes, so the case table
// never needs an identity, which is known only at run time.
class ModuleEnrolmentRule : public EnrolmentWorldTest {
protected:
    // Identities of the rows that steps and expectations refer to by position. The array sizes
    // must agree with the counts that expectModuleEnrolment passes to indexOf: 3, 2 and 2.
    struct Rows {
        World w;
        int marks[3], units[2], trainers[2];
    };

    Rows makeRows()
    {
        Rows r{};
        r.w = makeWorld();
        // The person's identity is worked into the names and identifiers, which keeps the rows of
        // one world apart from those another test leaves in the same database.
        std::string tag = std::to_string(r.w.person);
        // The order here is the meaning of Step's mark index: 0 final, 1 interim, 2 RPL under way.
        // Reordering it would change the cases without a compile error. Training on 5 April after
        // an assessment on 20 March clears marks 0 and 2 but keeps mark 1.
        framework::ModelOfChoiceItem* markTypes[] = {CHOICE(MarkType, finalAssessment),
                                                     CHOICE(MarkType, interimAssessment),
                                                     CHOICE(MarkType, rplAssessmentUnderway)};
        for (int at = 0; at < 3; ++at) {
            r.marks[at] = newIdentity();
            insert("Mark", r.marks[at],
                   {{"name", "'Mark " + std::to_string(at) + " " + tag + "'"},
                    {"type", std::to_string(markTypes[at]->identity())}});
        }
        int unitOfStudy = newIdentity();
        insert("UnitOfStudy", unitOfStudy, {{"identifier", "'U" + tag + "'"}, {"name", "'Unit " + tag + "'"}});
        // Both enrolments are in the same unit of study and differ by their date, 1 January and 1
        // February 2024. The same pass makes one trainer, whose person is inserted first because
        // the trainer row refers to it.
        for (int at = 0; at < 2; ++at) {
            r.units[at] = newIdentity();
            insert("UnitOfStudyEnrolment", r.units[at],
                   {{"enrolment", std::to_string(r.w.enrolment)},
                    {"unitOfStudy", std::to_string(unitOfStudy)},
                    {"unitOfStudyDate", "'2024-0" + std::to_string(at + 1) + "-01'"}});
            int person = newIdentity();
            insert("Person", person, {{"givenName", "'Tess'"}, {"surname", "'Trainer" + std::to_string(person) + "'"}});
            r.trainers[at] = newIdentity();
            insert("Trainer", r.trainers[at], {{"person", std::to_string(person)}});
        }
        flush();
        return r;
    }

    // Inserts a module enrolment directly, without going through a record class, so no rule has
    // run on it before the first event is saved. Its dates other than the module date, its mark
    // and its trainer are not given.
    int newModuleEnrolment(const World& w)
    {
        // A module of its own: two module enrolments of one module in one enrolment may not share a
        // module date, and each case's rows end on dates of their own.
        int module = newIdentity(), identity = newIdentity();
        insert("Module", module, {{"identifier", "'M" + std::to_string(module) + "'"}, {"name", "'Module'"}});
        insert("ModuleEnrolment", identity,
               {{"enrolment", std::to_string(w.enrolment)},
                {"moduleDate", "'2024-03-01'"},
                {"uuid", "'m-" + std::to_string(identity) + "'"},
                {"module", std::to_string(module)},
                {"folder", std::to_string(w.courseFolder)}});
        flush();
        return identity;
    }

    // An event of the enrolment with one module row for each module enrolment, as the step says.
    void fillEvent(EventAlter& event, const Rows& r, const Step& step, const std::vector<int>& moduleEnrolments)
    {
        event.enrolment.storeIdentity(r.w.enrolment);
        choose(event.type, step.event);
        event.subject.set(step.event);
        setDay(event.date, step.date);
        setDay(event.proposedCommencementDate, step.commencement);
        // The event's trainer and its assigned trainer are separate fields and the rule weighs
        // them differently. A plan that assigns trainer 0 followed by training under trainer 1
        // leaves trainer 0 on the module enrolment.
        if (step.trainer >= 0)
            event.trainer.storeIdentity(r.trainers[step.trainer]);
        if (step.assignTrainer >= 0)
            event.assignTrainer.storeIdentity(r.trainers[step.assignTrainer]);
        completeRequired(event);
        // Every module enrolment passed in gets a row with the same contents. The replay cases
        // pass one, and the removal test passes two to see that both are recomputed.
        for (int moduleEnrolment : moduleEnrolments) {
            EventAlter::Module& module = addRow(event.modules);
            module.moduleEnrolment.storeIdentity(moduleEnrolment);
            if (step.row)
                choose(module.type, step.row);
            if (step.startType)
                choose(module.proposedStartType, step.startType);
            // Compares with 0 inclusively so that a count of 0 is stored. When a kind is given
            // without its count, the field stays null, which is the "weeks" end without a number
            // among the cases.
            if (step.startCount >= 0)
                module.proposedStartCount.storage().set(step.startCount);
            setDay(module.proposedStartDate, step.startDate);
            if (step.endType)
                choose(module.proposedEndType, step.endType);
            if (step.endCount >= 0)
                module.proposedEndCount.storage().set(step.endCount);
            setDay(module.proposedEndDate, step.endDate);
            if (step.hours >= 0)
                module.attendedHours.storage().set(step.hours);
            if (step.mark >= 0)
                module.mark.storeIdentity(r.marks[step.mark]);
            if (step.unit >= 0)
                module.unitOfStudyEnrolment.storeIdentity(r.units[step.unit]);
            completeRequired(module.record());
        }
    }

    // Translates a stored reference into the index a case uses: -1 for null, the position for a
    // known identity, -2 for an identity that is not in the array. With identities 501, 502 and
    // 503, a value of 502 gives 1 and 777 gives -2, so a wrong row is never mistaken for no row.
    int indexOf(const fabrication::ReferValue& value, const int* identities, int count)
    {
        if (value.isNull())
            return -1;
        for (int at = 0; at < count; ++at)
            if (identities[at] == value.identity())
                return at;
        return -2;
    }

    // Reads the row back and compares it field by field. The checks are EXPECT, so one wrong case
    // reports all its differing fields at once. Dates are compared as displayed text, day first.
    void expectModuleEnrolment(int identity, const Rows& r, const Expected& e)
    {
        // The plain record: its references join nothing, so it reads exactly the stored row.
        RawModuleEnrolment back;
        back.loadUsing(database->queryCommand(), identity);
        // A scratch record that is never saved. It exists to turn the status name into an item
        // number through the same choose that fills the events, so both sides are compared as
        // numbers.
        RawModuleEnrolment want;
        choose(want.status, e.status);
        EXPECT_EQ(want.status.itemNumber(), back.status.itemNumber()) << e.status;
        EXPECT_EQ(e.actualStart, text(back.actualStartDate.displayText())) << "actual start";
        EXPECT_EQ(e.actualEnd, text(back.actualEndDate.displayText())) << "actual end";
        EXPECT_EQ(e.proposedStart, text(back.proposedStartDate.displayText())) << "proposed start";
        EXPECT_EQ(e.proposedEnd, text(back.proposedEndDate.displayText())) << "proposed end";
        EXPECT_EQ(e.moduleDate, text(back.moduleDate.displayText())) << "module date";
        EXPECT_EQ(e.mark, indexOf(back.mark, r.marks, 3)) << "mark";
        // Null is mapped to -1 before comparing, which keeps stored hours of 0 distinguishable
        // from no hours at all.
        EXPECT_EQ(e.hours, back.attendedHours.isNull() ? -1 : back.attendedHours.storage().value()) << "hours";
        EXPECT_EQ(e.unit, indexOf(back.unitOfStudyEnrolment, r.units, 2)) << "unit of study";
        EXPECT_EQ(e.trainer, indexOf(back.trainer, r.trainers, 2)) << "trainer";
        // The assessor is checked apart from the trainer because one event can supply both:
        // trainer 1 on the final assessment of 25 March becomes the trainer and the assessor,
        // while trainer 1 on a plain training day does not make an assessor.
        EXPECT_EQ(e.assessor, indexOf(back.assessor, r.trainers, 2)) << "assessor";
    }
};

TEST_P(ModuleEnrolmentRule, EventsSavedOneByOneLeaveTheModuleEnrolmentTheirReplayGives)
{
    const Ymd mar1{2024, 3, 1}, mar10{2024, 3, 10}, mar20{2024, 3, 20}, mar25{2024, 3, 25}, apr5{2024, 4, 5};
    // A plan that gives only its date. With no start kind it proposes no start, so the module date
    // falls to 01/01/1900 if nothing later starts the module.
    const Step plan{.event = "trainingPlan", .date = mar1};
    const Step trained{.event = "training", .date = mar1, .row = "trained"};
    // A plan whose start is a date and whose end is one month from it, on a module not started.
    auto monthFrom = [](Ymd start) {
        // The end is one month on, less a day: 15 January gives 15 February, then 14 February.
        // From 31 January the month has no 31st, so the end is 28 February with no further day
        // taken off. The event's date, 1 December 2023, lies after all the starts used, which
        // shows that the given start date counts and not the event's.
        return Step{.event = "trainingPlan",
                    .date = {2023, 12, 1},
                    .startType = "date",
                    .startDate = start,
                    .endType = "months",
                    .endCount = 1};
    };
    // Takes the step by value, so one template such as trained can be placed on several dates
    // without being altered.
    auto at = [](Step step, Ymd date) {
        step.date = date;
        return step;
    };
    // Through all these cases the module date follows the actual start if there is one, otherwise
    // the proposed start, otherwise 01/01/1900. With a plan starting 1 March and training on 20
    // March it is 20 March; with only a plan of two weeks from 1 March it is 15 March. An
    // expectation that changes a start date therefore usually has to change the module date too.
    const std::vector<Case> cases = {
        {"a plan of two weeks from its date",
         {{.event = "trainingPlan", .date = mar1, .startType = "weeks", .startCount = 2}},
         {.status = "proposed", .proposedStart = "15/03/2024", .moduleDate = "15/03/2024"}},
        {"a month from the 31st ends on the last day of February",
         {monthFrom({2023, 1, 31})},
         {.status = "proposed",
          .proposedStart = "31/01/2023",
          .proposedEnd = "28/02/2023",
          .moduleDate = "31/01/2023"}},
        {"a month from the 15th ends on the 14th",
         {monthFrom({2023, 1, 15})},
         {.status = "proposed",
          .proposedStart = "15/01/2023",
          .proposedEnd = "14/02/2023",
          .moduleDate = "15/01/2023"}},
        {"a month from the 1st ends on the month's last day",
         {monthFrom({2023, 1, 1})},
         {.status = "proposed",
          .proposedStart = "01/01/2023",
          .proposedEnd = "31/01/2023",
          .moduleDate = "01/01/2023"}},
        {"a month from 30 April ends on 29 May",
         {monthFrom({2023, 4, 30})},
         {.status = "proposed",
          .proposedStart = "30/04/2023",
          .proposedEnd = "29/05/2023",
          .moduleDate = "30/04/2023"}},
        {"an end count of 0 gives no end",
         {{.event = "trainingPlan",
           .date = mar1,
           .startType = "days",
           .startCount = 0,
           .endType = "days",
           .endCount = 0}},
         {.status = "proposed", .proposedStart = "01/03/2024", .moduleDate = "01/03/2024"}},
        {"an end count of null gives no end",
         {{.event = "trainingPlan", .date = mar1, .startType = "days", .startCount = 3, .endType = "weeks"}},
         {.status = "proposed", .proposedStart = "04/03/2024", .moduleDate = "04/03/2024"}},
        {"a revised plan without a start kind keeps the first plan's offset from its own commencement",
         {{.event = "trainingPlan", .date = mar1, .startType = "weeks", .startCount = 2},
          {.event = "trainingPlanRevised", .date = mar10, .commencement = {2024, 4, 1}}},
         {.status = "proposed", .proposedStart = "15/04/2024", .moduleDate = "15/04/2024"}},
        {"training after the proposed end moves the end out",
         {{.event = "trainingPlan",
           .date = mar1,
           .startType = "date",
           .startDate = mar1,
           .endType = "date",
           .endDate = mar10},
          at(trained, mar20)},
         {.status = "training",
          .actualStart = "20/03/2024",
          .proposedStart = "01/03/2024",
          .proposedEnd = "20/03/2024",
          .moduleDate = "20/03/2024"}},
        {"a final assessment ends the module and the end no longer moves",
         {{.event = "trainingPlan",
           .date = mar1,
           .startType = "date",
           .startDate = mar1,
           .endType = "date",
           .endDate = mar10},
          at(trained, mar20),
          {.event = "training", .date = mar25, .row = "assessed", .mark = 0, .trainer = 1}},
         {.status = "assessed",
          .actualStart = "20/03/2024",
          .actualEnd = "25/03/2024",
          .proposedStart = "01/03/2024",
          .proposedEnd = "10/03/2024",
          .moduleDate = "20/03/2024",
          .mark = 0,
          .trainer = 1,
          .assessor = 1}},
        {"training after a final assessment clears the mark and goes back to training",
         {{.event = "training", .date = mar20, .row = "assessed", .mark = 0}, at(trained, apr5)},
         {.status = "training", .actualStart = "20/03/2024", .moduleDate = "20/03/2024"}},
        {"an interim assessment keeps its mark through later training",
         {{.event = "training", .date = mar20, .row = "assessed", .mark = 1}, at(trained, apr5)},
         {.status = "training", .actualStart = "20/03/2024", .moduleDate = "20/03/2024", .mark = 1}},
        {"an RPL assessment under way is cleared like a final one",
         {{.event = "training", .date = mar20, .row = "assessed", .mark = 2}, at(trained, apr5)},
         {.status = "training", .actualStart = "20/03/2024", .moduleDate = "20/03/2024"}},
        {"an interim assessment alone is training with its mark",
         {{.event = "training", .date = mar20, .row = "assessed", .mark = 1}},
         {.status = "training", .actualStart = "20/03/2024", .moduleDate = "20/03/2024", .mark = 1}},
        {"cancelled without hours after training did not start",
         {at(trained, mar1), {.event = "cancelled", .date = mar10}},
         {.status = "didNotStart", .actualStart = "01/03/2024", .actualEnd = "10/03/2024", .moduleDate = "01/03/2024"}},
        {"a resumption after a cancellation of a started module trains again",
         {at(trained, mar1), {.event = "cancelled", .date = mar10}, {.event = "resumeEnrolment", .date = mar20}},
         {.status = "training", .actualStart = "01/03/2024", .moduleDate = "01/03/2024"}},
        {"cancelled without hours before any training did not start on that day",
         {plan, {.event = "cancelled", .date = mar10}},
         {.status = "didNotStart", .actualStart = "10/03/2024", .actualEnd = "10/03/2024", .moduleDate = "10/03/2024"}},
        {"a resumption after a cancellation of an unstarted module is proposed again",
         {plan, {.event = "cancelled", .date = mar10}, {.event = "resumeEnrolment", .date = mar20}},
         {.status = "proposed"}},
        {"cancelled with hours is withdrawn with them",
         {at(trained, mar1), {.event = "cancelled", .date = mar10, .hours = 12}},
         {.status = "withdrawn",
          .actualStart = "01/03/2024",
          .actualEnd = "10/03/2024",
          .moduleDate = "01/03/2024",
          .hours = 12}},
        {"suspended with hours is withdrawn and is no stop",
         {at(trained, mar1),
          {.event = "suspendEnrolment", .date = mar10, .hours = 7},
          {.event = "resumeEnrolment", .date = mar20}},
         {.status = "withdrawn",
          .actualStart = "01/03/2024",
          .actualEnd = "10/03/2024",
          .moduleDate = "01/03/2024",
          .hours = 7}},
        {"a revised plan's unit of study is not taken",
         {{.event = "trainingPlan", .date = mar1, .unit = 0},
          {.event = "trainingPlanRevised", .date = mar10, .unit = 1}},
         {.status = "proposed", .unit = 0}},
        {"a loan link's unit of study wins over an earlier plan's",
         {{.event = "trainingPlan", .date = mar1, .unit = 0}, {.event = "vetFeeHelpLink", .date = mar10, .unit = 1}},
         {.status = "proposed", .unit = 1}},
        {"the latest plan without a unit of study takes it away",
         {{.event = "vetFeeHelpLink", .date = mar1, .unit = 1}, {.event = "trainingPlan", .date = mar10}},
         {.status = "proposed"}},
        {"an assigned trainer of the plan stays when training names another",
         {{.event = "trainingPlan", .date = mar1, .assignTrainer = 0},
          {.event = "training", .date = mar10, .row = "trained", .trainer = 1}},
         {.status = "training", .actualStart = "10/03/2024", .moduleDate = "10/03/2024", .trainer = 0}},
    };
    traced([&] {
        // Made once for the whole table. The cases share the enrolment, marks, units and trainers,
        // and stay independent because each event's rows name only that case's own module
        // enrolment.
        Rows r = makeRows();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            int moduleEnrolment = newModuleEnrolment(r.w);
            // Declared ahead of the records in this pass, so by C++'s reverse order of destruction
            // it ends after them. A new one is opened for every case.
            com::AutoreleaseScope scope;
            // Saving step by step shows that the rule replays the events instead of adjusting its
            // last result. With an end of 10 March, training on 20 March moves the proposed end to
            // 20 March; once the assessment of 25 March is saved it is 10 March again, a date the
            // row no longer held.
            for (const Step& step : c.steps) {
                EventAlter event;
                fillEvent(event, r, step, {moduleEnrolment});
                save(event);
            }
            expectModuleEnrolment(moduleEnrolment, r, c.expected);
        }
    });
}

TEST_P(ModuleEnrolmentRule, AnEventOfAnotherTypeLeavesTheModuleEnrolmentUntouched)
{
    traced([&] {
        Rows r = makeRows();
        int moduleEnrolment = newModuleEnrolment(r.w);
        // Only the first cell, the ordinal, is kept. The select after the save asks for that same
        // cell, so the comparison is of one ordinal with another.
        std::string before = rows(clientSql("select [_ordinal], [status], [moduleDate] from [ModuleEnrolment] where "
                                            "[_identity] = " +
                                            std::to_string(moduleEnrolment)))
                                 .at(0)
                                 .at(0);
        com::AutoreleaseScope scope;
        EventAlter event;
        // The row says "trained" on purpose: on a training event it would set the status and the
        // actual start, so an unchanged ordinal shows that the event's type alone keeps the rule
        // from acting.
        fillEvent(event, r, {.event = "comment", .date = {2024, 3, 1}, .row = "trained"}, {moduleEnrolment});
        save(event);
        EXPECT_EQ(before,
                  rows(clientSql("select [_ordinal] from [ModuleEnrolment] where [_identity] = " +
                                 std::to_string(moduleEnrolment)))
                      .at(0)
                      .at(0));
    });
}

TEST_P(ModuleEnrolmentRule, AReplayThatChangesNothingWritesNothing)
{
    traced([&] {
        Rows r = makeRows();
        int moduleEnrolment = newModuleEnrolment(r.w);
        // Used as the sign of a write: the test relies on the ordinal changing when the row is
        // updated, which reveals an update even if it stored the same values.
        auto ordinal = [&] {
            return rows(clientSql("select [_ordinal] from [ModuleEnrolment] where [_identity] = " +
                                  std::to_string(moduleEnrolment)))
                .at(0)
                .at(0);
        };
        com::AutoreleaseScope scope;
        std::vector<std::string> seen;
        // The first day sets the status and an actual start of 1 March. The second, 8 March, comes
        // after that start and there is no proposed end to push out, so the replay gives the same
        // result. The third stops the module on 15 March without hours.
        for (Step step : {Step{.event = "training", .date = {2024, 3, 1}, .row = "trained"},
                          Step{.event = "training", .date = {2024, 3, 8}, .row = "trained"},
                          Step{.event = "cancelled", .date = {2024, 3, 15}}}) {
            EventAlter event;
            fillEvent(event, r, step, {moduleEnrolment});
            save(event);
            seen.push_back(ordinal());
        }
        // The second training day changes nothing the module enrolment holds; the cancellation does.
        EXPECT_EQ(seen[0], seen[1]);
        // Gives the equality above its meaning: if the ordinal never moved at all, the first check
        // would pass for the wrong reason.
        EXPECT_NE(seen[1], seen[2]);
    });
}

TEST_P(ModuleEnrolmentRule, AMarkWrittenEarlierInTheTransactionIsTheAssessmentsMark)
{
    traced([&] {
        Rows r = makeRows();
        int moduleEnrolment = newModuleEnrolment(r.w);
        com::AutoreleaseScope scope;
        // Both saves below take this one transaction, so when the event's rule runs, the mark is
        // still uncommitted. The rule can find the mark's type only by reading within the same
        // transaction.
        odbc::Transaction transaction(database->alterCommand());
        MarkAlter mark;
        mark.name.set(("Imported " + std::to_string(moduleEnrolment)).c_str());
        mark.code.set("C");
        mark.outcome.set("20");
        mark.type.setItem(CHOICE(MarkType, finalAssessment));
        completeRequired(mark);
        // Has to come before the event is saved: the module row refers to the mark by identity,
        // and the replay joins to the mark's row for its type.
        mark.save(transaction);
        EventAlter event;
        // The step leaves its mark index unset, so none of the fixture's prepared marks is used.
        // The new mark is put on the row afterwards.
        fillEvent(event, r, {.event = "training", .date = {2024, 5, 2}, .row = "assessed"}, {moduleEnrolment});
        fabrication::RecordChildren<EventAlter, EventAlter::Module>::Iterate rows(event.modules);
        // The event was filled for a single module enrolment, so the first row the iterator gives
        // is the only one.
        rows.next()->mark.storeIdentity(mark.identity());
        event.save(transaction);
        transaction.commit();

        RawModuleEnrolment back;
        back.loadUsing(database->queryCommand(), moduleEnrolment);
        EXPECT_EQ(mark.identity(), back.mark.identity());
        RawModuleEnrolment want;
        choose(want.status, "assessed");
        EXPECT_EQ(want.status.itemNumber(), back.status.itemNumber());
        // The assessment's own date as the actual end, together with the status, proves that the
        // type was read as final. An interim mark would have left the module in training with no
        // end.
        EXPECT_EQ("02/05/2024", text(back.actualEndDate.displayText()));
    });
}

TEST_P(ModuleEnrolmentRule, RemovingALoadedEventRecomputesEachOfItsModuleEnrolments)
{
    traced([&] {
        Rows r = makeRows();
        std::vector<int> moduleEnrolments = {newModuleEnrolment(r.w), newModuleEnrolment(r.w)};
        com::AutoreleaseScope scope;
        int identity = 0;
        {
            // The block ends the life of the record that was saved, so the removal below works
            // from a freshly loaded one and cannot lean on anything the first still held.
            EventAlter event;
            fillEvent(event, r, {.event = "training", .date = {2024, 6, 3}, .row = "trained", .trainer = 0},
                      moduleEnrolments);
            save(event);
            identity = event.identity();
        }
        for (int each : moduleEnrolments)
            expectModuleEnrolment(
                each, r, {.status = "training", .actualStart = "03/06/2024", .moduleDate = "03/06/2024", .trainer = 0});
        EventAlter loaded;
        loaded.loadUsing(database->queryCommand(), identity);
        // An ASSERT because the rest means nothing unless both module rows were loaded. It returns
        // from the enclosing lambda, so the removal is not attempted with fewer.
        ASSERT_EQ(2, loaded.modules.count());
        {
            odbc::Transaction transaction(database->alterCommand());
            loaded.remove(transaction);
            transaction.commit();
        }
        // With its only event gone, each module enrolment is expected to lose its actual start and
        // its trainer and to have the module date 01/01/1900, just as if nothing had been
        // recorded.
        for (int each : moduleEnrolments)
            expectModuleEnrolment(each, r, {.status = "proposed"});
    });
}

// The select is built once for every product: the values read through the event and the mark
// come in through the references' joins (the event's row always there, its trainers and the mark
// perhaps not), the types only a filter of the module row's events (no index of the type may
// lead), ordered by the event's date and then the module row.
TEST_P(ModuleEnrolmentRule, TheReplaySelectAsSqlServerAndFirebirdReceiveIt)
{
    com::AutoreleaseScope scope;
    ModuleEnrolmentAffectQuery query;
    // The number does not matter, because the value is bound as a parameter and appears in the
    // text as a question mark. The event types, by contrast, are written into the text as numbers,
    // so the expected string has to be built from their identities.
    query.addReferEquals(query.moduleEnrolment, 42);
    const framework::ModelOfChoiceItem* types[] = {CHOICE(EventType, training), CHOICE(EventType, cancelled)};
    query.addChoiceFilterInArray(query.event.type, types, 2);
    odbc::Command* command = database->queryCommand();
    fabrication::SqlSelect select(false);
    std::uint16_t parameter = 0;
    query.writeSelectText(select, *command, parameter, query.firstSort(), nullptr);
    command->reset();
    std::string sql = text(select.text());
    // Three references lead to a trainer: the module row's assigned trainer, the event's assigned
    // trainer and the event's trainer. Each needs its own join and person, hence the numbered
    // aliases, given in join order. An inner join in place of a left one would drop rows without a
    // trainer or mark from the replay. Adding 0 to the type makes it an expression, which an index
    // on the column cannot serve.
    const std::string tail =
        " from [ModuleEvent] left join [Trainer] on [Trainer].[_identity] = [ModuleEvent].[assignTrainer] "
        "left join [Person] on [Person].[_identity] = [Trainer].[person] "
        "inner join [Event] on [Event].[_identity] = [ModuleEvent].[event] "
        "left join [Trainer] [Trainer1] on [Trainer1].[_identity] = [Event].[assignTrainer] "
        "left join [Person] [Person1] on [Person1].[_identity] = [Trainer1].[person] "
        "left join [Trainer] [Trainer2] on [Trainer2].[_identity] = [Event].[trainer] "
        "left join [Person] [Person2] on [Person2].[_identity] = [Trainer2].[person] "
        "left join [Mark] on [Mark].[_identity] = [ModuleEvent].[mark] "
        "where [ModuleEvent].[moduleEnrolment] = ? and [Event].[type] + 0 in (" +
        std::to_string(CHOICE(EventType, training)->identity()) + ", " +
        std::to_string(CHOICE(EventType, cancelled)->identity()) +
        ") order by [Event].[date], [ModuleEvent].[_identity]";
    // Guards the subtraction below. The sizes are unsigned, so a shorter text would wrap around to
    // a huge offset and substr would throw instead of the test failing clearly.
    ASSERT_GE(sql.size(), tail.size());
    EXPECT_EQ(tail, sql.substr(sql.size() - tail.size()));
    // The column list is checked only by two runs of neighbouring columns, here and on the next
    // line, so columns elsewhere in the list can change without touching this test.
    EXPECT_NE(std::string::npos, sql.find("[Event].[date], [Event].[proposedCommencementDate], [Event].[trainer]"));
    EXPECT_NE(std::string::npos, sql.find("[ModuleEvent].[mark], [Mark].[type], [ModuleEvent].[moduleEnrolment]"));
    testsupport::expectSqlServerAndFirebirdText(*command, sql);
}

// The five defaults a module enrolment may follow, each as the flag that says so, the enrolment's
// default and the module enrolment's own column.
struct Follow {
    const char* name;
    const char* flag;
    const char* column;
};

// Adds nothing to the base but a suite name of its own. Its tests use the two module enrolments
// that come with the world instead of building more.
class EnrolmentDefaults : public EnrolmentWorldTest {};

TEST_P(EnrolmentDefaults, OnlyFlaggedRowsWhoseDefaultChangedAreUpdatedWithTheirModifiedTime)
{
    // The order must match the columns that the state select lists after its first three, because
    // the position in this array is used to find the value to check.
    const Follow follows[] = {{"assessment method", "assessmentMethodIsDefault", "assessmentMethod"},
                              {"concession type", "concessionTypeIsDefault", "concessionType"},
                              {"delivery location", "deliveryLocationIsDefault", "deliveryLocation"},
                              {"delivery method", "deliveryMethodIsDefault", "deliveryMethod"},
                              {"funding", "fundingIsDefault", "funding"}};
    // Clear changes the default while the flag is off, SetChanged does so with the flag on, and
    // SetNull empties the default with the flag on. Five defaults by three kinds, less the three
    // that may not be null, makes 12 rounds.
    enum Kind { Clear, SetChanged, SetNull };
    traced([&] {
        for (const Follow& follow : follows)
            for (Kind kind : {Clear, SetChanged, SetNull}) {
                // The enrolment may leave these two defaults empty.
                bool defaultMayBeNull =
                    std::string(follow.column) == "assessmentMethod" || std::string(follow.column) == "funding";
                if (kind == SetNull && !defaultMayBeNull)
                    continue;
                SCOPED_TRACE(std::string(follow.name) +
                             (kind == Clear            ? ", flag clear"
                                  : kind == SetChanged ? ", default changed"
                                                       : ", default null"));
                // Each round has a world of its own, so flags, defaults and ordinals changed by
                // one round cannot reach the next.
                World w = makeWorld();
                // A second row of each default, that the enrolment changes to.
                int assessment = newIdentity(), location = newIdentity(), method = newIdentity(),
                    funding = newIdentity();
                insert("AssessmentMethod", assessment, {{"name", "'Method " + std::to_string(assessment) + "'"}});
                insert("DeliveryLocation", location,
                       {{"identifier", "'L" + std::to_string(location) + "'"}, {"name", "'Other campus'"}});
                insert("DeliveryMethod", method, {{"name", "'Method " + std::to_string(method) + "'"}});
                // This funding belongs to the same enrolment as the present one and takes the
                // second funding type, so the change of default is between two rows of one
                // enrolment.
                insert("Funding", funding,
                       {{"enrolment", std::to_string(w.enrolment)}, {"type", std::to_string(w.fundingTypes[1])}});
                flush();
                const std::string moduleEnrolments =
                    std::to_string(w.moduleEnrolments[0]) + ", " + std::to_string(w.moduleEnrolments[1]);
                // Every flag clear but the one under test on the first row; both rows hold the
                // enrolment's present defaults, and an old modified time.
                run("update [ModuleEnrolment] set [assessmentMethodIsDefault] = 0, [concessionTypeIsDefault] = 0, "
                    "[deliveryLocationIsDefault] = 0, [deliveryMethodIsDefault] = 0, [fundingIsDefault] = 0, "
                    "[concessionType] = '1', [assessmentMethod] = null, [_modified] = '2001-01-01 00:00:00' "
                    "where [_identity] in (" +
                    moduleEnrolments + ")");
                // Fixes the starting defaults before the enrolment is loaded. Concession type 1
                // here matches the value just given to the module enrolments, so setting 2 later
                // is a real change.
                run("update [Enrolment] set [defaultConcessionType] = '1', [defaultFunding] = " +
                    std::to_string(w.funding) + " where [_identity] = " + std::to_string(w.enrolment));
                if (kind != Clear)
                    run("update [ModuleEnrolment] set [" + std::string(follow.flag) +
                        "] = 1 where [_identity] = " + std::to_string(w.moduleEnrolments[0]));
                // Ordered by identity so that a row has the same position before and after. The
                // checks take the first result as the flagged row, which holds as long as the
                // world's first module enrolment has the lower identity.
                auto state = [&]() {
                    return rows(clientSql("select [_identity], [_ordinal], [_modified], [assessmentMethod], "
                                          "[concessionType], [deliveryLocation], [deliveryMethod], [funding] from "
                                          "[ModuleEnrolment] where [_identity] in (" +
                                          moduleEnrolments + ") order by [_identity]"));
                };
                auto before = state();

                com::AutoreleaseScope scope;
                EnrolmentAlter enrolment;
                // Loaded after the direct updates above, so the record starts from the defaults
                // they stored. Loaded earlier, it would hold the older ones and the save would
                // compare against them.
                enrolment.loadUsing(database->queryCommand(), w.enrolment);
                std::string changedTo;
                std::string column = follow.column;
                if (column == "assessmentMethod") {
                    // Storing identity 0 is how the test makes the reference null.
                    enrolment.defaultAssessmentMethod.storeIdentity(kind == SetNull ? 0 : assessment);
                    // The row holds none: a null default changes nothing, so the row starts with one.
                    if (kind == SetNull) {
                        run("update [ModuleEnrolment] set [assessmentMethod] = " + std::to_string(assessment) +
                            " where [_identity] in (" + moduleEnrolments + ")");
                        // The update just above wrote to both rows, so the earlier snapshot no
                        // longer describes them. Without taking it again, the check that the
                        // second row is untouched would compare with an outdated state.
                        before = state();
                    }
                    changedTo = kind == SetNull ? "" : std::to_string(assessment);
                } else if (column == "concessionType") {
                    enrolment.defaultConcessionType.set("2");
                    changedTo = "2";
                } else if (column == "deliveryLocation") {
                    enrolment.defaultDeliveryLocation.storeIdentity(location);
                    changedTo = std::to_string(location);
                } else if (column == "deliveryMethod") {
                    enrolment.defaultDeliveryMethod.storeIdentity(method);
                    changedTo = std::to_string(method);
                } else {
                    enrolment.defaultFunding.storeIdentity(kind == SetNull ? 0 : funding);
                    changedTo = kind == SetNull ? "" : std::to_string(funding);
                }
                save(enrolment);
                auto after = state();
                ASSERT_EQ(2u, after.size());
                // The second row never follows: untouched.
                EXPECT_EQ(before.at(1), after.at(1));
                // Three columns come before the defaults: identity, ordinal and modified time.
                // Assessment method, at position 0, is therefore column 3, and funding, at
                // position 4, is column 7. The subtraction works because the loop variable is a
                // reference into the array, not a copy.
                int at = 3 + int(&follow - follows);
                // The module enrolment's funding may not be null: a null default leaves its own.
                if (kind == Clear || (kind == SetNull && column == "funding")) {
                    // Compares the whole row, ordinal and modified time included, so even an
                    // update that stored the same values would fail.
                    EXPECT_EQ(before.at(0), after.at(0));
                    continue;
                }
                EXPECT_NE(before.at(0).at(1), after.at(0).at(1)) << "ordinal";
                // The row was given a time in 2001 beforehand, so a new time differs however
                // coarsely the server stores it and however fast the test runs.
                EXPECT_NE(before.at(0).at(2), after.at(0).at(2)) << "modified";
                // The trimming below also copes with an empty or all-blank value: find_last_not_of
                // then gives npos, adding 1 wraps to 0, and the whole text is erased.
                std::string value = after.at(0).at(size_t(at));
                // A code column pads its text; the client shows a null as NULL or nothing.
                value.erase(value.find_last_not_of(' ') + 1);
                // Both ways of showing a null are reduced to an empty string, which is what
                // changedTo holds when the default was emptied.
                EXPECT_EQ(changedTo, value == "NULL" ? "" : value);
            }
    });
}

TEST_P(EnrolmentDefaults, AnEnrolmentSavedAgainAfterItsModuleEnrolmentsChangedFollowsOnce)
{
    traced([&] {
        World w = makeWorld();
        int funding = newIdentity();
        insert("Funding", funding,
               {{"enrolment", std::to_string(w.enrolment)}, {"type", std::to_string(w.fundingTypes[1])}});
        flush();
        // Only the funding follows. (MariaDB counts changed rows: the statement must change one.)
        run("update [ModuleEnrolment] set [fundingIsDefault] = 1, [assessmentMethodIsDefault] = 0, "
            "[concessionTypeIsDefault] = 0, [deliveryLocationIsDefault] = 0, [deliveryMethodIsDefault] = 0 "
            "where [enrolment] = " +
            std::to_string(w.enrolment));
        com::AutoreleaseScope scope;
        // The same record object is used for both saves. That is the point of the test: whatever
        // it kept about the module enrolments from the first save is out of date by the second.
        EnrolmentAlter enrolment;
        enrolment.loadUsing(database->queryCommand(), w.enrolment);
        enrolment.defaultFunding.storeIdentity(funding);
        save(enrolment);
        // Both of the world's module enrolments are flagged, so both are expected in the
        // collection. The same count after the second save shows that they were not added again,
        // which would give 4.
        EXPECT_EQ(2, enrolment.moduleEnrolments.count());
        // Something else writes the module enrolments (an event's rule would) before the same
        // record is saved again.
        run("update [ModuleEnrolment] set [_ordinal] = [_ordinal] + 1 where [enrolment] = " +
            std::to_string(w.enrolment));
        // Goes back to the funding the enrolment began with. This differs from what the first save
        // stored, so the second save has a change to pass on and cannot succeed by doing nothing.
        enrolment.defaultFunding.storeIdentity(w.funding);
        save(enrolment);
        EXPECT_EQ(2, enrolment.moduleEnrolments.count());
        // Checks the stored rows and not just the record: both must have followed the default
        // back, although their ordinals were raised in between.
        for (int each : w.moduleEnrolments)
            EXPECT_EQ(
                std::to_string(w.funding),
                rows(clientSql("select [funding] from [ModuleEnrolment] where [_identity] = " + std::to_string(each)))
                    .at(0)
                    .at(0));
    });
}

// GoogleTest runs a TEST_P body only for suites that are instantiated, so each fixture class needs
// its own line here, and a new fixture in this file would need one too.
ODBC_ON_BOTH_SERVERS(ModuleEnrolmentRule);
ODBC_ON_BOTH_SERVERS(EnrolmentDefaults);

}  // namespace module_enrolment_rule_test
