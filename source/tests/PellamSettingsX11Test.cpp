// The e-learning import's settings as a person walks to them in the program, signed in as the
// customer's login "pellam" on an installation with the import switched on: the management page
// offers "Pellam Moodle Import Settings"; the form is filled with a host and a password and saved;
// the stored setting, read with the server's own client, holds the host and never the password.
#include <gtest/gtest.h>

#include <string>

#include "ProgramWalk.h"

namespace {

class PellamSettingsWalk : public program_walk::ProgramWalk {
protected:
    std::string matches(const std::string& window, const std::string& name)
    {
        return matchesGolden(window, "pellam-settings-walk-" + name);
    }
    // The user "pellam" (password "secret") of alice's role.
    void addPellam()
    {
        const std::string hash = program_walk::linesOf(
            testing_support::runTool({"openssl", "passwd", "-1", "-salt", "abcdefgh", "secret"}).output)[0];
        localSql("FirstDb",
                 "insert into Person (_ordinal, _created, _modified, gender, givenName, middleNames, surname) "
                 "values (1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 3, 'Pat', '', 'Ellam');"
                 "insert into User (_ordinal, _created, _modified, login, pass, person, role, type) values (1, "
                 "CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, 'pellam', '" +
                     hash + "', (select max(_identity) from Person), (select max(_identity) from Role), 2)");
    }
};

TEST_F(PellamSettingsWalk, TheSettingsAreSavedWithThePasswordSealed)
{
    switchInstallationOn("Customer E-learning Import");
    ASSERT_FALSE(HasFatalFailure());
    makeAlicesDatabase([this] { addPellam(); });
    ASSERT_FALSE(HasFatalFailure());

    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "pellam", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    click(homeWindow, 683, 295);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "management"));
    // The imports stand at the page's end: the wheel turned over the page.
    tool({"xdotool", "mousemove", "--window", homeWindow, "620", "400", "click", "--repeat", "20", "--delay", "30",
          "5"});
    pause(500);
    tool({"xdotool", "mousemove", "--window", homeWindow, "100", "600"});
    EXPECT_EQ("ok\n", matches(homeWindow, "imports"));
    click(homeWindow, 400, 597);
    ASSERT_EQ("Vanto - Pellam Moodle Import Settings", waitForTitle(homeWindow, "Pellam Moodle Import Settings", 20));
    tool({"xdotool", "mousemove", "--window", homeWindow, "100", "600"});
    EXPECT_EQ("ok\n", matches(homeWindow, "form"));
    // The site's host and a password typed (masked as they go), then "Save Changes".
    fill(homeWindow, 700, 197, "moodle.example.org");
    fill(homeWindow, 670, 243, "Walk-pw-8080");
    EXPECT_EQ("ok\n", matches(homeWindow, "typed"));
    click(homeWindow, 65, 218);
    ASSERT_EQ("Vanto - Management", waitForTitle(homeWindow, "Management", 20));
    const std::string stored = localSql("FirstDb", "select json from Setting where name = 'ImportPellamConnections'");
    EXPECT_NE(std::string::npos, stored.find("moodle.example.org")) << stored;
    EXPECT_EQ(std::string::npos, stored.find("8080")) << stored;
    EXPECT_NE(std::string::npos, stored.find("sealed")) << stored;
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
