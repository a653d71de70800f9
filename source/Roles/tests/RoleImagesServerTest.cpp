// The role editor and the selection page for several roles as they are drawn, compared with their
// reference images: the greyed row of an inherited role marked for deletion, and the select link
// written from the page's template.
#include <gtest/gtest.h>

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

ODBC_ON_BOTH_SERVERS(RoleImagesServer);

}  // namespace
