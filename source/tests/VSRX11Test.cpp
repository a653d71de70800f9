// The register month as a person walks it in the program, for an organisation reporting to
// Victoria, with the fake register on loopback (the program's key store points at it): from the
// home page's "Victorian Student Register" to the settings page, whose login the register
// confirms, back on the register page "Start", the check-then-upload page of the month just
// collected, "Upload", and "Complete" on the register page. Each page met is compared with its
// golden image "vsr-walk-NAME.png".
#include <gtest/gtest.h>

#include <string>

#include "ProgramWalk.h"
#include "VSRFakeRegister.h"
#include "platform/KeyStore.h"

namespace {

class VSRWalk : public program_walk::ProgramWalk {
protected:
    void TearDown() override
    {
        platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, "");
        ProgramWalk::TearDown();
    }
    std::string matches(const std::string& window, const std::string& name,
                        const std::vector<program_walk::Mask>& masks = {})
    {
        return matchesGolden(window, "vsr-walk-" + name, masks);
    }
    std::string sql(const std::string& text) { return localSql("FirstDb", text); }

    vsrtest::FakeRegister fake;
};

TEST_F(VSRWalk, TheMonthFromTheHomePageToItsUpload)
{
    ASSERT_NE(0, fake.port);
    makeAlicesDatabase([this] {
        sql("set sql_mode = ''; insert into TrainingOrganisation (_singleton, _ordinal, _created, _modified, "
            "identifier, name, contact, email, phone, state) values (1, 1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, "
            "'90001', 'Walk Training', 'Ann Lee', 'ann@example.org', '', (select min(_identity) from State)); "
            "insert into ReportTo (_ordinal, _created, _modified, identifier, state, trainingOrganisation) values "
            "(1, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, '0001', 2, (select max(_identity) from "
            "TrainingOrganisation))");
        ASSERT_EQ("1\n", sql("select count(*) from ReportTo"));
    });
    ASSERT_FALSE(HasFatalFailure());
    // The program's own key store names the fake as the register's server.
    platform::KeyStore::setPath(platform::KeyStore::Root::CurrentUser, home + "/config/Tessaveron/CurrentUser.keys");
    fake.useForRegister();
    const std::size_t program = start();
    const std::string console = waitForWindow("Log in", 60);
    ASSERT_FALSE(console.empty());
    const std::string homeWindow = signIn(console, "alice", "secret");
    ASSERT_FALSE(homeWindow.empty()) << titleOf(console);
    EXPECT_EQ("ok\n", matches(homeWindow, "home"));
    // Offered under Compliance; without a settings row the register page asks for them first.
    click(homeWindow, 723, 468);
    ASSERT_EQ("Vanto - Victorian Student Register Settings",
              waitForTitle(homeWindow, "Victorian Student Register Settings", 20));
    EXPECT_EQ("ok\n", matches(homeWindow, "settings"));
    fill(homeWindow, 495, 105, "reg-user");
    fill(homeWindow, 650, 130, "Pa55-w0rd");
    key({"ctrl+s"});
    // The register confirms the login (and hears the contact details) before the row is saved.
    ASSERT_EQ("Vanto - Victorian Student Register", waitForTitle(homeWindow, "Victorian Student Register", 30));
    EXPECT_TRUE(sqlAnswers("select user from VSRSettings", "reg-user\n", 10));
    EXPECT_EQ(1, fake.requestCount());
    // The months and due dates follow today's date.
    EXPECT_EQ("ok\n", matches(homeWindow, "register", {{365, 170, 300, 42}}));
    // No student is due this month: the submission is started and collected empty.
    click(homeWindow, 380, 285);
    ASSERT_EQ("Vanto - VSR Submission", waitForTitle(homeWindow, "VSR Submission", 30));
    EXPECT_TRUE(sqlAnswers("select count(*) from \"VSRSubmission\" where \"collected\" is not null", "1\n", 10));
    EXPECT_EQ("ok\n", matches(homeWindow, "check", {{365, 127, 300, 60}}));
    click(homeWindow, 328, 221);
    EXPECT_TRUE(sqlAnswers("select count(*) from \"VSRSubmission\" where \"uploaded\" is not null", "1\n", 30));
    EXPECT_EQ(2, fake.requestCount());
    ASSERT_EQ("Vanto - Victorian Student Register", waitForTitle(homeWindow, "Victorian Student Register", 30));
    EXPECT_EQ("ok\n",
              matches(homeWindow, "complete", {{355, 116, 300, 18}, {345, 170, 300, 42}, {365, 249, 300, 102}}));
    EXPECT_EQ(0, exitThroughFileMenu(program, homeWindow));
}

}  // namespace
