// The module enrolment analyses with a sheet per trainer on MariaDB and PostgreSQL, today pinned
// to 15 March 2024: the due date as a table; the module enrolments due for assessment and their
// workbook (read with python3's xlrd: sheets by trainer, names made unique, the days format, the
// columns on request); the proposed module enrolments with an early contact, narrowed by the
// criteria the page shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/DueType.h"
#include "Application/Policy.h"
#include "Modules/ModuleEnrolmentsBySheetPages.h"
#include "ModulesTestSupport.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "formats/Json.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace bysheettest {

using Lines = std::vector<std::string>;

com::Calendar dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return calendar;
}

// Every sheet of the workbook: its name, its rows, and the format of a number not in the general one.
const char* const allSheets = R"(
book = xlrd.open_workbook(sys.stdin.read(), formatting_info=True)
for sheet in book.sheets():
    print('sheet:' + sheet.name)
    for r in range(sheet.nrows):
        cells = []
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            value = cell_value(cell) or ''
            if cell.ctype == xlrd.XL_CELL_DATE:
                value = 'date:' + '%04d-%02d-%02d' % xlrd.xldate_as_tuple(cell.value, book.datemode)[:3]
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                form = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
                if form != 'General':
                    value += '@' + form
            if book.font_list[book.xf_list[cell.xf_index].font_index].bold and value:
                value = 'bold:' + value
            cells.append(value)
        print('|'.join(cells).rstrip('|'))
    print('widths:' + ','.join(str(sheet.colinfo_map[c].width // 256) for c in sorted(sheet.colinfo_map)))
)";

class BySheetServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(com::Clock(dayOf(2024, 3, 15)).value() + 10 * com::Clock::Hour);
        adams = trainer("Adams", "Zed");
        brown = trainer("Brown", "Alice");
        otherBrown = trainer("Brown", "Alice");
        other("update [Person] set [middleNames] = '' where [_identity] = " + id(person));
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        Policy::global().load(nullptr);
        ModulesServerTest::TearDown();
    }
    int trainer(const char* surname, const char* given)
    {
        const int someone = insert(schema::table::Person,
                                   {{"surname", std::string("'") + surname + "'"},
                                    {"givenName", std::string("'") + given + "'"},
                                    {"middleNames", "''"}});
        return insert(schema::table::Trainer, {{"person", id(someone)}});
    }
    // A module enrolment of its own module, with its trainer (0 for none) and other columns.
    int row(const char* code, int teacher, const framework::ModelOfChoiceItem* status,
            std::vector<std::pair<std::string, std::string>> columns = {})
    {
        if (teacher != 0)
            columns.emplace_back("trainer", id(teacher));
        return moduleEnrolment(core, module(code, "Unit"), status, std::move(columns));
    }
    template <class Page>
    Page& showPage()
    {
        com::Retained<Page> made = Page::create();
        shown = made.get();
        show(made);
        return *made;
    }
    Lines grid() const { return gridRows(shown->grid().grid()); }
    static const framework::ModelOfChoiceItem* training() { return schema::item::ModuleEnrolmentStatus_training; }
    static const framework::ModelOfChoiceItem* proposed() { return schema::item::ModuleEnrolmentStatus_proposed; }
    std::string written(ModuleEnrolmentsBySheetPage& analysis)
    {
        file::Path path;
        analysis.writeWorkbook(path);
        return spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + allSheets, path.cString());
    }

    int adams = 0, brown = 0, otherBrown = 0;
    com::Retained<ModuleEnrolmentsBySheetPage> shown;
};

// Back by months clamps to the shorter month; years step the year; weeks are seven days.
TEST_P(BySheetServer, TheDueDateCountsFromToday)
{
    const struct {
        com::Calendar today;
        bool within;
        int count;
        const framework::ModelOfChoiceItem* unit;
        const char* due;
    } cases[] = {{dayOf(2024, 3, 31), false, 1, schema::item::DueType_months, "29/02/2024"},
                 {dayOf(2023, 3, 31), false, 1, schema::item::DueType_months, "28/02/2023"},
                 {dayOf(2024, 3, 15), true, 2, schema::item::DueType_years, "15/03/2026"},
                 {dayOf(2024, 2, 29), false, 1, schema::item::DueType_years, "28/02/2023"},
                 {dayOf(2024, 3, 15), false, 2, schema::item::DueType_weeks, "01/03/2024"},
                 {dayOf(2024, 3, 15), true, 1, schema::item::DueType_days, "16/03/2024"},
                 {dayOf(2024, 3, 15), false, 0, schema::item::DueType_days, "15/03/2024"}};
    for (const auto& each : cases)
        EXPECT_STREQ(dueDateFrom(each.today, each.within, each.count, each.unit).dateText(), each.due) << each.due;
}

// Due before a month ago (15 February): in training with an earlier proposed end or none; the
// due date itself, nested rows and proposed rows (until "Show Not Started") never. The workbook:
// a sheet per trainer surname first, the namesake's " (2)", "Unknown"; the days from today.
TEST_P(BySheetServer, DueForAssessmentSheetsByTrainer)
{
    row("BSB101", adams, training(), {{"proposedEndDate", "'2024-02-10'"}, {"actualStartDate", "'2024-01-02'"}});
    row("BSB102", brown, training());
    row("BSB103", adams, training(), {{"proposedEndDate", "'2024-02-15'"}});
    row("BSB104", otherBrown, training(), {{"proposedEndDate", "'2024-02-01'"}, {"proposedStartDate", "'2024-01-05'"}});
    row("BSB105", 0, proposed(), {{"proposedEndDate", "'2024-01-01'"}});
    const int nested = row("BSB106", adams, training(), {{"proposedEndDate", "'2024-01-01'"}});
    other("update [ModuleEnrolment] set [internalTransfer] = " + id(nested) + " where [_identity] = " + id(nested));

    auto& due = showPage<ModuleEnrolmentsDueForAssessmentPage>();
    // By due date, the unknown one first on one server and last on the other.
    Lines rows = grid();
    ASSERT_EQ(rows.size(), 4u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[0], " Identifier|Person|Module|Start|Due|Scheduled Hours|Trainer");
    const std::string unknown = "*S0001|Citizen, Jane|BSB102 Unit|(04/01/2021)||1|Brown, Alice";
    if (rows[1] == unknown)
        rows.erase(rows.begin() + 1);
    else
        EXPECT_EQ(rows[3], unknown);
    EXPECT_EQ(rows[1], "*S0001|Citizen, Jane|BSB104 Unit|(05/01/2024)|01/02/2024|1|Brown, Alice");
    EXPECT_EQ(rows[2], "*S0001|Citizen, Jane|BSB101 Unit|02/01/2024|10/02/2024|1|Adams, Zed");
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew); the unknown
    // due date's row moves with the server, so the image is PostgreSQL's.
    if (!isMariaDB()) {
        EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "due-for-assessment.png",
                                                       "source/Modules/tests/data"),
                  "ok\n");
    }
    EXPECT_TRUE(spreadsheettest::hasLines(
        written(due),
        {"sheet:Adams, Zed", "bold:s:Module Enrolments Due for Assessment", "bold:s:Trainer:|bold:s:Adams, Zed",
         "bold:s:Due by:|date:2024-02-15", "bold:s:Printed on:|date:2024-03-15", "",
         "bold:s:Identifier|bold:s:Student|bold:s:Module|bold:s:Days|bold:s:Start|bold:s:Due|bold:s:SCH",
         "widths:10,20,60,16,10,10,6", "sheet:Brown, Alice", "sheet:Brown, Alice (2)"}))
        << written(due);

    due.grid.showNotStarted.setTicked(true);
    due.grid.showNotStartedTicked();
    pump();
    EXPECT_EQ(grid().size(), 5u) << ::testing::PrintToString(grid());
    const std::string book = written(due);
    // The trainers in their names' order, the namesake apart; the rows without one on a sheet
    // of their own, first or last as the server orders an empty name.
    EXPECT_TRUE(spreadsheettest::hasLines(book, {"sheet:Adams, Zed", "sheet:Brown, Alice", "sheet:Brown, Alice (2)"}))
        << book;
    EXPECT_NE(book.find("sheet:Unknown\nbold:s:Module Enrolments Due for Assessment\nbold:s:Trainer:|bold:s:Unknown"),
              std::string::npos)
        << book;
    // The proposed end unknown; 34 and 43 days overdue.
    EXPECT_NE(book.find("|s:Unknown|"), std::string::npos) << book;
    EXPECT_NE(book.find("|n:-34@"), std::string::npos) << book;
    bool stored = false;
    ASSERT_TRUE(due.grid.getSetting(stored, "showNotStarted"));
    EXPECT_TRUE(stored);
}

// Yesterday reads 1 in the red "days overdue" format, today 0 "days away"; with "Export Email"
// the e-mail follows the student; no rows give one header sheet.
TEST_P(BySheetServer, DaysEmailAndAnEmptyWorkbook)
{
    other("update [Person] set [email] = 'jane@example.org' where [_identity] = " + id(person));
    row("BSB101", adams, training(), {{"proposedEndDate", "'2024-03-14'"}});
    row("BSB102", adams, training(), {{"proposedEndDate", "'2024-03-15'"}});
    auto& due = showPage<ModuleEnrolmentsDueForAssessmentPage>();
    EXPECT_TRUE(spreadsheettest::hasLines(
        written(due), {"sheet:Module Enrolments Due for Asses", "bold:s:Module Enrolments Due for Assessment"}))
        << written(due);
    due.search.due.storage().setBoolean(true);
    due.dueEntry.refresh();
    due.search.dueType.setItem(schema::item::DueType_weeks);
    due.dueTypeEntry.refresh();
    due.grid.exportEmail.setTicked(true);
    due.grid.exportEmailTicked();
    due.searchClicked();
    pump();
    const std::string book = written(due);
    EXPECT_NE(book.find("bold:s:Identifier|bold:s:Student|bold:s:Email|bold:s:Module"), std::string::npos) << book;
    EXPECT_NE(
        book.find("s:S0001|s:Citizen, Jane|s:jane@example.org|bold:s:BSB101 Unit|n:-1@0 \"days away\";[Red]0 \"days "
                  "overdue\"|date:2021-01-04|date:2024-03-14|n:1"),
        std::string::npos)
        << book;
    EXPECT_NE(book.find("|bold:s:BSB102 Unit|n:0@"), std::string::npos) << book;
}

// With intakes in use the sheets have the intake's code and name after the hours, and with
// "Export {FundingType}" the funding type last, a trainer's sheet each.
TEST_P(BySheetServer, TheSheetsHaveTheIntakeByPolicyAndTheFundingTypeByTick)
{
    com::Retained<json::JsonObject> policy = json::JsonObject::create();
    policy->replaceBoolean(Policy::name(Policy::intakeNotGroup), true);
    Policy::global().load(policy);
    const int intake =
        insert(schema::table::Intake, {{"course", id(course)}, {"identifier", "'I24'"}, {"name", "'March intake'"}});
    other("update [Enrolment] set [intake] = " + id(intake) + " where [_identity] = " + id(enrolment));
    row("BSB101", adams, training(), {{"proposedEndDate", "'2024-02-10'"}, {"actualStartDate", "'2024-01-02'"}});
    auto& due = showPage<ModuleEnrolmentsDueForAssessmentPage>();
    due.grid.exportFundingType.setTicked(true);
    const std::string book = written(due);
    EXPECT_TRUE(spreadsheettest::hasLines(
        book,
        {"sheet:Adams, Zed",
         "bold:s:Identifier|bold:s:Student|bold:s:Module|bold:s:Days|bold:s:Start|bold:s:Due|bold:s:SCH|bold:s:"
         "Intake|bold:s:Funding Type",
         "s:S0001|s:Citizen, Jane|bold:s:BSB101 Unit|n:-34@0 \"days away\";[Red]0 \"days "
         "overdue\"|date:2024-01-02|date:2024-02-10|n:1|bold:s:I24 March intake|s:Fee for service",
         "widths:10,20,60,16,10,10,6,20,20"}))
        << book;
}

// Proposed rows with a contact event; the earliest and latest contact; latest first; one sheet
// named by the title; the trainer criterion applies.
TEST_P(BySheetServer, EarlyContact)
{
    const int first = row("BSB101", adams, proposed());
    const int second = row("BSB102", brown, proposed());
    row("BSB103", adams, proposed());
    const int started = row("BSB104", adams, training());
    auto contact = [&](int moduleEnrolment, const char* date) {
        const int event =
            insert(schema::table::Event,
                   {{"enrolment", id(enrolment)}, {"type", item(schema::item::EventType_contact)}, {"date", date}});
        insert(schema::table::ModuleEvent, {{"event", id(event)}, {"moduleEnrolment", id(moduleEnrolment)}});
    };
    contact(first, "'2024-01-10'");
    contact(first, "'2024-02-20'");
    contact(second, "'2024-03-01'");
    contact(started, "'2024-03-02'");
    auto& early = showPage<ModuleEnrolmentsContactEarlyPage>();
    const Lines rows = grid();
    ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(rows);
    EXPECT_NE(rows[1].find("BSB102 Unit"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("BSB101 Unit"), std::string::npos) << rows[2];
    EXPECT_NE(rows[2].find("10/01/2024|20/02/2024"), std::string::npos) << rows[2];
    const std::string book = written(early);
    EXPECT_TRUE(spreadsheettest::hasLines(book,
                                          {"sheet:Module Enrolments with early Co",
                                           "bold:s:Identifier|bold:s:Student|bold:s:Module|bold:s:Start|bold:s:"
                                           "End|bold:s:Earliest|bold:s:Recent|bold:s:SCH",
                                           "s:S0001|s:Citizen, Jane|bold:s:BSB102 Unit|date:2021-01-04||date:2024-03-"
                                           "01|date:2024-03-01|n:1",
                                           "s:S0001|s:Citizen, Jane|bold:s:BSB101 Unit|date:2021-01-04||date:2024-01-"
                                           "10|date:2024-02-20|n:1",
                                           "widths:10,20,60,10,10,10,10,6"}))
        << book;
    ASSERT_TRUE(early.search.trainer.loadReferred(adams));
    early.trainerEntry.refresh();
    early.searchClicked();
    pump();
    EXPECT_EQ(grid().size(), 2u) << ::testing::PrintToString(grid());
}

ODBC_ON_BOTH_SERVERS(BySheetServer);

}  // namespace bysheettest
