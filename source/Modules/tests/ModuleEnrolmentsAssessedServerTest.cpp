// The assessed module enrolments on MariaDB and PostgreSQL, today pinned to 15 March 2024 so that
// the default period is February: the rows listed by status and period, their hours and marks;
// the assessor tick, remembered; the workbook (as python3's xlrd reads it) and the print (as
// unrtf reads it), both in the default order and from the entries as they are when written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Courses/CoursesPages.h"
#include "Modules/ModuleEnrolmentsAssessedPage.h"
#include "ModulesTestSupport.h"
#include "OutsideTool.h"
#include "RecordingOpener.h"
#include "SpreadsheetTestSupport.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

using namespace modulestest;

namespace assessedtest {

using Lines = std::vector<std::string>;

com::Clock dayOf(int year, int month, int day)
{
    com::Calendar calendar;
    calendar.setYear(year);
    calendar.setMonth(month);
    calendar.setDay(day);
    return com::Clock(calendar);
}

class AssessedServer : public ModulesServerTest {
protected:
    void SetUp() override
    {
        ModulesServerTest::SetUp();
        if (HasFatalFailure())
            return;
        com::pinLocalNow(dayOf(2024, 3, 15).value() + 10 * com::Clock::Hour);
        const int assessor = insert(schema::table::Person, {{"surname", "'Brown'"}, {"givenName", "'Alice'"}});
        brown = insert(schema::table::Trainer, {{"person", id(assessor)}});
        other("update [Person] set [middleNames] = '' where [_identity] = " + id(assessor));
        other("update [Person] set [middleNames] = 'May' where [_identity] = " + id(person));
        const int notYet = insert(schema::table::Mark, {{"name", "'Not Yet Competent'"}, {"outcome", "'60'"}});
        struct Row {
            const char* code;
            const framework::ModelOfChoiceItem* status;
            const char* end;
            int mark;
        };
        const Row fixture[] = {
            // The last day of the period, then its first day with an outcome of 60.
            {"BSB101", schema::item::ModuleEnrolmentStatus_assessed, "'2024-02-29'", competent},
            {"BSB102", schema::item::ModuleEnrolmentStatus_assessed, "'2024-02-01'", notYet},
            // After the period, without an end date, in training: never listed.
            {"BSB103", schema::item::ModuleEnrolmentStatus_assessed, "'2024-03-01'", competent},
            {"BSB104", schema::item::ModuleEnrolmentStatus_assessed, "null", competent},
            {"BSB105", schema::item::ModuleEnrolmentStatus_training, "'2024-02-12'", 0},
            // Listed with "Show Withdrawn?" only.
            {"BSB106", schema::item::ModuleEnrolmentStatus_withdrawn, "'2024-02-10'", 0},
            {"BSB107", schema::item::ModuleEnrolmentStatus_didNotStart, "'2024-02-11'", 0},
        };
        for (const Row& each : fixture) {
            std::vector<std::pair<std::string, std::string>> columns{
                {"actualEndDate", each.end}, {"scheduledHours", "20"}, {"attendedHours", "7"}, {"assessor", id(brown)}};
            if (each.mark != 0)
                columns.emplace_back("mark", id(each.mark));
            moduleEnrolment(core, module(each.code, "Unit"), each.status, columns);
        }
    }
    void TearDown() override
    {
        shown.clear();
        com::pinLocalNow(0);
        ModulesServerTest::TearDown();
    }
    ModuleEnrolmentsAssessedPage& showPage()
    {
        shown = ModuleEnrolmentsAssessedPage::create();
        show(shown);
        return *shown;
    }
    Lines grid() const { return gridRows(shown->grid.grid()); }
    static std::string writtenPath(const std::string& opened) { return opened.substr(2, opened.find('\n') - 2); }

    int brown = 0;
    com::Retained<ModuleEnrolmentsAssessedPage> shown;
};

// Last month by default, assessed rows only, both ends of the period included; with "Show
// Withdrawn?" the withdrawn row counts its attended hours and the did-not-start row 0; an
// outcome of 60 counts no hours. The assessor tick swaps the course column and is remembered.
TEST_P(AssessedServer, ListsThePeriodsRowsWithTheirHoursAndMarks)
{
    auto& assessed = showPage();
    EXPECT_EQ(assessed.search.datesFrom.displayText(), com::String("01/02/2024"));
    EXPECT_EQ(assessed.search.datesThru.displayText(), com::String("29/02/2024"));
    const std::string pager = " Page 1 of 1: First Previous 1 Next Last, %d records.";
    auto paged = [&](Lines rows) {
        const std::string line = pager.substr(0, pager.find("%d")) + std::to_string(rows.size() - 1) + " records.";
        rows.insert(rows.begin(), line);
        rows.push_back(line);
        return rows;
    };
    const std::string studentCells = "*S0001|Citizen, Jane May|";
    const std::string courseCell = "BSB50120 Diploma of Business|";
    EXPECT_EQ(grid(),
              paged({" Identifier|Person|Course|Module|Actual End Date|Hours|Mark",
                     studentCells + courseCell + "BSB102 Unit|01/02/2024|0|Not Yet Competent",
                     studentCells + courseCell + "BSB101 Unit|29/02/2024|20|Competent"}));
    // Drawn as the reference image shows it (VANTO_UPDATE_GOLDEN=1 makes it anew), on either server.
    EXPECT_EQ(testing_support::clientMatchesGolden(window(), win::Rect(), "assessed.png", "source/Modules/tests/data"),
              "ok\n");

    assessed.search.showWithdrawn.storage().setBoolean(true);
    assessed.showWithdrawnEntry.refresh();
    assessed.searchClicked();
    pump();
    EXPECT_EQ(grid(),
              paged({" Identifier|Person|Course|Module|Actual End Date|Hours|Mark",
                     studentCells + courseCell + "BSB102 Unit|01/02/2024|0|Not Yet Competent",
                     studentCells + courseCell + "BSB106 Unit|10/02/2024|7|Withdrawn",
                     studentCells + courseCell + "BSB107 Unit|11/02/2024|0|Did Not Start",
                     studentCells + courseCell + "BSB101 Unit|29/02/2024|20|Competent"}));

    assessed.grid.showAssessor.setTicked(true);
    assessed.grid.rememberedTicked();
    pump();
    const Lines byAssessor{" Identifier|Person|Module|Actual End Date|Hours|Mark|Assessor",
                           studentCells + "BSB102 Unit|01/02/2024|0|Not Yet Competent|Brown, Alice",
                           studentCells + "BSB106 Unit|10/02/2024|7|Withdrawn|Brown, Alice",
                           studentCells + "BSB107 Unit|11/02/2024|0|Did Not Start|Brown, Alice",
                           studentCells + "BSB101 Unit|29/02/2024|20|Competent|Brown, Alice"};
    EXPECT_EQ(grid(), paged(byAssessor));
    // Stored in the grid's settings, and read again when the page loads.
    bool stored = false;
    ASSERT_TRUE(assessed.grid.getSetting(stored, "showAssessor"));
    EXPECT_TRUE(stored);
    assessed.grid.showAssessor.setShown(false);
    assessed.grid.applyColumns();
    assessed.load();
    EXPECT_TRUE(assessed.grid.showAssessor.isTicked());
    assessed.refresh();
    pump();
    EXPECT_EQ(grid(), paged(byAssessor));
}

// A funding type needs a report-to: without one its entry is greyed and cleared, so it is never
// named over a list it did not narrow.
TEST_P(AssessedServer, AFundingTypeWithoutReportToIsCleared)
{
    auto& assessed = showPage();
    ASSERT_TRUE(assessed.search.fundingType.loadReferred(fundingType));
    assessed.entryChangedOwn(&assessed.reportToEntry, true, true);
    EXPECT_TRUE(assessed.search.fundingType.isNull());
    ASSERT_TRUE(assessed.search.reportTo.loadReferred(reportTo));
    assessed.entryChangedOwn(&assessed.reportToEntry, false, true);
    ASSERT_TRUE(assessed.search.fundingType.loadReferred(fundingType));
    assessed.fundingTypeEntry.refresh();
    assessed.searchClicked();
    pump();
    EXPECT_EQ(grid().size(), 5u);
    // With the report-to a funding type of no row narrows the list to nothing.
    const int otherType = insert(schema::table::FundingType, {{"name", "'Other'"}});
    ASSERT_TRUE(assessed.search.fundingType.loadReferred(otherType));
    assessed.fundingTypeEntry.refresh();
    assessed.searchClicked();
    pump();
    EXPECT_LT(grid().size(), 5u) << ::testing::PrintToString(grid());
    // The report-to back at "Any" clears it again.
    assessed.search.reportTo.clear();
    assessed.reportToEntry.refresh();
    assessed.entryChangedOwn(&assessed.reportToEntry, true, true);
    EXPECT_TRUE(assessed.search.fundingType.isNull());
}

// The workbook: criteria rows, headings and widths, "Funding Type" when ticked, the rows in the
// default order whatever the grid's, and the entries as they are now though not searched.
TEST_P(AssessedServer, TheWorkbookAndThePrintFollowTheEntries)
{
    entriestest::RecordingOpener opener;
    ASSERT_TRUE(opener.ready());
    auto& assessed = showPage();
    assessed.grid.sortOption().selectByValue(2);
    assessed.grid.exportFundingType.setTicked(true);
    ASSERT_TRUE(assessed.search.reportTo.loadReferred(reportTo));
    assessed.entryChangedOwn(&assessed.reportToEntry, false, true);
    ASSERT_TRUE(assessed.search.fundingType.loadReferred(fundingType));
    assessed.fundingTypeEntry.refresh();
    assessed.search.showWithdrawn.storage().setBoolean(true);
    assessed.showWithdrawnEntry.refresh();
    assessed.exportToExcelClicked();
    pump();
    const std::string opened = opener.opened(true);
    ASSERT_EQ(0u, opened.find("1|")) << opened;
    const std::string path = writtenPath(opened);
    EXPECT_NE(std::string::npos, path.find("/Module Enrolments Assessed.xls")) << path;
    const std::string book =
        spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows +
                                    spreadsheettest::xlrdFirstSheetWidths,
                                path);
    const Lines expected{
        "sheet:Module Enrolments Assessed",
        "bold:s:Module Enrolments Assessed",
        "bold:s:Assessed:|date:2024-02-01|date:2024-02-29",
        "bold:s:Show Withdrawn enrolments?:|s:Yes",
        "bold:s:Report To:|s:Victoria",
        "bold:s:Funding Type:|s:Fee for service",
        "bold:s:Printed:|date:2024-03-15",
        "",
        "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Course Code|bold:s:Course Name|bold:s:Module "
        "Code|bold:s:Module Name|bold:s:Date|bold:s:Hours|bold:s:Mark|bold:s:Assessor|bold:s:Employer|bold:s:Funding "
        "Type",
        "s:S0001|s:Citizen|s:Jane May|s:BSB50120|s:Diploma of Business|s:BSB102|s:Unit|date:2024-02-01|n:0|s:Not Yet "
        "Competent|s:Brown, Alice||s:Fee for service",
        "s:S0001|s:Citizen|s:Jane May|s:BSB50120|s:Diploma of Business|s:BSB106|s:Unit|date:2024-02-10|n:7|s:"
        "Withdrawn|s:Brown, Alice||s:Fee for service",
        "s:S0001|s:Citizen|s:Jane May|s:BSB50120|s:Diploma of Business|s:BSB107|s:Unit|date:2024-02-11|n:0|s:Did "
        "Not Start|s:Brown, Alice||s:Fee for service",
        "s:S0001|s:Citizen|s:Jane May|s:BSB50120|s:Diploma of Business|s:BSB101|s:Unit|date:2024-02-29|n:20|s:"
        "Competent|s:Brown, Alice||s:Fee for service",
        "widths:10,10,10,10,20,16,20,10,10,16,20,20,20"};
    EXPECT_EQ(linesOf(book), expected) << book;

    // The print, after a change not searched: Thru moved back excludes the last day.
    assessed.search.showWithdrawn.storage().setBoolean(false);
    assessed.showWithdrawnEntry.refresh();
    com::Calendar thru;
    thru.setYear(2024);
    thru.setMonth(2);
    thru.setDay(28);
    assessed.datesThruEntry.setDate(thru);
    assessed.printClicked();
    pump();
    const std::string openedPrint = opener.opened(true);
    const std::string printed = writtenPath(openedPrint.substr(openedPrint.rfind("1|", openedPrint.size() - 2)));
    EXPECT_NE(std::string::npos, printed.find("/Module Enrolments Assessed.rtf")) << printed;
    platform::CapturedRun parsed = testing_support::runTool({"unrtf", "--text", printed});
    EXPECT_EQ(0, parsed.exitCode) << parsed.output;
    size_t at = 0;
    for (const char* text :
         {"Module Enrolments Assessed", "Assessed: 01/02/2024 thru 28/02/2024", "Report To: Victoria",
          "Funding Type: Fee for service", "Printed on 15th of March 2024", "Identifier", "Student", "Course", "Module",
          "Date", "Mark", "S0001", "Citizen, Jane May", "BSB50120", "BSB102", "01/02/2024", "Not Yet Competent"}) {
        at = parsed.output.find(text, at);
        ASSERT_NE(std::string::npos, at) << text << "\n" << parsed.output;
    }
    EXPECT_EQ(std::string::npos, parsed.output.find("BSB101")) << parsed.output;
}

// The course entry's picker is asked with the page's action text as its title, not as its search.
TEST_P(AssessedServer, TheCoursePickerIsTitledForTheAnalysis)
{
    auto& assessed = showPage();
    com::Retained<SelectCourseRequest> asked;
    PageFactories::addPage("SelectCoursePage", [&](const PageArguments& given) {
        asked = dynamic_cast<SelectCourseRequest*>(given.object);
        return PageFactories::placeholder("SelectCoursePage");
    });
    com::Retained<qv::Page> picker = assessed.pageFor(&assessed.courseEntry, 0, 0);
    PageFactories::remove("SelectCoursePage");
    ASSERT_TRUE(asked);
    EXPECT_STREQ(asked->titlePattern.cString(), "Select {} for Analysis");
    EXPECT_TRUE(asked->searchText.isEmpty());
    EXPECT_FALSE(asked->fixedTitle);
}

ODBC_ON_BOTH_SERVERS(AssessedServer);

}  // namespace assessedtest
