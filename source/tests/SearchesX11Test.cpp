// The enrolment search as a person walks it in the program: from the home page's "Search
// Enrolments", a course's code typed into its entry and accepted, which searches; the grid of the
// course's enrolments compared with its golden image "searches-walk-NAME.png"; and "Export to
// Excel", whose workbook the desktop is asked to open (a stand-in opener of the test's own keeps a
// copy) and whose rows python3's xlrd reads back as the grid lists them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramWalk.h"
#include "SpreadsheetTestSupport.h"

namespace {

using program_walk::linesOf;

class SearchesWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "searches-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
};

// Two students in one course and a third in another: the typed code lists the course's two by
// name, with their commencement (or, greyed, proposed commencement) dates, and the workbook holds
// the same two rows under the criteria's typed course.
TEST_F(SearchesWalk, ACourseTypedSearchesAndTheGridExportsToExcel)
{
    makeAlicesDatabase([this] {
        // Rows the lookups' pages would make; the columns the walk does not read keep their
        // defaults.
        sql("set sql_mode = ''; set foreign_key_checks = 0;"
            "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'BSB40120', '4253423430313230', 'Certificate IV in Business'), "
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'CHC33015', '4348433333303135', 'Certificate III in Individual "
            "Support');"
            "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) values "
            "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Pat', '', 'Young'), "
            "(3, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Sam', '', 'Adams'), "
            "(4, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Kim', '', 'Brown');"
            "insert into Student (_ordinal, _created, _modified, person, identifier) select _ordinal - 1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, _identity, concat('S0', _ordinal - 1) from Person where "
            "_ordinal > 1;"
            "insert into DeliveryLocation (_ordinal, _created, _modified, identifier, codeKey, name) values (1, "
            "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'MEL', '4D454C', 'Melbourne');"
            "insert into Enrolment (_ordinal, _created, _modified, defaultDeliveryLocation, student, course, status, "
            "enrolmentDate, commencementDate, proposedCommencementDate, completionDate, proposedCompletionDate) "
            "select Student._ordinal, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, (select max(_identity) from "
            "DeliveryLocation), Student._identity, (select _identity from "
            "Course where identifier = case when Student._ordinal = 3 then 'CHC33015' else 'BSB40120' end), "
            "(select _identity from EnrolmentStatus where name = 'enrolled'), '2024-02-05', case when Student._ordinal "
            "= 1 then "
            "'2024-03-04' end, case when Student._ordinal = 2 then '2024-04-08' end, null, '2024-12-13' from "
            "Student");
        ASSERT_EQ("3\n", sql("select count(*) from Enrolment"));
    });
    ASSERT_FALSE(HasFatalFailure());
    standInOpener("opened.xls");

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    // "Search Enrolments" of the home page's enrolments, below the audit of the three without modules.
    click(homeWindow, 366, 369);
    ASSERT_EQ("Vanto - Search Enrolments", waitForTitle(homeWindow, "Search Enrolments", 20));
    pause(500);
    // The course entry holds the focus: its code typed and accepted chooses the course, and
    // accepting the course searches.
    type("BSB40120");
    key({"Return"});
    pause(1000);
    EXPECT_EQ("ok\n", matches(homeWindow, "grid"));

    click(homeWindow, 80, 208);
    const std::string opened = openedDocuments(30);
    ASSERT_EQ(1u, linesOf(opened).size()) << opened;
    EXPECT_NE(std::string::npos, opened.find("/Enrolments.xls")) << opened;
    const std::string read = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, home + "/opened.xls");
    // The grid's rows in its first sort (by identifier), under the chosen course, its code in bold.
    EXPECT_EQ(
        "sheet:Enrolments\n"
        "bold:s:Search Enrolments\n"
        "\n"
        "|bold:s:Course:|bold:s:BSB40120 Certificate IV in Business\n"
        "|bold:s:All:\n"
        "|bold:s:Printed on:|s:Today\n"
        "\n"
        "bold:s:Identifier|bold:s:Surname|bold:s:Given Names|bold:s:Status|bold:s:Enrolment "
        "Date|bold:s:Commencement Date|bold:s:Completion Date|bold:s:Course Code|bold:s:Course Name\n"
        "s:S01|s:Young|s:Pat|s:Enrolled|date:2024-02-05|date:2024-03-04|date:2024-12-13|s:BSB40120|s:Certificate IV "
        "in Business\n"
        "s:S02|s:Adams|s:Sam|s:Enrolled|date:2024-02-05|date:2024-04-08|date:2024-12-13|s:BSB40120|s:Certificate IV "
        "in Business\n"
        "s:2 Enrolments\n",
        read);
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
