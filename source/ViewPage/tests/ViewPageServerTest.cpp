// The view page base on real servers: the "Archived?" tick archives and restores the viewed row
// under the user's edit right, and the report lists read the reports that apply.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewPage/ReportContext.h"
#include "ViewPage/ViewPage.h"
#include "ViewServerSupport.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "odbc/odbcException.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvTick.h"

namespace {

using Lines = std::vector<std::string>;

// The view of one trainer, read with the archived and by-user query base; with a report type it
// writes its report chooser.
class TrainerView : public ViewPage {
public:
    explicit TrainerView(std::int32_t trainer) : ViewPage("{Trainer}"), _trainer(trainer) {}

    void writeBody(fabrication::SectWriter& section) override
    {
        ArchivedByQuery query(schema::table::Trainer);
        query.load(_trainer);
        loadHeader(query);
        section.writeText("Trainer");
        if (!reportType.isEmpty()) {
            section.endParagraph();
            writeReportChooser(section, "Print with");
        }
    }
    void writeActionMenu(fabrication::MenuWriter& menu) override
    {
        writeArchivedToggle(menu, schema::item::Entry_trainer);
        writePrintMenu(menu, "Trainer", _trainer);
    }
    void showElect(qv::Elect* elect, qv::Link*) override { shown = elect; }
    void reportChosen() override { ++chosen; }

    // The texts of the last pop-up list, a disabled item in parentheses, with their numbers.
    std::vector<std::pair<std::string, int>> items() const { return viewtest::electItems(shown.get()); }

    com::Retained<qv::Elect> shown;
    int chosen = 0;

private:
    std::int32_t _trainer;
};

class ViewPageServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        user = insert(schema::table::User, {{"login", "'admin'"}});
        trainer = insert(schema::table::Trainer, {{"createdBy", std::to_string(user)}});
        page = com::autorelease(new TrainerView(trainer));
    }
    std::string archivedAt()
    {
        return single("select [_archived] from [Trainer] where [_identity] = " + std::to_string(trainer));
    }
    // The Details lines after "Modified".
    std::string archiveLine() const
    {
        for (const std::string& line : menuLines())
            if (line.rfind("Created", 0) == 0)
                return line.substr(line.find("|Modified|") + 10);
        return "";
    }

    int user = 0;
    int trainer = 0;
    TrainerView* page = nullptr;
};

TEST_P(ViewPageServer, TheTickArchivesTheRowAndUntickingRestoresIt)
{
    show(page);
    EXPECT_NE(std::string::npos, archiveLine().find("|NOT Archived")) << archiveLine();
    qv::Tick* tick = findTick();
    ASSERT_NE(nullptr, tick);
    EXPECT_TRUE(tick->isEnabled());
    EXPECT_FALSE(page->archivedTick.isTicked());

    // The user's click: the tick's value changes and the page hears of it.
    tick->value().setTicked(true);
    pump();
    EXPECT_NE("", archivedAt());
    const std::string line = archiveLine();
    const size_t at = line.find("|Archived|at:|");
    ASSERT_NE(std::string::npos, at) << line;
    EXPECT_EQ(19u, line.size() - at - 14) << line;
    EXPECT_TRUE(page->archivedTick.isTicked());

    ASSERT_NE(nullptr, findTick());
    findTick()->value().setTicked(false);
    pump();
    EXPECT_EQ("", archivedAt());
    EXPECT_NE(std::string::npos, archiveLine().find("|NOT Archived")) << archiveLine();
    EXPECT_NE("", single("select [createdBy] from [Trainer] where [_identity] = " + std::to_string(trainer)));
}

// The creator's link opens the user's view; whoever may not view users sees it greyed, since a
// user's view shows the login, which is all a password-less account needs.
TEST_P(ViewPageServer, TheByLinksFollowTheViewRightOnUsers)
{
    for (const bool denied : {false, true}) {
        SCOPED_TRACE(denied ? "denied" : "allowed");
        PermissionTables::Rows rows;
        rows.entry.push_back({schema::item::Entry_user, 1, Permission::Skip, Permission::Skip, Permission::Skip,
                              denied ? Permission::Deny : Permission::Allow});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        TrainerView* shownPage = com::autorelease(new TrainerView(trainer));
        show(shownPage);
        std::string details;
        for (const std::string& line : menuLines())
            if (line.rfind("Created", 0) == 0)
                details = line;
        // A link is bracketed; greyed, the user is plain text.
        EXPECT_NE(std::string::npos, details.find(denied ? "by:|admin|" : "by:|[admin]|")) << details;
    }
    // A user who is a person is named as people are, not by the login before the name (greyed,
    // as the view right is still denied).
    const int person =
        insert(schema::table::Person, {{"_identity", "77"}, {"surname", "'Nguyen'"}, {"givenName", "'Rowan'"}});
    const int rowan = insert(schema::table::User, {{"login", "'rowan'"}, {"person", std::to_string(person)}});
    show(com::autorelease(new TrainerView(
        insert(schema::table::Trainer, {{"person", std::to_string(person)}, {"createdBy", std::to_string(rowan)}}))));
    std::string details;
    for (const std::string& line : menuLines())
        if (line.rfind("Created", 0) == 0)
            details = line;
    EXPECT_NE(std::string::npos, details.find("by:|Nguyen, Rowan")) << details;
}

// A row deleted since the page was shown: the change rolls back and the tick keeps what the user
// gave it. A user who may not edit trainers sees the tick greyed, and a change that reaches the
// page anyway writes nothing (a browse user once archived any row, users included).
TEST_P(ViewPageServer, AFailedOrRefusedChangeWritesNothing)
{
    viewtest::grantRights(*application, {schema::item::Entry_trainer});
    show(page);
    qv::Tick* tick = findTick();
    ASSERT_NE(nullptr, tick);
    EXPECT_FALSE(tick->isEnabled());
    EXPECT_THROW(tick->value().setTicked(true), e::AccessDenied);
    EXPECT_FALSE(page->archivedTick.isTicked());
    EXPECT_EQ("", archivedAt());

    viewtest::grantRights(*application);
    page->refresh();
    pump();
    ASSERT_NE(nullptr, findTick());
    EXPECT_TRUE(findTick()->isEnabled());
    other("delete from [Trainer] where [_identity] = " + std::to_string(trainer));
    EXPECT_THROW(findTick()->value().setTicked(true), e::RecordNotFound);
    EXPECT_TRUE(page->archivedTick.isTicked());
}

class ReportListsServer : public ViewPageServer {
protected:
    void SetUp() override
    {
        ViewPageServer::SetUp();
        if (HasFatalFailure())
            return;
        const int rtf = schema::item::ReportType_rtf->identity();
        const int email = schema::item::ReportType_email->identity();
        std::string sql;
        auto report = [&](int number, const char* name, const char* asks, int type, bool bulk, bool archived) {
            sql += insertSql(schema::table::Report,
                             {{"_identity", std::to_string(number)},
                              {"name", std::string("'") + name + "'"},
                              {"current", std::to_string(100 + number)},
                              {"type", std::to_string(type)},
                              {"bulkOnly", bulk ? "1" : "0"},
                              {"_archived", archived ? "CURRENT_TIMESTAMP" : "NULL"}});
            sql += insertSql(schema::table::ReportVersion,
                             {{"_identity", std::to_string(100 + number)}, {"report", std::to_string(number)}});
            sql += insertSql(schema::table::ReportAsk,
                             {{"_identity", std::to_string(200 + number)},
                              {"report", std::to_string(100 + number)},
                              {"name", "'Asked'"},
                              {"type", std::string("'") + asks + "'"},
                              {"typed", "''"}});
        };
        // Twenty-five reports by name in the reverse of their numbers, so that name order shows.
        for (int i = 1; i <= 25; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Report %02d", 26 - i);
            report(i, name, "VictorianStudentNumber", rtf, false, false);
        }
        report(30, "Bulk only", "VictorianStudentNumber", rtf, true, false);
        report(31, "Archived", "VictorianStudentNumber", rtf, false, true);
        report(32, "By date", "date", rtf, false, false);
        report(40, "Trainer letter", "Trainer", rtf, false, false);
        report(41, "Trainer e-mail", "Trainer", email, false, false);
        report(42, "Trainer bulk", "Trainer", rtf, true, false);
        other(sql);
    }
    // The version of the report named "Report NN" (the number being 26 - the report's).
    static int versionOf(int nameNumber) { return 100 + 26 - nameNumber; }
};

TEST_P(ReportListsServer, TheChooserAndThePrintLinksListTheReportsThatApply)
{
    show(page);
    using Items = std::vector<std::pair<std::string, int>>;
    page->reportChooserClicked(nullptr);
    EXPECT_EQ((Items{{"(No reports found!)", 0}}), page->items());
    page->setReportType("Nothing asks this");
    page->reportChooserClicked(nullptr);
    EXPECT_EQ((Items{{"(No reports found!)", 0}}), page->items());

    page->setReportType("VictorianStudentNumber");
    page->reportChooserClicked(nullptr);
    Items twenty;
    for (int n = 1; n <= 20; ++n)
        twenty.emplace_back(std::string("Report ") + (n < 10 ? "0" : "") + std::to_string(n), versionOf(n));
    EXPECT_EQ(twenty, page->items());

    // Report 02 (row 24) may not be run: it is left out, and its neighbours keep their versions.
    viewtest::grantRights(*application, {}, {24});
    page->reportChooserClicked(nullptr);
    Items without = twenty;
    without.erase(without.begin() + 1);
    without.emplace_back("Report 21", versionOf(21));
    EXPECT_EQ(without, page->items());

    page->shown->item(0).run();
    EXPECT_EQ(1, page->chosen);
    EXPECT_EQ(25, page->reportIdentity);
    EXPECT_EQ(versionOf(1), page->reportVersion);
    EXPECT_STREQ("Report 01", page->reportName.text());
    EXPECT_FALSE(fabrication::LinkRule(page->chosenReportRight()).denied());
    page->refresh();
    pump();
    EXPECT_EQ((Lines{"Trainer", "Trainer", "Print with [Report 01]"}), document());

    // The stored choice is found again whatever its list says, but never an archived report.
    EXPECT_TRUE(page->chooseReport(130));
    EXPECT_STREQ("Bulk only", page->reportName.text());
    EXPECT_FALSE(page->chooseReport(131));
    EXPECT_FALSE(page->chooseReport(132));
    EXPECT_STREQ("Bulk only", page->reportName.text());
    page->setReportType("");
    EXPECT_FALSE(page->chooseReport(101));

    // The print links list the reports asking for a trainer, leaving out the bulk ones; "PDF" only
    // those written as RTF.
    viewtest::grantRights(*application);
    qv::Link* print = findLink("Print Trainer");
    ASSERT_NE(nullptr, print);
    print->click();
    pump();
    EXPECT_EQ((Items{{"Trainer e-mail", 141}, {"Trainer letter", 140}}), page->items());
    ASSERT_TRUE(page->shown);
    auto* context = dynamic_cast<ReportContext*>(page->shown->item(0).object());
    ASSERT_NE(nullptr, context);
    EXPECT_EQ(trainer, context->identity());

    findLink("PDF")->click();
    pump();
    EXPECT_EQ((Items{{"Trainer letter", 140}}), page->items());

    viewtest::grantRights(*application, {}, {40, 41});
    findLink("PDF")->click();
    pump();
    EXPECT_EQ((Items{{"(No reports found!)", 0}}), page->items());
}

ODBC_ON_BOTH_SERVERS(ViewPageServer);
ODBC_ON_BOTH_SERVERS(ReportListsServer);

}  // namespace
