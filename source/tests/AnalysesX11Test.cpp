// The analyses as a person walks them in the program: from the home page "Remaining Units and
// Hours", "SVTS Student Summary", "Tuition Fee Summary" and its "Last Year", each workbook of which
// the desktop is asked to open; "{Enrolment|s} per Month" and its
// "by {Trainer}" link, the page of that grouping, and "Export to Excel", whose workbook
// the desktop is asked to open (a stand-in opener of the test's own notes the path and keeps a
// copy) and which python3's xlrd reads back; then "by {Course}" of the module enrolments' line and
// "Analyse Enrolment Status", each opening its page; last "{ModuleEvent|s} by {Trainer}", a trainer
// chosen through its picker, and "Export to Excel", whose workbook holds the trainer's event; and
// "Assessment Statistics" printed for last month, its document handed to the desktop. On an
// installation with the EduPoint export switched on, the foot of the home page offers "Export
// EduPoint Data"; "Monthly Enrolment Statistics" and that export each hand their workbook on.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramWalk.h"
#include "SpreadsheetTestSupport.h"

namespace {

using program_walk::linesOf;
using Lines = std::vector<std::string>;

class AnalysesWalk : public program_walk::ProgramWalk {
protected:
    // An opener in place of the desktop's that notes each document it is asked to open and keeps a
    // copy of the last, as the program removes its temporary folders when it ends.
    void standInOpener()
    {
        std::filesystem::create_directories(home + "/bin");
        {
            std::ofstream opener(home + "/bin/xdg-open");
            opener << "#!/bin/sh\ncp \"$1\" '" << home << "/opened.xls' && printf '%s\\n' \"$1\" >> '" << home
                   << "/opened'\n";
        }
        std::filesystem::permissions(home + "/bin/xdg-open", std::filesystem::perms::owner_all);
    }
    // The program started with the stand-in opener and Alice signed in (its index in `program`):
    // her home window, or empty.
    std::string aliceAtHome(std::size_t& program)
    {
        standInOpener();
        program = start();
        const std::string console = waitForWindow("Log in", 60);
        EXPECT_FALSE(console.empty());
        if (console.empty())
            return {};
        const std::string homeWindow = signIn(console, "alice", "secret");
        EXPECT_FALSE(homeWindow.empty()) << titleOf(console);
        return homeWindow;
    }
    // The "Analysis" section stands at the foot of the home page: the wheel scrolls down to it.
    void scrollToFoot(const std::string& window)
    {
        for (int i = 0; i < 30; ++i)
            tool({"xdotool", "mousemove", "--window", window, "620", "400", "click", "5"});
        pause(1000);
    }
    // The documents opened so far, one a line, waited for up to `seconds` until there are `count`.
    std::string openedDocuments(int seconds, std::size_t count = 1)
    {
        const std::string noted = home + "/opened";
        for (int i = 0; i < seconds * 4; ++i) {
            if (std::filesystem::exists(noted) && linesOf(testing_support::readFile(noted)).size() >= count) {
                pause(250);
                return testing_support::readFile(noted);
            }
            pause(250);
        }
        return std::filesystem::exists(noted) ? testing_support::readFile(noted) : std::string();
    }
};

TEST_F(AnalysesWalk, TheHomePageOpensTheAnalysesAndAWorkbookIsHandedOn)
{
    makeAlicesDatabase([this] {
        // Alice trains; an enrolment of hers begun today, with no module enrolments yet, counts in
        // Past.
        localSql("FirstDb",
                 "set sql_mode = ''; set foreign_key_checks = 0;"
                 "insert into Trainer (_ordinal, _created, _modified, person) values (1, CURRENT_TIMESTAMP, "
                 "CURRENT_TIMESTAMP, 1);"
                 "insert into Enrolment (_ordinal, _created, _modified, uuid, student, course, trainer, status, "
                 "enrolmentDate) select 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'walk', 1, 1, Trainer._identity, "
                 "(select _identity from EnrolmentStatus where name = 'enrolled'), CURRENT_DATE from Trainer;"
                 // The organisation reports to Victoria: the compliance section offers its summaries.
                 "insert into ReportTo (_ordinal, _created, _modified, state, identifier) values (1, "
                 "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, '20001');");
        ASSERT_EQ("1\n", localSql("FirstDb", "select count(*) from Enrolment"));
    });
    ASSERT_FALSE(HasFatalFailure());
    std::size_t program = 0;
    const std::string homeWindow = aliceAtHome(program);
    ASSERT_FALSE(homeWindow.empty());
    pause(1000);
    // "Remaining Units and Hours" at the foot of the enrolments section, then the compliance
    // section's "SVTS Student Summary", "Tuition Fee Summary" and its "Last Year" (offered as the
    // organisation reports to Victoria): each progress page runs its report at once and hands the
    // workbook on, and the home page comes back.
    const struct {
        int x, y;
        const char* file;
    } reports[] = {{391, 689, "/Remaining Units and Hours.xls"},
                   {717, 543, "/SVTS Student Summary.xls"},
                   {700, 565, "/Tuition Fee Summary.xls"},
                   {810, 565, "/Tuition Fee Summary.xls"}};
    std::size_t handed = 0;
    for (const auto& report : reports) {
        click(homeWindow, report.x, report.y);
        const Lines documents = linesOf(openedDocuments(60, ++handed));
        ASSERT_EQ(handed, documents.size()) << report.file;
        EXPECT_NE(std::string::npos, documents.back().find(report.file)) << documents.back();
        ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 30));
        pause(1000);
    }
    scrollToFoot(homeWindow);
    // "by Trainer" after "Enrolments per Month".
    click(homeWindow, 735, 490);
    ASSERT_EQ("Vanto - Enrolments per Month", waitForTitle(homeWindow, "Enrolments per Month", 20));
    pause(1000);
    // "Export to Excel" of the page's menu.
    click(homeWindow, 69, 230);
    const Lines opened = linesOf(openedDocuments(30, handed + 1));
    ASSERT_EQ(handed + 1, opened.size());
    EXPECT_NE(std::string::npos, opened.back().find("/Enrolments per Month.xls")) << opened.back();
    const std::string read = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, home + "/opened.xls");
    // Alice's enrolment of today, without module enrolments, in Past.
    EXPECT_TRUE(spreadsheettest::hasLines(read,
                                          {"sheet:Enrolments per Month", "bold:s:Enrolments per Month",
                                           "s:Smith, Alice|||n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0",
                                           "||bold:s:Total:|n:1|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0"}))
        << read;

    // Home again, then the module enrolments' "by Course" and the status analysis.
    const struct {
        int x, y;
        const char* page;
    } links[] = {{532, 512, "Module Enrolments per Month"}, {386, 446, "Analyse Enrolment Status"}};
    for (const auto& link : links) {
        click(homeWindow, 40, 84);
        ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
        pause(1000);
        scrollToFoot(homeWindow);
        click(homeWindow, link.x, link.y);
        EXPECT_EQ("Vanto - " + std::string(link.page), waitForTitle(homeWindow, link.page, 20));
        pause(500);
    }

    // "{ModuleEvent|s} by {Trainer}": Alice typed into the trainer entry, then "Export to Excel".
    // A training event of last month, the trainer its module enrolment's, made only now, as the
    // reports before count module enrolments.
    localSql(
        "FirstDb",
        "set sql_mode = ''; set foreign_key_checks = 0;"
        "insert into Student (_ordinal, _created, _modified, person, identifier) values (1, CURRENT_TIMESTAMP, "
        "CURRENT_TIMESTAMP, 1, 'S01');"
        "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values (1, CURRENT_TIMESTAMP, "
        "CURRENT_TIMESTAMP, 'HLT1', '484C5431', 'Care');"
        "update Enrolment set student = (select _identity from Student), course = (select _identity from "
        "Course);"
        "insert into Module (_ordinal, _created, _modified, identifier, codeKey, name) values (1, "
        "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'HLTAID011', '484C54414944303131', 'First aid');"
        "insert into ModuleEnrolment (_ordinal, _created, _modified, uuid, enrolment, module, trainer, "
        "status, moduleDate) select 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'walk-m', Enrolment._identity, "
        "(select _identity from Module), Enrolment.trainer, (select _identity from ModuleEnrolmentStatus "
        "where name = 'training'), CURRENT_DATE from Enrolment;"
        "insert into Event (_ordinal, _created, _modified, enrolment, type, date, subject) select 1, "
        "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, Enrolment._identity, (select _identity from EventType where "
        "name = 'training'), date_sub(CURRENT_DATE, interval 1 month), 'Bandages' from Enrolment;"
        "insert into ModuleEvent (_ordinal, _created, _modified, event, moduleEnrolment) select 1, "
        "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, Event._identity, ModuleEnrolment._identity from Event, "
        "ModuleEnrolment;");
    ASSERT_EQ("1\n", localSql("FirstDb", "select count(*) from ModuleEvent"));
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    pause(1000);
    scrollToFoot(homeWindow);
    click(homeWindow, 384, 468);
    ASSERT_EQ("Vanto - Module Events by Trainer", waitForTitle(homeWindow, "Module Events by Trainer", 20));
    pause(1000);
    // The trainer entry holds the focus: a name typed opens the picker with its search, which the
    // emptied entry widens to every trainer; the highlighted trainer chosen shows the grid.
    type("Smith");
    key({"Return"});
    ASSERT_EQ("Vanto - Select a Trainer", waitForTitle(homeWindow, "Select a Trainer", 20));
    pause(1000);
    key({"BackSpace"});
    click(homeWindow, 43, 218);
    pause(1500);
    click(homeWindow, 330, 214);
    pause(500);
    click(homeWindow, 112, 310);
    ASSERT_EQ("Vanto - Module Events by Trainer", waitForTitle(homeWindow, "Module Events by Trainer", 20));
    pause(1000);
    // "Export to Excel" of the page's menu.
    click(homeWindow, 69, 208);
    const Lines events = linesOf(openedDocuments(30, handed + 2));
    ASSERT_EQ(handed + 2, events.size());
    EXPECT_NE(std::string::npos, events.back().find("/Module Events by Trainer.xls")) << events.back();
    const std::string sheet = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, home + "/opened.xls");
    EXPECT_TRUE(spreadsheettest::hasLines(sheet, {"bold:s:Module Events by Trainer"})) << sheet;
    EXPECT_NE(std::string::npos, sheet.find("s:S01|s:Smith|s:Alice|s:HLT1")) << sheet;
    EXPECT_NE(std::string::npos, sheet.find("s:Bandages")) << sheet;

    // "Assessment Statistics" of the statistics section: "Print" with last month hands the
    // document to the desktop, and the form shows again.
    click(homeWindow, 40, 84);
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 20));
    pause(1000);
    scrollToFoot(homeWindow);
    click(homeWindow, 708, 183);
    ASSERT_EQ("Vanto - Assessment Statistics", waitForTitle(homeWindow, "Assessment Statistics", 20));
    pause(1000);
    click(homeWindow, 43, 186);
    const Lines printed = linesOf(openedDocuments(30, handed + 3));
    ASSERT_EQ(handed + 3, printed.size());
    EXPECT_NE(std::string::npos, printed.back().find("/Assessment Statistics.rtf")) << printed.back();
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

TEST_F(AnalysesWalk, TheMonthlyStatisticsAndTheEduPointExportAreHandedOn)
{
    switchInstallationOn("EduPoint Export");
    ASSERT_FALSE(HasFatalFailure());
    makeAlicesDatabase([this] {
        // Pat Quokka's enrolment in the course, in training since today.
        localSql("FirstDb",
                 "set sql_mode = ''; set foreign_key_checks = 0;"
                 "insert into Course (_ordinal, _created, _modified, identifier, codeKey, name) values (1, "
                 "CURRENT_TIMESTAMP, "
                 "CURRENT_TIMESTAMP, 'HLT1', '484C5431', 'Care');" +
                     oneEnrolmentSql("HLT1") +
                     "update Enrolment set commencementDate = CURRENT_DATE, status = (select _identity from "
                     "EnrolmentStatus where name = 'training');");
        ASSERT_EQ("1\n", localSql("FirstDb", "select count(*) from Enrolment"));
    });
    ASSERT_FALSE(HasFatalFailure());
    std::size_t program = 0;
    const std::string homeWindow = aliceAtHome(program);
    ASSERT_FALSE(homeWindow.empty());
    // The foot of the home page with the installation's "Export EduPoint Data" among the analyses
    // (the months of the trainer report's line follow the clock), scrolled to again should the
    // wheel have come before the page took input.
    const auto footShown = [&] {
        for (int attempt = 0; attempt < 3; ++attempt) {
            scrollToFoot(homeWindow);
            if (matchesGolden(homeWindow, "analyses-walk-edupoint-foot", {{455, 569, 200, 20}}) == "ok\n")
                return true;
        }
        return false;
    };
    ASSERT_TRUE(footShown());

    // "Monthly Enrolment Statistics" of the statistics section: the year's workbook handed to the
    // desktop, today's commencement counted in this month, and the home page again.
    click(homeWindow, 730, 73);
    const Lines monthly = linesOf(openedDocuments(60, 1));
    ASSERT_EQ(1u, monthly.size());
    EXPECT_NE(std::string::npos, monthly.back().find("/Monthly Enrolment Statistics.xls")) << monthly.back();
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const std::string year = std::to_string(today.tm_year + 1900);
    std::string months;
    for (int month = 0; month < 12; ++month)
        months += month == today.tm_mon ? "|n:1" : "|n:0";
    const std::string statistics = spreadsheettest::python(
        std::string(spreadsheettest::xlrdCellValue) + spreadsheettest::xlrdFirstSheetRows, home + "/opened.xls");
    EXPECT_TRUE(spreadsheettest::hasLines(
        statistics,
        {"sheet:" + year, "bold:s:Monthly Enrolment Statistics " + year, "bold:s:HLT1 Care" + months + "|bold:n:1"}))
        << statistics;
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 30));

    // "Export EduPoint Data": the workbook of the five sheets handed on, Pat among the students and
    // the enrolment among the enrolments; the export's page goes and the home page is back.
    ASSERT_TRUE(footShown());
    click(homeWindow, 372, 622);
    const Lines exported = linesOf(openedDocuments(60, 2));
    ASSERT_EQ(2u, exported.size());
    EXPECT_NE(std::string::npos, exported.back().find("/EduPoint Data.xls")) << exported.back();
    const std::string sheets = spreadsheettest::python(std::string(spreadsheettest::xlrdCellValue) + R"(
book = xlrd.open_workbook(sys.stdin.read())
print(','.join(sheet.name for sheet in book.sheets()))
for name in ('5. Student', '6. Enrolment'):
    sheet = book.sheet_by_name(name)
    for r in range(3, sheet.nrows):
        print(name + ':' + '|'.join(cell_value(sheet.cell(r, c)) or '' for c in range(5 if name[0] == '6' else 6)))
)",
                                                       home + "/opened.xls");
    EXPECT_TRUE(
        spreadsheettest::hasLines(sheets,
                                  {"1. Module,5. Student,6. Enrolment,A. Course,B. Module Enrolment",
                                   "5. Student:|s:S01||s:|s:Quokka|s:Pat", "6. Enrolment:|n:1|s:S01|s:HLT1|s:MEL"}))
        << sheets;
    ASSERT_EQ("Vanto - Home", waitForTitle(homeWindow, "Home", 30));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
