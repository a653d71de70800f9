// Whole sign-ins on real MariaDB and PostgreSQL servers, over a small schema of the tables the
// sign-in reads, made by the program's own database creation at the first sign-in. Each sign-in
// is a new application object, as each run of the program is.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Application/PostcodeCache.h"
#include "ApplicationTestSupport.h"
#include "ClassificationCatalogue.h"
#include "LocadexFixture.h"
#include "OdbcServerFixture.h"
#include "OutsideTool.h"
#include "ProcessTestSupport.h"
#include "ShellTestSupport.h"
#include "schema/FrameworkType.h"
#include "schema/ModelOfChoice.h"
#include "schema/ModelOfTable.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"
#include "system/comProgressNode.h"

namespace {

using apptest::TestApplication;

// The captions of the steps a sign-in begins, each once, in order.
class CaptionDisplay : public com::ProgressDisplay {
public:
    void progressDidChange() override
    {
        com::ProgressChange change;
        while (takeChange(change))
            if (!change.caption.isEmpty() &&
                std::find(captions.begin(), captions.end(), change.caption.text()) == captions.end())
                captions.push_back(change.caption.text());
    }
    std::vector<std::string> captions;
};

// Lists in memory: an item's identity is its place in the order it was added, from 1.
framework::ModelOfChoice* choice(framework::FrameworkBuilder& builder, const char* name,
                                 std::initializer_list<const char*> items)
{
    framework::ModelOfChoice* list = builder.addChoice(com::Atom::intern(name), true, 0);
    list->setMemory(true);
    for (const char* item : items)
        builder.addChoiceItem(list, com::Atom::intern(item));
    return list;
}

// Entry: user 1, role 2, report 3, course 4. Permission: allow 1, deny 2, skip 3. UserType:
// browse 1, normal 2.
void declareTables(framework::FrameworkBuilder& builder)
{
    using namespace framework;
    builder.setVersion(212, "");
    auto atom = [](const char* name) { return com::Atom::intern(name); };
    auto text = [&](ModelOfTable* table, const char* name, int length) {
        builder.addStringField(table, atom(name), frameworkType::string, length, nullptr, 0);
    };
    ModelOfChoice* entry = choice(builder, "Entry", {"user", "role", "report", "course"});
    ModelOfChoice* eventType = choice(builder, "EventType", {"comment", "invoice"});
    ModelOfChoice* feature = choice(builder, "Feature", {"backupLocalDB"});
    ModelOfChoice* permission = choice(builder, "Permission", {"allow", "deny", "skip"});
    ModelOfChoice* userType = choice(builder, "UserType", {"browse", "normal"});

    ModelOfTable* role = builder.addTable(atom("Role"), false, false, false, false);
    text(role, "name", 50);
    ModelOfTable* person = builder.addTable(atom("Person"), false, false, false, false);
    for (const char* part : {"givenName", "middleNames", "surname"})
        text(person, part, 50);
    ModelOfTable* user = builder.addTable(atom("User"), false, true, false, false);
    text(user, "login", 50);
    text(user, "pass", 100);
    builder.addReferField(user, atom("person"), person, 0);
    builder.addReferField(user, atom("role"), role, 0);
    builder.addChoiceField(user, atom("type"), userType);
    ModelOfTable* inherit = builder.addTable(atom("RoleInherit"), false, false, false, false);
    builder.addReferField(inherit, atom("role"), role, 0);
    builder.addReferField(inherit, atom("inherit"), role, 0);

    ModelOfTable* setting = builder.addTable(atom("Setting"), false, false, false, false);
    text(setting, "name", 200);
    builder.addMemoField(setting, atom("json"));
    ModelOfTable* preference = builder.addTable(atom("Preference"), true, false, false, false);
    builder.addReferField(preference, atom("user"), user, 0);
    text(preference, "name", 200);
    builder.addMemoField(preference, atom("json"));
    ModelOfTable* organisation = builder.addTable(atom("TrainingOrganisation"), false, false, false, false);
    text(organisation, "identifier", 10);
    text(organisation, "name", 200);
    builder.addNumberField(builder.addTable(atom("ReportTo"), false, false, false, false), atom("state"));
    text(builder.addTable(atom("Brand"), true, true, false, false), "name", 200);
    ModelOfTable* locadex = builder.addTable(atom("Locadex"), false, false, false, true);
    builder.addBinaryField(locadex, atom("data"));
    builder.addTimeField(locadex, atom("updated"));

    ModelOfTable* report = builder.addTable(atom("Report"), false, false, false, false);
    text(report, "name", 100);
    ModelOfTable* builtin = builder.addTable(atom("ReportBuiltin"), false, false, false, false);
    text(builtin, "name", 100);
    builder.addReferField(builtin, atom("report"), report, 0);
    ModelOfTable* version = builder.addTable(atom("ReportVersion"), false, false, false, false);
    builder.addReferField(version, atom("report"), report, 0);
    builder.addTimeField(version, atom("version"));

    struct Rights {
        const char* table;
        const char* object;
        ModelOfChoice* objects;
        ModelOfTable* referred;
        bool entry;
    } rights[] = {
        {"DefaultEntryPermission", nullptr, nullptr, nullptr, true},
        {"EntryPermission", "entry", entry, nullptr, true},
        {"DefaultEventPermission", nullptr, nullptr, nullptr, true},
        {"EventPermission", "event", eventType, nullptr, true},
        {"DefaultFeaturePermission", nullptr, nullptr, nullptr, false},
        {"FeaturePermission", "feature", feature, nullptr, false},
        {"DefaultReportPermission", nullptr, nullptr, nullptr, false},
        {"ReportPermission", "report", nullptr, report, false},
    };
    for (const Rights& each : rights) {
        ModelOfTable* table = builder.addTable(atom(each.table), false, false, false, false);
        if (each.objects)
            builder.addChoiceField(table, atom(each.object), each.objects);
        if (each.referred)
            builder.addReferField(table, atom(each.object), each.referred, 0);
        builder.addNumberField(table, atom("sequence"));
        builder.addReferField(table, atom("role"), role, 0);
        const std::vector<const char*> columns =
            each.entry ? std::vector<const char*>{"add", "drop", "edit", "view"} : std::vector<const char*>{"execute"};
        for (const char* right : columns)
            builder.addChoiceField(table, atom(right), permission);
    }
}

class SignInServerTest : public OdbcServerTest {
protected:
    void SetUp() override
    {
        OdbcServerTest::SetUp();
        std::ofstream(catalogue, std::ios::binary) << schematest::classificationCatalogue({});
        line = std::make_unique<shelltest::CommandLine>("--catalogue=\"" + catalogue + "\"");
    }
    void TearDown() override
    {
        application.reset();
        com::Locadex::Store::setShared(nullptr);
        OdbcServerTest::TearDown();
    }

    // Signs in on a worker, as the login page's thread does, while the test serves the GUI
    // thread; the trace of the failure, empty when signed in. Without a typed name the data
    // source asks for nothing and the login is the shared user.
    std::string signIn(const char* typed, const char* password, const char* sharedUser = "")
    {
        application.reset();
        application = std::make_unique<TestApplication>();
        application->define = declareTables;
        application->connection = testsupport::connectionString(server(), databaseName);
        com::AutoreleaseScope scope;
        try {
            application->initialize();
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
        com::UUID identity;
        com::Retained<odbc::SignOn> source;
        source.adopt(new odbc::SignOn(identity));
        source->setName("Test Source");
        source->setType(odbc::SignOn::ODBC);
        source->setMode(odbc::SignOn::SharedAuthentication);
        source->setPrompt(typed ? odbc::SignOn::UserNameAndPassword : odbc::SignOn::Nothing);
        source->setSharedUser(sharedUser);
        com::Retained<CaptionDisplay> display;
        display.adopt(new CaptionDisplay());
        TestApplication* signingIn = application.get();
        processtest::Worker* worker = com::autorelease(new processtest::Worker([=](com::Progress* progress) {
            signingIn->connect(source, typed ? typed : "", password ? password : "", progress);
        }));
        worker->setProgress(display->rootProgress());
        worker->threadStart();
        EXPECT_TRUE(processtest::pumpUntil(
            process, [&] { return worker->finished.load(); }, 60000));
        captions = display->captions;
        return worker->trace_;
    }
    // The identity of a new row; names and values in the other session's own quoting.
    int insert(const char* table, std::vector<std::string> columns, std::vector<std::string> values)
    {
        std::string names = quoted("_ordinal"), texts = "1";
        // Tables with archived rows keep their times as well.
        if (std::string(table) == "User") {
            names += ", " + quoted("_created") + ", " + quoted("_modified");
            texts += ", CURRENT_TIMESTAMP, CURRENT_TIMESTAMP";
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            names += ", " + quoted(columns[i].c_str());
            texts += ", " + values[i];
        }
        other("insert into " + quoted(table) + " (" + names + ") values (" + texts + ")");
        return std::stoi(other("select max(" + quoted("_identity") + ") from " + quoted(table)));
    }
    // A user with a person and a role of their own.
    int addUser(const std::string& login, const std::string& pass, const std::string& type = "2")
    {
        const int role = insert("Role", {"name"}, {"'R'"});
        const int person = insert("Person", {"givenName", "middleNames", "surname"}, {"'" + login + "'", "''", "''"});
        return insert("User", {"login", "pass", "person", "role", "type"},
                      {"'" + login + "'", pass, std::to_string(person), std::to_string(role), type});
    }
    std::string loginSetting()
    {
        return other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") +
                     " = 'Login'");
    }
    framework::ModelOfChoiceItem* entry(const char* name)
    {
        framework::ModelOfChoice* list = nullptr;
        framework::ModelOfChoiceItem* item = nullptr;
        EXPECT_TRUE(framework::findChoice(list, com::Atom::intern("Entry")) &&
                    list->findItemByName(item, com::Atom::intern(name)))
            << name;
        return item;
    }

    apptest::PrivateHome home;
    com::Process process;
    std::string catalogue = home.folder + "/test Catalogue.cff";
    std::unique_ptr<shelltest::CommandLine> line;
    std::unique_ptr<TestApplication> application;
    std::vector<std::string> captions;
};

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
        {nullptr, nullptr, "ann", {"Password not supplied", " - Use a Data Source with Mode of Shared Authentication"}},
        {"cy", "secret", "", {"User has been disabled (archived)", " - Current login: cy"}},
        {"zed", "secret", "", {"User not found", " - Current login: zed"}},
    };
    for (const Refusal& each : refusals) {
        std::string trace = signIn(each.typed, each.password, each.sharedUser);
        for (const char* text : each.lines)
            EXPECT_NE(std::string::npos, trace.find(text)) << trace;
        EXPECT_FALSE(application->loggedIn());
    }

    // "$0$" signs in without a password, and with any password typed; a browse user views only.
    for (const char* password : {static_cast<const char*>(nullptr), "anything"}) {
        ASSERT_EQ("", password ? signIn("bob", password) : signIn(nullptr, nullptr, "bob"));
        EXPECT_EQ(bob, application->loginIdentity());
        EXPECT_TRUE(application->browseUser());
        EXPECT_EQ(PermissionEntry::ViewOnly, application->permissions().entryPermission(entry("course")));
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

// The first sign-in of a known user writes "enforced": true into a database that had no "Login"
// setting; from then on a login that names no user is refused.
TEST_P(SignInServerTest, TheFirstKnownSignInEnforcesLogin)
{
    ASSERT_EQ("", signIn("fred", "secret"));
    addUser("ann", "'$0$'");
    ASSERT_EQ("", signIn("ann", ""));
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
    std::ifstream file(path.text(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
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
