// The AVETMISS export as a person walks it in the program: from the home page's "AVETMISS Export"
// to the history of the organisation's state body, "Start Export" there (the setup page, "Continue
// Export", the export page and its thread over a database without enrolments), the view page the
// completion opens, and back on the history page with the export's row. Each page met is compared
// with its golden image "avetmiss-walk-NAME.png"; the history row is read with the server's client.
// A second walk browses a finished export from its history row and compares it with an archive of
// its own files; a third browses a Western Australian RAPT export down to one student's
// enrolments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

using program_walk::linesOf;
using program_walk::Mask;

class AvetmissWalk : public program_walk::ProgramWalk {
protected:
    // Where the view page's "Browse AVETMISS files" and the browse page's "Compare" stand.
    static constexpr int BrowseX = 375, BrowseY = 242, CompareX = 50, CompareY = 154;
    // The browse page's NAT00010 link, and the first link of "Where am I" over a page it opened.
    static constexpr int OrganisationX = 427, OrganisationY = 125, WhereAmIX = 107, WhereAmIY = 84;
    // The RAPT browse page's "RAPT Students", the list's second row (by name) and the student page's "View
    // RAPT Enrolments".
    static constexpr int RaptStudentsX = 427, RaptStudentsY = 125, StudentRowX = 380, StudentRowY = 165;
    static constexpr int EnrolmentsX = 90, EnrolmentsY = 243, RaptExportX = 695, RaptExportY = 468;
    std::string matches(const std::string& window, const std::string& name, const std::vector<Mask>& masks = {})
    {
        return matchesGolden(window, "avetmiss-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
    // Through the browse window's File menu, which ends with its Close: whether the window went.
    bool closeBrowse(const std::string& browse)
    {
        if (!clickForPopup(browse, 15, 10))
            return false;
        key({"Up", "Return"});
        const auto shown = [&] {
            const std::vector<std::string> windows = visibleWindows();
            return std::find(windows.begin(), windows.end(), browse) != windows.end();
        };
        for (int i = 0; i < 100 && shown(); ++i)
            pause(100);
        return !shown();
    }
    // The files of the folder zipped at `out`, as hex text.
    std::string zipped(const std::string& folder, const std::string& out)
    {
        const char* script = R"(
import os, sys, zipfile
folder, out = sys.argv[1], sys.argv[2]
with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as archive:
    for name in sorted(os.listdir(folder)):
        archive.write(os.path.join(folder, name), name)
sys.stdout.write(open(out, 'rb').read().hex())
)";
        return tool({"python3", "-c", script, std::string(VANTO_SOURCE_DIR) + "/" + folder, out});
    }
    // The organisation, its body of the state and one finished export of the release and system
    // holding the zip.
    void makeExport(const std::string& hex, int release, int system, int state)
    {
        makeAlicesDatabase([&] {
            sql("set sql_mode = ''; insert into TrainingOrganisation (_singleton, _ordinal, _created, _modified, "
                "identifier, name, state) values (1, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '90001', 'Walk "
                "Training', (select min(_identity) from State)); insert into ReportTo (_ordinal, _created, _modified, "
                "identifier, state, trainingOrganisation) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '0001', " +
                std::to_string(state) +
                ", "
                "(select max(_identity) from TrainingOrganisation)); insert into Avetmiss (_ordinal, exported, "
                "isDraft, `release`, reportTo, system, year, zip, zipSize) values (1, '2019-07-15 12:00:00', 0, " +
                std::to_string(release) + ", (select max(_identity) from ReportTo), " + std::to_string(system) +
                ", year(CURRENT_DATE), x'" + hex + "', " + std::to_string(hex.size() / 2) + ")");
            ASSERT_EQ("1\n", sql("select count(*) from Avetmiss"));
        });
    }
};

// The organisation (with its number and name only) reports to New South Wales, and alice may do
// everything: the export finds the organisation's blank fields and that the number is not on the
// national training register, so its row stays failed with those errors and no zip, and the
// completion opens the view page of the errors, which the history's row opens again.
TEST_F(AvetmissWalk, AStateExportFromTheHomePage)
{
    makeAlicesDatabase([this] {
        // The address's state refers to the reference table of states; the other fields stay blank.
        sql("set sql_mode = ''; insert into TrainingOrganisation (_singleton, _ordinal, _created, _modified, "
            "identifier, name, state) values (1, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '90001', 'Walk Training', "
            "(select min(_identity) from State)); insert into ReportTo (_ordinal, _created, _modified, identifier, "
            "state, trainingOrganisation) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '0001', 1, (select "
            "max(_identity) from TrainingOrganisation))");
        ASSERT_EQ("1\n", sql("select count(*) from ReportTo"));
    });
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    const std::string year = linesOf(sql("select year(CURRENT_DATE)")).at(0);
    // "RTO: 90001 Walk Training", and the state's own export below "AVETMISS Export".
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    click(homeWindow, 695, 446);
    ASSERT_EQ("Vanto - AVETMISS Export History", waitForTitle(homeWindow, "AVETMISS Export History", 20));
    // The only body is chosen and the year is this one (masked): no export yet.
    const Mask historyYear = {375, 153, 80, 20};
    EXPECT_EQ("ok\n", matches(homeWindow, "history", {historyYear}));

    click(homeWindow, 60, 186);
    ASSERT_EQ("Vanto - AVETMISS Export Setup", waitForTitle(homeWindow, "AVETMISS Export Setup", 20));
    // The body handed on, this year and today's dates (masked), no Queensland or Victoria rows.
    const std::vector<Mask> setupDates = {{484, 120, 60, 20}, {645, 146, 80, 18}, {480, 190, 90, 18}};
    EXPECT_EQ("ok\n", matches(homeWindow, "setup", setupDates));
    click(homeWindow, 72, 335);
    ASSERT_EQ("Vanto - AVETMISS Export Errors", waitForTitle(homeWindow, "AVETMISS Export Errors", 90));
    // The year and the exported time are the clock's.
    const std::vector<Mask> viewTimes = {{365, 95, 60, 18}, {365, 179, 160, 18}};
    EXPECT_EQ("ok\n", matches(homeWindow, "view", viewTimes));
    // Five errors, and the warning that the period has no training activity.
    EXPECT_EQ("1\t1\t" + year + "\t3\t0\t0\t6\n",
              sql("select reportTo, system, year, `release`, isDraft, zipSize, (select count(*) from AvetmissError "
                  "where avetmiss = Avetmiss._identity) from Avetmiss"));
    EXPECT_EQ("NULL\n", sql("select zip from Avetmiss"));

    // Back in the history, the export's row (its year and exported time masked) counts its errors.
    click(homeWindow, 98, 116);
    ASSERT_EQ("Vanto - AVETMISS Export History", waitForTitle(homeWindow, "AVETMISS Export History", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "history-row", {historyYear, {286, 231, 50, 18}, {574, 231, 160, 18}}));
    // Opened from its row (no collection handed over), the view page shows the same errors.
    tool({"xdotool", "mousemove", "--window", homeWindow, "400", "240", "click", "--repeat", "2", "1"});
    ASSERT_EQ("Vanto - AVETMISS Export Errors", waitForTitle(homeWindow, "AVETMISS Export Errors", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "view", viewTimes));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

// A finished New South Wales export of release 8.0 whose stored zip holds the national golden
// files: opened from its history row, "Browse AVETMISS files" loads the zip and shows the browse
// page in a window of its own; its "Compare", through the drawn open dialog, with an archive of
// the same files (named in capitals) shows the comparison tables with nothing added, changed or
// deleted. The program is then left from both windows, Home first.
TEST_F(AvetmissWalk, BrowseAndCompareAnExportWithItsOwnFiles)
{
    const std::string earlier = home + "/EARLIER FILES.ZIP";
    const std::string hex = zipped("source/AvetmissExport/tests/data/golden-8.0-NSW", earlier);
    ASSERT_GT(hex.size(), 100u) << hex;
    makeExport(hex, 3, 1, 1);
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    click(homeWindow, 695, 446);
    ASSERT_EQ("Vanto - AVETMISS Export History", waitForTitle(homeWindow, "AVETMISS Export History", 20));
    tool({"xdotool", "mousemove", "--window", homeWindow, "400", "240", "click", "--repeat", "2", "1"});
    ASSERT_EQ("Vanto - AVETMISS Export Success", waitForTitle(homeWindow, "AVETMISS Export Success", 20));
    // The year is the clock's.
    EXPECT_EQ("ok\n", matches(homeWindow, "view-success", {{365, 95, 60, 18}}));
    click(homeWindow, BrowseX, BrowseY);
    const std::string browse = waitForWindow("Browse AVETMISS Export", 30, {homeWindow, console});
    ASSERT_FALSE(browse.empty()) << "no browse window";
    EXPECT_EQ("ok\n", matches(browse, "browse"));
    // The file's one training organisation opens its record page in the browse window; "Where am
    // I" leads back.
    click(browse, OrganisationX, OrganisationY);
    ASSERT_EQ("Vanto - Training Organisation", waitForTitle(browse, "Training Organisation", 20));
    EXPECT_EQ("ok\n", matches(browse, "organisation"));
    click(browse, WhereAmIX, WhereAmIY);
    ASSERT_EQ("Vanto - Browse AVETMISS Export", waitForTitle(browse, "Browse AVETMISS Export", 20));
    ASSERT_TRUE(clickForPopup(browse, CompareX, CompareY)) << "no file dialog";
    type(earlier);
    key({"Return"});
    ASSERT_EQ("Vanto - Compare AVETMISS Export", waitForTitle(browse, "Compare AVETMISS Export", 30));
    // The archive's path names the walk's own folder.
    EXPECT_EQ("ok\n", matches(browse, "compare", {{455, 94, 400, 18}}));
    // File > Exit on Home closes Home only: the browse window stays open and the program runs on;
    // Exit on the browse window, the last, ends the program, the hidden console with it.
    EXPECT_EQ(0, exitThroughFirstThenLast(program, homeWindow, browse));
}

// A finished Western Australian RAPT export of Release 8.0: its browse page lists the RAPT
// files, the students' list opens one student, and the student's "View RAPT Enrolments" lists
// that student's enrolments.
TEST_F(AvetmissWalk, BrowseARAPTExportToAStudentsEnrolments)
{
    const std::string hex = zipped("source/AvetmissExport/tests/data/rapt-8.0", home + "/rapt.zip");
    ASSERT_GT(hex.size(), 100u) << hex;
    makeExport(hex, 3, 12, 5);
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", matches(homeWindow, "rapt-home"));
    click(homeWindow, RaptExportX, RaptExportY);
    ASSERT_EQ("Vanto - Western Australia RAPT History", waitForTitle(homeWindow, "Western Australia RAPT History", 20));
    // The year is the clock's.
    EXPECT_EQ("ok\n", matches(homeWindow, "rapt-history", {{285, 146, 50, 18}}));
    tool({"xdotool", "mousemove", "--window", homeWindow, "400", "154", "click", "--repeat", "2", "1"});
    ASSERT_EQ("Vanto - Western Australia RAPT Success", waitForTitle(homeWindow, "Western Australia RAPT Success", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "rapt-view", {{365, 95, 60, 18}}));
    click(homeWindow, BrowseX, BrowseY);
    const std::string browse = waitForWindow("Browse AVETMISS Export", 30, {homeWindow, console});
    ASSERT_FALSE(browse.empty()) << "no browse window";
    EXPECT_EQ("ok\n", matches(browse, "rapt-browse"));
    click(browse, RaptStudentsX, RaptStudentsY);
    ASSERT_EQ("Vanto - RAPT Students", waitForTitle(browse, "RAPT Students", 20));
    EXPECT_EQ("ok\n", matches(browse, "rapt-students"));
    tool({"xdotool", "mousemove", "--window", browse, std::to_string(StudentRowX), std::to_string(StudentRowY), "click",
          "--repeat", "2", "1"});
    ASSERT_EQ("Vanto - RAPT Student", waitForTitle(browse, "RAPT Student", 20));
    EXPECT_EQ("ok\n", matches(browse, "rapt-student"));
    click(browse, EnrolmentsX, EnrolmentsY);
    ASSERT_EQ("Vanto - RAPT Enrolments", waitForTitle(browse, "RAPT Enrolments", 20));
    EXPECT_EQ("ok\n", matches(browse, "rapt-enrolments"));
    EXPECT_TRUE(closeBrowse(browse)) << "the browse window is still open";
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
