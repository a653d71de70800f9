// The role list on real servers: the permission links (plain text without the edit right on
// roles), the search field and grid, Enter in the field, the role pages its grid opens, and the
// management line of the program that opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Application/PageFactories.h"
#include "Roles/ManageRolesPage.h"
#include "Roles/PermissionPages.h"
#include "Roles/RolePages.h"
#include "Roles/RolesPages.h"
#include "RolesTestSupport.h"
#include "toolkit/qvLink.h"

namespace managerolestest {

using rolestest::Lines;

class ManageRolesPageServer : public rolestest::RolesServer {
protected:
    Lines document() const { return rolestest::dump(window()->document()); }
    ManageRolesPage* showList()
    {
        auto* page = ManageRolesPage::create();
        show(page);
        return page;
    }
};

TEST_P(ManageRolesPageServer, TheListWithItsPermissionLinks)
{
    const int admin = role("Admin");
    role("Clerk");
    insert(schema::table::Role, {{"name", "'Old'"}, {"_archived", "CURRENT_TIMESTAMP"}});
    showList();
    EXPECT_EQ((Lines{"Roles", "Permissions", "[Entry Permissions]", "[Event Permissions]", "[Feature Permissions]",
                     "[Report Permissions]", "Search for", "Role:|", "Name", "Admin", "Clerk"}),
              document());
    const Lines menus = menuLines();
    EXPECT_NE(menus.end(), std::find(menus.begin(), menus.end(), " Show Archived?")) << ::testing::PrintToString(menus);

    // Each link opens its family's page.
    const struct {
        const char* link;
        const char* title;
    } links[] = {{"Entry Permissions", "Entry Permissions"},
                 {"Event Permissions", "Event Permissions"},
                 {"Feature Permissions", "Feature Permissions"},
                 {"Report Permissions", "Report Permissions"}};
    for (const auto& each : links) {
        SCOPED_TRACE(each.link);
        qv::Link* link = findLink(each.link);
        ASSERT_NE(nullptr, link);
        link->click();
        pump();
        EXPECT_EQ(each.title, rolestest::dump(window()->document()).at(0));
        fore()->previousStep();
        pump();
    }

    // Without the edit right on roles the four are greyed, each saying why when followed.
    backHome();
    rolestest::roleRights(*application, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip);
    showList();
    const Lines shown = document();
    EXPECT_EQ((Lines{"Permissions", "(Entry Permissions)", "(Event Permissions)", "(Feature Permissions)",
                     "(Report Permissions)"}),
              Lines(shown.begin() + 1, shown.begin() + 6));
    EXPECT_EQ(nullptr, findLink("Entry Permissions"));
    EXPECT_EQ(0u, shelltest::followGreyed(window(), "Entry Permissions").find("Access Denied\n - Access denied to: "));
    (void)admin;
}

// Enter in the empty field searches again; with a role chosen, that role's view opens. The grid's
// links open the role pages.
TEST_P(ManageRolesPageServer, EnterInTheSearchFieldAndTheGridsPages)
{
    const int admin = role("Admin");
    auto* page = showList();
    page->advanceFrom(&page->searchEntry());
    pump();
    EXPECT_EQ(page, fore());
    page->searchEntry().suggestionChosen(admin);
    page->advanceFrom(&page->searchEntry());
    pump();
    auto* view = dynamic_cast<ViewRolePage*>(fore());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(admin, view->role());
    fore()->previousStep();
    pump();

    page->grid().addRecord(var::Identity::create(0));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<EditRolePage*>(fore()));
    fore()->previousStep();
    pump();
    page->grid().editRecord(var::Identity::create(admin));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<EditRolePage*>(fore()));
    fore()->previousStep();
    pump();
    page->grid().viewRecord(var::Identity::create(admin));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<ViewRolePage*>(fore()));
    fore()->previousStep();
    pump();
    page->grid().deleteRecord(var::Identity::create(admin));
    pump();
    EXPECT_NE(nullptr, dynamic_cast<DeleteRolePage*>(fore()));
}

// The program's management line opens the list: its page is registered under its name.
TEST_P(ManageRolesPageServer, TheManagementLineOpensTheList)
{
    registerRolesPages();
    com::Retained<qv::Page> made = PageFactories::makePage("ManageRolesPage");
    EXPECT_NE(nullptr, dynamic_cast<ManageRolesPage*>(made.get()));
}

ODBC_ON_BOTH_SERVERS(ManageRolesPageServer);

}  // namespace managerolestest
