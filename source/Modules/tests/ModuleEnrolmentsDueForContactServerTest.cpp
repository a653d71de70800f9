// The module enrolments due for contact on MariaDB and PostgreSQL, today pinned to 15 March 2024:
// the since date as a table; one fixture of module enrolments with their training, contact and
// other events for the list, its filters, sorts and links; the workbook read with python3's xlrd
// and the print read with unrtf, both from the entries as they are when written.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FailureText.h"
#include "Modules/ModuleEnrolmentsDueForContactPage.h"
#include "ModulesTestSupport.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "ShellPageSupport.h"
#include "SpreadsheetTestSupport.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace dueforcontacttest {

using Lines = std::vector<std::string>;

// The fixture: Jane Citizen (S0001) of the fixture's enrolment and Bob Able (S0002) of a second
// one with an employer; each module enrolment of its own module with the events given.
class DueForContactServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(dayOf(2024, 3, 15)).value() + 10 * com::Clock::Hour);
        const int someone =
            insert(schema::table::Person, {{"surname", "'Adams'"}, {"givenName", "'Zed'"}, {"middleNames", "''"}});
        adams = insert(schema::table::Trainer, {{"person", id(someone)}});
        employer = insert(schema::table::Employer, {{"name", "'Acme Pty Ltd'"}});
        const int bob =
            insert(schema::table::Person, {{"surname", "'Able'"}, {"givenName", "'Bob'"}, {"middleNames", "''"}});
        const int second = insert(schema::table::Student, {{"person", id(bob)}, {"identifier", "'S0002'"}});
        ableEnrolment = insert(schema::table::Enrolment,
                               {{"course", id(otherCourse)},
                                {"reportTo", id(reportTo)},
                                {"student", id(second)},
                                {"employer", id(employer)},
                                {"enrolmentDate", "'2022-01-04'"}});
        other("update [Person] set [middleNames] = '' where [_identity] = " + id(person));
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        ModulesServerTest::TearDown();
    }
    // A module enrolment of its own module, with its events (type, date) and other columns.
    int row(const char* code, const framework::ModelOfChoiceItem* status,
            std::vector<std::pair<const framework::ModelOfChoiceItem*, std::string>> events,
            std::vector<std::pair<std::string, std::string>> columns = {}, int ofEnrolment = 0)
    {
        const int owner = ofEnrolment != 0 ? ofEnrolment : enrolment;
        const int made = moduleEnrolmentIn(owner, core, module(code, "Unit"), status, std::move(columns));
        for (const auto& [type, date] : events) {
            const int event = insert(schema::table::Event,
                                     {{"enrolment", id(owner)}, {"type", item(type)}, {"date", "'" + date + "'"}});
            insert(schema::table::ModuleEvent, {{"event", id(event)}, {"moduleEnrolment", id(made)}});
        }
        return made;
    }
    static const framework::ModelOfChoiceItem* training() { return schema::item::EventType_training; }
    static const framework::ModelOfChoiceItem* contact() { return schema::item::EventType_contact; }
    static const framework::ModelOfChoiceItem* inTraining() { return schema::item::ModuleEnrolmentStatus_training; }

    // Since 15 February (the default month back): listed are BSB101 (a training day the day
    // before), BSB104 (an old training day; a later assessment does not count), BSB201 (Bob's
    // contact in January) and BSB105 (a contact in November); not BSB102 (contact on the day),
    // BSB103 (no event) or the assessed, proposed and withdrawn rows.
    void fill()
    {
        row("BSB101", inTraining(), {{training(), "2024-02-14"}}, {{"trainer", id(adams)}});
        row("BSB102", inTraining(), {{contact(), "2024-02-15"}, {training(), "2024-01-02"}});
        row("BSB103", inTraining(), {});
        row("BSB104", inTraining(), {{training(), "2024-01-01"}, {schema::item::EventType_comment, "2024-03-10"}});
        row("BSB105", inTraining(), {{contact(), "2023-11-01"}});
        row("BSB106", schema::item::ModuleEnrolmentStatus_assessed, {{contact(), "2023-01-01"}});
        row("BSB107", schema::item::ModuleEnrolmentStatus_proposed, {{contact(), "2023-01-01"}});
        row("BSB108", schema::item::ModuleEnrolmentStatus_withdrawn, {{training(), "2023-01-01"}});
        row("BSB201", inTraining(), {{contact(), "2024-01-20"}}, {{"trainer", id(adams)}}, ableEnrolment);
    }
    ModuleEnrolmentsDueForContactPage& showPage()
    {
        shown = ModuleEnrolmentsDueForContactPage::create();
        show(shown);
        return *shown;
    }
    Lines grid() const { return gridRows(shown->grid.grid()); }
    Lines listed() const { return unitCodes(grid()); }
    void search()
    {
        shown->searchClicked();
        pump();
    }
    static std::string writtenPath(const std::string& opened)
    {
        const auto last = opened.rfind("1|", opened.size() - 2);
        return opened.substr(last + 2, opened.find('\n', last) - last - 2);
    }

    int adams = 0, employer = 0, ableEnrolment = 0;
    com::Retained<ModuleEnrolmentsDueForContactPage> shown;
};

// Back from the day by the count: 0 of any unit and no unit are today; months and years clamp
// the day to the target month.
TEST_P(DueForContactServer, TheSinceDateCountsBackFromToday)
{
    const struct {
        com::Calendar today;
        int count;
        const framework::ModelOfChoiceItem* unit;
        const char* since;
    } cases[] = {{dayOf(2024, 3, 15), 0, schema::item::DueType_days, "15/03/2024"},
                 {dayOf(2024, 3, 15), 0, schema::item::DueType_weeks, "15/03/2024"},
                 {dayOf(2024, 3, 15), 0, schema::item::DueType_months, "15/03/2024"},
                 {dayOf(2024, 3, 15), 0, schema::item::DueType_years, "15/03/2024"},
                 {dayOf(2024, 3, 15), 1, schema::item::DueType_days, "14/03/2024"},
                 {dayOf(2024, 3, 15), 2, schema::item::DueType_weeks, "01/03/2024"},
                 {dayOf(2024, 3, 31), 1, schema::item::DueType_months, "29/02/2024"},
                 {dayOf(2023, 3, 31), 1, schema::item::DueType_months, "28/02/2023"},
                 {dayOf(2024, 2, 29), 1, schema::item::DueType_years, "28/02/2023"},
                 {dayOf(2024, 3, 15), 3, nullptr, "15/03/2024"}};
    for (const auto& each : cases)
        EXPECT_STREQ(ModuleEnrolmentsDueForContactPage::sinceDateFrom(each.today, each.count, each.unit).dateText(),
                     each.since)
            << each.since;
}

// Only rows in training whose latest training or contact event is before the since date, in
// date order; the other sorts; the employer and trainer filters; the marker with "Today".
TEST_P(DueForContactServer, TheListAndItsFilters)
{
    fill();
    auto& due = showPage();
    const Lines rows = grid();
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[0], " Identifier|Person|Recent|Course|Module|Trainer");
    EXPECT_EQ(rows[1], "*S0001|Citizen, Jane|01/11/2023|BSB50120 Diploma of Business|BSB105 Unit|");
    EXPECT_EQ(rows[3], "*S0002|Able, Bob|20/01/2024|CHC30121 Early Childhood|BSB201 Unit|Adams, Zed");
    EXPECT_EQ(listed(), Lines({"BSB105", "BSB104", "BSB201", "BSB101"}));
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew).
    EXPECT_EQ(
        testing_support::clientMatchesGolden(window(), win::Rect(), "due-for-contact.png", "source/Modules/tests/data"),
        "ok\n");

    // By identifier the rows of each student keep the server's order; by name Bob comes first.
    due.grid.sortOption().selectByValue(1);
    due.refresh();
    pump();
    EXPECT_EQ(listed().back(), "BSB201");
    due.grid.sortOption().selectByValue(2);
    due.refresh();
    pump();
    EXPECT_EQ(listed().front(), "BSB201");

    ASSERT_TRUE(due.search.trainer.loadReferred(adams));
    due.trainerEntry.refresh();
    search();
    EXPECT_EQ(listed(), Lines({"BSB201", "BSB101"}));
    ASSERT_TRUE(due.search.employer.loadReferred(employer));
    due.employerEntry.refresh();
    search();
    EXPECT_EQ(listed(), Lines({"BSB201"}));

    // A count of 0 is today: the contact on 15 February no longer keeps BSB102 off.
    due.search.trainer.clear();
    due.trainerEntry.refresh();
    due.search.employer.clear();
    due.employerEntry.refresh();
    due.search.dueCount.storage().set(0);
    due.dueCountEntry.refresh();
    due.entryChangedOwn(&due.dueCountEntry, false, true);
    pump();
    bool today = false;
    for (const std::string& line : document())
        today = today || line.find(" since Today") != std::string::npos;
    EXPECT_TRUE(today) << ::testing::PrintToString(document());
    search();
    EXPECT_EQ(listed().size(), 5u) << ::testing::PrintToString(grid());
}

// "View Module Enrolment" opens the row's enrolment and "View Student" its student, but not once
// the right to view students is withdrawn; with no row listed "View Student" opens nothing.
TEST_P(DueForContactServer, TheGridLinks)
{
    fill();
    auto& due = showPage();
    OpenedPages pages({"ViewEnrolmentPage", "ViewStudentPage"});
    due.grid.select(ableEnrolment, 0);
    due.refresh();
    pump();
    com::Retained<qv::Menu> menu = due.makeGridMenu(due.grid.grid(), true);
    for (const char* text : {"View Module Enrolment", "View Student"}) {
        qv::Link* link = shelltest::findLink(menu, text);
        ASSERT_NE(nullptr, link) << text;
        link->click();
        pump();
        due.becomeFore();
        pump();
    }
    ASSERT_EQ(pages.opened.size(), 2u);
    EXPECT_EQ(pages.opened[0].name, "ViewEnrolmentPage");
    EXPECT_EQ(pages.opened[0].number, ableEnrolment);
    EXPECT_EQ(pages.opened[1].name, "ViewStudentPage");
    EXPECT_EQ(std::to_string(pages.opened[1].number),
              single("select [student] from [Enrolment] where [_identity] = " + id(ableEnrolment)));
    // The right to view students withdrawn with the menu drawn: the click refuses the student's
    // view (the module enrolment lists share the handler).
    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, student), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    EXPECT_EQ("Access Denied\n - Access denied to: View Student\nYour Roles do not give the right to view Students.",
              testing_support::failureText([&] { shelltest::findLink(menu, "View Student")->click(); }));
    application->permissions().resolve({1}, PermissionTables::schemaItems(), {});
    EXPECT_EQ(pages.opened.size(), 2u);

    const int nobody = insert(schema::table::Employer, {{"name", "'Nobody'"}});
    ASSERT_TRUE(due.search.employer.loadReferred(nobody));
    due.employerEntry.refresh();
    search();
    ASSERT_EQ(grid().size(), 1u) << ::testing::PrintToString(grid());
    due.grid.viewStudentClicked();
    pump();
    EXPECT_EQ(pages.opened.size(), 2u);
}

// The workbook and the print after the count changed without a search: both list the new count's
// rows (two months back: before 15 January) in date order whatever the grid shows.
TEST_P(DueForContactServer, TheWorkbookAndThePrintFollowTheEntries)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    fill();
    auto& due = showPage();
    due.grid.sortOption().selectByValue(2);
    due.refresh();
    pump();
    due.exportToExcelClicked();
    pump();
    std::string path = writtenPath(opener.opened(true));
    EXPECT_NE(std::string::npos, path.find("/Module Enrolments due for Contact.xls")) << path;
    const Lines expected{
        "sheet:Module Enrolments due for Conta",
        "bold:s:Module Enrolments due for Contact",
        "|bold:s:Printed on:|date:2024-03-15",
        "",
        "bold:s:Identifier|bold:s:Student|bold:s:Recent|bold:s:Course||bold:s:Module||bold:s:Employer|bold:s:Trainer",
        "s:S0001|s:Citizen, Jane|date:2023-11-01|s:BSB50120|s:Diploma of Business|s:BSB105|s:Unit",
        "s:S0001|s:Citizen, Jane|date:2024-01-01|s:BSB50120|s:Diploma of Business|s:BSB104|s:Unit",
        "s:S0002|s:Able, Bob|date:2024-01-20|s:CHC30121|s:Early Childhood|s:BSB201|s:Unit|s:Acme Pty Ltd|s:Adams, Zed",
        "s:S0001|s:Citizen, Jane|date:2024-02-14|s:BSB50120|s:Diploma of Business|s:BSB101|s:Unit||s:Adams, Zed",
        "widths:10,20,10,10,30,10,30,30,20"};
    std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                path);
    EXPECT_EQ(linesOf(book), expected) << book;

    // The print of one month: the unit without its "s".
    due.printClicked();
    pump();
    std::string printed = writtenPath(opener.opened(true));
    EXPECT_NE(std::string::npos, printed.find("/Module Enrolments due for Contact.rtf")) << printed;
    auto text = [](const std::string& file) {
        platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", file});
        EXPECT_EQ(0, parsed.exitCode) << parsed.output;
        return parsed.output;
    };
    std::string output = text(printed);
    EXPECT_NE(std::string::npos, output.find("No contact for 1 Month (Since 15th of February 2024)")) << output;

    // Two months, not searched: both outputs list what the entries say.
    due.search.dueCount.storage().set(2);
    due.dueCountEntry.refresh();
    due.exportToExcelClicked();
    pump();
    path = writtenPath(opener.opened(true));
    book = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                       spreadsheettest::xlrdFirstSheetWidths,
                                   path);
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"",
         "bold:s:Identifier|bold:s:Student|bold:s:Recent|bold:s:Course||bold:s:Module||bold:s:Employer|bold:"
         "s:Trainer",
         "s:S0001|s:Citizen, Jane|date:2023-11-01|s:BSB50120|s:Diploma of Business|s:BSB105|s:Unit",
         "s:S0001|s:Citizen, Jane|date:2024-01-01|s:BSB50120|s:Diploma of Business|s:BSB104|s:Unit",
         "widths:10,20,10,10,30,10,30,30,20"}))
        << book;
    EXPECT_EQ(std::string::npos, book.find("BSB201")) << book;

    due.printClicked();
    pump();
    printed = writtenPath(opener.opened(true));
    output = text(printed);
    size_t at = 0;
    for (const char* each :
         {"Module Enrolments due for Contact", "No contact for 2 Months (Since 15th of January 2024)",
          "Printed on 15th of March 2024", "Identifier", "Student", "Recent", "Course", "Module", "S0001",
          "Citizen, Jane", "01/11/2023", "BSB50120", "BSB105", "S0001", "01/01/2024", "BSB104"}) {
        at = output.find(each, at);
        ASSERT_NE(std::string::npos, at) << each << "\n" << output;
    }
    EXPECT_EQ(std::string::npos, output.find("BSB201")) << output;
    EXPECT_EQ(std::string::npos, output.find("BSB101")) << output;
    // Landscape, the five columns of 30, 80, 30, 60 and 77 mm (their right edges in twips).
    std::ifstream in(printed);
    std::stringstream raw;
    raw << in.rdbuf();
    EXPECT_NE(std::string::npos, raw.str().find("\\landscape")) << raw.str();
    EXPECT_NE(std::string::npos, raw.str().find("\\cellx1701")) << raw.str();
    for (const char* edge : {"\\cellx6237", "\\cellx7938", "\\cellx11340", "\\cellx15706"})
        EXPECT_NE(std::string::npos, raw.str().find(edge)) << edge;

    // The employer and the trainer chosen: their rows above the list they narrow.
    due.search.dueCount.storage().set(1);
    due.dueCountEntry.refresh();
    ASSERT_TRUE(due.search.employer.loadReferred(employer));
    due.employerEntry.refresh();
    ASSERT_TRUE(due.search.trainer.loadReferred(adams));
    due.trainerEntry.refresh();
    due.exportToExcelClicked();
    pump();
    book = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                       spreadsheettest::xlrdFirstSheetWidths,
                                   writtenPath(opener.opened(true)));
    const Lines narrowed{
        "sheet:Module Enrolments due for Conta",
        "bold:s:Module Enrolments due for Contact",
        "|bold:s:Employer:|s:Acme Pty Ltd",
        "|bold:s:Trainer:|s:Adams, Zed",
        "|bold:s:Printed on:|date:2024-03-15",
        "",
        "bold:s:Identifier|bold:s:Student|bold:s:Recent|bold:s:Course||bold:s:Module||bold:s:Employer|bold:s:Trainer",
        "s:S0002|s:Able, Bob|date:2024-01-20|s:CHC30121|s:Early Childhood|s:BSB201|s:Unit|s:Acme Pty Ltd|s:Adams, Zed",
        "widths:10,20,10,10,30,10,30,30,20"};
    EXPECT_EQ(linesOf(book), narrowed) << book;
    due.printClicked();
    pump();
    output = text(writtenPath(opener.opened(true)));
    at = 0;
    for (const char* each : {"No contact for 1 Month", "Employer: Acme Pty Ltd", "Trainer: Adams, Zed", "BSB201"}) {
        at = output.find(each, at);
        ASSERT_NE(std::string::npos, at) << each << "\n" << output;
    }
    EXPECT_EQ(std::string::npos, output.find("BSB105")) << output;
}

ODBC_ON_BOTH_SERVERS(DueForContactServer);

}  // namespace dueforcontacttest
