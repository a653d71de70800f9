// The audit checks on real MariaDB and PostgreSQL servers: one fixture of rows that each check
// must count exactly, the findings as the home page's block shows them, the rights that grey the
// lines, and the list pages that show the counted rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Audit/AuditCertificateAndNotCompleted.h"
#include "Audit/AuditCertificateNotIssued.h"
#include "Audit/AuditClosedEnrolmentWithActiveModules.h"
#include "Audit/AuditCodesHeldTwice.h"
#include "Audit/AuditEnrolmentsWithNoModules.h"
#include "Audit/AuditLocadexOutOfDate.h"
#include "Audit/AuditPersonNotUsed.h"
#include "Audit/AuditStatementNotIssued.h"
#include "Audit/AuditStatementOfParticipationNotIssued.h"
#include "Audit/AuditStudentNotEnrolled.h"
#include "Audit/AuditVSRDue.h"
#include "Audit/AuditVetFeeHelpDoesNotMatchFunding.h"
#include "AuditTestSupport.h"
#include "FailureText.h"

namespace {

using namespace audittest;

#define STATUS(item) CHOICE(EnrolmentStatus, item)
#define MODULE(item) CHOICE(ModuleEnrolmentStatus, item)
#define EVENT(item) CHOICE(EventType, item)

class AuditChecksServer : public AuditServerTest {
protected:
    // The rows of the table of cases: each check's count below comes from the rows marked for it.
    void writeFixture()
    {
        const int certificate = course("CERT", "511");
        const int noLevel = course("NONE", nullptr);
        const int attainment = course("SOA", "991");
        const int participation = course("SOP", "912");
        const int pass = mark(true);
        const int fail = mark(false);
        const int fee = fundingType(false);

        // Certificate not issued: 1 of 3. (A course without a level cannot be stored: the schema
        // keeps the column from being null.)
        enrolment(student("S01"), certificate, STATUS(completedSuccessfully));
        event(enrolment(student("S03"), certificate, STATUS(completedSuccessfully)), EVENT(awardDeferred));
        event(enrolment(student("S04"), certificate, STATUS(completedSuccessfully)), EVENT(certificate));
        // Certificate and not completed: 1 (the schema keeps the status from being null).
        event(enrolment(student("S05"), certificate, STATUS(cancelled)), EVENT(certificate));
        // Closed with active modules: three proposed modules count once.
        const int closed = enrolment(student("S07"), noLevel, STATUS(didNotStart));
        for (int i = 0; i < 3; ++i)
            moduleEnrolment(closed, MODULE(proposed));
        // No modules: 1 of 2.
        enrolment(student("S08"), noLevel, STATUS(training));
        moduleEnrolment(enrolment(student("S09"), noLevel, STATUS(enrolled)), MODULE(training));
        // Statements completed: no statement, an interim one, an issued one: 2.
        enrolment(student("S10"), attainment, STATUS(completedSuccessfully));
        event(enrolment(student("S11"), attainment, STATUS(completedSuccessfully)), EVENT(statementOfAttainment), 1);
        event(enrolment(student("S12"), attainment, STATUS(completedSuccessfully)), EVENT(statementOfAttainment), 0);
        // Statements cancelled: a module passed counts, one failed does not: 1.
        moduleEnrolment(enrolment(student("S13"), certificate, STATUS(cancelled)), MODULE(assessed), pass);
        moduleEnrolment(enrolment(student("S14"), certificate, STATUS(completedUnsuccessfully)), MODULE(assessed),
                        fail);
        // Participation: 1 of 2.
        enrolment(student("S15"), participation, STATUS(completedSuccessfully));
        event(enrolment(student("S16"), participation, STATUS(completedSuccessfully)), EVENT(statementOfParticipation));
        // VET fee help: two disagreeing funding rows count 2; an agreeing one and none count 0.
        enrolment(student("S17"), noLevel, STATUS(suspended), true, {fee, fee});
        enrolment(student("S18"), noLevel, STATUS(suspended), false, {fee});
        enrolment(student("S19"), noLevel, STATUS(suspended), true);
        // Students not enrolled: 1 (the archived one is not counted); persons not used: 1.
        student("S20");
        student("S21", true);
        person("Lonely");
    }
};

TEST_P(AuditChecksServer, EachCheckCountsItsRowsOfTheFixture)
{
    AUDIT_TRACED(writeFixture());
    qv::Page* owner = home;
    AuditPersonNotUsed persons(owner);
    AuditStudentNotEnrolled students(owner);
    AuditEnrolmentsWithNoModules noModules(owner);
    AuditClosedEnrolmentWithActiveModules closed(owner);
    AuditCertificateAndNotCompleted certificateNotCompleted(owner);
    AuditCertificateNotIssued certificates(owner);
    AuditStatementNotIssued statements(owner);
    AuditStatementOfParticipationNotIssued participation(owner);
    AuditVetFeeHelpDoesNotMatchFunding vetFeeHelp(owner);
    std::vector<std::string> lines;
    AUDIT_TRACED(lines = findings({&persons, &students, &noModules, &closed, &certificateNotCompleted, &certificates,
                                   &statements, &participation, &vetFeeHelp}));
    const std::vector<std::string> expected = {
        "People that are not a Student, Contact, Trainer or User",
        "People:",
        "[1 Person]",
        "Students with no Enrolments",
        "Students:",
        "[1 Student]",
        "Enrolments with no Modules",
        "Enrolments:",
        "[1 Enrolment]",
        "Closed Enrolments with active Modules",
        "Enrolments:",
        "[1 Enrolment]",
        "Certificate Issued but not Completed Successfully",
        "Enrolments:",
        "[1 Enrolment]",
        "Certificates not issued",
        "Enrolments:",
        "[1 Completed Successfully]",
        "Statement of Attainments not issued",
        "Enrolments:",
        "[2 Completed Successfully]",
        "Enrolments:",
        "[1 Cancelled]",
        "Statement of Participations not issued",
        "Enrolments:",
        "[1 Completed Successfully]",
        "VET Student Loan does not match Funding Type",
        "Enrolments:",
        "[2 Enrolments]",
    };
    EXPECT_EQ(expected, lines);
}

TEST_P(AuditChecksServer, ALineIsGreyedByTheViewRightOfTheEntryItsPageLists)
{
    AUDIT_TRACED(writeFixture());
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, enrolment), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    world->application.grant(rows);
    qv::Page* owner = home;
    AuditPersonNotUsed persons(owner);
    AuditEnrolmentsWithNoModules noModules(owner);
    AuditStatementNotIssued statements(owner);
    std::vector<std::string> cells;
    AUDIT_TRACED(cells = findings({&persons, &noModules, &statements}));
    const std::vector<std::string> expected = {"People that are not a Student, Contact, Trainer or User",
                                               "People:",
                                               "[1 Person]",
                                               "Enrolments with no Modules",
                                               "Enrolments:",
                                               "1 Enrolment",
                                               "Statement of Attainments not issued",
                                               "Enrolments:",
                                               "2 Completed Successfully",
                                               "Enrolments:",
                                               "1 Cancelled"};
    EXPECT_EQ(expected, cells);
}

// A line drawn live while the view right held, followed after it went, is refused in the line's
// words with the right the roles do not give, and its list page is not opened; the next build
// greys it. The statements' two lines are one check's, each refused in its own words.
TEST_P(AuditChecksServer, ALineDrawnLiveIsRefusedOnceItsRightIsWithdrawn)
{
    AUDIT_TRACED(writeFixture());
    qv::Page* owner = home;
    AuditStudentNotEnrolled students(owner);
    AuditStatementNotIssued statements(owner);
    AUDIT_TRACED(audits({&students, &statements}));
    qv::Page* drawn = fore();
    struct Case {
        const char* line;
        framework::ModelOfChoiceItem* entry;
        const char* why;
    };
    const Case cases[] = {
        {"1 Student", CHOICE(Entry, student), "view Students."},
        {"2 Completed Successfully", CHOICE(Entry, enrolment), "view Enrolments."},
        {"1 Cancelled", CHOICE(Entry, enrolment), "view Enrolments."},
    };
    std::vector<com::Retained<qv::Link>> live;
    for (const Case& each : cases) {
        live.emplace_back(findLink(each.line));
        ASSERT_NE(nullptr, live.back().get()) << each.line;
    }
    PermissionTables::Rows rows;
    for (framework::ModelOfChoiceItem* entry : {CHOICE(Entry, student), CHOICE(Entry, enrolment)})
        rows.entry.push_back({entry, 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    world->application.grant(rows);
    for (size_t at = 0; at < live.size(); ++at) {
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + cases[at].line +
                      "\nYour Roles do not give the right to " + cases[at].why,
                  testing_support::failureText([&] { live[at]->click(); }));
        pump();
        EXPECT_EQ(drawn, fore()) << cases[at].line;
    }
    drawn->refresh();
    pump();
    for (const Case& each : cases)
        EXPECT_EQ(nullptr, findLink(each.line)) << each.line;
}

// The rows of a list page that hold the text.
int rowsHolding(const std::vector<std::string>& lines, const std::string& text)
{
    return int(std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

TEST_P(AuditChecksServer, EachListPageShowsTheRowsItsCheckCounted)
{
    AUDIT_TRACED(writeFixture());
    qv::Page* owner = home;
    AuditStatementNotIssued statements(owner);
    AUDIT_TRACED(findings({&statements}));
    // The count line opens the variant it counted.
    click("1 Cancelled");
    auto* cancelled = dynamic_cast<AuditStatementNotIssuedPage*>(fore());
    ASSERT_NE(nullptr, cancelled);
    EXPECT_FALSE(cancelled->completed());
    std::vector<std::string> lines = document();
    EXPECT_EQ(1, rowsHolding(lines, "Enrolments that have Cancelled"));
    EXPECT_EQ(1, rowsHolding(lines, "S13"));
    EXPECT_EQ(0, rowsHolding(lines, "S14"));

    show(AuditStatementNotIssuedPage::create(true));
    lines = document();
    EXPECT_EQ(1, rowsHolding(lines, "S10"));
    EXPECT_EQ(1, rowsHolding(lines, "S11"));
    EXPECT_EQ(0, rowsHolding(lines, "S12"));

    // Three proposed modules, one row.
    show(AuditClosedEnrolmentWithActiveModulesPage::create());
    EXPECT_EQ(1, rowsHolding(document(), "S07"));

    show(AuditVetFeeHelpDoesNotMatchFundingPage::create());
    lines = document();
    EXPECT_EQ(2, rowsHolding(lines, "S17"));
    EXPECT_EQ(0, rowsHolding(lines, "S18"));

    show(AuditCertificateNotIssuedPage::create());
    lines = document();
    EXPECT_EQ(1, rowsHolding(lines, "S01"));
    EXPECT_EQ(0, rowsHolding(lines, "S03") + rowsHolding(lines, "S04"));

    // The archived student waits behind the grid's own option.
    com::Retained<AuditStudentNotEnrolledPage> students = AuditStudentNotEnrolledPage::create();
    show(students);
    EXPECT_EQ(1, rowsHolding(document(), "S20"));
    EXPECT_EQ(0, rowsHolding(document(), "S21"));
    students->grid.setArchivedTicked(true);
    students->refresh();
    pump();
    EXPECT_EQ(1, rowsHolding(document(), "S21"));
}

// The later rows of twins an upgrade kept under the key "#" and their identity are counted by table
// and listed with the code as stored, the name and the key; rows keyed by their codes are not.
TEST_P(AuditChecksServer, CodesAnotherRowHoldsAreCountedAndListedByTable)
{
    course("BSB40120", "511");
    const int twin = course("BSB40120-", "511");
    const int location = rowOf(schema::table::DeliveryLocation);
    const std::string own = std::to_string(twin), held = std::to_string(location);
    const auto keyed = [&](const char* table, const std::string& identity, const std::string& set) {
        testsupport::runSql(GetParam(), world->databaseName,
                            "update " + quoted(table) + " set " + set + " where " + quoted("_identity") + " = " +
                                identity);
    };
    keyed("Course", own, quoted("identifier") + " = 'bsb40120', " + quoted("codeKey") + " = '#" + own + "'");
    keyed("DeliveryLocation", held, quoted("codeKey") + " = '#" + held + "'");
    qv::Page* owner = home;
    AuditCodesHeldTwice codes(owner);
    std::vector<std::string> lines;
    AUDIT_TRACED(lines = findings({&codes}));
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Codes that another row holds, as the national files compare them",
                                        "Courses:", "[1 Course]", "Delivery Locations:", "[1 Delivery Location]"}));
    click("1 Course");
    auto* listed = dynamic_cast<AuditCodesHeldTwicePage*>(fore());
    ASSERT_NE(nullptr, listed);
    lines = document();
    EXPECT_EQ(1, rowsHolding(lines, "bsb40120|Course BSB40120-|#" + own)) << ::testing::PrintToString(lines);
    EXPECT_EQ(0, rowsHolding(lines, "BSB40120|"));
    // The location made for other tests keeps the key of its own code.
    keyed("DeliveryLocation", held, quoted("codeKey") + " = " + testsupport::codeKeySql(GetParam(), "'v'"));
}

// A list page's grid follows the rights as they are now, not as they were when the page was made:
// the view right withdrawn while the page is open, its link drawn live is refused in its name with
// the right the roles do not give, and the next build greys it.
TEST_P(AuditChecksServer, AListsGridGreysOnceTheRightIsWithdrawn)
{
    const int listed = student("S20");
    com::Retained<AuditStudentNotEnrolledPage> students = AuditStudentNotEnrolledPage::create();
    show(students);
    students->grid.select(listed, 0);
    ASSERT_TRUE(students->grid.focusGrid());
    pump();
    com::Retained<qv::Link> drawn = findLink("View Student");
    ASSERT_NE(nullptr, drawn.get()) << ::testing::PrintToString(menuLines());
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    world->application.grant(rows);
    EXPECT_EQ("Access Denied\n - Access denied to: View Student\nYour Roles do not give the right to view Students.",
              testing_support::failureText([&] { drawn->click(); }));
    pump();
    EXPECT_EQ(students.get(), fore());
    students->refresh();
    pump();
    ASSERT_TRUE(students->grid.focusGrid());
    pump();
    EXPECT_EQ(nullptr, findLink("View Student"));
    const std::vector<std::string> menus = menuLines();
    EXPECT_NE(menus.end(), std::find(menus.begin(), menus.end(), "View Student")) << ::testing::PrintToString(menus);
}

}  // namespace

AUDIT_ON_BOTH_SERVERS(AuditChecksServer);
