// The console's commands as a person walks them once signed in: File > Console on the home
// window, "Calculate Database" of the persons' names run on the signed-in database (held at its
// first person by a table lock of the server's client, so that the running page is drawn and
// compared with its golden image "console-walk-NAME.png"), and File > Exit of both windows, which
// ends the program by itself.
#include <gtest/gtest.h>

#include <string>

#include "ProgramWalk.h"

namespace {

using ConsoleWalk = program_walk::ProgramWalk;

TEST_F(ConsoleWalk, CalculateDatabaseRunsAndClosesThenFileExitEndsTheProgram)
{
    makeAlicesDatabase([this] {
        // Names changed by SQL: their index is stale until the calculation runs.
        localSql("FirstDb",
                 "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) values "
                 "(2, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 2, 'Pat', '', 'Quokka'), (3, CURRENT_TIMESTAMP, "
                 "CURRENT_TIMESTAMP, 1, 'Sam', '', 'Numbat')");
    });
    ASSERT_FALSE(HasFatalFailure());

    std::size_t program = 0;
    std::string console;
    const std::string homeWindow = signInAgain(program, console, "alice");
    ASSERT_FALSE(homeWindow.empty());
    ASSERT_TRUE(showConsole(homeWindow, console));

    // An empty table's run ends before anything of it is drawn; the names' run is held at its
    // first person, while the page shows its step.
    const std::size_t client = holdLock("lock tables PersonNames write");
    ASSERT_TRUE(lockTaken(20));
    // "Calculate Database" opens its list of kinds below it; "Names" is the third.
    ASSERT_TRUE(choose(console, 69, 198, 258));
    ASSERT_EQ("Vanto - Calculate Database", waitForTitle(console, "Calculate Database", 20));
    EXPECT_EQ("ok\n", matchesGolden(console, "console-walk-calculating"));
    release(client);
    ASSERT_EQ("Vanto - Console", waitForTitle(console, "Console", 60));
    EXPECT_EQ("3\n", localSql("FirstDb", "select count(distinct person) from PersonNames"));

    // File > Exit of the console while the home window is open hides it; that of the home window
    // then closes the hidden console too, and the program ends by itself.
    EXPECT_EQ(0, exitThroughConsoleThenHome(program, console, homeWindow));
}

}  // namespace
