// The user pages on real servers over the whole schema, signed in as "admin" in guest mode: the
// list's security state, headings and "Logged in" cells; the editor's walk from the
// identification step through the password page to one saved person and user; the view's links
// by the rights; the delete with its person; and the rights and the guard, each case read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "Application/Permissions.h"
#include "ApplicationTestSupport.h"
#include "People/ExistingPerson.h"
#include "SchemaPageFixture.h"
#include "Users/SetPasswordPage.h"
#include "Users/UserPages.h"
#include "UsersTestSupport.h"
#include "crypto/comPass.h"
#include "odbc/odbcSignOn.h"
#include "recordclasses/raw/RawStudent.h"

namespace {

const char* const Guard = "At least one User must be able to edit Users and Roles.";

class UserPagesServer : public userstest::UsersServer {
protected:
    void SetUp() override
    {
        UsersServer::SetUp();
        if (HasFatalFailure())
            return;
        admins = role("Administrators");
    }
    // The signed-in user's rights on users and roles, every other right allowed.
    void rights(Permission userAdd, Permission userDrop, Permission userEdit, Permission userView,
                Permission roleEdit = Permission::Allow)
    {
        PermissionTables::Rows rows;
        rows.entry.push_back({schema::item::Entry_user, 1, userAdd, userDrop, userEdit, userView});
        rows.entry.push_back(
            {schema::item::Entry_role, 1, Permission::Allow, Permission::Allow, roleEdit, Permission::Allow});
        application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    }
    // The editor of the user (a new one for 0), past the identification step for a new one.
    EditUserPage* editor(int user)
    {
        EditUserPage* page = EditUserPage::create(var::Identity::create(user));
        open(page);
        if (user == 0) {
            typeNames(*page);
            identify(*page, ExistingPerson::create(0));
        }
        return page;
    }
    // What the identification step asks for.
    void typeNames(EditUserPage& page)
    {
        page.persons.surname.buffer().setString(com::String("Smith"));
        page.persons.givenName.buffer().setString(com::String("Alice"));
        page.row.person.superRecord().gender.setItem(CHOICE(Gender, female));
        page.persons.gender.refresh();
        pump();
    }
    // The existing-person check's answer: a person (its user's identity too when it is one), or
    // none to go on adding.
    void identify(EditUserPage& page, ExistingPerson* answer)
    {
        bool accepted = true;
        page.existingAnswered(nullptr, answer, accepted);
        page.refresh();
        pump();
    }
    // The editor's save with the hash given; the refusal's trace, empty when saved. The editor is
    // left without a question.
    std::string saveUser(EditUserPage& page, const char* login, int role, const char* hash = "$0$")
    {
        std::string trace = trySave(page, login, role, hash);
        if (fore() != &page)
            fore()->previousStep();
        pump();
        page.discard();
        pump();
        return trace;
    }
    std::string trySave(EditUserPage& page, const char* login, int role, const char* hash)
    {
        page.loginEntry.buffer().setString(com::String(login));
        if (role != 0) {
            page.row.role.loadReferred(role);
            page.roleEntry.refresh();
        }
        if (hash != nullptr)
            page.row.pass.set(com::String(hash));
        pump();
        try {
            return page.save() ? "" : "not saved";
        } catch (com::Exception& failure) {
            return failure.traceText().text();
        }
    }

    void guardCases();

    int admins = 0;
};

TEST_P(UserPagesServer, TheListShowsTheSecurityStateAndWhoIsSignedIn)
{
    open(ManageUsersPage::create(com::String()));
    std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Security:|Guest mode, waiting for successful login")) << text;
    EXPECT_NE(std::string::npos, text.find("|admin")) << text;
    EXPECT_NE(std::string::npos, text.find("All Users")) << text;

    // A user in the database enforces logins whatever the setting says. The rows' ages are the
    // server's clock when they are written, and the page reads it again later: a busy machine has
    // seconds between the two, so the ages keep that margin from the minute that makes a stall.
    const struct {
        const char* login;
        int age;  // of the last beat; -1 for no session
        const char* cell;
    } cases[] = {
        {"ann", -1, "^$"},
        {"ben", 30, "^.+ \\(0:02:[01][0-9]s\\)$"},
        {"cat", 50, "^.+ \\(0:02:[01][0-9]s\\)$"},
        {"dan", 70, "^Stalled for 0:01:[12][0-9]s$"},
    };
    for (const auto& each : cases) {
        const int made = user(each.login, admins);
        if (each.age >= 0)
            other(apptest::sessionRowSql(isMariaDB(), made, each.age));
    }
    ManageUsersPage* page = ManageUsersPage::create(com::String());
    open(page);
    text = document();
    EXPECT_NE(std::string::npos, text.find("Security:|Enforced")) << text;
    EXPECT_EQ(std::string::npos, text.find("Guest mode")) << text;
    // Still the guest's session, whose rights are the guest's until a user signs in.
    EXPECT_NE(std::string::npos,
              text.find("Enforced\nSigned in as the guest, who may manage only Users and Roles: sign in again as your "
                        "User (File > Exit, then start again) for the rights of its Role.\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("All Users\nName|Type|Role|Logged in|Login\n")) << text;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.login);
        // The row: name, type, role, the cell, login.
        const std::string tail = std::string("|") + each.login + "\n";
        const std::size_t end = text.find(tail);
        ASSERT_NE(std::string::npos, end) << text;
        const std::size_t begin = text.rfind("|Administrators|", end);
        ASSERT_NE(std::string::npos, begin) << text;
        const std::string cell = text.substr(begin + 16, end - begin - 16);
        EXPECT_TRUE(std::regex_match(cell, std::regex(each.cell))) << cell;
    }

    // The users without a password are named, with where they cannot sign in: through this data
    // source, whose login the Vanto password alone checks, and not where the server checks it.
    user("eve", admins, "$1$abcdefgh$notcheckedhere00000000");
    EXPECT_NE(std::string::npos,
              text.find("Without a password:|ann, ben, cat, dan\nThis data source leaves the check of a login to its "
                        "Vanto password, so these cannot sign in through it until each has one (\"Set Password\" with "
                        "\"Required?\" ticked).\n"))
        << text;
    odbc::SignOn* source = application->dataSource();
    ASSERT_NE(nullptr, source);
    const odbc::SignOn::Mode mode = source->mode();
    source->setMode(odbc::SignOn::ServerAuthentication);
    open(ManageUsersPage::create(com::String()));
    EXPECT_NE(std::string::npos,
              document().find("Without a password:|ann, ben, cat, dan\nThese sign in only where the database server "
                              "checks the login: through a data source in \"Shared Authentication\" a login is "
                              "checked by its Vanto password alone, and a User without one cannot sign in there.\n"))
        << document();
    source->setMode(mode);

    // Typed text: the heading says so, and Enter opens the chosen user's view.
    page = ManageUsersPage::create(com::String("ben"));
    open(page);
    EXPECT_NE(std::string::npos, document().find("Users found")) << document();
    EXPECT_EQ(std::string::npos, document().find("|ann\n")) << document();
    // Enter with typed text searches again; with a user chosen, that user's view opens.
    page->advanceFrom(&page->searchEntry());
    pump();
    EXPECT_EQ(page, fore());
    page->searchEntry().setIdentity(std::stoi(single("select " + quoted("_identity") + " from " + quoted("User") +
                                                     " where " + quoted("login") + " = 'ben'")));
    page->advanceFrom(&page->searchEntry());
    pump();
    EXPECT_NE(nullptr, dynamic_cast<ViewUserPage*>(fore()));
    EXPECT_NE(std::string::npos, document().find("ben")) << document();
}

// Three users whose order differs under each sort: by the person's names, by role and then the
// names, by login.
TEST_P(UserPagesServer, EachSortOrdersTheListItsOwnWay)
{
    const int alpha = role("Alpha");
    const int zeta = role("Zeta");
    user("amy", zeta, "$0$", person("Carol", "Brown"));
    user("bea", zeta, "$0$", person("Zoe", "Adams"));
    user("cal", alpha, "$0$", person("Ann", "Clark"));
    ManageUsersPage* page = ManageUsersPage::create(com::String());
    open(page);
    auto order = [&] {
        const std::string text = document();
        std::vector<std::pair<std::size_t, std::string>> found;
        for (const char* login : {"amy", "bea", "cal"})
            found.emplace_back(text.find(std::string("|") + login + "\n"), login);
        std::sort(found.begin(), found.end());
        std::string logins;
        for (const auto& [at, login] : found)
            logins += (at == std::string::npos ? "?" : login) + std::string(" ");
        return logins;
    };
    EXPECT_EQ(3, page->grid().sortOption().itemCount());
    EXPECT_EQ("bea amy cal ", order()) << "the first sort is the initial one";
    const struct {
        int sort;
        const char* order;
    } cases[] = {{1, "cal bea amy "}, {2, "amy bea cal "}, {0, "bea amy cal "}};
    for (const auto& each : cases) {
        page->grid().sortOption().selectByValue(each.sort);
        page->grid().sortChanged();
        pump();
        EXPECT_EQ(each.order, order()) << each.sort;
    }
}

TEST_P(UserPagesServer, ANewUserIsSavedOnlyWithItsPassword)
{
    EditUserPage* page = EditUserPage::create(var::Identity::create(0));
    open(page);
    com::String title, detail;
    page->getTitle(title, detail);
    EXPECT_EQ("Add or Edit User", std::string(title.text()));
    typeNames(*page);
    identify(*page, ExistingPerson::create(0));
    fabrication::Entry* focused = page->focusEntry();
    if (focused == nullptr)
        page->focusedEntry(focused);
    EXPECT_EQ(&page->loginEntry, focused);
    std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Current Login:|admin")) << text;
    EXPECT_EQ(CHOICE(UserType, normal), page->row.type.item());
    page->loginEntry.buffer().setString(com::String("admin"));
    page->row.role.loadReferred(admins);
    page->roleEntry.refresh();
    pump();
    const std::string people = count("Person");

    // The save asks for the password first; discarding it saves nothing.
    EXPECT_FALSE(page->save());
    pump();
    auto* password = dynamic_cast<SetPasswordPage*>(fore());
    ASSERT_NE(nullptr, password);
    EXPECT_EQ("admin", std::string(password->request().login.text()));
    password->discard();
    pump();
    EXPECT_EQ(page, fore());
    EXPECT_EQ("0", count("User"));
    EXPECT_EQ(people, count("Person"));

    // Completed: the person and the user in one save, with the hash made.
    EXPECT_FALSE(page->save());
    pump();
    password = dynamic_cast<SetPasswordPage*>(fore());
    ASSERT_NE(nullptr, password);
    password->newEntry().buffer().setString(com::String("wonderland"));
    password->verifyEntry().buffer().setString(com::String("wonderland"));
    pump();
    password->saveAndFinish();
    pump();
    EXPECT_EQ("1", count("User"));
    const std::string saved = single("select " + quoted("pass") + " from " + quoted("User"));
    EXPECT_TRUE(userstest::opensslAgrees(saved, "wonderland")) << saved;
    EXPECT_EQ("Alice",
              single("select " + quoted("givenName") + " from " + quoted("Person") + " p join " + quoted("User") +
                     " u on u." + quoted("person") + " = p." + quoted("_identity")));

    // A second user with the same login is refused at the login, and the editor keeps what was
    // typed.
    EditUserPage* second = editor(0);
    EXPECT_EQ("not saved", trySave(*second, "admin", admins, "$0$"));
    pump();
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Login \"admin\" is already used: another User holds \"admin\""}));
    ASSERT_EQ(second, fore());
    EXPECT_EQ("admin", std::string(second->loginEntry.text().text()));
    EXPECT_EQ("1", count("User"));

    // The identification step's answers: a person who is a user already turns the page into that
    // user's editor, another person is taken over by the new user.
    second->discard();
    pump();
    const int bobPerson = person("Bob", "Jones");
    const int bob = user("bob", admins, "$0$", bobPerson);
    EditUserPage* again = EditUserPage::create(var::Identity::create(0));
    open(again);
    typeNames(*again);
    ExistingPerson* isUser = ExistingPerson::create(0);
    isUser->identity = bobPerson;
    isUser->user = bob;
    identify(*again, isUser);
    EXPECT_EQ(bob, again->row.identity());
    EXPECT_EQ("bob", std::string(again->loginEntry.text().text()));
    again->discard();
    pump();
    const int carol = person("Carol", "Brown");
    EditUserPage* third = EditUserPage::create(var::Identity::create(0));
    open(third);
    typeNames(*third);
    ExistingPerson* taken = ExistingPerson::create(0);
    taken->identity = carol;
    identify(*third, taken);
    EXPECT_TRUE(third->row.isNew());
    EXPECT_EQ(carol, third->row.person.record().identity());
    EXPECT_EQ("Carol", std::string(third->persons.givenName.text().text()));
}

// While no sign-in has matched a user, the save of a user whose login is not the present one would
// leave the present login refused at the next sign-in: it is stopped before anything is saved,
// with the words beside the login and its two ways on, on a server's logins ("rowan" must then be
// one the server knows, which the form says) as on the data source's own. Once another user holds
// the present login, or a sign-in has matched a user, nothing is said.
TEST_P(UserPagesServer, ASaveThatWouldRefuseThePresentLoginSaysSoBeforeItSaves)
{
    const std::string warning = "Once this User is saved, only Users' logins can sign in to this database: the "
                                "present login \"admin\" would then be refused.";
    const std::string server = "The login must be one the database server knows: this data source signs in with "
                               "the server's own logins and passwords (\"Mode:\" is \"Server Authentication\").";
    odbc::SignOn* source = application->dataSource();
    ASSERT_NE(nullptr, source);
    source->setPrompt(odbc::SignOn::UserNameAndPassword);
    const struct {
        const char* kind;
        odbc::SignOn::Mode mode;
        bool serversLogins;
    } kinds[] = {
        {"the server's logins", odbc::SignOn::ServerAuthentication, true},
        {"the data source's own", odbc::SignOn::SharedAuthentication, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        source->setMode(kind.mode);
        EditUserPage* page = editor(0);
        EXPECT_EQ(kind.serversLogins, document().find(server) != std::string::npos) << document();
        EXPECT_EQ("not saved", trySave(*page, "rowan", admins, nullptr));
        EXPECT_EQ(page, fore()) << "the password page was asked";
        EXPECT_EQ("0", count("User"));
        EXPECT_NE(std::string::npos, document().find(warning + " [Save with \"admin\"] or [Save with \"rowan\"]"))
            << document();
        // Each way on asks for the password of its login, and takes the words back; the login
        // typed is not warned of again.
        auto passwordPageOf = [&](const char* login) {
            auto* password = dynamic_cast<SetPasswordPage*>(fore());
            ASSERT_NE(nullptr, password) << login;
            EXPECT_EQ(login, std::string(password->request().login.text()));
            password->discard();
            pump();
            EXPECT_EQ(page, fore());
            EXPECT_EQ(std::string::npos, document().find(warning)) << document();
        };
        click("Save with \"rowan\"");
        passwordPageOf("rowan");
        trySave(*page, "rowan", 0, nullptr);
        passwordPageOf("rowan");
        EXPECT_EQ("not saved", trySave(*page, "ann", 0, nullptr));
        EXPECT_NE(std::string::npos, document().find(warning + " [Save with \"admin\"] or [Save with \"ann\"]"))
            << document();
        click("Save with \"admin\"");
        passwordPageOf("admin");
        EXPECT_EQ("admin", std::string(page->loginEntry.text().text()));
        EXPECT_EQ("0", count("User"));
        page->discard();
        pump();
    }

    user("admin", admins);
    EXPECT_EQ("", saveUser(*editor(0), "bob", admins));
    EXPECT_EQ("2", count("User"));
    other("delete from " + quoted("User") + " where " + quoted("login") + " = 'admin'");
    // Bob has no password: he signs in where the server checks the login.
    ASSERT_EQ("", signInWith("bob", "", odbc::SignOn::ServerAuthentication));
    EXPECT_EQ("", saveUser(*editor(0), "carol", admins));
    EXPECT_EQ("2", count("User"));
}

// A college with one administrator moves from the server's logins to a shared login by the
// README's steps: signed in through the server's logins, she gives herself a password of her own
// choosing there (the page says, before it is given, which setting signs her in with it); that data
// source then refuses her in words that name the setting; through the shared login she signs in
// with it. The guest adding a first user on the server's logins may give it one too.
TEST_P(UserPagesServer, TheOnlyAdministratorMovesToASharedLoginWithAPasswordOfHerOwn)
{
    const int jo = user("jo", admins);
    ASSERT_EQ("", signInWith("jo", "server-pw", odbc::SignOn::ServerAuthentication));
    ASSERT_EQ(jo, application->loginIdentity());
    open(ViewUserPage::create(var::Identity::create(jo), nullptr));
    click("Set Password");
    auto* password = dynamic_cast<SetPasswordPage*>(fore());
    ASSERT_NE(nullptr, password);
    EXPECT_NE(std::string::npos,
              document().find("Given one, this User is refused here (\"Password not supplied\") and signs in with it "
                              "once you set \"Mode:\" to \"Shared Authentication\", with the server's login as its "
                              "shared one in Manage Data Sources > Edit Data Source on the login page."))
        << document();
    password->requiredEntry().setValue(true);
    pump();
    password->newEntry().buffer().setString(com::String("her-own-1"));
    password->verifyEntry().buffer().setString(com::String("her-own-1"));
    pump();
    password->saveAndFinish();
    pump();
    EXPECT_EQ("", attention());
    EXPECT_NE(password, fore());
    EXPECT_TRUE(userstest::opensslAgrees(passOf(jo), "her-own-1")) << passOf(jo);

    // The server's logins no longer take her, and say what would: the prompt is set already.
    const std::string refused = signInWith("jo", "server-pw", odbc::SignOn::ServerAuthentication);
    for (const char* line :
         {"Password not supplied",
          " - The password typed here is the database server's own (\"Mode:\" is \"Server Authentication\"), never "
          "a Vanto password",
          " - For this User's Vanto password, set \"Mode:\" to \"Shared Authentication\", with the server's login as "
          "its shared one in Manage Data Sources > Edit Data Source"})
        EXPECT_NE(std::string::npos, refused.find(line)) << refused;
    EXPECT_EQ(std::string::npos, refused.find("Or set \"Prompt for:\"")) << refused;
    EXPECT_EQ(0, application->loginIdentity());
    // The switch: her login and her password, through the shared login.
    EXPECT_NE(std::string::npos,
              signInWith("jo", "not-hers", odbc::SignOn::SharedAuthentication).find("Incorrect password"));
    ASSERT_EQ("", signInWith("jo", "her-own-1", odbc::SignOn::SharedAuthentication));
    EXPECT_EQ(jo, application->loginIdentity());

    // A database of no user yet, on the server's logins: the guest's first user is given a password.
    other("delete from " + quoted("User"));
    other("delete from " + quoted("Setting") + " where " + quoted("name") + " = 'Login'");
    ASSERT_EQ("", signInWith("ann", "server-pw", odbc::SignOn::ServerAuthentication));
    ASSERT_EQ(0, application->loginIdentity());
    EditUserPage* first = editor(0);
    EXPECT_EQ("not saved", trySave(*first, "ann", admins, nullptr));
    password = dynamic_cast<SetPasswordPage*>(fore());
    ASSERT_NE(nullptr, password);
    EXPECT_NE(std::string::npos, document().find("Given one, this User is refused here")) << document();
    password->requiredEntry().setValue(true);
    pump();
    password->newEntry().buffer().setString(com::String("first-pw"));
    password->verifyEntry().buffer().setString(com::String("first-pw"));
    pump();
    password->saveAndFinish();
    pump();
    EXPECT_EQ("1", count("User"));
    EXPECT_TRUE(userstest::opensslAgrees(single("select " + quoted("pass") + " from " + quoted("User")), "first-pw"));
    ASSERT_EQ("", signInWith("ann", "first-pw", odbc::SignOn::SharedAuthentication));
    EXPECT_NE(0, application->loginIdentity());
}

// A login another user holds, as the server compares logins (MariaDB takes "JO" for "jo",
// PostgreSQL does not), is said at the login's field before the password is asked for; and a guest
// who typed no login is offered no "Save with" an empty one.
TEST_P(UserPagesServer, ATakenLoginIsSaidAtItsFieldAndNoEmptyLoginIsOffered)
{
    // The present login is a user's: no other login would refuse it.
    user("admin", admins);
    user("jo", admins);
    for (const char* login : {"jo", "JO"}) {
        SCOPED_TRACE(login);
        EditUserPage* page = editor(0);
        EXPECT_EQ("not saved", trySave(*page, login, admins, nullptr));
        const bool taken = std::string(login) == "jo" || isMariaDB();
        EXPECT_EQ(taken, fore() == page) << "the password page was asked";
        if (taken) {
            EXPECT_EQ(shelltest::attentionLines(window()),
                      (std::vector<std::string>{"Login \"" + std::string(login) +
                                                "\" is already used: another User holds \"jo\""}));
        } else {
            fore()->previousStep();
            pump();
        }
        page->discard();
        pump();
    }
    other("delete from " + quoted("User"));
    ASSERT_EQ("", signInWith("", "", odbc::SignOn::SharedAuthentication));
    ASSERT_EQ("", std::string(application->loginName().text()));
    EditUserPage* page = editor(0);
    EXPECT_EQ("not saved", trySave(*page, "kim", admins, nullptr));
    EXPECT_EQ(std::string::npos, document().find("Save with")) << document();
    auto* password = dynamic_cast<SetPasswordPage*>(fore());
    ASSERT_NE(nullptr, password) << "the password page was asked";
    password->discard();
    pump();
    page->discard();
    pump();
}

TEST_P(UserPagesServer, TheViewsLinksFollowTheRights)
{
    const int alice = user("alice", admins, "$0$", person("Alice", "Smith", "0412 345 678", "alice@example.org"));
    const int bare = user("bare", admins);
    const struct {
        const char* what;
        Permission drop, edit, roleEdit;
        int user;
        const char* links;
    } cases[] = {
        {"every right", Permission::Allow, Permission::Allow, Permission::Allow, alice,
         "Edit User|Delete User|Set Password|Reset Password|Send Trial SMS|Send Trial Email"},
        {"no edit", Permission::Allow, Permission::Deny, Permission::Allow, alice,
         "(Edit User)|Delete User|(Set Password)|(Reset Password)|(Send Trial SMS)|(Send Trial Email)"},
        {"no delete", Permission::Deny, Permission::Allow, Permission::Allow, alice,
         "Edit User|(Delete User)|Set Password|(Reset Password)|Send Trial SMS|Send Trial Email"},
        {"no edit of roles", Permission::Allow, Permission::Allow, Permission::Deny, alice,
         "Edit User|Delete User|Set Password|(Reset Password)|Send Trial SMS|Send Trial Email"},
        {"no mobile, no e-mail", Permission::Allow, Permission::Allow, Permission::Allow, bare,
         "Edit User|Delete User|Set Password|Reset Password|(Send Trial SMS)|(Send Trial Email)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        rights(Permission::Allow, each.drop, each.edit, Permission::Allow, each.roleEdit);
        ViewUserPage* page = ViewUserPage::create(var::Identity::create(each.user), nullptr);
        open(page);
        std::string links;
        for (const char* name :
             {"Edit User", "Delete User", "Set Password", "Reset Password", "Send Trial SMS", "Send Trial Email"})
            links += (links.empty() ? "" : "|") + link(name);
        EXPECT_EQ(each.links, links);
        if (each.user == alice) {
            const std::string text = document();
            EXPECT_NE(std::string::npos, text.find("alice")) << text;
            EXPECT_NE(std::string::npos, text.find("Administrators")) << text;
        }
    }
    // A reset's greyed link followed is refused, saying why.
    rights(Permission::Allow, Permission::Allow, Permission::Allow, Permission::Allow, Permission::Deny);
    ViewUserPage* page = ViewUserPage::create(var::Identity::create(alice), nullptr);
    open(page);
    EXPECT_EQ(0u,
              shelltest::followGreyed(window(), "Reset Password")
                  .find("Access Denied\n - Access denied to: Reset Password\n"));

    // With a context the view writes none of its links; without the view right it is refused.
    rights(Permission::Allow, Permission::Allow, Permission::Allow, Permission::Allow);
    page = ViewUserPage::create(var::Identity::create(alice), fabrication::PageContext::create());
    open(page);
    EXPECT_EQ("-", link("Edit User"));
    rights(Permission::Allow, Permission::Allow, Permission::Allow, Permission::Deny);
    ViewUserPage* denied = ViewUserPage::create(var::Identity::create(alice), nullptr);
    shown = denied;
    start->pushPageForAnswer(denied, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
    pump();
    EXPECT_EQ(std::string::npos, document().find("alice")) << document();

    // A browse user sees every add, edit and delete link greyed; viewing follows the role.
    user("looker", admins, "$0$", 0, CHOICE(UserType, browse));
    ASSERT_EQ("", signInWith("looker", "", odbc::SignOn::ServerAuthentication));
    ManageUsersPage* list = ManageUsersPage::create(com::String());
    open(list);
    // A greyed grid link is written as plain text.
    EXPECT_NE(std::string::npos, menus().find("\nAdd a User\n[View User]\nEdit User\nDelete User\n")) << menus();
    open(ViewUserPage::create(var::Identity::create(alice), nullptr));
    std::string viewLinks;
    for (const char* name : {"Edit User", "Delete User", "Set Password", "Reset Password"})
        viewLinks += (viewLinks.empty() ? "" : "|") + link(name);
    EXPECT_EQ("(Edit User)|(Delete User)|(Set Password)|(Reset Password)", viewLinks);
}

TEST_P(UserPagesServer, DeleteTakesThePersonUnlessItIsStillUsed)
{
    user("keeper", admins);
    const int studentPerson = person("Stu", "Dent");
    RawStudent student;
    student.person.setIdentity(studentPerson);
    save(student);
    const int withStudent = user("stu", admins, "$0$", studentPerson);
    const int alone = user("solo", admins);
    const int signedIn = user("busy", admins);
    other(apptest::sessionRowSql(isMariaDB(), signedIn, 5));
    const std::string people = count("Person");
    const struct {
        const char* what;
        int user;
        bool gone;
        int peopleLess;
    } cases[] = {
        {"the person is a student", withStudent, true, 0},
        {"the person has no other use", alone, true, 1},
        {"signed in", signedIn, false, 0},
    };
    int less = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        DeleteUserPage* page = DeleteUserPage::create(var::Identity::create(each.user));
        open(page);
        try {
            page->confirmDelete();
        } catch (com::Exception& failure) {
            ADD_FAILURE() << failure.traceText().text();
        }
        pump();
        less += each.peopleLess;
        EXPECT_EQ(each.gone ? "0" : "1", count("User", quoted("_identity") + " = " + std::to_string(each.user)));
        EXPECT_EQ(std::to_string(std::stoi(people) - less), count("Person"));
        EXPECT_EQ(!each.gone, page->inUse());
        if (!each.gone) {
            EXPECT_NE(std::string::npos, document().find("Unable to")) << document();
        }
    }

    // Any other failure of the person's delete rolls the user's back too, and is reported.
    const int failing = user("fail", admins);
    const std::string person = single("select " + quoted("person") + " from " + quoted("User") + " where " +
                                      quoted("_identity") + " = " + std::to_string(failing));
    if (isMariaDB()) {
        // One statement: the server's client ends a statement at each semicolon.
        other("create trigger refuse before delete on `Person` for each row signal sqlstate '45000' set "
              "message_text = 'refused by the test'");
    } else {
        other("create function refuse() returns trigger language plpgsql as $$ begin if old.\"_identity\" = " + person +
              " then raise exception 'refused by the test'; end if; return old; end $$");
        other("create trigger refuse before delete on \"Person\" for each row execute function refuse()");
    }
    DeleteUserPage* page = DeleteUserPage::create(var::Identity::create(failing));
    open(page);
    try {
        page->confirmDelete();
        ADD_FAILURE() << "deleted";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find("Could not delete User!"))
            << failure.traceText().text();
    }
    EXPECT_EQ("1", count("User", quoted("_identity") + " = " + std::to_string(failing)));
    EXPECT_EQ("1", count("Person", quoted("_identity") + " = " + person));
}

TEST_P(UserPagesServer, TheRightsAndTheGuardKeepSomeoneInCharge)
{
    try {
        guardCases();
    } catch (com::Exception& failure) {
        ADD_FAILURE() << failure.traceText().text();
    }
}

void UserPagesServer::guardCases()
{
    const int office = role("Office");
    rule(office, schema::item::Entry_user, CHOICE(Permission, skip), CHOICE(Permission, skip), CHOICE(Permission, deny),
         CHOICE(Permission, skip));

    // In guest mode a first user who could not manage users is refused, an administrator saved.
    EXPECT_NE(std::string::npos, saveUser(*editor(0), "admin", office).find(Guard));
    EXPECT_EQ("0", count("User"));
    // Through a data source that asks for no user name the first login must be the current one,
    // refused where it is typed, before the password page is asked; through one that could never
    // hand a password over, the first user may still be given one, with which it signs in once
    // the data source takes it.
    odbc::SignOn* source = application->dataSource();
    ASSERT_NE(nullptr, source);
    source->setPrompt(odbc::SignOn::Nothing);
    {
        EditUserPage* page = editor(0);
        EXPECT_EQ("not saved", trySave(*page, "root", admins, nullptr));
        // It says what to change, and where.
        EXPECT_EQ("The login must be \"admin\": this data source does not ask for a user name. For logins of "
                  "their own, set \"Prompt for:\" to \"User name and password\" in Manage Data Sources > Edit "
                  "Data Source on the login page, then sign in again.",
                  attention());
        EXPECT_EQ(page, fore()) << "the password page was asked";
        page->discard();
        pump();
    }
    source->setMode(odbc::SignOn::ServerAuthentication);
    source->setPrompt(odbc::SignOn::UserNameAndPassword);
    com::String hash;
    com::Pass::hash(hash, com::String("pw"));
    EXPECT_EQ("", saveUser(*editor(0), "admin", admins, hash.text()));
    EXPECT_EQ("1", count("User"));
    source->setMode(odbc::SignOn::SharedAuthentication);
    const int admin = std::stoi(single("select " + quoted("_identity") + " from " + quoted("User")));

    // The last administrator turned "browse", given a role without edit of users, archived, or
    // deleted: each refused, nothing written.
    const std::string roleColumn = "select " + quoted("role") + ", " + quoted("type") + " from " + quoted("User");
    const std::string before = other(roleColumn);
    EditUserPage* page = editor(admin);
    page->row.type.setItem(CHOICE(UserType, browse));
    page->typeEntry.refresh();
    EXPECT_NE(std::string::npos, saveUser(*page, "admin", 0, hash.text()).find(Guard));
    EXPECT_NE(std::string::npos, saveUser(*editor(admin), "admin", office, hash.text()).find(Guard));
    EXPECT_EQ(before, other(roleColumn));
    ViewUserPage* view = ViewUserPage::create(var::Identity::create(admin), nullptr);
    open(view);
    try {
        // Ticking tells the page at once.
        view->archivedTick.setTicked(true);
        ADD_FAILURE() << "archived";
    } catch (com::Exception& failure) {
        EXPECT_NE(std::string::npos, std::string(failure.traceText().text()).find(Guard));
    }
    EXPECT_EQ("1", count("User", quoted("_archived") + " is null"));
    // Deleted by a user who may only delete users (deleting the only user leaves guest mode,
    // which is no lock-out).
    user("deleter", office);
    rights(Permission::Deny, Permission::Allow, Permission::Deny, Permission::Allow, Permission::Deny);
    DeleteUserPage* drop = DeleteUserPage::create(var::Identity::create(admin));
    open(drop);
    EXPECT_THROW(drop->confirmDelete(), com::Exception);
    EXPECT_EQ("2", count("User"));

    // A second administrator lets the first go.
    rights(Permission::Allow, Permission::Allow, Permission::Allow, Permission::Allow);
    user("second", admins);
    EXPECT_EQ("", saveUser(*editor(admin), "admin", office, hash.text()));
    EXPECT_EQ(std::to_string(office),
              single("select " + quoted("role") + " from " + quoted("User") + " where " + quoted("_identity") + " = " +
                     std::to_string(admin)));

    // Without edit of roles the role entry is read-only, a new user takes the signed-in user's
    // role (none for the guest), and a role forced past the page is refused.
    rights(Permission::Allow, Permission::Allow, Permission::Allow, Permission::Allow, Permission::Deny);
    page = editor(admin);
    EXPECT_FALSE(page->roleEntry.fieldCanTakeFocus());
    EXPECT_NE(std::string::npos, saveUser(*page, "admin", admins, hash.text()).find("Access Denied"));
    EXPECT_EQ(std::to_string(office),
              single("select " + quoted("role") + " from " + quoted("User") + " where " + quoted("_identity") + " = " +
                     std::to_string(admin)));
}

ODBC_ON_BOTH_SERVERS(UserPagesServer);

}  // namespace
