// The AVETMISS export as a person walks it in the program: from the home page's "AVETMISS Export"
// to the history of the organisation's state body, "Start Export" there (the setup page, "Continue
// Export", the export page and its thread over a database without enrolments), the view page the
// completion opens, and back on the history page with the export's row. Each page met is compared
// with its golden image "avetmiss-walk-NAME.png"; the history row is read with the server's client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

using program_walk::linesOf;
using program_walk::Mask;

class AvetmissWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name, const std::vector<Mask>& masks = {})
    {
        return matchesGolden(window, "avetmiss-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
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

}  // namespace
