// The counts of a competency completion year on MariaDB and PostgreSQL: one table of enrolments
// around the year's edges, each in a course and module of its own, with the counts it gives; the
// three state sources; a year without rows; more distinct courses than a fixed array held; the
// training organisation that must exist; and the default year.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CalendarTestSupport.h"
#include "CompetencyCompletionFixture.h"
#include "Compliance/CompetencyCompletion.h"
#include "Compliance/CompetencyCompletionQueries.h"
#include "toolkit/qvOptionValue.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace competencycompletiontest {

using compliancetest::CompetencyCompletionServer;

// One row per edge, each in a course and module of its own, so that a wrong count points at a
// single case. The rows show two different rules. A course counts when its module enrolment ran at
// some time in 2025; a module counts when the enrolment also ended in 2025, so the rows still in
// training give "-" for the module.
TEST_P(CompetencyCompletionServer, EachRowCountsAsTheYearsEdgesSay)
{
    // Has to be entered before the calculation, which otherwise fails, as
    // WithoutATrainingOrganisationTheCalculationFails shows.
    organisation("RTO1", "Training");
    using Status = framework::ModelOfChoiceItem*;
    const Status training = CHOICE(ModuleEnrolmentStatus, training);
    const Status assessed = CHOICE(ModuleEnrolmentStatus, assessed);
    const Status withdrawn = CHOICE(ModuleEnrolmentStatus, withdrawn);
    struct Case {
        const char* what;
        Status status;
        // The enrolment's completion date, kept apart from the module's end date below. It decides
        // whether a completed or cancelled course counts as successful or unsuccessful in the
        // year: "completed on the next year's first day" gives 1/0/0/0, with no success. Empty is
        // written as NULL.
        const char* completion;
        Status moduleStatus;
        // Compared with the year's first day to tell a continued course from a new one: 2024-06-01
        // gives 1/1/0/0, 2025-12-31 gives 1/0/0/0. The enrolment date plays no part in this, since
        // the fixture writes 2020-01-01 for all of these enrolments.
        const char* start;
        const char* end;
        // The identity of a mark that SetUp wrote: 1 passes, 2 fails, 0 leaves the column NULL. A
        // pass makes a module successful when it was assessed; the withdrawn row has mark 1 and
        // still gives 1/0/0/0.
        int mark;
        // The course's and the module's New South Wales counts, "-" when not counted.
        const char* courseCounts;
        // The last figure stays 0 for modules: the failing mark adds to the total without being
        // counted as unsuccessful, so "completed unsuccessfully" gives 1/0/0/1 for the course but
        // 1/0/0/0 for the module.
        const char* moduleCounts;
    } cases[] = {
        {"ended on the last day before the year", CHOICE(EnrolmentStatus, training), "", assessed, "2024-06-01",
         "2024-12-31", 1, "-", "-"},
        {"ended on the year's first day", CHOICE(EnrolmentStatus, training), "", assessed, "2024-06-01", "2025-01-01",
         1, "1/1/0/0", "1/0/1/0"},
        {"still training, started on the year's last day", CHOICE(EnrolmentStatus, training), "", training,
         "2025-12-31", "", 0, "1/0/0/0", "-"},
        {"started after the year", CHOICE(EnrolmentStatus, training), "", training, "2026-01-01", "", 0, "-", "-"},
        {"completed on the next year's first day", CHOICE(EnrolmentStatus, completedSuccessfully), "2026-01-01",
         training, "2025-03-01", "", 0, "1/0/0/0", "-"},
        {"cancelled in the year, withdrawn with a passing mark", CHOICE(EnrolmentStatus, cancelled), "2025-06-30",
         withdrawn, "2025-02-01", "2025-06-30", 1, "1/0/0/1", "1/0/0/0"},
        {"continued and successful", CHOICE(EnrolmentStatus, completedSuccessfully), "2025-11-30", assessed,
         "2024-03-01", "2025-11-30", 1, "1/1/1/0", "1/0/1/0"},
        {"completed unsuccessfully, failing mark", CHOICE(EnrolmentStatus, completedUnsuccessfully), "2025-12-31",
         assessed, "2025-01-01", "2025-12-31", 2, "1/0/0/1", "1/0/0/0"},
        {"assessed without a mark", CHOICE(EnrolmentStatus, completedSuccessfully), "2024-12-31", assessed,
         "2025-01-01", "2025-02-01", 0, "1/0/0/0", "1/0/0/0"},
        {"a module enrolment only proposed", CHOICE(EnrolmentStatus, training), "",
         CHOICE(ModuleEnrolmentStatus, proposed), "2025-01-01", "", 0, "-", "-"},
    };
    // One student holds all the enrolments of the table. What is counted is therefore enrolments,
    // not distinct persons.
    const int nsw = student(CHOICE(State, newSouthWales));
    std::map<std::string, std::pair<int, int>> made;
    int n = 0;
    for (const Case& each : cases) {
        // The increment stands in a statement of its own, before the module's name reads n, so the
        // first case gets C1 and M1.
        const int theCourse = course("C" + std::to_string(++n));
        const int theModule = module("M" + std::to_string(n));
        const int theEnrolment = enrolment(nsw, theCourse, each.status, each.completion);
        moduleEnrolment(theEnrolment, theModule, each.moduleStatus, each.start, each.end, each.mark);
        // Keyed by the description, which therefore has to differ from case to case. With a
        // repeated text the later identities would replace the earlier ones, and both cases would
        // be checked against the same course and module.
        made[each.what] = {theCourse, theModule};
    }
    // A course not counted contributes nothing, nor does a module not counted.
    const int notCounted = course("X", "Course", CHOICE(CourseCountAs, nothing));
    const int moduleNotCounted = module("XM", "Module", CHOICE(ModuleCountAs, nothing));
    // Assessed with a pass inside the year, so the dates and the mark would count it. What keeps
    // it out is countAs on the course and on the module.
    moduleEnrolment(enrolment(nsw, notCounted), moduleNotCounted, assessed, "2025-01-01", "2025-02-01", 1);
    // Two courses based on one count under it, the others never.
    const int reported = course("R");
    // Both local courses lead to the same reported course. Their enrolments start on 2025-01-01
    // and 2024-01-01, so together they give it a total of 2 with 1 continued. The shared module
    // stays uncounted because neither enrolment has ended.
    const int local1 = course("R1", "Local", CHOICE(CourseCountAs, basedOn), reported);
    const int local2 = course("R2", "Local", CHOICE(CourseCountAs, basedOn), reported);
    const int shared = module("RM");
    moduleEnrolment(enrolment(nsw, local1), shared, training, "2025-01-01", "");
    moduleEnrolment(enrolment(nsw, local2), shared, training, "2024-01-01", "");
    // An overseas student is left out and counted as left out; the export goes on.
    const int overseas = student(CHOICE(State, overseas));
    moduleEnrolment(enrolment(overseas, course("O")), module("OM"), assessed, "2025-01-01", "2025-03-01", 1);
    // A null state leaves the residential state NULL, a second way to be left out besides the
    // overseas choice. This enrolment is still in training, so it adds to the courses left out but
    // not to the modules: 2 and 1 below.
    const int noState = student(nullptr);
    moduleEnrolment(enrolment(noState, course("N")), module("NM"), training, "2025-01-01", "");

    std::string failure;
    com::Retained<CompetencyCompletionDetail> detail =
        calculate(2025, CHOICE(CompetencyCompletionState, studentResidentialAddress), &failure);
    // Stops here on a failure, since calculate returns the detail even when the calculation threw,
    // and the checks below would then read unfinished counts.
    ASSERT_EQ("", failure);
    const com::State newSouthWales(com::State::NSW);
    const com::State victoria(com::State::VIC);
    for (const Case& each : cases) {
        const auto [theCourse, theModule] = made[each.what];
        const CompetencyCompletionNumber* number = nullptr;
        EXPECT_EQ(each.courseCounts, detail->courseNumber(theCourse, newSouthWales, number) ? counts(number) : "-")
            << each.what;
        EXPECT_EQ(each.moduleCounts, detail->moduleNumber(theModule, newSouthWales, number) ? counts(number) : "-")
            << each.what;
    }
    const CompetencyCompletionStates* item = nullptr;
    // A course or module that doesn't count has no entry at all, rather than an entry with zeros.
    // The same holds for the two local courses, whose rows went to the reported one.
    EXPECT_FALSE(detail->findCourse(notCounted, item));
    EXPECT_FALSE(detail->findModule(moduleNotCounted, item));
    EXPECT_FALSE(detail->findCourse(local1, item));
    EXPECT_FALSE(detail->findCourse(local2, item));
    const CompetencyCompletionNumber* number = nullptr;
    ASSERT_TRUE(detail->courseNumber(reported, newSouthWales, number));
    EXPECT_EQ("2/1/0/0", counts(number));
    EXPECT_FALSE(detail->courseNumber(reported, victoria, number));
    EXPECT_EQ(2, detail->coursesLeftOut()) << "overseas and no state";
    EXPECT_EQ(1, detail->modulesLeftOut());
    // The totals hold every counted row and nothing else.
    ASSERT_TRUE(detail->courseTotal(number));
    // The seven counted courses of the table add up to 7/2/1/2, and the reported course adds
    // 2/1/0/0. The courses left out for want of a state are not in the total, which is why the New
    // South Wales total below is the same.
    EXPECT_EQ("9/3/1/2", counts(number));
    ASSERT_TRUE(detail->courseTotal(number, newSouthWales));
    EXPECT_EQ("9/3/1/2", counts(number));
    EXPECT_FALSE(detail->courseTotal(number, victoria));
    ASSERT_TRUE(detail->moduleTotal(number));
    // Five rows of the table ended in the year, two of them assessed with a passing mark. The
    // overseas student's module was passed too but is left out, otherwise this would read 6/0/3/0.
    EXPECT_EQ("5/0/2/0", counts(number));
    // A second run counts from nothing.
    detail->calculate(nullptr);
    ASSERT_TRUE(detail->courseTotal(number));
    EXPECT_EQ("9/3/1/2", counts(number));
    EXPECT_EQ(2, detail->coursesLeftOut());
}

// Gives the same two enrolments a different state under each source, so a source that reads the
// wrong address puts its count in a state where the loop expects none. Both share one course and
// one module; they differ in the delivery location, the first in Tasmania and the second in no
// Australian state.
TEST_P(CompetencyCompletionServer, EachStateSourcePicksItsState)
{
    organisation("RTO1", "Training");
    const int theCourse = course("C");
    const int theModule = module("M");
    // Lives in Victoria, reports to Queensland, studies in Tasmania.
    moduleEnrolment(enrolment(student(CHOICE(State, victoria)), theCourse), theModule,
                    CHOICE(ModuleEnrolmentStatus, assessed), "2025-01-01", "2025-05-01", 1);
    // Studies at a location in no Australian state.
    moduleEnrolment(enrolment(student(CHOICE(State, victoria)), theCourse, CHOICE(EnrolmentStatus, training), "", 2),
                    theModule, CHOICE(ModuleEnrolmentStatus, assessed), "2025-01-01", "2025-05-01", 1);
    struct Case {
        framework::ModelOfChoiceItem* source;
        int state;
        int count;
        // Holds for courses and modules alike, as both enrolments were assessed in the year. By
        // delivery location one of the two is counted and the other left out; the other two
        // sources place both.
        int leftOut;
    } cases[] = {
        {CHOICE(CompetencyCompletionState, studentResidentialAddress), com::State::VIC, 2, 0},
        {CHOICE(CompetencyCompletionState, enrolmentReportTo), com::State::QLD, 2, 0},
        {CHOICE(CompetencyCompletionState, deliveryLocationAddress), com::State::TAS, 1, 1},
    };
    for (const Case& each : cases) {
        com::Retained<CompetencyCompletionDetail> detail = calculate(2025, each.source);
        // Walks through all Australian states, not just the expected one, so that a row counted
        // twice under different states is noticed.
        com::State::Iterate states(com::State::Australian, com::State::ByCode);
        for (com::State state; states.next(state);) {
            const CompetencyCompletionNumber* number = nullptr;
            // The total is read below even when this returns false, so the call has to set the
            // number to one with zero counts in that case. The read also has to come before
            // moduleNumber, which is handed the same pointer.
            const bool counted = detail->courseNumber(theCourse, state, number);
            EXPECT_EQ(state.value() == each.state, counted) << each.state << " " << state.code();
            EXPECT_EQ(counted ? each.count : 0, number->total) << each.state << " " << state.code();
            EXPECT_EQ(state.value() == each.state, detail->moduleNumber(theModule, state, number)) << state.code();
        }
        EXPECT_EQ(each.leftOut, detail->coursesLeftOut());
        EXPECT_EQ(each.leftOut, detail->modulesLeftOut());
    }
}

// The one module enrolment ended on 2024-05-01, before the year began. The test also pins how an
// empty result is reported: the total over all states is still available, as zeros, while the
// total of a single state is refused.
TEST_P(CompetencyCompletionServer, AYearWithoutRowsCountsNothing)
{
    organisation("RTO1", "Training");
    moduleEnrolment(enrolment(student(), course("C")), module("M"), CHOICE(ModuleEnrolmentStatus, assessed),
                    "2024-01-01", "2024-05-01", 1);
    com::Retained<CompetencyCompletionDetail> detail = calculate(2025);
    EXPECT_EQ(0, detail->courses().count());
    EXPECT_EQ(0, detail->modules().count());
    const CompetencyCompletionNumber* number = nullptr;
    ASSERT_TRUE(detail->courseTotal(number));
    EXPECT_EQ("0/0/0/0", counts(number));
    ASSERT_TRUE(detail->moduleTotal(number));
    EXPECT_EQ("0/0/0/0", counts(number));
    com::State::Iterate states(com::State::Australian, com::State::ByCode);
    for (com::State state; states.next(state);) {
        EXPECT_FALSE(detail->courseTotal(number, state));
        EXPECT_FALSE(detail->moduleTotal(number, state));
    }
}

TEST_P(CompetencyCompletionServer, EveryDistinctCourseIsCounted)
{
    organisation("RTO1", "Training");
    // The identities run from 1 to this number and are written explicitly, so that enrolment i
    // belongs to course i and the loop at the end can ask for each course without keeping a list.
    constexpr int Courses = 1200;
    const int theStudent = student();
    std::string sql;
    for (int i = 1; i <= Courses; ++i) {
        const std::string n = std::to_string(i);
        // Written before the enrolment that refers to it. The text is gathered for all the courses
        // and sent in one call, instead of one insert call per row.
        sql += insertSql(schema::table::Course,
                         {{"_identity", n},
                          {"identifier", quoted("C" + n)},
                          {"name", "'Course'"},
                          {"countAs", item(CHOICE(CourseCountAs, self))}});
        sql += traineeSql(i, theStudent, 1);
    }
    // Identity 1 is the module that traineeSql was given above for all the enrolments.
    sql += insertSql(schema::table::Module,
                     {{"_identity", "1"},
                      {"identifier", "'M'"},
                      {"name", "'Module'"},
                      {"countAs", item(CHOICE(ModuleCountAs, self))}});
    other(sql);
    com::Retained<CompetencyCompletionDetail> detail = calculate(2025);
    ASSERT_EQ(Courses, detail->courses().count());
    const CompetencyCompletionNumber* number = nullptr;
    // Asserts, so that the first course not found ends the test with its number instead of giving
    // up to 1200 failures.
    for (int i = 1; i <= Courses; ++i)
        ASSERT_TRUE(detail->courseNumber(i, com::State(com::State::NSW), number)) << i;
    ASSERT_TRUE(detail->courseTotal(number));
    EXPECT_EQ(Courses, number->total);
}

// Leaves out organisation() on purpose, though there is a row that would count. The trace has to
// carry the reason as well as the outer message naming the export, and must not show the text of
// the failed expression in their place.
TEST_P(CompetencyCompletionServer, WithoutATrainingOrganisationTheCalculationFails)
{
    moduleEnrolment(enrolment(student(), course("C")), module("M"), CHOICE(ModuleEnrolmentStatus, training),
                    "2025-01-01", "");
    std::string failure;
    calculate(2025, CHOICE(CompetencyCompletionState, studentResidentialAddress), &failure);
    EXPECT_NE(std::string::npos, failure.find("No training organisation has been entered")) << failure;
    EXPECT_NE(std::string::npos, failure.find("Failed to calculate the Competency Completion Export")) << failure;
    EXPECT_EQ(std::string::npos, failure.find("organisation.next()")) << failure;
}

// The students behind a count are exactly the rows counted under it: both courses based on the
// reported one, in the state asked for, in the order chosen.
TEST_P(CompetencyCompletionServer, TheStudentsBehindACountAreTheRowsItCounted)
{
    organisation("RTO1", "Training");
    const int reported = course("R");
    const int local1 = course("R1", "Local", CHOICE(CourseCountAs, basedOn), reported);
    const int local2 = course("R2", "Local", CHOICE(CourseCountAs, basedOn), reported);
    const int theModule = module("M");
    // Writes the person itself because the fixture's student() gives all students the same name,
    // which would leave nothing to sort by.
    auto person = [&](const char* surname, const char* identifier, framework::ModelOfChoiceItem* state) {
        const int row =
            insert(schema::table::Person,
                   {{"surname", quoted(surname)}, {"givenName", "'Jo'"}, {"residentialState", item(state)}});
        return insert(schema::table::Student, {{"person", id(row)}, {"identifier", quoted(identifier)}});
    };
    const int zed = person("Zed", "S1", CHOICE(State, victoria));
    const int abel = person("Abel", "S2", CHOICE(State, victoria));
    // Studies one of the local courses but lives in Queensland. If the state were ignored, S0
    // would come first by identifier and Cole would stand between Abel and Zed by name.
    const int elsewhere = person("Cole", "S0", CHOICE(State, queensland));
    // Writes the enrolment directly to give it its own enrolment date, which the fixture's
    // enrolment() fixes at 2020-01-01. The module enrolment gets an end date only when assessed,
    // so one in training counts for the course but not for the module.
    auto enrolled = [&](int theStudent, int theCourse, const char* on, framework::ModelOfChoiceItem* status) {
        const int row = insert(schema::table::Enrolment,
                               {{"student", id(theStudent)},
                                {"course", id(theCourse)},
                                {"reportTo", "1"},
                                {"defaultDeliveryLocation", "1"},
                                {"enrolmentDate", quoted(on)},
                                {"status", item(CHOICE(EnrolmentStatus, training))}});
        moduleEnrolment(row, theModule, status, "2025-02-01",
                        status == CHOICE(ModuleEnrolmentStatus, assessed) ? "2025-04-01" : "", 1);
        return row;
    };
    // The later enrolment is inserted first, and in the first local course. An order by identity
    // or by course would thus put it before the earlier one and fail the check below.
    const int zedLater = enrolled(zed, local1, "2025-03-01", CHOICE(ModuleEnrolmentStatus, training));
    const int zedEarlier = enrolled(zed, local2, "2025-01-15", CHOICE(ModuleEnrolmentStatus, assessed));
    const int abels = enrolled(abel, local2, "2025-02-01", CHOICE(ModuleEnrolmentStatus, assessed));
    enrolled(elsewhere, local1, "2025-02-01", CHOICE(ModuleEnrolmentStatus, assessed));
    const com::State victoria(com::State::VIC);
    for (int sort : {0, 1}) {
        com::AutoreleaseScope scope;
        qv::OptionValue option;
        CompetencyCompletionQueryCourseStudent listed(2025, victoria, reported,
                                                      CHOICE(CompetencyCompletionState, studentResidentialAddress));
        // Called twice: the first call fills the option with the two orders, the second, after one
        // is selected, takes the choice into the query. Both have to come before select().
        listed.chooseSort(option);
        ASSERT_EQ(2, option.itemCount());
        option.select(sort);
        listed.chooseSort(option);
        listed.select();
        // One holds the count of the current row, the other the sum so far. A row listed is one
        // enrolment, so Zed appears twice: each row counts 1 and the sum ends at 3.
        CompetencyCompletionNumber number, running;
        std::vector<int> rows;
        while (listed.next(number, running)) {
            rows.push_back(listed.identity());
            EXPECT_EQ(1, number.total);
        }
        // By name Abel comes first; by identifier S1 (Zed) does, his earlier enrolment before the later.
        EXPECT_EQ(sort == 0 ? (std::vector<int>{abels, zedEarlier, zedLater})
                            : (std::vector<int>{zedEarlier, zedLater, abels}),
                  rows)
            << sort;
        EXPECT_EQ(3, running.total);
    }
    com::AutoreleaseScope scope;
    // No order is chosen here, and the names still decide: Abel (S2) comes before Zed (S1). Zed is
    // listed once, for his assessed enrolment, because the one in training has not ended. Both
    // listed rows have a passing mark, hence 2/0/2/0.
    CompetencyCompletionQueryModuleStudent modules(2025, victoria, theModule,
                                                   CHOICE(CompetencyCompletionState, studentResidentialAddress));
    modules.select();
    CompetencyCompletionNumber number, running;
    std::vector<std::string> names;
    while (modules.next(number, running))
        names.push_back(modules.enrolment.student.identifier.storage().toString().text());
    EXPECT_EQ((std::vector<std::string>{"S2", "S1"}), names);
    EXPECT_EQ("2/0/2/0", counts(&running));
}

// The TEST_P bodies above are only patterns until they are instantiated; this runs them against
// the servers.
ODBC_ON_BOTH_SERVERS(CompetencyCompletionServer);

// The year of a new detail is the one before today's, whatever the day.
TEST(CompetencyCompletionDetail, TheDefaultYearIsTheYearBeforeToday)
{
    for (const char* today : {"2026-01-01", "2026-12-31"}) {
        com::Calendar calendar;
        // atoi stops at the first character that is no digit, so the whole text gives 2026, and
        // the text from offsets 5 and 8 gives the month and the day.
        calendar.setYear(std::atoi(today));
        calendar.setMonth(std::atoi(today + 5));
        calendar.setDay(std::atoi(today + 8));
        // Noon lies twelve hours from either midnight, so a smaller shift between time zones can't
        // move the moment into another day or year.
        calendar.setHour(12);
        com::AutoreleaseScope scope;
        // Sets the current time for as long as it lives, so the detail has to be created inside
        // this block to take its year from it.
        testing_support::NowScope now(com::Clock(calendar).value());
        EXPECT_EQ(2025, CompetencyCompletionDetail::create()->year()) << today;
    }
}

}  // namespace competencycompletiontest
