// The competency completion export as a person walks it in the program: from the home page's
// "AQTF Competency Completion Export" to the setup page, "Continue Export", the export page and
// its thread over a database without enrolments, the success page, and its "Print", whose report
// the desktop is asked to open (a stand-in opener of the test's own notes the path). Each page met
// is compared with its golden image "competency-walk-NAME.png".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProgramWalk.h"

namespace {

class CompetencyCompletionWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "competency-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }
    void standInOpener()
    {
        std::filesystem::create_directories(home + "/bin");
        std::ofstream(home + "/bin/xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << home << "/opened'\n";
        std::filesystem::permissions(home + "/bin/xdg-open", std::filesystem::perms::owner_all);
    }
    std::string opened(int seconds)
    {
        const std::string noted = home + "/opened";
        for (int i = 0; i < seconds * 4 && !std::filesystem::exists(noted); ++i)
            pause(250);
        pause(250);
        return std::filesystem::exists(noted) ? testing_support::readFile(noted) : std::string();
    }
};

TEST_F(CompetencyCompletionWalk, TheExportFromTheHomePageToItsReport)
{
    makeAlicesDatabase([this] {
        sql("set sql_mode = ''; insert into TrainingOrganisation (_singleton, _ordinal, _created, _modified, "
            "identifier, name, state) values (1, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '90001', 'Walk Training', "
            "(select min(_identity) from State)); insert into ReportTo (_ordinal, _created, _modified, identifier, "
            "state, trainingOrganisation) values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '0001', 1, (select "
            "max(_identity) from TrainingOrganisation))");
        ASSERT_EQ("1\n", sql("select count(*) from ReportTo"));
    });
    ASSERT_FALSE(HasFatalFailure());
    standInOpener();
    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    // The link at the foot of the compliance section.
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    click(homeWindow, 740, 600);
    ASSERT_EQ("Vanto - Competency Completion Export Setup",
              waitForTitle(homeWindow, "Competency Completion Export Setup", 20));
    // Last year in the year entry (masked).
    const program_walk::Mask year = {405, 95, 90, 24};
    EXPECT_EQ("ok\n", matches(homeWindow, "setup", {year}));
    click(homeWindow, 72, 320);
    ASSERT_EQ("Vanto - AQTF Competency Completion Export Success",
              waitForTitle(homeWindow, "AQTF Competency Completion Export Success", 90));
    const program_walk::Mask successYear = {395, 150, 80, 20};
    EXPECT_EQ("ok\n", matches(homeWindow, "success", {successYear}));
    EXPECT_TRUE(std::filesystem::exists(home + "/Desktop/Vanto Files/Competency Completion/Organisation file.txt"));
    // "Print" of the side menu.
    click(homeWindow, 37, 203);
    const std::string report = opened(30);
    EXPECT_NE(report.find("/Competency Completion Quality Indicator "), std::string::npos) << report;
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
