// Whole sign-ins on real MariaDB and PostgreSQL servers, over a small schema of the tables the
// sign-in reads, made by the program's own database creation at the first sign-in. Each sign-in
// is a new application object, as each run of the program is.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Application/PostcodeCache.h"
#include "ApplicationTestSupport.h"
#include "ClassificationCatalogue.h"
#include "FolderTestSupport.h"
#include "LocadexFixture.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ProcessTestSupport.h"
#include "ShellTestSupport.h"
#include "SignInFixture.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"
#include "system/comProgressNode.h"

namespace {

using apptest::TestApplication;

class SignInServerTest : public apptest::SignInFixture {};

// A database without users signs in without one, once the database is made: users and roles
// may be managed, nothing else; the brand "Default" is made once; login is not enforced.
TEST_P(SignInServerTest, WithoutUsersOnlyUsersAndRolesAreManaged)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    // The steps begun at the top, the creation job's own left out.
    const std::vector<std::string> steps{"Connecting to: Test Source",
                                         "Logging in as: fred",
                                         "Prepare database structure",
                                         "Load Choice items",
                                         "Default identifiers",
                                         "Log in Settings",
                                         "Prepare to log in",
                                         "Locadex",
                                         "Training Organisation",
                                         "Log in User",
                                         "Role Inheritance",
                                         "Current Reports",
                                         "Default Entry Permission",
                                         "Entry Permission",
                                         "Default Event Permission",
                                         "Event Permission",
                                         "Default Report Permission",
                                         "Report Permission",
                                         "Default Feature Permission",
                                         "Feature Permission",
                                         "Simplify Permission",
                                         "Default Brand",
                                         "Load Preferences"};
    std::erase_if(captions, [&](const std::string& caption) {
        return std::find(steps.begin(), steps.end(), caption) == steps.end();
    });
    EXPECT_EQ(steps, captions);
    EXPECT_EQ(0, application->loginIdentity());
    EXPECT_EQ(PermissionEntry::AllAllowed, application->permissions().entryPermission(entry("user")));
    EXPECT_EQ(PermissionEntry::AllAllowed, application->permissions().entryPermission(entry("role")));
    EXPECT_EQ(PermissionEntry::AllDenied, application->permissions().entryPermission(entry("course")));
    EXPECT_EQ(1, application->permissions().reportPermission(5));
    ASSERT_EQ(1, application->brands().count());
    EXPECT_STREQ("Default", application->brands().brandName(0).text());
    EXPECT_EQ("", loginSetting());

    ASSERT_EQ("", signIn("fred", "secret"));
    EXPECT_EQ("Default\n", other("select " + quoted("name") + " from " + quoted("Brand")));
}

// Users with their passwords (openssl's MD5-crypt), roles that inherit each other, and the rights
// of their rows.
TEST_P(SignInServerTest, TheUserTheirPasswordAndTheirRights)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    platform::CapturedRun made = testing_support::runTool({"openssl", "passwd", "-1", "-salt", "Zq8Kd2Pw", "secret"});
    ASSERT_EQ(0, made.exitCode);
    const std::string hash = "'" + made.output.substr(0, made.output.find('\n')) + "'";
    const int roleA = insert("Role", {"name"}, {"'A'"});
    const int roleB = insert("Role", {"name"}, {"'B'"});
    insert("RoleInherit", {"role", "inherit"}, {std::to_string(roleA), std::to_string(roleB)});
    insert("RoleInherit", {"role", "inherit"}, {std::to_string(roleB), std::to_string(roleA)});
    const int annPerson = insert("Person", {"givenName", "middleNames", "surname"}, {"'Ann'", "''", "'Lee'"});
    const int ann = insert("User", {"login", "pass", "person", "role", "type"},
                           {"'ann'", hash, std::to_string(annPerson), std::to_string(roleA), "2"});
    const int bob = insert("User", {"login", "pass", "person", "role", "type"},
                           {"'bob'", "'$0$'", std::to_string(annPerson), std::to_string(roleB), "1"});
    insert("User", {"_archived", "login", "pass", "person", "role", "type"},
           {"CURRENT_TIMESTAMP", "'cy'", hash, std::to_string(annPerson), std::to_string(roleA), "2"});
    // Role B denies editing everything; role A allows editing courses (3 skips): both apply to A
    // and B.
    insert("DefaultEntryPermission", {"sequence", "role", "add", "drop", "edit", "view"},
           {"1", std::to_string(roleB), "3", "3", "2", "3"});
    insert("EntryPermission", {"entry", "sequence", "role", "add", "drop", "edit", "view"},
           {"4", "1", std::to_string(roleA), "3", "3", "1", "3"});
    // A stored "enforced": false no longer lets a login that names no user in.
    insert("Setting", {"name", "json"}, {"'Login'", "'{\"enforced\": false}'"});

    struct Refusal {
        const char* typed;
        const char* password;
        const char* sharedUser;
        std::vector<const char*> lines;
    } refusals[] = {
        {"ann", "Secret", "", {"Incorrect password", " - Current login: ann"}},
        {nullptr,
         nullptr,
         "ann",
         {"Password not supplied", " - Use a Data Source with Mode of Shared Authentication",
          " - For this User's Vanto password, set \"Prompt for:\" to \"User name and password\" in Manage Data "
          "Sources > Edit Data Source"}},
        {"cy", "secret", "", {"User has been disabled (archived)", " - Current login: cy"}},
        {"zed", "secret", "", {"User not found", " - Current login: zed"}},
    };
    for (const Refusal& each : refusals) {
        std::string trace = signIn(each.typed, each.password, each.sharedUser);
        for (const char* text : each.lines)
            EXPECT_NE(std::string::npos, trace.find(text)) << trace;
        EXPECT_FALSE(application->loggedIn());
    }

    // "$0$" signs in without a password where the server checked the login; a browse user views
    // only. Where the Vanto password alone checks it (a shared server login), it is refused with
    // any password typed, and with none: anyone who typed the login would be that user.
    ASSERT_EQ("", signIn("bob", nullptr, "", odbc::SignOn::ServerAuthentication));
    EXPECT_EQ(bob, application->loginIdentity());
    EXPECT_TRUE(application->browseUser());
    EXPECT_EQ(PermissionEntry::ViewOnly, application->permissions().entryPermission(entry("course")));
    for (const char* password : {static_cast<const char*>(nullptr), "not-her-password"}) {
        const std::string trace = password ? signIn("bob", password) : signIn(nullptr, nullptr, "bob");
        for (const char* expected : {"User has no password", " - Current login: bob",
                                     "This data source leaves the check of a login to its Vanto password"})
            EXPECT_NE(std::string::npos, trace.find(expected)) << trace;
        EXPECT_FALSE(application->loggedIn());
        EXPECT_EQ(0, application->loginIdentity());
    }
    // The stored answer is kept as it was, written back by the first known sign-in.
    EXPECT_EQ("{\"enforced\":false}\n", loginSetting());

    ASSERT_EQ("", signIn("ann", "secret"));
    EXPECT_EQ(ann, application->loginIdentity());
    EXPECT_STREQ("ann", application->loginName().text());
    EXPECT_STREQ("Ann Lee", application->userDisplayName().text());
    EXPECT_FALSE(application->browseUser());
    const PermissionTables& rights = application->permissions();
    EXPECT_EQ(1, rights.entryPermission(entry("user")).edit);
    EXPECT_EQ(0, rights.entryPermission(entry("course")).edit);
    EXPECT_EQ(0, rights.entryPermission(entry("course")).add);
}

// The users a data source shuts out, read through it: those without a password, not disabled, in
// login order, where its Vanto password alone checks the login; none where its server does.
TEST_P(SignInServerTest, TheUsersWithoutAPasswordAreThoseASharedLoginShutsOut)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    addUser("zoe", "'$0$'");
    addUser("amy", "'$0$'");
    addUser("kim", "'$1$abcdefgh$notmatched'");
    const int gone = addUser("old", "'$0$'");
    other("update " + quoted("User") + " set " + quoted("_archived") + " = CURRENT_TIMESTAMP where " +
          quoted("_identity") + " = " + std::to_string(gone));
    com::UUID identity;
    com::Retained<odbc::SignOn> source;
    source.adopt(new odbc::SignOn(identity));
    source->setType(odbc::SignOn::ODBC);
    for (const auto mode : {odbc::SignOn::SharedAuthentication, odbc::SignOn::ServerAuthentication}) {
        source->setMode(mode);
        std::vector<std::string> logins;
        for (const com::String& login : application->loginsShutOutBy(*source))
            logins.push_back(login.text());
        std::vector<std::string> shutOut;
        if (mode == odbc::SignOn::SharedAuthentication)
            shutOut = {"amy", "zoe"};
        EXPECT_EQ(logins, shutOut) << mode;
    }
}

// Who is signed in to a database, for the question before a restore: the users whose session still
// beats, in login order, each with its start; a session silent for more than a minute is a program
// that stopped, not someone signed in. A restore leaves the sessions out.
TEST_P(SignInServerTest, TheSignedInAreThoseWhoseSessionStillBeats)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    std::vector<int> users;
    for (const char* login : {"kim", "ann", "old"})
        users.push_back(addUser(login, "'$0$'"));
    for (int user : users)
        insert(
            "Session", {"_created", "_modified", "user", "start", "heartbeat"},
            {"CURRENT_TIMESTAMP", "CURRENT_TIMESTAMP", std::to_string(user), "CURRENT_TIMESTAMP", "CURRENT_TIMESTAMP"});
    other("update " + quoted("Session") + " set " + quoted("heartbeat") + " = " + quoted("heartbeat") + " - " +
          (isMariaDB() ? "interval 61 second" : "interval '61 seconds'") + " where " + quoted("user") + " = " +
          std::to_string(users[2]));
    const std::string started = other("select " + quoted("start") + " from " + quoted("Session") + " where " +
                                      quoted("user") + " = " + std::to_string(users[1]));
    com::UUID identity;
    com::Retained<odbc::SignOn> source;
    source.adopt(new odbc::SignOn(identity));
    source->setType(odbc::SignOn::ODBC);
    std::vector<std::string> signedIn;
    for (const com::String& one : application->signedInTo(*source))
        signedIn.push_back(one.text());
    ASSERT_EQ(2u, signedIn.size()) << testing::PrintToString(signedIn);
    EXPECT_EQ(0u, signedIn[0].rfind("ann since ", 0)) << signedIn[0] << " " << started;
    EXPECT_EQ(0u, signedIn[1].rfind("kim since ", 0)) << signedIn[1];
    std::vector<std::string> emptied;
    for (const com::String& one : application->sessionTables())
        emptied.push_back(one.text());
    EXPECT_EQ(emptied, std::vector<std::string>{"Session"});
}

// The first sign-in of a known user writes "enforced": true into a database that had no "Login"
// setting; from then on a login that names no user is refused.
TEST_P(SignInServerTest, TheFirstKnownSignInEnforcesLogin)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    addUser("ann", "'$0$'");
    ASSERT_EQ("", signIn("ann", "", "", odbc::SignOn::ServerAuthentication));
    EXPECT_TRUE(application->loginEnforced());
    std::string stored = loginSetting();
    EXPECT_EQ("True\n",
              testing_support::runPythonWithInput("import json, sys\nprint(json.loads(sys.stdin.read())['enforced'])",
                                                  stored));
    other("delete from " + quoted("User"));
    std::string trace = signIn("fred", "secret");
    EXPECT_NE(std::string::npos, trace.find("User not found")) << trace;
}

// A listing dated by its national file name ("...pc001_DDMMYYYY.csv").
com::Locadex::Memory* listing(const char* date)
{
    std::string name = std::string("standard_postcode_file_pc001_") + date + ".csv";
    return com::Locadex::Memory::fromData(
        locadextest::compileText(locadextest::csv(locadextest::SmallCsv), name.c_str()));
}

std::string cacheBytes()
{
    file::Path path;
    EXPECT_TRUE(locadexCachePath(path));
    return testing_support::readFile(path.native());
}

// The database's listing is fetched and cached when it is newer than the cache, and left unread
// when the cache is as new: a different listing stored under an older date is not taken.
TEST_P(SignInServerTest, ThePostcodeListingIsFetchedOnlyWhenNewer)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    com::AutoreleaseScope scope;
    auto store = [&](com::Locadex::Memory* listed, const char* updated) {
        std::string hex;
        for (unsigned char byte : locadextest::bytesOf(listed->data())) {
            static const char digits[] = "0123456789abcdef";
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        other("delete from " + quoted("Locadex"));
        insert("Locadex", {"_singleton", "data", "updated"},
               {"0", isMariaDB() ? "X'" + hex + "'" : "decode('" + hex + "', 'hex')", updated});
    };
    com::Locadex::Memory* older = listing("06022020");
    com::Locadex::Memory* newer = listing("07032021");
    store(older, "CURRENT_TIMESTAMP");
    ASSERT_EQ("", signIn("fred", "secret"));
    EXPECT_EQ(older->date(), com::Locadex::Store::shared()->date());
    EXPECT_EQ(locadextest::bytesOf(older->data()), cacheBytes());

    store(newer, "'2000-01-01 00:00:00'");
    ASSERT_EQ("", signIn("fred", "secret"));
    EXPECT_EQ(older->date(), com::Locadex::Store::shared()->date());
    EXPECT_EQ(locadextest::bytesOf(older->data()), cacheBytes());

    store(newer, "CURRENT_TIMESTAMP");
    ASSERT_EQ("", signIn("fred", "secret"));
    EXPECT_EQ(newer->date(), com::Locadex::Store::shared()->date());
    EXPECT_EQ(locadextest::bytesOf(newer->data()), cacheBytes());
}

ODBC_ON_BOTH_SERVERS(SignInServerTest);

}  // namespace
