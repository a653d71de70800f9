// The enrolment grid as a person walks it in the program: from the home page's "{Enrolment}
// Grid", which starts the grid's own process, a course's code typed into its entry and accepted;
// the grid of the course's students against its modules compared with its golden image
// "enrolment-grid-walk-NAME.png"; and "Export to Excel", whose workbook the desktop is asked to
// open (a stand-in opener of the test's own keeps a copy) and which python3's xlrd reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"
#include "SpreadsheetTestSupport.h"

namespace {

using program_walk::linesOf;

// "Enrolment Grid" on the home page; "Search" and "Export to Excel" of the grid's menu.
constexpr int GridX = 354, GridY = 400, SearchX = 43, SearchY = 186, ExportX = 69, ExportY = 230;

class EnrolmentGridWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "enrolment-grid-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
};

// Two enrolled students of one course with module enrolments of two modules: the grid shows a
// row each with the histories' cells, and the workbook holds the same cells under the codes.
TEST_F(EnrolmentGridWalk, ACourseTypedShowsTheGridAndItExportsToExcel)
{
    makeAlicesDatabase([this] {
        // Rows the lookups' pages would make; the columns the walk does not read keep their
        // defaults.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB40120', '4253423430313230', 'Certificate IV in Business');"
            "insert into Module (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSBWHS201A', '42534257485332303141', 'Work safely'), "
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'HLTAID011', '484C54414944303131', 'First aid');"
            "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) values "
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Pat', '', 'Young'), "
            "(3, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Sam', '', 'Adams');"
            "insert into Student (_ordinal, _created, _modified, person, identifier) select _ordinal - 1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, _identity, concat('S0', _ordinal - 1) from Person where "
            "_ordinal > 1;"
            "insert into Enrolment (_ordinal, _created, _modified, uuid, student, course, status, enrolmentDate, "
            "commencementDate) select Student._ordinal, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, concat('e', "
            "Student._ordinal), Student._identity, (select _identity from Course), (select _identity from "
            "EnrolmentStatus where name = 'enrolled'), '2024-02-05', concat('2024-03-0', Student._ordinal) from "
            "Student;"
            // Young trains in the first module after proposing it; Adams did not start the second.
            "insert into ModuleEnrolment (_ordinal, _created, _modified, uuid, enrolment, module, status, "
            "moduleDate) select 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'm1', Enrolment._identity, (select "
            "_identity from Module where identifier = 'BSBWHS201A'), (select _identity from ModuleEnrolmentStatus "
            "where name = 'proposed'), '2024-03-01' from Enrolment where _ordinal = 1;"
            "insert into ModuleEnrolment (_ordinal, _created, _modified, uuid, enrolment, module, status, "
            "moduleDate) select 2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'm2', Enrolment._identity, (select "
            "_identity from Module where identifier = 'BSBWHS201A'), (select _identity from ModuleEnrolmentStatus "
            "where name = 'training'), '2024-03-02' from Enrolment where _ordinal = 1;"
            "insert into ModuleEnrolment (_ordinal, _created, _modified, uuid, enrolment, module, status, "
            "moduleDate) select 3, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'm3', Enrolment._identity, (select "
            "_identity from Module where identifier = 'HLTAID011'), (select _identity from ModuleEnrolmentStatus "
            "where name = 'didNotStart'), '2024-03-02' from Enrolment where _ordinal = 2;");
        ASSERT_EQ("3\n", sql("select count(*) from ModuleEnrolment"));
    });
    ASSERT_FALSE(HasFatalFailure());
    standInOpener("opened.xls");

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    // "Enrolment Grid" of the home page's enrolments starts the grid's own process.
    click(homeWindow, GridX, GridY);
    ASSERT_EQ("Vanto - Enrolment Grid", waitForTitle(homeWindow, "Enrolment Grid", 30));
    const std::string& grid = homeWindow;
    EXPECT_EQ("ok\n", matches(grid, "empty"));
    // The course entry holds the focus: its code typed and accepted chooses the course; "Search"
    // shows the grid.
    type("BSB40120");
    key({"Return"});
    click(grid, SearchX, SearchY);
    EXPECT_EQ("ok\n", matches(grid, "grid"));

    click(grid, ExportX, ExportY);
    const std::string opened = openedDocuments(30);
    ASSERT_EQ(1u, linesOf(opened).size()) << opened;
    EXPECT_NE(std::string::npos, opened.find("/Enrolment Grid.xls")) << opened;
    const std::string read = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, home + "/opened.xls");
    // Young's history reads "+++" on screen and "+" in the workbook.
    EXPECT_TRUE(spreadsheettest::hasLines(read,
                                          {"||||s:Work safely|s:First aid",
                                           "bold:s:Identifier|bold:s:Student|bold:s:Commencement|bold:s:"
                                           "Employer|bold:s:BSBWHS201A|bold:s:HLTAID011",
                                           "s:S01|s:Young, Pat|date:2024-03-01|s:|s:+",
                                           "s:S02|s:Adams, Sam|date:2024-03-02|s:||s:---"}))
        << read;
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
