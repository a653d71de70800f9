// The AVETMISS import as a person walks it from the console: "Import from AVETMISS 7.0 files", the
// drawn open dialog with the set's NAT00010.txt typed, the options page, the run and the errors
// page of a set that holds two training organisations. Each page met is compared
// with its golden image "avetmiss-import-walk-NAME.png"; the tables are read with the server's
// client.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgramWalk.h"

namespace {

class AvetmissImportWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "avetmiss-import-walk-" + name, masks);
    }
    // The NAT files of the import tests' JSON fixture, written by the layout script into a folder
    // of the walk's own; the folder, or empty with the script's complaint. The errors page names
    // the folder in a box as wide as its longest line: the folder lies in the walk's runtime
    // folder, whose path is as long wherever the temporary folders lie.
    std::string writeSet(const std::string& json)
    {
        const std::string folder = runtime + "/set/";
        std::filesystem::create_directories(folder);
        const platform::CapturedRun written = testing_support::runTool(
            {"python3", std::string(VANTO_SOURCE_DIR) + "/source/Avetmiss/tests/data/natfiles.py", "write", "7.0", "9",
             std::string(VANTO_SOURCE_DIR) + "/source/Import/tests/data/" + json, folder});
        EXPECT_EQ(0, written.exitCode) << written.output;
        return written.exitCode == 0 ? folder : std::string();
    }
};

TEST_F(AvetmissImportWalk, TwoOrganisationsEndOnTheErrorsPage)
{
    const std::string set = writeSet("avetmiss-two-organisations.json");
    ASSERT_FALSE(set.empty());
    makeAlicesDatabase();
    ASSERT_FALSE(HasFatalFailure());

    std::size_t program = 0;
    std::string console;
    const std::string homeWindow = signInAgain(program, console, "alice");
    ASSERT_FALSE(homeWindow.empty());
    ASSERT_TRUE(showConsole(homeWindow, console));
    // "Import from AVETMISS 7.0 files".
    ASSERT_TRUE(clickForPopup(console, 116, 286)) << "no file dialog";
    pause(500);
    type(set + "NAT00010.txt");
    key({"Return"});
    ASSERT_EQ("Vanto - Import Options", waitForTitle(console, "Import Options", 20));
    EXPECT_EQ("ok\n", matches(console, "options"));
    // "Start Import": the run ends at the training organisation, the page of its one error follows.
    click(console, 60, 303);
    ASSERT_EQ("Vanto - Import Errors", waitForTitle(console, "Import Errors", 60));
    // The set's folder lies in the walk's own runtime folder, whose name changes with each run.
    EXPECT_EQ("ok\n", matches(console, "errors", {{288, 111, 368, 16}}));
    EXPECT_EQ("0\n", localSql("FirstDb", "select count(*) from TrainingOrganisation"));
    // "Console" under "Where am I" ends the import's task; File > Exit of both windows then ends
    // the program.
    click(console, 46, 84);
    EXPECT_EQ("Vanto - Console", waitForTitle(console, "Console", 20));
    EXPECT_EQ(0, exitThroughConsoleThenHome(program, console, homeWindow));
}

}  // namespace
