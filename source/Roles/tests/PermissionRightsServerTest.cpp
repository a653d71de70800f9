// The permission pages' rights and guard on real servers: without the edit right on roles the
// grid's links are greyed and the push functions and actions refuse, writing nothing; a save,
// delete or move that would leave nobody able to edit users and roles is refused with both rules
// of a move keeping their numbers, and passes once another administrator remains.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PermissionTestSupport.h"
#include "Roles/PermissionPages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"
#include "ShellPageSupport.h"
#include "odbc/odbcException.h"
#include "toolkit/qvPageManager.h"

namespace permissionrightstest {

using rolestest::Lines;
using EntryRow = ManageEntryPermissionsPage::Permission;

// The refusal is looked for as a part of the exception's trace text, not compared whole, because
// the trace may carry more than this sentence.
const char* const Refusal = "At least one User must be able to edit Users and Roles.";

// The helpers here write rules straight to the database, drive changes through the page and turn a
// thrown refusal into text. Each test compares the result of rules() before and after a change to
// show whether anything was written.
class PermissionRightsServer : public rolestest::RolesServer {
protected:
    qv::Body* box() const { return window()->pageManager()->lightbox(); }
    ManageEntryPermissionsPage* showEntries()
    {
        auto* page = ManageEntryPermissionsPage::create();
        show(page);
        return page;
    }
    // Only the edit right varies between the rules of these tests; the other three are Skip. The
    // returned identity is what ruleRow later uses to find the rule in the grid.
    int rule(framework::ModelOfChoiceItem* entry, int role, int sequence, framework::ModelOfChoiceItem* edit)
    {
        return insert(schema::table::EntryPermission,
                      {{"entry", std::to_string(entry->identity())},
                       {"role", std::to_string(role)},
                       {"sequence", std::to_string(sequence)},
                       {"add", skip()},
                       {"edit", id(edit)},
                       {"drop", skip()},
                       {"view", skip()}});
    }
    int defaultRule(int role, int sequence, framework::ModelOfChoiceItem* edit)
    {
        return insert(schema::table::DefaultEntryPermission,
                      {{"role", std::to_string(role)},
                       {"sequence", std::to_string(sequence)},
                       {"add", skip()},
                       {"edit", id(edit)},
                       {"drop", skip()},
                       {"view", skip()}});
    }
    static std::string id(framework::ModelOfChoiceItem* item) { return std::to_string(item->identity()); }
    static std::string skip() { return id(CHOICE(Permission, skip)); }
    // Every rule of the entry tables as the database holds them.
    std::string rules()
    {
        // Both queries sort by their first column, the identity, so two snapshots are equal
        // whenever the rows are. The add, drop and view rights are not read, so a change to those
        // alone would not show here.
        return other("select [_identity], [entry], [role], [sequence], [edit] from [EntryPermission] order by 1") +
            "/" + other("select [_identity], [role], [sequence], [edit] from [DefaultEntryPermission] order by 1");
    }
    // The change's refusal, empty when it passed; an open lightbox is let go.
    std::string refusalOf(const std::function<void()>& change)
    {
        std::string refusal;
        // Only com::Exception counts as a refusal; an exception of another type leaves this
        // function and fails the test.
        try {
            change();
        } catch (com::Exception& failure) {
            refusal = failure.traceText().text();
        }
        pump();
        // An editor closes by Discard Changes, a delete question by Cancel. The box is asked for
        // again on each pass, since the first link may already have closed it.
        for (const char* leave : {"Discard Changes", "Cancel"})
            if (box() != nullptr)
                if (qv::Link* link = shelltest::findLink(box(), leave)) {
                    link->click();
                    pump();
                }
        return refusal;
    }
    // A new rule of the entry (none: a default rule) for the role, through the page's lightbox.
    void addThroughPage(ManageEntryPermissionsPage& page, framework::ModelOfChoiceItem* entry, int role,
                        framework::ModelOfChoiceItem* edit)
    {
        // Handing the row and role straight to roleChosen skips the role selection page. A null
        // entry leaves the row without a choice, which makes it a default row.
        EntryRow row;
        row.item.choice = entry;
        page.grid().roleChosen(row, role);
        pump();
        qv::Lightbox* shown = page.grid().shownBox();
        // The order is add, edit, drop, view, so the right under test goes second.
        const std::initializer_list<framework::ModelOfChoiceItem*> rights = {
            CHOICE(Permission, skip), edit, CHOICE(Permission, skip), CHOICE(Permission, skip)};
        // The type of the lightbox follows from the row: an entry gives the first kind, a default
        // row the second. A refused save throws out of this function and is caught by refusalOf.
        if (auto* box = dynamic_cast<EditEntryPermissionLightbox*>(shown)) {
            rolestest::fillRights(*box, rights);
            box->saveAction();
        } else if (auto* byDefault = dynamic_cast<EditDefaultEntryPermissionLightbox*>(shown)) {
            rolestest::fillRights(*byDefault, rights);
            byDefault->saveAction();
        } else {
            ADD_FAILURE() << "no lightbox";
        }
    }
};

// Without the edit right on roles: the five links greyed, the push functions and every action
// refused, the rules as they were.
TEST_P(PermissionRightsServer, WithoutTheEditRightOnRolesNothingChanges)
{
    const int clerk = role("Clerk");
    // The second rule gives this one a neighbour below. Move Permission Down would otherwise be
    // enabled, so its greyed state comes from the missing right and not from the rule's place.
    const int first = rule(CHOICE(Entry, course), clerk, 1, CHOICE(Permission, allow));
    rule(CHOICE(Entry, course), clerk, 2, CHOICE(Permission, deny));
    const std::string before = rules();
    rolestest::roleRights(*application, Permission::Skip, Permission::Skip, Permission::Deny, Permission::Skip);
    auto* page = showEntries();
    ASSERT_TRUE(rolestest::selectRow(page->grid(), rolestest::ruleRow<EntryRow>(first)));
    EXPECT_EQ((Lines{"(Add Permission)", "(Edit Permission)", "(Move Permission Up)", "(Move Permission Down)",
                     "(Delete Permission)"}),
              rolestest::gridMenu(page->grid(), true));
    // The permission pages must refuse at their push functions too, not only where a link leads to
    // them.
    for (auto push : {&pushEntryPermissionsPage, &pushEventPermissionsPage, &pushFeaturePermissionsPage,
                      &pushReportPermissionsPage})
        EXPECT_THROW(push(*page), e::AccessDenied);
    {
        // The menu is built afresh as an object, because the text compared above cannot show what
        // following a greyed link does.
        com::Retained<qv::Menu> menu = page->grid().makeGridMenu(true);
        rolestest::expectGreyedRefused(
            menu,
            {"Add Permission", "Edit Permission", "Move Permission Up", "Move Permission Down", "Delete Permission"});
    }
    EntryRow row;
    row.item.choice = CHOICE(Entry, course);
    // This is the step after a role has been selected. It has to refuse by itself, before any
    // lightbox opens.
    EXPECT_THROW(page->grid().roleChosen(row, clerk), e::AccessDenied);
    EXPECT_EQ(page, fore());
    EXPECT_EQ(nullptr, box());

    // A lightbox reached another way refuses its save and its delete.
    com::Retained<EditEntryPermissionLightbox> editor =
        EditEntryPermissionLightbox::create(var::Identity::create(first));
    page->showLightbox(editor, nullptr);
    pump();
    // The stored edit right is Allow, so choosing Deny makes a save that slipped through visible
    // in the final comparison.
    editor->rightEntry(1).setChoice(CHOICE(Permission, deny));
    // Besides catching the exception, refusalOf closes the editor, so the delete question can be
    // shown next.
    EXPECT_NE(std::string::npos, refusalOf([&] { editor->saveAction(); }).find("Access"));
    com::Retained<DeleteEntryPermissionLightbox> remove =
        DeleteEntryPermissionLightbox::create(var::Identity::create(first));
    page->showLightbox(remove, nullptr);
    pump();
    EXPECT_NE("", refusalOf([&] { remove->confirmDelete(); }));
    EXPECT_EQ(before, rules());
}

// The only administrator's rights taken away by a rule added, an allow deleted, a deny moved below
// the allow, or a default deny: refused, nothing written; with a second administrator of another
// role the same change passes.
TEST_P(PermissionRightsServer, AChangeThatLeavesNoAdministratorIsRefused)
{
    const struct {
        const char* what;
        // The rules function stores the identity of the rule to act on in target, which the change
        // then receives; cases that add a rule leave it 0.
        std::function<void(int admin, int& target)> rules;
        std::function<void(ManageEntryPermissionsPage&, int admin, int target)> change;
    } cases[] = {
        {"a rule denying edit of users", [](int, int&) {},
         [this](ManageEntryPermissionsPage& page, int admin, int) {
             addThroughPage(page, CHOICE(Entry, user), admin, CHOICE(Permission, deny));
         }},
        {"the allow that gave edit of roles deleted",
         [this](int admin, int& target) {
             // The default Deny covers every entry without a rule of its own. Deleting the Allow
             // on roles exposes that entry to it, while users stay editable: losing one of the two
             // rights is enough for a refusal.
             defaultRule(admin, 1, CHOICE(Permission, deny));
             rule(CHOICE(Entry, user), admin, 1, CHOICE(Permission, allow));
             target = rule(CHOICE(Entry, role), admin, 1, CHOICE(Permission, allow));
         },
         [this](ManageEntryPermissionsPage& page, int, int target) {
             ASSERT_TRUE(rolestest::selectRow(page.grid(), rolestest::ruleRow<EntryRow>(target)));
             page.grid().deleteRule();
             pump();
             auto* remove = dynamic_cast<DeleteEntryPermissionLightbox*>(page.grid().shownBox());
             ASSERT_NE(nullptr, remove);
             remove->confirmDelete();
         }},
        {"a deny moved below the allow",
         [this](int admin, int& target) {
             // The higher sequence wins: with Deny at 1 and Allow at 2 the role can edit. Moving
             // the Deny down swaps the numbers, Deny gets 2 and the right is lost.
             target = rule(CHOICE(Entry, role), admin, 1, CHOICE(Permission, deny));
             rule(CHOICE(Entry, role), admin, 2, CHOICE(Permission, allow));
         },
         [](ManageEntryPermissionsPage& page, int, int target) {
             ASSERT_TRUE(rolestest::selectRow(page.grid(), rolestest::ruleRow<EntryRow>(target)));
             page.grid().moveDown();
         }},
        {"a default rule denying edit of roles", [](int, int&) {},
         [this](ManageEntryPermissionsPage& page, int admin, int) {
             // No entry has a rule in this case, so the default Deny would reach users and roles
             // alike.
             addThroughPage(page, nullptr, admin, CHOICE(Permission, deny));
         }},
    };
    int made = 0;
    for (const auto& each : cases)
        for (bool second : {false, true}) {
            SCOPED_TRACE(std::string(each.what) + (second ? ", with a second administrator" : ""));
            // Users left from an earlier pass would count as administrators and let the change
            // through.
            other("delete from [User]");
            other("delete from [EntryPermission]");
            other("delete from [DefaultEntryPermission]");
            // Roles are not deleted between passes, so the running number keeps their names apart,
            // from Admin 1 to Admin 8.
            const int admin = role(("Admin " + std::to_string(++made)).c_str());
            user(("one" + std::to_string(made)).c_str(), admin);
            // The second user's role has no rules at all, and without rules the edit rights hold.
            if (second)
                user(("two" + std::to_string(made)).c_str(), role(("Other " + std::to_string(made)).c_str()));
            int target = 0;
            each.rules(admin, target);
            // The snapshot follows the case's own rules, so only the change through the page can
            // make a difference.
            const std::string before = rules();
            auto* page = showEntries();
            const std::string refusal = refusalOf([&] { each.change(*page, admin, target); });
            if (second) {
                EXPECT_EQ("", refusal);
                EXPECT_NE(before, rules());
            } else {
                EXPECT_NE(std::string::npos, refusal.find(Refusal)) << refusal;
                EXPECT_EQ(before, rules());
            }
            backHome();
        }
}

// TEST_P cases run only once instantiated; this line does so for both servers.
ODBC_ON_BOTH_SERVERS(PermissionRightsServer);

}  // namespace permissionrightstest
