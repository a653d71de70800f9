// The training activities of the national and state export on MariaDB and PostgreSQL: which
// module enrolments a system and period select, the activity's fields by system and release, the
// USI exemptions and the missing-USI warning, the release 8.0 delivery mode checks, and the checks
// whose faults used to cut a fee, fail the collection's range assertion or end the export.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Application/Policy.h"
#include "Avetmiss/NatField.h"
#include "ModuleEnrolmentRowsSupport.h"
#include "OdbcServerFixture.h"
#include "RecordServerSupport.h"
#include "definition/schemaHandles.h"
#include "formats/Json.h"
#include "values/comCalendar.h"

namespace avetmissexportmoduleenrolmentstest {

using nationaltest::quoted;
using nationaltest::Values;
using Lines = std::vector<std::string>;

// Fixture for the activity tests. A test inserts students, enrolments and module enrolments, runs
// an export with runOwn, which gives an empty text when the run ends normally, and then reads the
// results through activities(), reported() or national_. These show the last run, so a test with
// several cases must check one run before it starts the next.
class AvetmissExportModuleEnrolmentsServer : public nationaltest::ModuleEnrolmentRowsServer {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from the function it stands in, so the
        // failure is tested here before more rows are written on a half-built fixture.
        nationaltest::ModuleEnrolmentRowsServer::SetUp();
        if (HasFatalFailure())
            return;
        // New South Wales is the starting state for each test. The Victorian and Queensland tests
        // replace it in both the ReportTo table and the application's list.
        reportToNewSouthWales();
    }
    void TearDown() override
    {
        // The policy is global and outlives the fixture. Without this reset, the exemption loaded
        // by the USI test would still apply to whichever test runs next in the process.
        Policy::global().load(nullptr);
        nationaltest::ModuleEnrolmentRowsServer::TearDown();
    }
    // The module identifiers of the last run's activities, sorted.
    Lines reported()
    {
        Lines found;
        for (const auto& [identifier, activity] : activities())
            found.push_back(identifier);
        return found;
    }
    // Builds an export in which asOf is the same for each caller, so that between two runs of one
    // system and release only includeNotStarted can change the selection.
    AvetmissExportDetail* period(int system, int release, bool includeNotStarted)
    {
        AvetmissExportDetail* made = exportOf(system, release);
        made->asOf = 2;
        made->includeNotStarted = includeNotStarted;
        return made;
    }
    // Gives a choice item as the text that goes into an insert or update statement.
    static std::string status(const framework::ModelOfChoiceItem* choice) { return item(choice); }
};

// Six rows of one enrolment are placed around 30 June 2019. Without includeNotStarted only the row
// begun by that day is reported. With it, the row of 1 July and the one merely proposed for
// November join. The row that ended in 2018, the one that did not start and the internal transfer
// stay out in all four cases.
TEST_P(AvetmissExportModuleEnrolmentsServer, SelectionByPeriodAndIncludeNotStarted)
{
    const int type = fundingType();
    const int made = enrolment(student({}, {}, "BCDFGHJKLZ"), course({}), type);
    const std::string training = status(CHOICE(ModuleEnrolmentStatus, training));
    struct Row {
        const char* module;
        Values values;
    };
    // The values are SQL text: dates carry their own quotes and NULL is the bare word. JUNE30 and
    // JULY1 differ by a single day, which pins the boundary. NOVEMBER has no actual dates, so only
    // its proposed dates can place it in the period.
    const Row rows[] = {
        {"JUNE30", {{"actualStartDate", "'2019-06-30'"}, {"actualEndDate", "NULL"}, {"status", training}}},
        {"JULY1", {{"actualStartDate", "'2019-07-01'"}, {"actualEndDate", "NULL"}, {"status", training}}},
        {"LASTYEAR", {{"actualStartDate", "'2018-11-01'"}, {"actualEndDate", "'2018-12-31'"}}},
        {"NOVEMBER",
         {{"actualStartDate", "NULL"},
          {"actualEndDate", "NULL"},
          {"proposedStartDate", "'2019-11-01'"},
          {"proposedEndDate", "'2019-12-01'"},
          {"status", status(CHOICE(ModuleEnrolmentStatus, proposed))},
          {"mark", "NULL"}}},
        {"NOTSTARTED", {{"status", status(CHOICE(ModuleEnrolmentStatus, didNotStart))}}},
        {"TRANSFER", {{"internalTransfer", "51"}}},
    };
    for (const Row& each : rows)
        moduleEnrolment(made, unit(each.module), each.values);
    struct Case {
        int release;
        bool includeNotStarted;
        Lines expected;
        const char* novemberOutcome;
    };
    // The release does not change which rows are selected, but it does change the outcome of the
    // activity not yet started: 70 in release 2 and 85 in release 3. A null outcome marks the
    // cases where NOVEMBER is not expected.
    const Case cases[] = {
        {2, false, {"JUNE30"}, nullptr},
        {3, false, {"JUNE30"}, nullptr},
        {2, true, {"JULY1", "JUNE30", "NOVEMBER"}, "70"},
        {3, true, {"JULY1", "JUNE30", "NOVEMBER"}, "85"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(runOwn(period(1, each.release, each.includeNotStarted)), "") << each.release;
        EXPECT_EQ(reported(), each.expected) << each.release << " " << each.includeNotStarted;
        // The count comes before the lookup because indexing an absent identifier would give a
        // null activity to dereference. A missing NOVEMBER has already failed the comparison
        // above.
        if (each.novemberOutcome != nullptr && activities().count("NOVEMBER") != 0) {
            EXPECT_EQ(std::string(activities()["NOVEMBER"]->outcomeNational.text()), each.novemberOutcome)
                << each.release;
        }
    }
}

// The claim systems choose by what is stored for the claim. Every claim here gets both a funding
// type and an enrolment, and the two point at different rows, so a system that read the wrong
// table would report the wrong modules.
TEST_P(AvetmissExportModuleEnrolmentsServer, ClaimSystemsTakeTheirStoredRows)
{
    const int failed = mark("30", "NYC", false);
    const int claimed = fundingType();
    const int unclaimed = fundingType({{"bookingId", "1234"}, {"courseSiteId", "56"}});
    const int person = student({}, {}, "BCDFGHJKLZ");
    const int inClaimed = enrolment(person, course({}), claimed);
    const int inUnclaimed = enrolment(person, course({}), unclaimed);
    moduleEnrolment(inClaimed, unit("PASSED"));
    // FAILED and TRAINING separate the two systems that go by funding type: system 13 leaves both
    // out and system 11 reports both.
    moduleEnrolment(inClaimed, unit("FAILED"), {{"mark", std::to_string(failed)}});
    moduleEnrolment(inClaimed, unit("TRAINING"), {{"status", status(CHOICE(ModuleEnrolmentStatus, training))}});
    moduleEnrolment(inUnclaimed, unit("OTHER"));
    struct Case {
        int system;
        Lines expected;
    };
    // BERT the assessed successes of the claimed types, CSQ every row of them, APL the claimed
    // enrolment's.
    const Case cases[] = {{13, {"PASSED"}}, {11, {"FAILED", "PASSED", "TRAINING"}}, {10, {"OTHER"}}};
    // System 10 has to stay the last case, because the identifier checks after the loop read the
    // activities of the last run.
    for (const Case& each : cases) {
        // Each case has a history row of its own. Its system is set by an update afterwards, and
        // the rows stored under it are the ones the export finds through setAvetmiss, which must
        // be called before the run.
        const int history = historyRow(2019, 2, true);
        other("update [Avetmiss] set [system] = " + std::to_string(each.system) +
              " where [_identity] = " + std::to_string(history));
        insert(schema::table::AvetmissFunding,
               {{"avetmiss", std::to_string(history)}, {"type", std::to_string(claimed)}});
        // The stored enrolment is the one of the unclaimed type. If systems 13 or 11 read this
        // table, OTHER would appear in their lists.
        insert(schema::table::AvetmissEnrolment,
               {{"avetmiss", std::to_string(history)}, {"enrolment", std::to_string(inUnclaimed)}});
        AvetmissExportDetail* made = exportOf(each.system, 2);
        made->setAvetmiss(history);
        EXPECT_EQ(runOwn(made), "") << each.system;
        EXPECT_EQ(reported(), each.expected) << each.system;
    }
    // APL's identifiers ten characters long with leading zeros.
    EXPECT_EQ(std::string(activities()["OTHER"]->bookingId.text()), "0000001234");
    // Both numbers are padded to ten characters: 1234 gains six zeros and 56 gains eight.
    EXPECT_EQ(std::string(activities()["OTHER"]->courseSiteId.text()), "0000000056");
}

// The collector reads the students of the rows it reports together, in one select when it meets
// the first, and not the student of a row it passes by (CSQ reports the stored funding types' rows).
TEST_P(AvetmissExportModuleEnrolmentsServer, TheStudentsOfTheRowsAreReadTogether)
{
    const int claimed = fundingType();
    const int unclaimed = fundingType({{"bookingId", "1234"}, {"courseSiteId", "56"}});
    const int qualification = course({});
    const int first = enrolment(student({}), qualification, claimed);
    const int passedBy = enrolment(student({}), qualification, unclaimed);
    const int later = enrolment(student({}), qualification, claimed);
    moduleEnrolment(first, unit("FIRST1"));
    // This row lies between two reported ones and its funding type is not stored for the claim, so
    // its student must not appear in the select.
    moduleEnrolment(passedBy, unit("PASSED"));
    // A second row for the first student. Three rows are reported but they have only two students,
    // so the select must name each student once.
    moduleEnrolment(first, unit("FIRST2"));
    moduleEnrolment(later, unit("LAST"));
    const int history = historyRow(2019, 2, true);
    other("update [Avetmiss] set [system] = 11 where [_identity] = " + std::to_string(history));
    insert(schema::table::AvetmissFunding, {{"avetmiss", std::to_string(history)}, {"type", std::to_string(claimed)}});
    AvetmissExportDetail* made = exportOf(11, 2);
    made->setAvetmiss(history);
    // Created after the rows are inserted and just before the run, since it is the run's own
    // selects that are to be counted.
    recordclassestest::Statements statements;
    EXPECT_EQ(runOwn(made), "");
    EXPECT_EQ(reported(), (Lines{"FIRST1", "FIRST2", "LAST"}));
    const Lines reads = statements.holding("select [Student].[_identity]");
    // Fatal, because the next check indexes the first statement and an empty list has none.
    ASSERT_EQ(reads.size(), 1u);
    // Two placeholders stand for the students of FIRST1 with FIRST2 and of LAST. A third would
    // mean that the student of the row passed by was read, or that one student was asked for
    // twice.
    EXPECT_NE(reads[0].find("[Student].[_identity] in (?, ?)"), std::string::npos) << reads[0];
}

// System 5 in release 3 takes the school's number from waSchoolNumber and turns the enrolment's
// vetInSchools flag into Y. No roll identifier is given in the rows, and the field is then
// reported as "@".
TEST_P(AvetmissExportModuleEnrolmentsServer, WesternAustralianSchoolRollAndDeliveryStrategy)
{
    const int school = insert(schema::table::School, {{"name", "'Hay Street College'"}, {"waSchoolNumber", "'4321'"}});
    const int made = enrolment(student({}, {}, "BCDFGHJKLZ"), course({}), fundingType(),
                               {{"school", std::to_string(school)}, {"vetInSchools", "1"}});
    moduleEnrolment(made, unit("SCHOOL"));
    EXPECT_EQ(runOwn(exportOf(5, 3)), "");
    AvetmissActivity* activity = activities()["SCHOOL"];
    // Fatal, because an identifier that was not reported gives a null pointer and the checks below
    // dereference it.
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(std::string(activity->enrolledSchool.text()), "4321");
    EXPECT_EQ(std::string(activity->rollIdentifier.text()), "@");
    EXPECT_EQ(std::string(activity->deliveryModeWA.text()), "90");
    EXPECT_EQ(std::string(activity->vetInSchools.text()), "Y");
}

// Six enrolments with one module each differ in status, completion date and commitment. Release 2
// reports only the one completed in 2017. Release 3 adds the one completed in 2018, the cancelled
// one and the suspended one, but not the one still enrolled.
TEST_P(AvetmissExportModuleEnrolmentsServer, EReportingByReleaseAndCommitment)
{
    const int type = fundingType();
    const int person = student({}, {}, "BCDFGHJKLZ");
    struct Row {
        const char* module;
        const framework::ModelOfChoiceItem* status;
        const char* completion;
        const char* commitment;
    };
    // NOCOMMIT repeats the status and missing completion date of SUSPENDED and differs only in
    // having no commitment identifier, so its absence from the release 3 list is due to that
    // alone.
    const Row rows[] = {
        {"DONE2017", CHOICE(EnrolmentStatus, completedSuccessfully), "2017-12-01", "C1"},
        {"DONE2018", CHOICE(EnrolmentStatus, completedSuccessfully), "2018-03-01", "C2"},
        {"CANCELLED", CHOICE(EnrolmentStatus, cancelled), "2018-04-01", "C3"},
        {"SUSPENDED", CHOICE(EnrolmentStatus, suspended), nullptr, "C4"},
        {"ENROLLED", CHOICE(EnrolmentStatus, enrolled), nullptr, "C5"},
        {"NOCOMMIT", CHOICE(EnrolmentStatus, suspended), nullptr, nullptr},
    };
    for (const Row& each : rows) {
        // A null pointer in the table becomes the SQL word NULL, while a given text is quoted. The
        // commitment goes into the last group of values, apart from the enrolment's own columns.
        const int made =
            enrolment(person, course({}), type,
                      {{"status", item(each.status)},
                       {"completionDate", each.completion ? quoted(each.completion) : std::string("NULL")}},
                      {{"commitmentId", each.commitment ? quoted(each.commitment) : std::string("NULL")}});
        moduleEnrolment(made, unit(each.module));
    }
    EXPECT_EQ(runOwn(exportOf(14, 2)), "");
    EXPECT_EQ(reported(), (Lines{"DONE2017"}));
    EXPECT_EQ(runOwn(exportOf(14, 3)), "");
    EXPECT_EQ(reported(), (Lines{"CANCELLED", "DONE2017", "DONE2018", "SUSPENDED"}));
    auto found = activities();
    // The organisation's outcome tells why an activity without a completion is reported: TNC for
    // cancelled, D for suspended, and empty for one that completed. The purchasing contract is the
    // commitment identifier.
    EXPECT_EQ(std::string(found["CANCELLED"]->outcomeOrganisation.text()), "TNC");
    EXPECT_EQ(std::string(found["SUSPENDED"]->outcomeOrganisation.text()), "D");
    EXPECT_EQ(std::string(found["DONE2018"]->outcomeOrganisation.text()), "");
    EXPECT_EQ(std::string(found["DONE2018"]->purchasingContract.text()), "C2");
}

// Eight modules over four enrolments are exported by three systems, and each activity is compared
// as one line of text. A difference between the systems' tables is therefore a rule of the system
// or release, as the rows stay the same.
TEST_P(AvetmissExportModuleEnrolmentsServer, TheActivityOfEachCaseBySystem)
{
    const int rcc = mark("53", "RCC", true);
    const int credit = mark("60", "CT", true);
    const int conditional = mark("65", "CR", true);
    // Above the limit of 9999, so the activity is reported with 0 attended hours and an error is
    // held. Activities that are not withdrawn leave the field null.
    const int withdrawnHours = 12000;
    const int type = fundingType();
    const int person = student({}, {}, "BCDFGHJKLZ");
    // Fees are stored in cents and reported here in whole dollars with the cents dropped: 123456
    // is $1,234.56 and becomes 1234, not 1235.
    const int thisYear = enrolment(person, course({}), type, {{"tuitionFee", "123456"}});
    // This enrolment serves two rules. Its start in 2018 gives commencing code 4 instead of 3, and
    // its fee of $20,000.00 passes in systems 1 and 9 but exceeds the $9,999.00 limit of system 4.
    const int lastYear =
        enrolment(person, course({}), type, {{"commencementDate", "'2018-05-01'"}, {"tuitionFee", "2000000"}});
    // It points back to last year's enrolment, and so is reported with commencing code 4 even
    // though it is given no earlier commencement date of its own.
    const int recommencing = enrolment(person, course({}), type, {{"recommence", std::to_string(lastYear)}});
    // A course reported as blank gives commencing code 8, whatever the year of the enrolment.
    const int blank = enrolment(person, course({{"reportAs", item(CHOICE(CourseReportAs, blank))}}), type);
    moduleEnrolment(thisYear, unit("CONTINUING"),
                    {{"actualEndDate", "NULL"},
                     {"proposedEndDate", "'2019-12-01'"},
                     {"status", status(CHOICE(ModuleEnrolmentStatus, training))}});
    // The marks decide more than the outcome. RCC keeps its 20 scheduled hours, while CREDIT
    // reports 0, and both lose their delivery mode, written 90 in release 2 and NNN in release 3.
    // CONDITIONAL is reported as an ordinary 20 by these systems, whereas the Queensland test
    // expects 65.
    moduleEnrolment(thisYear, unit("RCC"), {{"mark", std::to_string(rcc)}});
    moduleEnrolment(thisYear, unit("CREDIT"), {{"mark", std::to_string(credit)}});
    moduleEnrolment(thisYear, unit("CONDITIONAL"), {{"mark", std::to_string(conditional)}});
    moduleEnrolment(thisYear, unit("WITHDRAWN"),
                    {{"status", status(CHOICE(ModuleEnrolmentStatus, withdrawn))},
                     {"attendedHours", std::to_string(withdrawnHours)}});
    moduleEnrolment(lastYear, unit("BEFORE"));
    moduleEnrolment(recommencing, unit("RECOMMENCE"));
    moduleEnrolment(blank, unit("BLANKCODE"));
    // Each activity as "outcome mode hours commencing fee attended".
    auto line = [](const AvetmissActivity* each, int release) {
        const com::String& mode = release == 3 ? each->deliveryModeCombination : each->deliveryMode;
        // A null number is written "-" to keep it apart from a true zero. In system 4, BEFORE has
        // "-" because its fee was refused, while RECOMMENCE has 0.
        auto number = [](int32_t value, bool isNull) { return isNull ? std::string("-") : std::to_string(value); };
        return std::string(each->outcomeNational.text()) + " " + mode.text() + " " +
            number(each->scheduledHours, each->scheduledHoursNull) + " " + each->commencingCourse.text() + " " +
            number(each->tuitionFee, each->tuitionFeeNull) + " " + number(each->attendedHours, each->attendedHoursNull);
    };
    struct Case {
        int system;
        int release;
        std::map<std::string, std::string> expected;
        Lines errors;
    };
    const std::string fee = "The Tuition Fee ($20,000.00) must be between $0.00 and $9,999.00";
    const std::string withdrawn = "The Attended Hours (12000) must be between 0 and 9999 when Withdrawn";
    const Case cases[] = {
        {1,
         2,
         {{"CONTINUING", "70 10 20 3 1234 -"},
          {"RCC", "51 90 20 3 1234 -"},
          {"CREDIT", "60 90 0 3 1234 -"},
          {"CONDITIONAL", "20 10 20 3 1234 -"},
          {"WITHDRAWN", "40 10 20 3 1234 0"},
          {"BEFORE", "20 10 20 4 20000 -"},
          {"RECOMMENCE", "20 10 20 4 0 -"},
          {"BLANKCODE", "20 10 20 8 0 -"}},
         {withdrawn}},
        {9,
         3,
         {{"CONTINUING", "70 YNN 20 3 1234 -"},
          {"RCC", "51 NNN 20 3 1234 -"},
          {"CREDIT", "60 NNN 0 3 1234 -"},
          {"CONDITIONAL", "20 YNN 20 3 1234 -"},
          {"WITHDRAWN", "40 YNN 20 3 1234 0"},
          {"BEFORE", "20 YNN 20 4 20000 -"},
          {"RECOMMENCE", "20 YNN 20 4 0 -"},
          {"BLANKCODE", "20 YNN 20 8 0 -"}},
         {withdrawn}},
        {4,
         2,
         {{"CONTINUING", "70 10 20 3 1234 -"},
          {"RCC", "51 90 20 3 1234 -"},
          {"CREDIT", "60 90 0 3 1234 -"},
          {"CONDITIONAL", "20 10 20 3 1234 -"},
          {"WITHDRAWN", "40 10 20 3 1234 0"},
          {"BEFORE", "20 10 20 4 - -"},
          {"RECOMMENCE", "20 10 20 4 0 -"},
          {"BLANKCODE", "20 10 20 8 0 -"}},
         {withdrawn, fee}},
    };
    // The rows are not changed between cases. Each run must therefore hold its own errors only, or
    // the withdrawn message would be found more than once in the second and third cases.
    for (const Case& each : cases) {
        EXPECT_EQ(runOwn(exportOf(each.system, each.release)), "") << each.system;
        std::map<std::string, std::string> found;
        for (const auto& [identifier, activity] : activities())
            found[identifier] = line(activity, each.release);
        EXPECT_EQ(found, each.expected) << each.system << " " << each.release;
        Lines errors;
        // Only errors whose text starts with T, as the range messages do, are compared. Warnings
        // and other messages are left to the failure print. The order counts: the withdrawn
        // message is expected ahead of the fee.
        for (const AvetmissHeldError& held : national_->held())
            if (!held.isWarning && (held.message.text()[0] == 'T'))
                errors.push_back(held.message.text());
        EXPECT_EQ(errors, each.errors) << each.system << " " << each.release << "\n"
                                       << ::testing::PrintToString(nationaltest::heldLines(*national_));
    }
}

// Four students, all starting on 1 March 2017: one with a single-day course, one offshore, one
// whom no exemption covers and one with a USI. The 2017 export writes SHORT or INTOFF in place of
// a missing identifier, or warns. The 2016 export does neither, and a real USI is reported in
// both.
TEST_P(AvetmissExportModuleEnrolmentsServer, UsiExemptionsAndOneWarningForAStudentNoneCovers)
{
    json::JsonObject* object = nullptr;
    // The single-day exemption depends on the policy, so this must be loaded before the first run.
    // The assertion is fatal because a failed parse would leave the object null, and loading null
    // clears the policy.
    ASSERT_TRUE(json::Json::parse(com::String("{\"usiAllowSingleDayExemption\": true}"))->isObject(object));
    Policy::global().load(object);
    const int type = fundingType();
    const int overseasPlace = location("L2", "Offshore", "1 Orchard Road");
    // The country is set by an update after the place is made. The offshore student gets both this
    // place and the postcode OSPC, so the test shows the two together and not that either is
    // enough by itself.
    other("update [DeliveryLocation] set [country] = '5203' where [_identity] = " + std::to_string(overseasPlace));
    const int shortCourse = student({});
    const int offshore = student({{"residentialPostcode", "OSPC"}});
    const int uncovered = student({});
    const int withUsi = student({}, {}, "BCDFGHJKLZ");
    // The enrolment and its module both begin and end on 1 March 2017, so the course is a single
    // day by either pair of dates.
    const int oneDay = enrolment(shortCourse, course({}), type,
                                 {{"commencementDate", "'2017-03-01'"}, {"completionDate", "'2017-03-01'"}});
    moduleEnrolment(oneDay, unit("ONEDAY"), {{"actualStartDate", "'2017-03-01'"}, {"actualEndDate", "'2017-03-01'"}});
    const int away = enrolment(offshore, course({}), type, {{"commencementDate", "'2017-03-01'"}});
    moduleEnrolment(away, unit("AWAY"),
                    {{"actualStartDate", "'2017-03-01'"},
                     {"actualEndDate", "'2017-04-01'"},
                     {"deliveryLocation", std::to_string(overseasPlace)}});
    const int missing = enrolment(uncovered, course({}), type, {{"commencementDate", "'2017-03-01'"}});
    // Ten modules without a USI belong to one student, yet a single warning is expected. A warning
    // raised per activity would give ten.
    for (int at = 0; at < 10; ++at)
        moduleEnrolment(missing, unit("MISSING" + std::to_string(at)),
                        {{"actualStartDate", "'2017-03-01'"}, {"actualEndDate", "'2017-04-01'"}});
    const int has = enrolment(withUsi, course({}), type, {{"commencementDate", "'2017-03-01'"}});
    moduleEnrolment(has, unit("HAS"), {{"actualStartDate", "'2017-03-01'"}, {"actualEndDate", "'2017-04-01'"}});

    // The second year runs over the same rows, so the empty warning list expected for 2016 also
    // shows that the 2017 warning was not carried over.
    for (int year : {2017, 2016}) {
        EXPECT_EQ(runOwn(exportOf(9, 2, year)), "") << year;
        struct Case {
            int student;
            const char* usi;
            Lines warnings;
        };
        const Lines one = {"(w) NAT00080/Unique Student Identifier: USI is missing and no exemption applies"};
        const Case cases[] = {
            {shortCourse, year == 2017 ? "SHORT" : "", {}},
            {offshore, year == 2017 ? "INTOFF" : "", {}},
            {uncovered, "", year == 2017 ? one : Lines{}},
            {withUsi, "BCDFGHJKLZ", {}},
        };
        for (const Case& each : cases) {
            // The at() lookup throws when a student is absent, so all four must be among the
            // export's students in both years.
            EXPECT_EQ(std::string(national_->students().at(each.student)->_student->uniqueStudentIdentifier.text()),
                      each.usi)
                << year << " " << each.student;
            EXPECT_EQ(heldAt(CHOICE(AvetmissErrorType, student), each.student), each.warnings)
                << year << " " << each.student;
        }
        // A warning is no error: the run writes its files.
        EXPECT_EQ(national_->errorCount(), 0u) << ::testing::PrintToString(nationaltest::heldLines(*national_));
        EXPECT_TRUE(national_->saved.load());
    }
}

// The same faulty delivery method is used by twenty modules. Ten take it as the default of their
// enrolment and ten have it as their own, so the expected errors are one at the shared enrolment
// and one at each of the other ten modules, eleven in all.
TEST_P(AvetmissExportModuleEnrolmentsServer, DeliveryModeChecksOnceForASharedMethodAndOncePerOwnMethod)
{
    const int type = fundingType();
    // The fault is a contradiction within the method: external is named as predominant, but only
    // internal is ticked.
    const int unticked = deliveryMethod({{"predominant", "'E'"}, {"internal", "1"}, {"external", "0"}});
    const int shared = enrolment(student({}, {}, "BCDFGHJKLZ"), course({}), type,
                                 {{"defaultDeliveryMethod", std::to_string(unticked)}});
    const int own = enrolment(student({}, {}, "BNGH7C75FN"), course({}), type);
    std::vector<int> owns;
    for (int at = 0; at < 10; ++at) {
        moduleEnrolment(shared, unit("S" + std::to_string(at)),
                        {{"deliveryMethod", std::to_string(unticked)}, {"deliveryMethodIsDefault", "1"}});
        // The row identifiers are kept because these errors are held at each module enrolment and
        // have to be looked up one by one.
        owns.push_back(
            moduleEnrolment(own, unit("O" + std::to_string(at)), {{"deliveryMethod", std::to_string(unticked)}}));
    }
    EXPECT_EQ(runOwn(exportOf(9, 3)), "");
    // The boxes are named by their columns' titles.
    const std::string message = "NAT00120/Delivery Mode: Delivery Method External must be ticked when Predominant";
    EXPECT_EQ(heldAt(CHOICE(AvetmissErrorType, enrolment), shared), (Lines{message}));
    for (int each : owns)
        EXPECT_EQ(heldAt(CHOICE(AvetmissErrorType, moduleEnrolment), each), (Lines{message})) << each;
    // The fault does not empty the fields: the combination still shows the one ticked box as YNN,
    // and the predominant mode still says E.
    EXPECT_EQ(std::string(activities()["S0"]->deliveryModeCombination.text()), "YNN");
    EXPECT_EQ(std::string(activities()["S0"]->predominantDeliveryMode.text()), "E");
}

// Each case adds an enrolment and a module with one fault, runs the export and looks for the
// message at the record that owns the fault. The run itself must still end normally. To add a
// check, add a row to the table.
TEST_P(AvetmissExportModuleEnrolmentsServer, EveryCheckAsOneRow)
{
    const int otherBody = insert(schema::table::ReportTo, {{"identifier", "'0002'"}, {"state", "3"}});
    const int foreign = fundingType({{"reportTo", std::to_string(otherBody)}, {"name", "Elsewhere"}});
    // A state code kept where the national code belongs.
    const int stateCoded = fundingType({{"name", "State coded"}, {"codeNational", "ST"}});
    const int type = fundingType();
    const int person = student({}, {}, "BCDFGHJKLZ");
    const framework::ModelOfChoiceItem* enrolmentType = CHOICE(AvetmissErrorType, enrolment);
    const framework::ModelOfChoiceItem* moduleType = CHOICE(AvetmissErrorType, moduleEnrolment);
    // The two groups of values override the defaults of the enrolment and of the module.
    // atEnrolment tells at which of the two the message is expected, as faults in fees and study
    // reasons are held at the enrolment and the others at the module.
    struct Case {
        const char* name;
        int system;
        int release;
        Values enrolment;
        Values module;
        bool atEnrolment;
        const char* held;
    };
    // BLANK, FOREIGN and STATE CODED are not column values: they stand for rows whose identifiers
    // are known only once inserted, and the loop replaces them. Amounts are in cents, so 1000000
    // is $10,000.00, one dollar over the release 2 limit, and -100 is -$1.00. System 9 in release
    // 3 allows up to $99,999.00.
    const Case cases[] = {
        {"study reason blank",
         1,
         2,
         {{"studyReason", "''"}},
         {},
         true,
         "NAT00120/Study Reason: The Study Reason must not be blank"},
        {"study reason invalid",
         1,
         2,
         {{"studyReason", "'77'"}},
         {},
         true,
         "NAT00120/Study Reason: The Study Reason must be valid"},
        {"fee above the release 7.0 limit",
         4,
         2,
         {{"tuitionFee", "1000000"}},
         {},
         true,
         "NAT00120/Tuition Fee: The Tuition Fee ($10,000.00) must be between $0.00 and $9,999.00"},
        {"negative fee",
         9,
         3,
         {{"tuitionFee", "-100"}},
         {},
         true,
         "NAT00120/Tuition Fee: The Tuition Fee (-$1.00) must be between $0.00 and $99,999.00"},
        {"scheduled hours too many",
         9,
         3,
         {},
         {{"scheduledHours", "12000"}},
         false,
         "NAT00120/Scheduled Hours: The Scheduled Hours (12000) must be between 0 and 9999"},
        {"concession blank",
         1,
         2,
         {},
         {{"concessionType", "''"}},
         false,
         "NAT00120/Concession Type: The Concession Type must not be blank"},
        {"delivery mode blank",
         1,
         2,
         {},
         {{"deliveryMethod", "BLANK"}},
         false,
         "NAT00120/Delivery Mode: The Delivery Mode must not be blank"},
        {"another body's funding",
         1,
         2,
         {},
         {{"funding", "FOREIGN"}},
         false,
         "NAT00120/Funding National: The Funding Type Elsewhere belongs to another Report To"},
        {"national funding source outside the national list",
         9,
         3,
         {},
         {{"funding", "STATE CODED"}},
         false,
         "NAT00120/Funding National: The Funding Type National Funding Code must be valid"},
    };
    for (const Case& each : cases) {
        // The earlier cases' rows leave the selection (their error rows refer to them).
        other("update [ModuleEnrolment] set [status] = " + status(CHOICE(ModuleEnrolmentStatus, didNotStart)) +
              " where [_identity] >= 5000");
        const int made = enrolment(person, course({}), type, each.enrolment);
        // A copy, because the table is constant and the words in it are replaced by identifiers
        // below.
        Values module = each.module;
        if (module.count("funding") != 0) {
            // The module gets a funding row of the faulty type, while its enrolment keeps the
            // ordinary type. The fault thus belongs to the module alone and is looked for there.
            const int funding =
                insert(schema::table::Funding,
                       {{"enrolment", std::to_string(made)},
                        {"type", std::to_string(module["funding"] == "FOREIGN" ? foreign : stateCoded)}});
            module["funding"] = std::to_string(funding);
        }
        // The word in the table only asks for a method. The blank delivery mode comes from the
        // empty avetmiss7 column of the one inserted here.
        if (module.count("deliveryMethod") != 0)
            module["deliveryMethod"] = std::to_string(deliveryMethod({{"avetmiss7", "''"}}));
        const int row = moduleEnrolment(made, unit(std::string("C") + std::to_string(rows_)), module);
        EXPECT_EQ(runOwn(exportOf(each.system, each.release)), "") << each.name;
        const Lines held = each.atEnrolment ? heldAt(enrolmentType, made) : heldAt(moduleType, row);
        // A search and not an equality, so other messages held at the same record do not fail the
        // case.
        EXPECT_NE(std::find(held.begin(), held.end(), each.held), held.end()) << each.name << "\n"
                                                                              << ::testing::PrintToString(held);
        // A check's fault stores its error and the run ends normally, without files.
        EXPECT_FALSE(national_->saved.load() && national_->errorCount() == 0) << each.name;
    }
}

// Writes a date without leading zeros, so 1 February 2019 is "2019-2-1", and a null clock as "-".
// The expected lines of the Victorian test are written in this form.
std::string dayOf(const com::Clock& clock)
{
    if (clock.isNull())
        return "-";
    com::Calendar day;
    day.setClock(clock);
    return std::to_string(day.year) + "-" + std::to_string(day.month) + "-" + std::to_string(day.day);
}

// Two modules show the Victorian fields: SUPER belongs to an enrolment that supersedes an older
// one, and PAID to one with payments and a subcontractor. Both are exported twice, with only the
// choice between enrolment date and payment date changed.
TEST_P(AvetmissExportModuleEnrolmentsServer, VictorianFieldsDatesFeesAbnAndTheSupersededCourse)
{
    other("update [ReportTo] set [state] = 2 where [_identity] = " + std::to_string(reportTo));
    // The application keeps its own list of the bodies and their states. It is emptied and filled
    // again to agree with the updated row; otherwise the table would say one state and the list
    // another.
    application->reportToBodies().clear();
    application->reportToBodies().add(reportTo, 2);
    const int type = fundingType({{"codeNational", "11"}});
    const int person = student({}, {}, "BCDFGHJKLZ");
    const Values victorian = {{"eligibilityExemption", "'N'"}, {"vetFeeHelp", "1"}};
    const Values rate = {{"tuitionFeeRate", "350"}};
    Values old = victorian;
    // The older enrolment dates from March 2018. SUPER is expected with this enrolment date and
    // with OLDC as its associated course, but with the commencement date of the newer enrolment.
    old.insert({{"commencementDate", "'2018-03-01'"}, {"enrolmentDate", "'2018-03-01'"}});
    const int superseded = enrolment(person, course({{"identifier", "OLDC"}}), type, old, rate);
    Values later = victorian;
    later["supersede"] = std::to_string(superseded);
    const int supersedes = enrolment(person, course({{"identifier", "NEWC"}}), type, later, rate);
    Values paid = victorian;
    paid["enrolmentDate"] = "'2019-01-20'";
    const int payer = enrolment(person, course({{"identifier", "PAIDC"}}), type, paid, rate);
    // The later payment is inserted first, so taking the first row inserted would give 25 January.
    // Setting 0 must find the earliest, 10 January, and setting 1 the enrolment date, 20 January.
    for (const char* date : {"2019-01-25", "2019-01-10"})
        insert(schema::table::Event,
               {{"enrolment", std::to_string(payer)},
                {"type", item(CHOICE(EventType, receivePayment))},
                {"date", quoted(date)}});
    // The number is stored with spaces and must be reported as 12345678901. SUPER has no
    // subcontractor and carries a different number.
    const int subcontractor = insert(schema::table::Subcontractor, {{"name", "'Sub Co'"}, {"abn", "'12 345 678 901'"}});
    moduleEnrolment(supersedes, unit("SUPER"), {{"concessionType", "'Z'"}});
    const int paidRow = moduleEnrolment(payer, unit("PAID"),
                                        {{"concessionType", "'Z'"}, {"subcontractor", std::to_string(subcontractor)}});
    struct Case {
        int enrolmentDateOrPayment;
        std::map<std::string, std::string> expected;
    };
    // "commencement enrolment-date uuid-set fee other abn associated qualification"
    const Case cases[] = {
        {0,
         {{"SUPER", "2019-2-1 2018-3-1 Y 350 0 51824753556 OLDC Y"},
          {"PAID", "2019-2-1 2019-1-10 Y 350 0 12345678901  Y"}}},
        {1,
         {{"SUPER", "2019-2-1 2018-3-1 Y 350 0 51824753556 OLDC Y"},
          {"PAID", "2019-2-1 2019-1-20 Y 350 0 12345678901  Y"}}},
    };
    // The PAID lines hold two spaces in a row because the associated course between them is empty.
    // Only the enrolment date of PAID changes from one setting to the other; the line for SUPER
    // stays the same.
    for (const Case& each : cases) {
        AvetmissExportDetail* made = exportOf(2, 3);
        made->enrolmentDateOrPayment = each.enrolmentDateOrPayment;
        EXPECT_EQ(runOwn(made), "");
        std::map<std::string, std::string> found;
        for (const auto& [identifier, activity] : activities())
            found[identifier] = dayOf(activity->commencementDate) + " " + dayOf(activity->enrolmentDate) + " " +
                (activity->enrolmentIdentifier.isEmpty() ? "N" : "Y") + " " + std::to_string(activity->tuitionFee) +
                " " + std::to_string(activity->otherFees) + " " + activity->deliveryABN.text() + " " +
                activity->associatedCourse.text() + " " + (activity->qualification() ? "Y" : "N");
        EXPECT_EQ(found, each.expected) << each.enrolmentDateOrPayment << "\n"
                                        << ::testing::PrintToString(nationaltest::heldLines(*national_));
        // The enrolment identifier is the letter M followed by the identifier of the module
        // enrolment's row, so it can be predicted exactly.
        EXPECT_EQ(std::string(activities()["PAID"]->enrolmentIdentifier.text()), "M" + std::to_string(paidRow));
    }
}

// Victoria's Release 7.0 reports each program enrolment not completed as "@@@@": two of one client
// in one program, commenced on two days, are two lines the files tell apart, which the layout
// script reads; two of one commencement and one line are merged with a warning.
TEST_P(AvetmissExportModuleEnrolmentsServer, TwoVictorianProgramsUnderWayOfOneClientAndProgram)
{
    other("update [ReportTo] set [state] = 2 where [_identity] = " + std::to_string(reportTo));
    application->reportToBodies().clear();
    application->reportToBodies().add(reportTo, 2);
    const int type = fundingType({{"codeNational", "11"}});
    const int program = course({{"identifier", "BSB40120"}});
    const int one = unit("ONE");
    const int two = unit("TWO");
    const Values funded = {{"uniqueSupervisedHours", "120"}};
    const Values victorian = {{"eligibilityExemption", "'N'"},
                              {"vetFeeHelp", "1"},
                              {"status", status(CHOICE(EnrolmentStatus, training))},
                              {"proposedCompletionDate", "'2019-12-01'"}};
    // The number of lines also gives the number of merge warnings, two less the lines: none when
    // the commencements differ, one when they agree. Dates are expected as day, month and year
    // without separators, so 15 April 2019 is 15042019.
    const struct {
        const char* what;
        const char* secondCommenced;
        int lines;
        std::vector<std::string> commenced;
    } cases[] = {
        {"commenced on two days", "'2019-04-15'", 2, {"01022019", "15042019"}},
        {"one commencement", "'2019-02-01'", 1, {"01022019"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // A client of its own each case: the run before's rows stay.
        const int person = student({}, {}, each.lines == 2 ? "BCDFGHJKLZ" : "BNGH7C75FN");
        const com::String client(("T" + std::to_string(person)).c_str());
        Values first = victorian;
        first.insert({{"commencementDate", "'2019-02-01'"}, {"enrolmentDate", "'2019-02-01'"}});
        Values second = victorian;
        // The second enrolment date is 15 April in both cases. The commencement date alone
        // changes, and so it alone decides whether the two lines stay apart.
        second.insert({{"commencementDate", each.secondCommenced}, {"enrolmentDate", "'2019-04-15'"}});
        moduleEnrolment(enrolment(person, program, type, first, funded), one);
        moduleEnrolment(enrolment(person, program, type, second, funded), two);
        EXPECT_EQ(runOwn(exportOf(2, 2)), "");
        Lines completions;
        // The second run still holds the first client's rows, so the messages are narrowed to this
        // client as well as to the file.
        for (const std::string& line : nationaltest::heldLines(*national_))
            if (line.find("NAT00130") != std::string::npos && line.find(client.text()) != std::string::npos)
                completions.push_back(line);
        std::vector<std::string> commenced;
        com::Contains<AvetmissCollection, AvetmissQualification>::Iterate walk(national_->collection());
        while (AvetmissQualification* record = walk.next()) {
            // A record may have no student, which is tested before its identifier is read. Other
            // clients' records are passed over for the same reason as their messages.
            if (record->student() == nullptr || record->student()->identifier() != client)
                continue;
            EXPECT_EQ(std::string(record->year.text()), "@@@@");
            com::String written;
            NatField::writeDate(written, record->commencementDate);
            commenced.push_back(written.text());
        }
        EXPECT_EQ(commenced, each.commenced);
        EXPECT_EQ(completions.size(), size_t(2 - each.lines)) << ::testing::PrintToString(completions);
        // A position of 0 means that the line begins with this text, which also fixes it as a
        // warning and not an error.
        for (const std::string& line : completions)
            EXPECT_EQ(line.find("(w) NAT00130/Commencement Date: Merged by Simplify: the completions of BSB40120"), 0u)
                << line;
        const std::string written = folder() + "/../written";
        // The folder of the case before is removed first. This keeps old files out of the check,
        // and create_directories returns true only when it makes a folder, so the assertion below
        // would fail on one left behind.
        std::filesystem::remove_all(written);
        ASSERT_TRUE(std::filesystem::create_directories(written));
        // The collection is written to files and read back by the layout script, which must accept
        // the set both with two lines kept apart and after a merge.
        national_->collection()->exportFolder(file::Path::fromNative(written), nullptr);
        int exitStatus = 0;
        const std::string read = nationaltest::natfiles({"set", "7.0", "2", written}, &exitStatus);
        EXPECT_EQ(exitStatus, 0) << read;
    }
}

// System 3 takes the fee from the contribution recorded for the module, and only under the listed
// funding type. Credit and conditional modules of that type report 0 without any event, while a
// module of the plain type leaves the fee null, shown as "-".
TEST_P(AvetmissExportModuleEnrolmentsServer, QueenslandContributionFeeAndItsZeroForCreditAndConditional)
{
    other("update [ReportTo] set [state] = 3 where [_identity] = " + std::to_string(reportTo));
    application->reportToBodies().clear();
    application->reportToBodies().add(reportTo, 3);
    const int credit = mark("60", "CT", true);
    const int conditional = mark("65", "CR", true);
    const int listed = fundingType({{"code", "AP3"}});
    const int plain = fundingType();
    const int person = student({}, {}, "BCDFGHJKLZ");
    const int inListed = enrolment(person, course({}), listed);
    const int inPlain = enrolment(person, course({}), plain);
    const int paid = moduleEnrolment(inListed, unit("PAID"));
    moduleEnrolment(inListed, unit("CREDIT"), {{"mark", std::to_string(credit)}});
    moduleEnrolment(inListed, unit("CONDITIONAL"), {{"mark", std::to_string(conditional)}});
    moduleEnrolment(inPlain, unit("PLAIN"));
    // The contribution is stored in two rows: the event belongs to the enrolment and gives the
    // date, and the module event beneath it gives the amount for one module. Both are needed for
    // PAID to have a fee.
    const int event = insert(schema::table::Event,
                             {{"enrolment", std::to_string(inListed)},
                              {"type", item(CHOICE(EventType, studentContributionFee))},
                              {"date", "'2019-03-02'"}});
    insert(schema::table::ModuleEvent,
           {{"event", std::to_string(event)},
            {"moduleEnrolment", std::to_string(paid)},
            {"studentContributionFee", "12345"}});
    EXPECT_EQ(runOwn(exportOf(3, 2)), "");
    // Unlike the fees in the test of each case by system, where cents are dropped, a contribution
    // is rounded up to the next dollar.
    std::map<std::string, std::string> found;
    for (const auto& [identifier, activity] : activities())
        found[identifier] = std::string(activity->outcomeNational.text()) + " " +
            (activity->tuitionFeeNull ? std::string("-") : std::to_string(activity->tuitionFee));
    // Whole dollars, raised: $123.45 is 124.
    EXPECT_EQ(found,
              (std::map<std::string, std::string>{
                  {"PAID", "20 124"}, {"CREDIT", "60 0"}, {"CONDITIONAL", "65 0"}, {"PLAIN", "20 -"}}))
        << ::testing::PrintToString(nationaltest::heldLines(*national_));
}

// Parameterised tests run only once they are instantiated, which happens here for both database
// servers. It stands after the last test and names the fixture, so a new test in this class needs
// no entry of its own.
ODBC_ON_BOTH_SERVERS(AvetmissExportModuleEnrolmentsServer);

}  // namespace avetmissexportmoduleenrolmentstest
