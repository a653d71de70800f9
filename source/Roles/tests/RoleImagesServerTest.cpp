// The role editor and the selection page for several roles as they are drawn, compared with their
// reference images: the greyed row of an inherited role marked for deletion, and the select link
// written from the page's template.
#include <gtest/gtest.h>

#include "PermissionTestSupport.h"
#include "Roles/PermissionPages.h"
#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"
#include "ToolkitTestSupport.h"

namespace {

class RoleImagesServer : public rolestest::RolesServer {
protected:
    std::string matches(const char* golden)
    {
        return testing_support::clientMatchesGolden(window(), win::Rect(), golden, "source/Roles/tests/data");
    }
};

TEST_P(RoleImagesServer, TheEditorWithAMarkedRow)
{
    const int editor = role("Editor");
    const int clerk = role("Clerk"), auditor = role("Auditor"), trainer = role("Trainer");
    for (int each : {clerk, auditor, trainer})
        inherit(editor, each);
    EditRolePage* page = EditRolePage::create(var::Identity::create(editor));
    show(page);
    page->grid().selectSet(rolestest::setOf({clerk}), 0);
    page->refresh();
    pump();
    page->grid().deleteSelected();
    pump();
    // Another row selected, so that the marked one shows as it is.
    page->grid().selectSet(rolestest::setOf({trainer}), 0);
    page->refresh();
    pump();
    EXPECT_EQ("ok\n", matches("role-editor.png"));
}

TEST_P(RoleImagesServer, TheSelectionPageForSeveralRoles)
{
    const int admin = role("Admin");
    role("Clerk");
    const int editor = role("Editor");
    role("Guest");
    SelectRolePage* page = SelectRolePage::createForMany(rolestest::setOf({}), com::String("Add {} to {Role}"), false);
    show(page);
    page->grid().selectSet(rolestest::setOf({admin, editor}), 0);
    page->refresh();
    pump();
    ASSERT_TRUE(page->grid().focusGrid());
    pump();
    EXPECT_EQ("ok\n", matches("select-roles.png"));
}

// Rules in three groups (the defaults, two of one entry, one of another) among the placeholders,
// a rule of the pair selected; then its edit lightbox over the page.
TEST_P(RoleImagesServer, TheEntryPermissionPageAndItsEditor)
{
    const int clerk = role("Clerk"), trainer = role("Trainer");
    const std::string allow = std::to_string(CHOICE(Permission, allow)->identity());
    const std::string deny = std::to_string(CHOICE(Permission, deny)->identity());
    const std::string skip = std::to_string(CHOICE(Permission, skip)->identity());
    auto rights = [&](const std::string& add, const std::string& edit) {
        return std::vector<std::pair<std::string, std::string>>{
            {"add", add}, {"edit", edit}, {"drop", skip}, {"view", allow}};
    };
    auto withRole = [](std::vector<std::pair<std::string, std::string>> values, int role, int sequence) {
        values.emplace_back("role", std::to_string(role));
        values.emplace_back("sequence", std::to_string(sequence));
        return values;
    };
    insert(schema::table::DefaultEntryPermission, withRole(rights(deny, deny), clerk, 1));
    auto entryRule = [&](framework::ModelOfChoiceItem* entry, int role, int sequence, const std::string& edit) {
        auto values = withRole(rights(allow, edit), role, sequence);
        values.emplace_back("entry", std::to_string(entry->identity()));
        return insert(schema::table::EntryPermission, values);
    };
    entryRule(CHOICE(Entry, agent), trainer, 1, skip);
    const int selected = entryRule(CHOICE(Entry, agent), clerk, 2, allow);
    entryRule(CHOICE(Entry, course), clerk, 1, deny);
    auto* page = ManageEntryPermissionsPage::create();
    show(page);
    ASSERT_TRUE(
        rolestest::selectRow(page->grid(), rolestest::ruleRow<ManageEntryPermissionsPage::Permission>(selected)));
    ASSERT_TRUE(page->grid().focusGrid());
    pump();
    EXPECT_EQ("ok\n", matches("entry-permissions.png"));

    page->grid().editRule();
    pump();
    EXPECT_EQ("ok\n", matches("entry-permission-editor.png"));
}

ODBC_ON_BOTH_SERVERS(RoleImagesServer);

}  // namespace
