// The sessions page on real MariaDB and PostgreSQL servers over the whole schema, signed in as a
// user of the database: its rows by the user's type and name with how long each session has run
// or stalled, and the forced log-out of another user's stalled session. The users are written
// with the plain record classes and the session rows with the servers' own clients, their beats
// aged by the servers' clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application/Permissions.h"
#include "Application/Sessions.h"
#include "FailureText.h"
#include "SchemaPageFixture.h"
#include "ShellPageSupport.h"
#include "definition/schemaHandles.h"
#include "recordclasses/raw/RawPerson.h"
#include "recordclasses/raw/RawRole.h"
#include "recordclasses/raw/RawUser.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenu.h"

namespace {

class SessionsPageServer : public apptest::SchemaPageServerTest {
protected:
    void SetUp() override
    {
        SchemaPageServerTest::SetUp();
        RawRole role;
        role.name.set("R");
        save(role);
        // Two normal users and one browse user: the type sorts before the name.
        const struct {
            const char* login;
            const char* surname;
            framework::ModelOfChoiceItem* type;
        } people[] = {{"fred", "Fenn", CHOICE(UserType, normal)},
                      {"ann", "Ames", CHOICE(UserType, normal)},
                      {"bob", "Bell", CHOICE(UserType, browse)}};
        for (const auto& each : people) {
            RawPerson person;
            person.name.given.set(each.login);
            person.name.family.set(each.surname);
            save(person);
            RawUser user;
            user.login.set(each.login);
            user.pass.set("$0$");
            user.person.setIdentity(person.identity());
            user.role.setIdentity(role.identity());
            user.type.setItem(each.type);
            save(user);
            users[each.login] = user.identity();
        }
        shared.clear();
        ASSERT_EQ("", signIn("fred", nullptr, odbc::SignOn::ServerAuthentication));
        ASSERT_EQ(users["fred"], application->loginIdentity());
        showStart();
    }
    void dropPages() override { page.clear(); }
    void addSession(int user, int age) { other(apptest::sessionRowSql(isMariaDB(), user, age)); }
    void open()
    {
        page = SessionsPage::create();
        start->pushPageForAnswer(page, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
        pump();
    }
    // The grid's rows as the page shows them, each as its cells joined by "|".
    std::vector<std::string> rows() const
    {
        com::AutoreleaseScope scope;
        std::vector<std::string> found;
        for (const std::string& line : shelltest::textLines(start->controller()->window()->document()))
            // A running session shows "<start> (0:02:00s)", a stalled one "Stalled for 0:01:15s".
            if (line.find("Stalled for") != std::string::npos || line.find("s)") != std::string::npos)
                found.push_back(line);
        return found;
    }
    std::string document() const
    {
        com::AutoreleaseScope scope;
        std::string text;
        for (const std::string& line : shelltest::textLines(start->controller()->window()->document()))
            text += line + "\n";
        return text;
    }

    com::Retained<SessionsPage> page;
    std::map<std::string, int> users;
};

// A beat 75 seconds old is stalled, 30 seconds is not; the rows come by the user's type, then
// name; the user's own row is never offered; the forced log-out deletes the other's row.
TEST_P(SessionsPageServer, ListsSortsAndLogsAStalledSessionOut)
{
    addSession(users["fred"], 300);
    addSession(users["ann"], 75);
    addSession(users["bob"], 30);
    open();
    ASSERT_NE(nullptr, page->grid().grid());
    const std::string shown = document();
    EXPECT_NE(std::string::npos, shown.find("Type|Name|Logged in")) << shown;
    {
        com::Retained<qv::Menu> menu = page->grid().makeGridMenu(true);
        std::string links;
        for (const std::string& line : shelltest::textLines(menu))
            links += line + "\n";
        // One sort order: the menu offers no choice of order.
        EXPECT_EQ("[Log out other user by force]\n", links);
    }
    std::vector<std::string> lines = rows();
    ASSERT_EQ(3u, lines.size()) << shown;
    // Browse (bob) before normal (Ames, then Fenn).
    EXPECT_NE(std::string::npos, lines[0].find("Bell")) << lines[0];
    EXPECT_NE(std::string::npos, lines[0].find(" (0:02:0")) << lines[0];
    EXPECT_NE(std::string::npos, lines[1].find("Ames")) << lines[1];
    EXPECT_NE(std::string::npos, lines[1].find("Stalled for 0:01:1")) << lines[1];
    EXPECT_NE(std::string::npos, lines[2].find("Fenn")) << lines[2];
    EXPECT_NE(std::string::npos, lines[2].find("Stalled for 0:05:0")) << lines[2];

    // Each row selected alone; the forced log-out rebuilds the grid, so its rows are sought anew.
    std::vector<int> identities;
    for (qv::Block* row = page->grid().grid()->firstRow(); row != nullptr; row = row->nextBlock())
        if (row->identity() != 0)
            identities.push_back(row->identity());
    ASSERT_EQ(3u, identities.size());
    std::map<int, bool> offered;
    for (int identity : identities) {
        qv::Grid* grid = page->grid().grid();
        ASSERT_NE(nullptr, grid);
        for (qv::Block* each = grid->firstRow(); each != nullptr; each = each->nextBlock())
            grid->setBlockSelected(each, each->identity() == identity);
        com::Retained<qv::Menu> menu = page->grid().makeGridMenu(true);
        qv::Link* link = shelltest::findLink(menu, "Log out other user by force");
        ASSERT_NE(nullptr, link);
        offered[identity] = link->isEnabled();
        if (link->isEnabled()) {
            link->click();
            pump();
        }
    }
    EXPECT_EQ(1, std::count_if(offered.begin(), offered.end(), [](auto& each) { return each.second; }));
    EXPECT_EQ(std::to_string(std::min(users["bob"], users["fred"])) + "\n" +
                  std::to_string(std::max(users["bob"], users["fred"])) + "\n",
              other("select " + quoted("user") + " from " + quoted("Session") + " order by " + quoted("user")));
}

// The page has no right of its own: the console opens it by the right to view users, which it
// asks again as it is built and at the forced log-out, so that a page drawn before the right went
// logs nobody out, and one built after shows no session.
TEST_P(SessionsPageServer, WithoutTheRightToViewUsersNobodyIsLoggedOut)
{
    addSession(users["ann"], 75);
    open();
    qv::Grid* grid = page->grid().grid();
    ASSERT_NE(nullptr, grid);
    for (qv::Block* each = grid->firstRow(); each != nullptr; each = each->nextBlock())
        grid->setBlockSelected(each, each->identity() != 0);
    com::Retained<qv::Menu> menu = page->grid().makeGridMenu(true);
    com::Retained<qv::Link> drawn = shelltest::findLink(menu, "Log out other user by force");
    ASSERT_NE(nullptr, drawn.get());
    ASSERT_TRUE(drawn->isEnabled());

    PermissionTables::Rows rows;
    rows.entry.push_back(
        {CHOICE(Entry, user), 1, Permission::Skip, Permission::Skip, Permission::Skip, Permission::Deny});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), rows);
    const std::string why = "\nYour Roles do not give the right to view Users.";
    EXPECT_EQ("Access Denied\n - Access denied to: Log out other user by force" + why,
              testing_support::failureText([&] { drawn->click(); }));
    EXPECT_EQ(std::to_string(users["ann"]) + "\n", other("select " + quoted("user") + " from " + quoted("Session")));
    page->refresh();
    pump();
    // The page refuses its own build, in its own title.
    EXPECT_EQ("Sessions\nAccess Denied\nAccess denied to: Sessions\nYour Roles do not give the right to view "
              "Users.\n",
              document());
}

ODBC_ON_BOTH_SERVERS(SessionsPageServer);

}  // namespace
