// The archive box view page headless over MariaDB and PostgreSQL: the box's number and name, the
// enrolments now in the box (one row per archive event into it) and, with "Show Historical?", those
// moved on to another box with "No" under "Current?"; the add link opening the archive page for the
// box, the event links keyed by each row's archive event, and the page opened by its name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "EnrolmentServerSupport.h"
#include "Enrolments/ArchiveEnrolmentsPage.h"
#include "Enrolments/ViewArchiveBoxPage.h"
#include "Events/ViewEventPage.h"
#include "FailureText.h"
#include "Lookups/ArchiveBoxPages.h"
#include "Lookups/LookupsPages.h"
#include "definition/schemaHandles.h"
#include "entries/DeletePage.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"

namespace viewarchiveboxtest {

using Lines = std::vector<std::string>;

// Boxes 1 (A1) and 2 (B2); enrolment 1 archived into box 1 and then box 2, enrolment 2 into box 1,
// enrolment 3 never.
class ViewArchiveBoxPageServer : public enrolmenttest::EnrolmentServerTest {
protected:
    void SetUp() override
    {
        EnrolmentServerTest::SetUp();
        if (HasFatalFailure())
            return;
        std::string sql;
        sql += insertSql(schema::table::ReportTo, {{"_identity", "1"}, {"state", "1"}, {"identifier", "'NSW'"}});
        sql += insertSql(schema::table::Course, {{"_identity", "1"}, {"identifier", "'C1'"}, {"name", "'Course'"}});
        for (int box = 1; box <= 2; ++box)
            sql += insertSql(schema::table::ArchiveBox,
                             {{"_identity", std::to_string(box)},
                              {"number", box == 1 ? "'A1'" : "'B2'"},
                              {"name", box == 1 ? "'Shelf A'" : "'Shelf B'"}});
        for (int student = 1; student <= 3; ++student) {
            const std::string id = std::to_string(student);
            sql += insertSql(schema::table::Person,
                             {{"_identity", id}, {"surname", "'Surname" + id + "'"}, {"givenName", "'Jo'"}});
            sql +=
                insertSql(schema::table::Student, {{"_identity", id}, {"person", id}, {"identifier", "'S" + id + "'"}});
            sql += insertSql(schema::table::Enrolment,
                             {{"_identity", id},
                              {"student", id},
                              {"course", "1"},
                              {"reportTo", "1"},
                              {"status", std::to_string(CHOICE(EnrolmentStatus, completedSuccessfully)->identity())},
                              {"enrolmentDate", "'2024-02-0" + id + "'"},
                              {"completionDate", "'2024-12-0" + id + "'"},
                              {"archiveBox",
                               student == 1       ? "2"
                                   : student == 2 ? "1"
                                                  : "null"},
                              {"defaultFunding", "null"},
                              {"uuid", "'u" + id + "'"}});
        }
        other(sql);
        firstOfOne = archived(1, 1, "2025-01-10");
        archived(1, 2, "2025-03-10");
        secondOfOne = archived(2, 1, "2025-02-10");
    }
    int archived(int enrolment, int box, const char* date)
    {
        return insert(schema::table::Event,
                      {{"enrolment", std::to_string(enrolment)},
                       {"type", std::to_string(CHOICE(EventType, archiveBox)->identity())},
                       {"date", std::string("'") + date + "'"},
                       {"subject", "'Archive Box'"},
                       {"archiveBox", std::to_string(box)}});
    }
    ViewArchiveBoxPage& open(int box)
    {
        auto* page = ViewArchiveBoxPage::create(var::Identity::create(box));
        show(page);
        return *page;
    }
    // The grid's rows: the header, then a line per enrolment.
    Lines rows()
    {
        Lines found;
        for (const std::string& line : document()) {
            if (line.rfind("Current?|", 0) == 0 || line.rfind("Date|", 0) == 0)
                found.push_back(line);
            else if (!found.empty() && line.rfind("Page ", 0) == 0)
                break;
            else if (!found.empty())
                found.push_back(line);
        }
        return found;
    }
    void historical(ViewArchiveBoxPage& page, bool ticked)
    {
        page.grid.showHistorical.setTicked(ticked);
        page.grid.historicalTicked();
        pump();
    }

    int firstOfOne = 0;
    int secondOfOne = 0;
};

TEST_P(ViewArchiveBoxPageServer, TheBoxListsItsCurrentEnrolmentsAndOnRequestItsHistory)
{
    ViewArchiveBoxPage& page = open(1);
    const std::string shown = joinedDocument();
    for (const char* part : {"A1", "Shelf A"})
        EXPECT_NE(std::string::npos, shown.find(part)) << part << "\n" << shown;
    com::String detail;
    page.detail(detail);
    EXPECT_EQ("A1", std::string(detail.cString()));
    // Only enrolment 2 is in box 1 now.
    Lines listed = rows();
    ASSERT_EQ(2u, listed.size()) << shown;
    EXPECT_EQ(0u, listed[0].find("Date|Student|")) << listed[0];
    EXPECT_EQ(0u, listed[1].find("10/02/2025|S2 Surname2, Jo")) << listed[1];
    EXPECT_NE(std::string::npos, shown.find(", 1 record.")) << shown;

    // Enrolment 1 went on to box 2: listed here only in the history, and not current.
    historical(page, true);
    listed = rows();
    ASSERT_EQ(3u, listed.size()) << joinedDocument();
    EXPECT_EQ(0u, listed[0].find("Current?|Date|Student|")) << listed[0];
    EXPECT_EQ(0u, listed[1].find("No|10/01/2025|S1 Surname1, Jo")) << listed[1];
    EXPECT_EQ(0u, listed[2].find("Yes|10/02/2025|S2 Surname2, Jo")) << listed[2];
    historical(page, false);
    EXPECT_EQ(2u, rows().size());

    ViewArchiveBoxPage& other = open(2);
    listed = rows();
    ASSERT_EQ(2u, listed.size()) << joinedDocument();
    EXPECT_EQ(0u, listed[1].find("10/03/2025|S1 Surname1, Jo")) << listed[1];
    historical(other, true);
    listed = rows();
    ASSERT_EQ(2u, listed.size()) << joinedDocument();
    EXPECT_EQ(0u, listed[1].find("Yes|10/03/2025|S1")) << listed[1];
}

TEST_P(ViewArchiveBoxPageServer, ARowCarriesItsArchiveEventAndTheAddLinkArchivesIntoTheBox)
{
    // A new box: no row, so nothing highlighted, and the event links do nothing.
    insert(schema::table::ArchiveBox, {{"_identity", "3"}, {"number", "'C3'"}, {"name", "'Shelf C'"}});
    ViewArchiveBoxPage& empty = open(3);
    historical(empty, true);
    empty.grid.viewEventClicked();
    empty.grid.deleteEventClicked();
    pump();
    EXPECT_EQ(fore(), &empty);

    ViewArchiveBoxPage& page = open(1);
    historical(page, true);
    highlightRows(page, page.grid, {1});
    com::Object* object = nullptr;
    ASSERT_TRUE(page.grid.selectedObject(object));
    auto* event = dynamic_cast<var::Identity*>(object);
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(firstOfOne, event->identity());
    for (const char* text : {"Add Enrolments", "View Enrolment", "View Event", "Delete Event"})
        EXPECT_NE(nullptr, findLink(text)) << text << "\n" << joinedMenus();
    page.grid.viewEventClicked();
    pump();
    auto* viewed = dynamic_cast<ViewEventPage*>(fore());
    ASSERT_NE(nullptr, viewed) << joinedDocument();
    fore()->previousStep();
    pump();

    page.grid.addClicked();
    pump();
    auto* archive = dynamic_cast<ArchiveEnrolmentsPage*>(fore());
    ASSERT_NE(nullptr, archive) << joinedDocument();
    EXPECT_FALSE(archive->bookMode());
    EXPECT_EQ(1, archive->shared.archiveBox.identity());
}

TEST_P(ViewArchiveBoxPageServer, ThePageOpensByItsName)
{
    PageArguments arguments;
    arguments.number = 2;
    auto* page = dynamic_cast<ViewArchiveBoxPage*>(PageFactories::makePage(ViewArchiveBoxPage::FactoryName, arguments));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(2, page->box());
}

// Reached from the boxes' list, whose count is of archive events (box 1 keeps enrolment 1, moved on
// to box 2), the view edits and deletes through the list's own pages; after a delete it steps back
// to the list.
TEST_P(ViewArchiveBoxPageServer, FromTheListTheViewEditsAndDeletesThroughTheBoxPages)
{
    registerViewArchiveBoxPage();
    registerLookupsPages();
    const int empty =
        insert(schema::table::ArchiveBox, {{"_identity", "3"}, {"number", "'C3'"}, {"name", "'Shelf C'"}});
    com::Retained<ManageArchiveBoxesPage> list = ManageArchiveBoxesPage::create();
    show(list);
    const std::string listed = joinedDocument();
    for (const char* row : {"A1|Shelf A|2", "B2|Shelf B|1", "C3|Shelf C|0"})
        EXPECT_NE(std::string::npos, listed.find(row)) << row << "\n" << listed;
    list->grid().viewRecord(var::Identity::create(1));
    pump();
    auto* view = dynamic_cast<ViewArchiveBoxPage*>(fore());
    ASSERT_NE(nullptr, view) << joinedDocument();
    EXPECT_EQ(1, view->box());
    for (const char* link : {"[Edit Archive Box]", "[Delete Archive Box]"})
        EXPECT_NE(std::string::npos, joinedMenus().find(link)) << link << "\n" << joinedMenus();
    view->previousStep();
    pump();
    ASSERT_EQ(list.get(), fore());
    list->grid().viewRecord(var::Identity::create(empty));
    pump();
    view = dynamic_cast<ViewArchiveBoxPage*>(fore());
    ASSERT_NE(nullptr, view);
    qv::Link* remove = shelltest::findWindowLink(window(), "Delete Archive Box");
    ASSERT_NE(nullptr, remove) << joinedMenus();
    remove->click();
    pump();
    auto* deleting = dynamic_cast<DeleteArchiveBoxPage*>(fore());
    ASSERT_NE(nullptr, deleting) << joinedDocument();
    deleting->confirmDelete();
    pump();
    EXPECT_EQ("0", single("select count(*) from [ArchiveBox] where [_identity] = " + std::to_string(empty)));
    EXPECT_EQ(list.get(), fore()) << joinedDocument();
}

// A greyed link followed is refused in the names the user reads, the tables' placeholders filled,
// and opens nothing.
TEST_P(ViewArchiveBoxPageServer, AnActionWithoutItsRightIsRefusedInTheTablesNames)
{
    const auto skip = Permission::Skip, deny = Permission::Deny;
    struct Case {
        Permission add, drop, view;
        const char* caption;
        const char* why;
    } const cases[] = {
        {deny, skip, skip, "Add Enrolments", "Your Roles do not give the right to add Archive Box events."},
        {skip, skip, deny, "View Event", "Your Roles do not give the right to view Archive Box events."},
        {skip, deny, skip, "Delete Event", "Your Roles do not give the right to delete Archive Box events."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        PermissionTables::Rows rows;
        rows.event.push_back({CHOICE(EventType, archiveBox), 1, each.add, each.drop, skip, each.view});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
        ViewArchiveBoxPage& page = open(1);
        historical(page, true);
        highlightRows(page, page.grid, {1});
        com::Retained<qv::Menu> menu = page.grid.makeGridMenu(true);
        qv::Link* link = shelltest::findLink(menu, each.caption, true);
        ASSERT_NE(nullptr, link) << ::testing::PrintToString(shelltest::textLines(menu));
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + each.caption + "\n" + each.why,
                  testing_support::failureText([&] { link->click(); }));
        pump();
        EXPECT_EQ(fore(), &page);
    }
}

ODBC_ON_BOTH_SERVERS(ViewArchiveBoxPageServer);

}  // namespace viewarchiveboxtest
