// The role view and delete pages on real servers, and the rights: links greyed by the "role"
// rights, and the actions, driven directly, refused with e::AccessDenied and nothing written.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FailureText.h"
#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"
#include "odbc/odbcException.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvMenuFrame.h"
#include "toolkit/qvPageManager.h"

namespace {

using rolestest::Lines;

class RoleRightsServer : public rolestest::RolesServer {
protected:
    // The side menus dumped, greyed links in parentheses.
    Lines menus() const
    {
        Lines lines;
        for (qv::MenuFrame* frame = window()->pageManager()->firstFrame(); frame != nullptr; frame = frame->next())
            for (const std::string& line : rolestest::dump(frame->body()))
                lines.push_back(line);
        return lines;
    }
    bool menuHas(const std::string& line) const
    {
        const Lines shown = menus();
        return std::find(shown.begin(), shown.end(), line) != shown.end();
    }
    std::string roleCount() { return count("Role"); }
};

TEST_P(RoleRightsServer, TheViewShowsTheNameAndItsLinks)
{
    const int editor = role("Editor");
    editRule(editor, schema::item::Entry_course, CHOICE(Permission, deny));
    show(ViewRolePage::create(editor));
    EXPECT_EQ((Lines{"Role", "Name:|Editor"}), rolestest::dump(window()->document()));
    EXPECT_TRUE(menuHas("[Edit Role]")) << ::testing::PrintToString(menus());
    EXPECT_TRUE(menuHas("[Delete Role]"));
    EXPECT_NE(nullptr, findTick());
    backHome();

    rolestest::roleRights(*application, Permission::Skip, Permission::Deny, Permission::Deny, Permission::Skip);
    auto* view = ViewRolePage::create(editor);
    show(view);
    EXPECT_TRUE(menuHas("(Edit Role)")) << ::testing::PrintToString(menus());
    EXPECT_TRUE(menuHas("(Delete Role)"));
    {
        com::Retained<qv::Menu> menu = view->makeActionMenu();
        rolestest::expectGreyedRefused(menu, {"Edit Role", "Delete Role"});
    }
    EXPECT_EQ(view, fore());
}

// A role that no rule names and that takes no other's gives every right: its view says so, and no
// longer once a rule, a default rule or an inherited role gives it rules.
TEST_P(RoleRightsServer, TheViewOfARoleWithoutRulesSaysItGivesEveryRight)
{
    const std::string everything = "No permission rule names this Role and it takes no other Role's: a user who holds "
                                   "it alone may do everything, Users and Roles included. Its rules are set under "
                                   "\"Permissions\" on the Roles page.";
    const int bare = role("Bare"), ruled = role("Ruled"), defaulted = role("Defaulted"), heir = role("Heir");
    editRule(ruled, schema::item::Entry_course, CHOICE(Permission, allow));
    denyEditByDefault(defaulted);
    inherit(heir, ruled);
    const struct {
        int role;
        const char* name;
        bool says;
    } cases[] = {{bare, "Bare", true}, {ruled, "Ruled", false}, {defaulted, "Defaulted", false}, {heir, "Heir", false}};
    for (const auto& each : cases) {
        show(ViewRolePage::create(each.role));
        Lines expected{"Role", std::string("Name:|") + each.name};
        if (each.says)
            expected.push_back(everything);
        EXPECT_EQ(expected, rolestest::dump(window()->document())) << each.name;
        backHome();
    }
}

// A role a user holds is in use and stays; given another role, the delete removes the role with
// its inheritance and built-in rows, and the view it was opened from steps back. A role deleted
// meanwhile is not found.
TEST_P(RoleRightsServer, DeletingARole)
{
    const int doomed = role("Doomed"), kept = role("Other");
    inherit(doomed, kept);
    insert(schema::table::RoleBuiltin, {{"role", std::to_string(doomed)}, {"name", "'doomed'"}});
    const int holder = user("holder", doomed);
    auto* view = ViewRolePage::create(doomed);
    show(view);
    view->deleteClicked(nullptr);
    pump();
    auto* remove = dynamic_cast<DeleteRolePage*>(fore());
    ASSERT_NE(nullptr, remove);
    remove->confirmDelete();
    pump();
    const Lines shown = rolestest::dump(window()->document());
    EXPECT_EQ((Lines{"Unable to Delete!", "Name:|Doomed", "Unable to delete while record is in use",
                     "Record in use by a User."}),
              shown);
    EXPECT_EQ("2", roleCount());

    other("update [User] set [role] = " + std::to_string(kept) + " where [_identity] = " + std::to_string(holder));
    backHome();
    view = ViewRolePage::create(doomed);
    show(view);
    view->deleteClicked(nullptr);
    pump();
    remove = dynamic_cast<DeleteRolePage*>(fore());
    ASSERT_NE(nullptr, remove);
    remove->confirmDelete();
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ("1", roleCount());
    EXPECT_EQ("0", count("RoleInherit"));
    EXPECT_EQ("0", count("RoleBuiltin"));

    show(DeleteRolePage::create(var::Identity::create(doomed)));
    EXPECT_EQ("Record Not Found!", rolestest::dump(window()->document()).at(1));
}

// With each right denied in turn the matching links are greyed, and the actions driven directly
// refuse and write nothing.
TEST_P(RoleRightsServer, DeniedRightsGreyTheLinksAndRefuseTheActions)
{
    const int editor = role("Editor"), other = role("Other");
    rolestest::roleRights(*application, Permission::Deny, Permission::Deny, Permission::Deny, Permission::Skip);
    auto* select = SelectRolePage::createForMany(rolestest::setOf({}), com::String(), false);
    show(select);
    select->grid().select(editor, 0);
    select->refresh();
    pump();
    const Lines links = rolestest::gridMenu(select->grid(), true);
    EXPECT_NE(links.end(), std::find(links.begin(), links.end(), "(Add a Role)")) << ::testing::PrintToString(links);
    EXPECT_NE(links.end(), std::find(links.begin(), links.end(), "(Edit Role)")) << ::testing::PrintToString(links);
    EXPECT_NE(links.end(), std::find(links.begin(), links.end(), "(Delete Role)")) << ::testing::PrintToString(links);
    {
        com::Retained<qv::Menu> menu = select->grid().makeGridMenu(true);
        rolestest::expectGreyedRefused(menu, {"Add a Role", "Edit Role", "Delete Role"});
    }
    EXPECT_EQ(select, fore());
    select->cancel();
    pump();

    // The editor and delete pages reached another way: their links greyed, and the save or delete
    // driven past them refused in the family's words.
    auto* adding = EditRolePage::create(nullptr);
    show(adding);
    adding->nameEntry().buffer().setString(com::String("New"));
    EXPECT_TRUE(menuHas("(Save Changes)")) << ::testing::PrintToString(menus());
    EXPECT_EQ("Access Denied\n - Access denied to: Save Changes\nYour Roles do not give the right to add Roles.",
              testing_support::failureText([&] { adding->save(); }));
    adding->discard();
    pump();
    auto* editing = EditRolePage::create(var::Identity::create(editor));
    show(editing);
    editing->grid().rolesChosen(*rolestest::setOf({other}));
    EXPECT_TRUE(menuHas("(Save Changes)")) << ::testing::PrintToString(menus());
    EXPECT_EQ("Access Denied\n - Access denied to: Save Changes\nYour Roles do not give the right to edit Roles.",
              testing_support::failureText([&] { editing->save(); }));
    editing->discard();
    pump();
    auto* remove = DeleteRolePage::create(var::Identity::create(other));
    show(remove);
    // The delete page refuses its own build; its delete driven all the same is refused.
    EXPECT_TRUE(remove->buildRefused());
    EXPECT_FALSE(menuHas("(Confirm Delete)")) << ::testing::PrintToString(menus());
    EXPECT_EQ("Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to delete Roles.",
              testing_support::failureText([&] { remove->confirmDelete(); }));
    EXPECT_EQ("2", roleCount());
    EXPECT_EQ("0", count("RoleInherit"));
}

ODBC_ON_BOTH_SERVERS(RoleRightsServer);

}  // namespace
