// The enrolment delete page headless over MariaDB and PostgreSQL: an enrolment whose default
// funding is its own deletes with its fundings and AVETMISS collection and error rows; one with
// module enrolments is refused, nothing changed, and lists them under the course's folders and
// its events without those a module event refers to, with no way to confirm again; any other
// failure names the enrolment; the refused page as a reference image.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "DialectText.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/DeleteEnrolmentPage.h"
#include "FailureText.h"
#include "SentStatements.h"
#include "ToolkitTestSupport.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/Localize.h"
#include "toolkit/qvLink.h"

namespace deleteenrolmenttest {

using Lines = std::vector<std::string>;

class DeleteEnrolmentPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "1"}, {"identifier", "'NSW'"}});
        sql += insertSql(schema::table::Person,
                         {{"_identity", "1"}, {"surname", "'Citizen'"}, {"givenName", "'Jo'"}, {"middleNames", "''"}});
        sql += insertSql(schema::table::Student, {{"_identity", "1"}, {"person", "1"}, {"identifier", "'S0001'"}});
        sql += insertSql(schema::table::Course, {{"_identity", "1"}, {"identifier", "'C1'"}, {"name", "'Course One'"}});
        sql += insertSql(schema::table::FundingType, {{"_identity", "1"}, {"name", "'Fee for service'"}});
        // The rows the enrolment's required references name.
        sql += insertSql(schema::table::DeliveryLocation,
                         {{"_identity", "1"}, {"identifier", "'CAMPUS'"}, {"name", "'Campus'"}});
        sql += insertSql(schema::table::Brand, {{"_identity", "1"}, {"name", "'Main'"}});
        sql += insertSql(schema::table::DeliveryMethod, {{"_identity", "1"}, {"name", "'Classroom'"}});
        other(sql);
        row = insert(schema::table::Enrolment,
                     {{"student", "1"},
                      {"course", "1"},
                      {"reportTo", "1"},
                      {"enrolmentDate", "'2025-02-03'"},
                      {"commencementDate", "'2025-02-10'"},
                      {"completionDate", "null"},
                      {"defaultFunding", "null"},
                      {"archiveBox", "null"},
                      {"uuid", "''"}});
        funding = insert(schema::table::Funding, {{"enrolment", id(row)}, {"type", "1"}});
        other("update [Enrolment] set [defaultFunding] = " + id(funding) + " where [_identity] = " + id(row) + ";\n");
    }
    std::string count(const char* table)
    {
        return single(std::string("select count(*) from [") + table + "] where [" +
                      (std::string(table) == "Enrolment" ? "_identity" : "enrolment") + "] = " + id(row));
    }
    DeleteEnrolmentPage& open()
    {
        auto* page = DeleteEnrolmentPage::create(var::Identity::create(row), nullptr);
        show(page);
        return *page;
    }
    static bool has(const Lines& lines, const std::string& text)
    {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    static bool mentions(const Lines& lines, const std::string& text)
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    // A module enrolment in the course's folder, an event of its own and one its module event
    // holds.
    void blockingRows()
    {
        const int folder =
            insert(schema::table::CourseFolder, {{"course", "1"}, {"name", "'Core'"}, {"sequence", "1"}});
        const int module = insert(schema::table::Module,
                                  {{"identifier", "'BSBWHS211'"}, {"name", "'Work safely'"}, {"nominalHours", "20"}});
        const int moduleEnrolment = insert(schema::table::ModuleEnrolment,
                                           {{"enrolment", id(row)},
                                            {"module", id(module)},
                                            {"folder", id(folder)},
                                            {"internalTransfer", "null"},
                                            {"uuid", "'me-1'"}});
        auto event = [&](const char* subject, const char* date) {
            return insert(schema::table::Event,
                          {{"enrolment", id(row)},
                           {"type", id(CHOICE(EventType, training)->identity())},
                           {"date", std::string("'") + date + "'"},
                           {"subject", std::string("'") + subject + "'"},
                           {"archiveBox", "null"}});
        };
        event("Induction", "2025-02-10");
        const int held = event("Assessed in class", "2025-03-01");
        insert(schema::table::ModuleEvent,
               {{"event", id(held)},
                {"moduleEnrolment", id(moduleEnrolment)},
                {"type", id(CHOICE(EventType, training)->identity())}});
    }

    int row = 0;
    int funding = 0;
    int opened = 0;
};

TEST_P(DeleteEnrolmentPageServer, OwnDefaultFundingAndAvetmissRowsGoWithTheEnrolment)
{
    insert(schema::table::AvetmissEnrolment, {{"enrolment", id(row)}});
    insert(schema::table::AvetmissError, {{"enrolment", id(row)}});
    DeleteEnrolmentPage& page = open();
    const Lines question = document();
    EXPECT_TRUE(mentions(question, "Citizen")) << ::testing::PrintToString(question);
    EXPECT_TRUE(mentions(question, "Course One")) << ::testing::PrintToString(question);
    page.confirmDelete();
    pump();
    EXPECT_FALSE(page.inUse());
    for (const char* table : {"Enrolment", "Funding", "AvetmissEnrolment", "AvetmissError"})
        EXPECT_EQ("0", count(table)) << table;
}

TEST_P(DeleteEnrolmentPageServer, ModuleEnrolmentsRefuseAndAreListedWithTheEventsOfNoModuleEvent)
{
    blockingRows();
    DeleteEnrolmentPage& page = open();
    page.confirmDelete();
    pump();
    ASSERT_TRUE(page.inUse());
    // Nothing changed, not even the cleared default funding.
    EXPECT_EQ("1", count("Enrolment"));
    EXPECT_EQ(id(funding), single("select [defaultFunding] from [Enrolment] where [_identity] = " + id(row)));
    const Lines shown = document();
    EXPECT_TRUE(has(shown, framework::localize(com::String(DeleteEnrolmentPage::ModulesHeading)).cString()))
        << ::testing::PrintToString(shown);
    EXPECT_TRUE(has(shown, framework::localize(com::String(DeleteEnrolmentPage::EventsHeading)).cString()));
    EXPECT_TRUE(mentions(shown, "Core"));
    EXPECT_TRUE(mentions(shown, "BSBWHS211"));
    EXPECT_TRUE(mentions(shown, "Induction"));
    EXPECT_FALSE(mentions(shown, "Assessed in class"));
    EXPECT_TRUE(mentions(menuLines(), "Cancel"));
    EXPECT_FALSE(mentions(menuLines(), "Confirm Delete"));
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "enrolment-delete-refused.png",
                                                   "source/Enrolments/tests/data"),
              "ok\n");

    // The blocking rows gone, the page still offers no confirmation.
    other("delete from [ModuleEvent];\ndelete from [Event];\ndelete from [ModuleEnrolment];\n");
    page.refresh();
    pump();
    EXPECT_FALSE(mentions(menuLines(), "Confirm Delete"));
}

// A listed event's links follow the rights on its type; one driven past its greyed link is refused
// in the name the user reads, the table's placeholder filled, and deletes nothing.
// An enrolment made from a pre-enrolment is held by it: the refusal names it in words, with the way
// to it, and no empty list says that module enrolments or events hold the enrolment; the key's
// name stays under "Constraint" only.
TEST_P(DeleteEnrolmentPageServer, APreEnrolmentThatHoldsTheEnrolmentIsNamedWithTheWayToIt)
{
    const int pre = insert(schema::table::PreEnrolment,
                           {{"student", single("select [student] from [Enrolment]")}, {"enrolment", id(row)}});
    PageFactories::addPage("ViewPreEnrolmentPage", [this](const PageArguments& given) -> qv::Page* {
        opened = given.number;
        return nullptr;
    });
    DeleteEnrolmentPage& page = open();
    page.confirmDelete();
    pump();
    ASSERT_TRUE(page.inUse());
    EXPECT_EQ("1", count("Enrolment"));
    const Lines shown = document();
    EXPECT_TRUE(has(shown, "Record in use by a Pre-Enrolment.")) << ::testing::PrintToString(shown);
    for (const char* heading : {DeleteEnrolmentPage::ModulesHeading, DeleteEnrolmentPage::EventsHeading})
        EXPECT_FALSE(has(shown, framework::localize(com::String(heading)).cString()))
            << heading << ::testing::PrintToString(shown);
    EXPECT_FALSE(mentions(shown, "PreEnrolment__enrolment")) << ::testing::PrintToString(shown);
    EXPECT_TRUE(mentions(menuLines(), "PreEnrolment__enrolment")) << ::testing::PrintToString(menuLines());
    qv::Link* view = findLink("View Pre-Enrolment");
    ASSERT_NE(nullptr, view) << ::testing::PrintToString(shown);
    EXPECT_TRUE(view->isEnabled());
    page.preEnrolmentClicked();
    EXPECT_EQ(pre, opened);
    PageFactories::remove("ViewPreEnrolmentPage");
}

TEST_P(DeleteEnrolmentPageServer, AListedEventsLinkWithoutItsRightIsRefusedInTheTablesName)
{
    blockingRows();
    PermissionTables::Rows rows;
    rows.event.push_back(
        {CHOICE(EventType, training), 1, Permission::Skip, Permission::Deny, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    DeleteEnrolmentPage& page = open();
    page.confirmDelete();
    pump();
    highlightRows(page, page.eventGrid, {1});
    const int induction = std::stoi(single("select min([_identity]) from [Event]"));
    EXPECT_EQ(
        "Access Denied\n - Access denied to: View Event\nYour Roles do not give the right to view Training events.",
        testing_support::failureText([&] { page.eventGrid.viewRecord(var::Identity::create(induction)); }));
    EXPECT_EQ(
        "Access Denied\n - Access denied to: Delete Event\nYour Roles do not give the right to delete Training events.",
        testing_support::failureText([&] { page.eventGrid.deleteRecord(var::Identity::create(induction)); }));
    pump();
    EXPECT_EQ(fore(), &page);
    EXPECT_EQ("2", count("Event"));
}

TEST_P(DeleteEnrolmentPageServer, AnyOtherFailureNamesTheEnrolment)
{
    DeleteEnrolmentPage& page = open();
    // Changed by someone else since it was loaded: the delete is refused as stale.
    other("update [Enrolment] set [_ordinal] = [_ordinal] + 1 where [_identity] = " + id(row) + ";\n");
    std::string message;
    try {
        page.confirmDelete();
    } catch (const com::Exception& failure) {
        message = failure.traceText().cString();
    }
    EXPECT_NE(std::string::npos, message.find("Could not delete Enrolment!")) << message;
    EXPECT_FALSE(page.inUse());
    EXPECT_EQ("1", count("Enrolment"));
    EXPECT_EQ(id(funding), single("select [defaultFunding] from [Enrolment] where [_identity] = " + id(row)));
}

// Cases whose text or drawing is the same on every server: run on one.
class DeleteEnrolmentPageMariaDB : public DeleteEnrolmentPageServer {};

// SQL Server and Firebird run nowhere here: the delete's writes in their order, as they would get
// them.
TEST_P(DeleteEnrolmentPageMariaDB, TheDeleteStatementsAsSqlServerAndFirebirdReadThem)
{
    insert(schema::table::AvetmissEnrolment, {{"enrolment", id(row)}});
    insert(schema::table::AvetmissError, {{"enrolment", id(row)}});
    DeleteEnrolmentPage& page = open();
    std::vector<std::string> writes;
    {
        enrolmenttest::SentStatements sent;
        page.confirmDelete();
        for (const char* word : {"update", "delete"})
            for (const std::string& sql : sent.starting(word))
                writes.push_back(sql);
    }
    pump();
    // The default funding cleared first, then the children and dependants, then the enrolment and
    // what an import put in beside it.
    const std::vector<std::string> expected = {
        "update [Enrolment] set [_ordinal] = [_ordinal] + 1, [defaultFunding] = ? where [_identity] = ? and "
        "[_ordinal] = ?",
        "delete from [Funding] where [_identity]=? and [_ordinal]=?",
        "delete from [AvetmissEnrolment] where [_identity]=? and [_ordinal]=?",
        "delete from [AvetmissError] where [_identity]=? and [_ordinal]=?",
        "delete from [Enrolment] where [_identity]=? and [_ordinal]=?",
        "delete from [ImportStandIn] where [type] = ? and [record] = ?"};
    EXPECT_EQ(expected, writes);
    for (const std::string& sql : writes)
        testsupport::expectSqlServerAndFirebirdText(*application->queryCommand(), sql);
    EXPECT_EQ("0", count("Enrolment"));
}

ODBC_ON_BOTH_SERVERS(DeleteEnrolmentPageServer);
ODBC_ON_MARIADB(DeleteEnrolmentPageMariaDB);

}  // namespace deleteenrolmenttest
