// The outcome of a staged enrolment: what the results of its module enrolments and the options
// make of their statuses, dates, marks and hours, and of the enrolment's own completion.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Import/ImportEnrolment.h"
#include "Import/ImportOptions.h"
#include "SchemaDefinitionSupport.h"
#include "StagedEnrolmentSupport.h"
#include "core/comException.h"
#include "system/comUuid.h"

namespace importoutcometest {

using stagedenrolment::StagedEnrolment;
using stagedenrolment::textOf;

// "status completion kind year trainer", then per module enrolment "status start end mark hours
// | training assessment recognition withdrawal".
std::vector<std::string> outcomeLines(StagedEnrolment& enrolment)
{
    // The first line is the enrolment, and one line follows for each module enrolment in the order
    // of staging. Null values print as "-", except a null completion kind, which prints as 0.
    std::vector<std::string> lines;
    lines.push_back(stagedenrolment::statusName(enrolment._status) + " " +
                    textOf(enrolment._record.completionDate.storage()) + " kind " +
                    std::to_string(enrolment.completionKind.isNull() ? 0 : enrolment.completionKind.value()) +
                    " year " + (enrolment.yearCompleted.isNull() ? "-" : enrolment.yearCompleted.toString().text()) +
                    " trainer " + std::to_string(enrolment.trainerIdentity));
    ImportEnrolment::Iterate each(&enrolment);
    while (ImportModuleEnrolment* module = each.next()) {
        // Before the bar stands what the record will store, after it the days of the events. The
        // two can differ: a unit may store a start date and yet have no day of training.
        const RawModuleEnrolment& record = module->_record;
        lines.push_back(stagedenrolment::statusName(module->_status) + " " + textOf(record.actualStartDate.storage()) +
                        " " + textOf(record.actualEndDate.storage()) + " mark " +
                        (record.mark.isNull() ? "-" : std::to_string(record.mark.identityBuffer().value())) +
                        " hours " +
                        (record.attendedHours.isNull() ? "-" : std::to_string(record.attendedHours.storage().value())) +
                        " | " + textOf(module->_trainingDate) + " " + textOf(module->_assessmentDate) + " " +
                        textOf(module->_rplDate) + " " + textOf(module->_withdrawalDate));
    }
    return lines;
}

// Options that decide nothing by themselves, so that each case names what it relies on.
ImportOptions* quietOptions()
{
    // The months, the cancelling and the six rules are on in fresh options, so they are turned off
    // one by one here. The remaining switches are already off by default.
    ImportOptions* options = ImportOptions::create();
    options->monthsWithoutActivity = 0;
    options->cancelIfNoLongerTraining = false;
    options->didNotStartProposedInCancelled = false;
    options->didNotStartProposedInCompletedSuccessfully = false;
    options->didNotStartProposedInCompletedUnsuccessfully = false;
    options->didNotStartStartedInCancelled = false;
    options->didNotStartStartedInCompletedSuccessfully = false;
    options->didNotStartStartedInCompletedUnsuccessfully = false;
    return options;
}

// One row of the table: a name for the failure message, the options it changes, the enrolment it
// builds and the lines it must give. setOptions may be empty when the quiet options suffice.
struct OutcomeCase {
    const char* name;
    std::function<void(ImportOptions&)> setOptions;
    std::function<void(StagedEnrolment&)> stage;
    std::vector<std::string> expected;
};

class ImportOutcomeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The statuses and choices come from the schema, so it has to be built before any case
        // runs.
        ASSERT_TRUE(schemadefinitiontest::builtSchema());
        // The day is pinned because inactivity is counted up to today. From 21/01/2021 to
        // 01/01/2025 are 1441 days, more than 48 months of 30 days (1440), and the enrolment is
        // cancelled. With an end one day later it is exactly 1440, and training goes on.
        com::pinLocalNow(stagedenrolment::clockOf("2025-01-01").value());
    }
    // Passing 0 ends the pinning, so the fixed day does not carry over into other tests.
    void TearDown() override { com::pinLocalNow(0); }
    // As a member, the scope lasts as long as the fixture, so the options made in a test stay
    // alive until its enrolments are done with them.
    com::AutoreleaseScope scope;
};

// The staged enrolment as the save hands it over: aggregated, a new enrolment, then decided.
std::vector<std::string> decided(const OutcomeCase& each)
{
    ImportOptions* options = quietOptions();
    // Calling an empty std::function would throw, so a case without options is skipped here.
    if (each.setOptions)
        each.setOptions(*options);
    StagedEnrolment enrolment(options);
    each.stage(enrolment);
    // The order matters: aggregate gathers the dates of the module enrolments and so must follow
    // the staging, and decideOutcome works from what it gathered and from the status set in
    // between.
    enrolment.aggregate();
    enrolment._status = CHOICE(EnrolmentStatus, enrolled);
    enrolment.decideOutcome();
    return outcomeLines(enrolment);
}

// Start and end together decide the days of the events. If both are 15/03/2024, there is an
// assessment and no day of training. A start of 01/05/2024 with an end of 01/04/2024 is pulled
// back to the end, and the same rule then applies. An interim result without an end is different:
// its start serves as both the day of training and that of assessment.
TEST_F(ImportOutcomeTest, TheResultsDecideTheStatusesDatesMarksAndHours)
{
    const auto noOptions = std::function<void(ImportOptions&)>();
    // The first argument of addModule is the kind of result: 0 in progress, 1 did not start, 2
    // withdrawn, 3 interim, 4 final. For a withdrawal, 9999 hours and no hours at all are both
    // stored as 0, while 12 stay 12. With the option for zero hours, the same withdrawal becomes
    // "did not start": its hours are null and only the withdrawal date is left among the events.
    const std::vector<OutcomeCase> cases = {
        {"withdrawn with 9999 hours",
         noOptions,
         [](StagedEnrolment& e) { e.addModule(2, "2024-03-01", "2024-04-01").attendedHours.set(9999); },
         {"training - kind 0 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024"}},
        {"withdrawn with 12 hours",
         noOptions,
         [](StagedEnrolment& e) { e.addModule(2, "2024-03-01", "2024-04-01").attendedHours.set(12); },
         {"training - kind 0 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 12 | 01/03/2024 - - 01/04/2024"}},
        {"withdrawn with 0 hours, did not start for 0 hours",
         [](ImportOptions& o) { o.didNotStartIfWithdrawnHoursIsZero = true; },
         [](StagedEnrolment& e) { e.addModule(2, "2024-03-01", "2024-04-01").attendedHours.set(0); },
         {"training - kind 0 year - trainer 0", "didNotStart 01/03/2024 01/04/2024 mark - hours - | - - - 01/04/2024"}},
        {"withdrawn with 0 hours",
         noOptions,
         [](StagedEnrolment& e) { e.addModule(2, "2024-03-01", "2024-04-01"); },
         {"training - kind 0 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024"}},
        {"withdrawn without end",
         noOptions,
         [](StagedEnrolment& e) {
             // The withdrawal has no end, so it takes the last date known to the enrolment,
             // 30/06/2024, which comes from the unit staged after it.
             e.addModule(2, "2024-03-01", nullptr).attendedHours.set(5);
             e.addModule(4, "2024-03-01", "2024-06-30").markIdentity = 7;
         },
         {"training - kind 0 year - trainer 0",
          "withdrawn 01/03/2024 30/06/2024 mark - hours 5 | 01/03/2024 - - 30/06/2024",
          "assessed 01/03/2024 30/06/2024 mark 7 hours - | 01/03/2024 30/06/2024 - -"}},
        {"recognition without end",
         noOptions,
         [](StagedEnrolment& e) {
             // Delivery mode "90" makes this a recognition: it gets the enrolment's recognition
             // mark, 99, and its start becomes the day of recognition, leaving the day of training
             // empty. Without an end it is still in training.
             e.rplMarkIdentity = 99;
             e.addModule(0, "2024-03-01", nullptr).deliveryMode.set("90");
         },
         {"training - kind 0 year - trainer 0", "training 01/03/2024 - mark 99 hours - | - - 01/03/2024 -"}},
        {"assessed on the day of training",
         noOptions,
         [](StagedEnrolment& e) { e.addModule(4, "2024-03-15", "2024-03-15").markIdentity = 7; },
         {"training - kind 0 year - trainer 0", "assessed 15/03/2024 15/03/2024 mark 7 hours - | - 15/03/2024 - -"}},
        {"interim result at the start of training",
         noOptions,
         [](StagedEnrolment& e) { e.addModule(3, "2024-03-15", nullptr).markIdentity = 8; },
         {"training - kind 0 year - trainer 0", "training 15/03/2024 - mark - hours - | 15/03/2024 15/03/2024 - -"}},
        {"start after end",
         noOptions,
         [](StagedEnrolment& e) { e.addModule(4, "2024-05-01", "2024-04-01").markIdentity = 7; },
         {"training - kind 0 year - trainer 0", "assessed 01/04/2024 01/04/2024 mark 7 hours - | - 01/04/2024 - -"}},
        {"no activity for 1441 days",
         [](ImportOptions& o) { o.monthsWithoutActivity = 48; },
         [](StagedEnrolment& e) { e.addModule(0, "2020-11-23", "2021-01-21"); },
         {"cancelled 21/01/2021 kind 1 year - trainer 0", "training 23/11/2020 - mark - hours - | 23/11/2020 - - -"}},
        {"no activity for 1440 days",
         [](ImportOptions& o) { o.monthsWithoutActivity = 48; },
         [](StagedEnrolment& e) { e.addModule(0, "2020-11-23", "2021-01-22"); },
         {"training - kind 0 year - trainer 0", "training 23/11/2020 - mark - hours - | 23/11/2020 - - -"}},
        {"ended, none started",
         noOptions,
         [](StagedEnrolment& e) {
             // A unit that did not start takes its start from its end, so both are 01/04/2024. As
             // no unit started, the enrolment itself did not start either, dated by its
             // cancellation.
             e.addModule(1, nullptr, "2024-04-01");
             stagedenrolment::setDate(e.cancellationDate, "2024-06-30");
         },
         {"didNotStart 30/06/2024 kind 1 year - trainer 0",
          "didNotStart 01/04/2024 01/04/2024 mark - hours - | - - - 01/04/2024"}},
        {"ended by a withdrawal on the last activity date",
         [](ImportOptions& o) { o.unsuccessfulIfNoWithdrawn = true; },
         [](StagedEnrolment& e) {
             // The withdrawal ends on 30/06/2024, the last date of any activity. The enrolment
             // therefore counts as ended by a withdrawal and is cancelled, even with the option
             // for unsuccessful completion on.
             e.addModule(2, "2024-03-01", "2024-06-30");
             stagedenrolment::setDate(e.cancellationDate, "2024-06-30");
         },
         {"cancelled 30/06/2024 kind 1 year - trainer 0",
          "withdrawn 01/03/2024 30/06/2024 mark - hours 0 | 01/03/2024 - - 30/06/2024"}},
        {"ended otherwise, unsuccessful if no withdrawn",
         [](ImportOptions& o) { o.unsuccessfulIfNoWithdrawn = true; },
         [](StagedEnrolment& e) {
             // Here the withdrawal ends on 01/04/2024, before the last activity on 30/06/2024. It
             // did not end the enrolment, so the option makes it completed unsuccessfully although
             // one unit is withdrawn.
             e.addModule(2, "2024-03-01", "2024-04-01");
             e.addModule(4, "2024-03-01", "2024-06-30");
             // The kind is set without a cancellation date, so the last activity supplies the day.
             e.completionKind.set(1);
         },
         {"completedUnsuccessfully 30/06/2024 kind 1 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024",
          "assessed 01/03/2024 30/06/2024 mark - hours - | 01/03/2024 30/06/2024 - -"}},
        {"ended otherwise",
         noOptions,
         [](StagedEnrolment& e) {
             // The staging is that of the case above. With the option off, the same results give a
             // cancelled enrolment on the same day.
             e.addModule(2, "2024-03-01", "2024-04-01");
             e.addModule(4, "2024-03-01", "2024-06-30");
             e.completionKind.set(1);
         },
         {"cancelled 30/06/2024 kind 1 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024",
          "assessed 01/03/2024 30/06/2024 mark - hours - | 01/03/2024 30/06/2024 - -"}},
        {"completed in a later year",
         noOptions,
         [](StagedEnrolment& e) {
             // Only a year is stated, and the last activity is in 2013. The completion falls on
             // the first day of the stated year, 01/01/2015, the nearest day to that activity.
             e.addModule(4, "2013-02-01", "2013-06-01");
             e.completionKind.set(2);
             e.yearCompleted.set("2015");
         },
         {"completedSuccessfully 01/01/2015 kind 2 year 2015 trainer 0",
          "assessed 01/02/2013 01/06/2013 mark - hours - | 01/02/2013 01/06/2013 - -"}},
        {"completed in a year before the last activity's",
         noOptions,
         [](StagedEnrolment& e) {
             // This is the opposite side: the last activity, 01/02/2025, lies after the stated
             // year, so the completion falls on that year's last day, 31/12/2024.
             e.addModule(4, "2024-03-01", "2025-02-01");
             e.completionKind.set(2);
             e.yearCompleted.set("2024");
         },
         {"completedSuccessfully 31/12/2024 kind 2 year 2024 trainer 0",
          "assessed 01/03/2024 01/02/2025 mark - hours - | 01/03/2024 01/02/2025 - -"}},
        // A day stated with the kind is the completion's, before the last activity as after it.
        {"completed on a day stated",
         noOptions,
         [](StagedEnrolment& e) {
             e.addModule(4, "2024-03-01", "2024-06-30");
             e.completionKind.set(2);
             // The stated day is stored as it is and not moved to the last activity on 30/06/2024.
             // It does not fill in the year, which stays null.
             stagedenrolment::setDate(e.completionDate, "2024-08-15");
         },
         {"completedSuccessfully 15/08/2024 kind 2 year - trainer 0",
          "assessed 01/03/2024 30/06/2024 mark - hours - | 01/03/2024 30/06/2024 - -"}},
        {"completed on a day stated before the last activity",
         noOptions,
         [](StagedEnrolment& e) {
             e.addModule(4, "2024-03-01", "2024-06-30");
             e.completionKind.set(2);
             stagedenrolment::setDate(e.completionDate, "2024-05-01");
         },
         {"completedSuccessfully 01/05/2024 kind 2 year - trainer 0",
          "assessed 01/03/2024 30/06/2024 mark - hours - | 01/03/2024 30/06/2024 - -"}},
        {"no longer training",
         [](ImportOptions& o) { o.cancelIfNoLongerTraining = true; },
         [](StagedEnrolment& e) {
             // Neither a kind nor a cancellation date is staged; the option alone cancels, since
             // no unit is in progress. The day is the end of the withdrawal, 01/04/2024, and not
             // the later assessment, and the kind stays empty.
             e.addModule(2, "2024-03-01", "2024-04-01");
             e.addModule(4, "2024-03-01", "2024-06-30");
         },
         {"cancelled 01/04/2024 kind 0 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024",
          "assessed 01/03/2024 30/06/2024 mark - hours - | 01/03/2024 30/06/2024 - -"}},
        {"no longer training but one in progress",
         [](ImportOptions& o) { o.cancelIfNoLongerTraining = true; },
         [](StagedEnrolment& e) {
             e.addModule(2, "2024-03-01", "2024-04-01");
             e.addModule(4, "2024-03-01", "2024-06-30");
             // One unit in progress is enough to keep the enrolment in training. Its end of
             // 30/06/2024 does not count as a result, and the record keeps no end for it.
             e.addModule(0, "2024-03-01", "2024-06-30");
         },
         {"training - kind 0 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024",
          "assessed 01/03/2024 30/06/2024 mark - hours - | 01/03/2024 30/06/2024 - -",
          "training 01/03/2024 - mark - hours - | 01/03/2024 - - -"}},
        {"from the modules: withdrawn, in progress",
         noOptions,
         [](StagedEnrolment& e) {
             // When the completion comes from the modules, the order of staging matters. With the
             // withdrawn unit first, the enrolment is cancelled on that unit's end, 01/04/2024,
             // although the other is still in progress.
             e._derivesCompletionFromModules = true;
             e.addModule(2, "2024-03-01", "2024-04-01");
             e.addModule(0, "2024-03-01", nullptr);
         },
         {"cancelled 01/04/2024 kind 1 year - trainer 0",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024",
          "training 01/03/2024 - mark - hours - | 01/03/2024 - - -"}},
        {"from the modules: in progress, withdrawn",
         noOptions,
         [](StagedEnrolment& e) {
             // The same two units the other way round: with the one in progress first, the
             // enrolment stays in training.
             e._derivesCompletionFromModules = true;
             e.addModule(0, "2024-03-01", nullptr);
             e.addModule(2, "2024-03-01", "2024-04-01");
         },
         {"training - kind 0 year - trainer 0", "training 01/03/2024 - mark - hours - | 01/03/2024 - - -",
          "withdrawn 01/03/2024 01/04/2024 mark - hours 0 | 01/03/2024 - - 01/04/2024"}},
        {"from the modules: all passed",
         noOptions,
         [](StagedEnrolment& e) {
             e._derivesCompletionFromModules = true;
             e.isParchmentIssued.set(1);
             // Both units pass, and the later of the two ends, 30/06/2024, becomes the day of
             // completion. The year 2024 is taken from it, since none was staged.
             for (const char* end : {"2024-05-01", "2024-06-30"}) {
                 ImportModuleEnrolment& module = e.addModule(4, "2024-03-01", end);
                 module.isPassed = true;
                 module.markIdentity = 7;
             }
         },
         {"completedSuccessfully 30/06/2024 kind 2 year 2024 trainer 0",
          "assessed 01/03/2024 01/05/2024 mark 7 hours - | 01/03/2024 01/05/2024 - -",
          "assessed 01/03/2024 30/06/2024 mark 7 hours - | 01/03/2024 30/06/2024 - -"}},
        {"did not start when started, alone",
         [](ImportOptions& o) { o.didNotStartStartedInCancelled = true; },
         [](StagedEnrolment& e) {
             // With only this rule on, the single started unit stays in training and keeps its day
             // of training, while the enrolment around it is cancelled.
             e.addModule(0, "2024-03-01", nullptr);
             stagedenrolment::setDate(e.cancellationDate, "2024-06-30");
         },
         {"cancelled 30/06/2024 kind 1 year - trainer 0", "training 01/03/2024 - mark - hours - | 01/03/2024 - - -"}},
        // The unit that started did not, by the rule: it keeps no day of training, so that no
        // training event names it.
        {"did not start when started, with proposed",
         [](ImportOptions& o) {
             o.didNotStartStartedInCancelled = true;
             o.didNotStartProposedInCancelled = true;
         },
         [](StagedEnrolment& e) {
             e.addModule(0, "2024-03-01", nullptr);
             // The second unit has no dates and is only proposed. With both rules on, each unit
             // ends as "did not start" and takes the cancellation date, 30/06/2024, as start, end
             // and withdrawal.
             e.addModule(0, nullptr, nullptr);
             stagedenrolment::setDate(e.cancellationDate, "2024-06-30");
         },
         {"cancelled 30/06/2024 kind 1 year - trainer 0",
          "didNotStart 30/06/2024 30/06/2024 mark - hours - | - - - 30/06/2024",
          "didNotStart 30/06/2024 30/06/2024 mark - hours - | - - - 30/06/2024"}},
        {"the trainer of the latest end",
         noOptions,
         [](StagedEnrolment& e) {
             // Trainer 12 belongs to the latest end, 01/06/2024, and becomes the enrolment's.
             // Trainer 13 was staged last, but that unit has no end and is not considered.
             e.addModule(4, "2024-03-01", "2024-05-01").trainerIdentity = 11;
             e.addModule(4, "2024-03-01", "2024-06-01").trainerIdentity = 12;
             e.addModule(0, "2024-03-01", nullptr).trainerIdentity = 13;
         },
         {"training - kind 0 year - trainer 12",
          "assessed 01/03/2024 01/05/2024 mark - hours - | 01/03/2024 01/05/2024 - -",
          "assessed 01/03/2024 01/06/2024 mark - hours - | 01/03/2024 01/06/2024 - -",
          "training 01/03/2024 - mark - hours - | 01/03/2024 - - -"}},
        {"no trainer with an end",
         noOptions,
         [](StagedEnrolment& e) {
             e.addModule(4, "2024-03-01", "2024-05-01");
             // The only trainer belongs to a unit without an end, and the unit with an end has
             // none. The enrolment therefore gets 0, not 13.
             e.addModule(0, "2024-03-01", nullptr).trainerIdentity = 13;
         },
         {"training - kind 0 year - trainer 0",
          "assessed 01/03/2024 01/05/2024 mark - hours - | 01/03/2024 01/05/2024 - -",
          "training 01/03/2024 - mark - hours - | 01/03/2024 - - -"}},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the name tells which case it was.
    for (const OutcomeCase& each : cases)
        EXPECT_EQ(decided(each), each.expected) << each.name;
}

// A date or hours the outcome takes from elsewhere, where the source gave none, stands in for it:
// each names the field of the national files, the value as that field writes it, where it came
// from and where the source held the value; a value the source gave stands in for nothing.
TEST_F(ImportOutcomeTest, AValueTakenFromElsewhereStandsInForTheOneTheSourceDoesNotGive)
{
    const char* const Unread = "NAT00120.txt line 28, Start Date (columns 53-60): not a date (ddmmyyyy): \"31022019\"";
    const struct {
        const char* name;
        std::function<void(StagedEnrolment&)> stage;
        std::vector<std::string> standIns;  // of the first module enrolment
    } cases[] = {
        {"a start the files could not read, from the enrolment's first",
         [&](StagedEnrolment& e) {
             // The first unit lacks a start, and the second supplies the earliest one of the
             // enrolment. The value appears twice: as the files write it, 01032024, and as a
             // readable date with the reason behind it.
             e.addModule(4, nullptr, "2024-06-30").startSource = com::String(Unread);
             e.addModule(4, "2024-03-01", "2024-04-01");
         },
         {std::string("8 Start Date 01032024 | 01/03/2024, the first start date of its enrolment | ") + Unread}},
        {"a start the files could not read, alone: its own end is its enrolment's first date",
         [&](StagedEnrolment& e) { e.addModule(4, nullptr, "2024-06-30").startSource = com::String(Unread); },
         {std::string("8 Start Date 30062024 | 30/06/2024, its own end date, the earliest date of its enrolment | ") +
          Unread}},
        {"an actual start a source gives none of, from its proposed",
         [](StagedEnrolment& e) {
             stagedenrolment::setDate(e.addModule(4, nullptr, "2024-06-30").proposedStartDate, "2024-02-05");
         },
         {"8 Start Date 05022024 | 05/02/2024, its proposed start date | none given by its source"}},
        {"a withdrawal without end or hours",
         [](StagedEnrolment& e) {
             e.addModule(2, "2024-03-01", nullptr);
             e.addModule(4, "2024-03-01", "2024-06-30");
         },
         {"8 End Date 30062024 | 30/06/2024, the last date of its enrolment | none given by its source",
          "8 Attended Hours 0000 | 0, as a withdrawal without hours attended | none given by its source"}},
        {"a final result without end",
         [](StagedEnrolment& e) {
             e.addModule(4, "2024-03-01", nullptr);
             e.addModule(4, "2024-03-01", "2024-06-30");
         },
         {"8 End Date 30062024 | 30/06/2024, the last date of its enrolment | none given by its source"}},
        {"did not start, without end",
         [](StagedEnrolment& e) {
             e.addModule(1, "2024-03-01", nullptr).endSource = com::String("the source's end");
             e.addModule(4, "2024-03-01", "2024-06-30");
         },
         {"8 Start Date 30062024 | 30/06/2024, the last date of its enrolment | the source's end",
          "8 End Date 30062024 | 30/06/2024, the last date of its enrolment | the source's end"}},
        {"every value given",
         [](StagedEnrolment& e) { e.addModule(2, "2024-03-01", "2024-04-01").attendedHours.set(3); },
         {}},
        {"in progress without a start", [](StagedEnrolment& e) { e.addModule(0, nullptr, nullptr); }, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StagedEnrolment enrolment(quietOptions());
        each.stage(enrolment);
        enrolment.aggregate();
        enrolment._status = CHOICE(EnrolmentStatus, enrolled);
        enrolment.decideOutcome();
        ImportEnrolment::Iterate modules(&enrolment);
        std::vector<std::string> standIns;
        for (const ImportStandIn& standIn : modules.next()->standIns)
            standIns.push_back(std::to_string(standIn.natFile) + " " + standIn.natField.text() + " " +
                               standIn.written.text() + " | " + standIn.stored.text() + " | " + standIn.source.text());
        EXPECT_EQ(standIns, each.standIns);
    }
}

TEST_F(ImportOutcomeTest, AModuleEnrolmentGetsTheGivenOrANewUuidAndItsProposedDates)
{
    StagedEnrolment enrolment(quietOptions());
    // This reference is used again after the second addModule, so adding a unit must not move the
    // ones already staged.
    ImportModuleEnrolment& given = enrolment.addModule(0, nullptr, nullptr);
    given.uuid = com::String("00000001-0002-0003-0004-000000000005");
    stagedenrolment::setDate(given.proposedStartDate, "2024-02-01");
    ImportModuleEnrolment& made = enrolment.addModule(0, nullptr, nullptr);
    enrolment.aggregate();
    enrolment._status = CHOICE(EnrolmentStatus, enrolled);
    enrolment.decideOutcome();
    EXPECT_STREQ(given._record.uuid.storage().text(), "00000001-0002-0003-0004-000000000005");
    EXPECT_EQ(textOf(given._record.proposedStartDate.storage()), "01/02/2024");
    // A new UUID differs from run to run, so the test can only check that the text parses as one;
    // the given UUID above must come through unchanged.
    com::UUID parsed;
    EXPECT_TRUE(parsed.tryFromString(made._record.uuid.storage().text())) << made._record.uuid.storage().text();
    // Without a start and without a result, the unit is only proposed.
    EXPECT_EQ(stagedenrolment::statusName(made._status), "proposed");
    EXPECT_TRUE(enrolment._needsTrainingPlan);
}

TEST_F(ImportOutcomeTest, ACompletionYearThatIsNoNumberFailsTheSave)
{
    StagedEnrolment enrolment(quietOptions());
    enrolment.addModule(4, "2024-03-01", "2024-04-01");
    enrolment.completionKind.set(2);
    // The kind says completed, so the year is read as a number to find the day of completion.
    // "20x5" cannot be read and fails with InvalidFormat in place of a guessed date.
    enrolment.yearCompleted.set("20x5");
    // aggregate stands outside the expectation: it has to accept the bad year, and only
    // decideOutcome may throw.
    enrolment.aggregate();
    enrolment._status = CHOICE(EnrolmentStatus, enrolled);
    EXPECT_THROW(enrolment.decideOutcome(), e::InvalidFormat);
}

}  // namespace importoutcometest
