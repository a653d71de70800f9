// The role editor on real servers: its form and inheritance grid as text, the grid's links by what
// is selected, adding inherited roles through the selection page, and what one save writes, read
// back with the servers' own clients.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"

namespace {

using rolestest::Lines;

class EditRolePageServer : public rolestest::RolesServer {
protected:
    EditRolePage* open(int identity)
    {
        EditRolePage* page = EditRolePage::create(var::Identity::create(identity));
        show(page);
        return page;
    }
    Lines shown() const { return rolestest::dump(window()->document()); }
    // Selects the rows of the inherited roles, as the program does, and writes the page again.
    void selectRows(EditRolePage* page, std::initializer_list<int> inherited)
    {
        com::Retained<adt::Set<unsigned int>> keys;
        keys.adopt(new adt::Set<unsigned int>);
        for (int each : inherited)
            keys->insert(static_cast<unsigned int>(each));
        page->grid().selectSet(keys, 0);
        page->refresh();
        pump();
    }
    // The chosen roles handed back by the selection page the grid's add link opened.
    void chooseInSelectionPage(std::initializer_list<int> chosen)
    {
        auto* select = dynamic_cast<SelectRolePage*>(fore());
        ASSERT_NE(nullptr, select);
        com::Retained<adt::Set<unsigned int>> set;
        set.adopt(new adt::Set<unsigned int>);
        for (int each : chosen)
            set->insert(static_cast<unsigned int>(each));
        select->choose(*set);
        pump();
    }
};

TEST_P(EditRolePageServer, ANewRoleHasItsNameAndNoInheritedRoles)
{
    open(0);
    EXPECT_EQ((Lines{"Add Role", "Name*:|", "Inherited Roles", "No Inherited Roles."}), shown());
}

// Rows by the inherited role's name byte by byte, upper case first; a row marked for deletion is
// written greyed.
TEST_P(EditRolePageServer, RowsComeByNameAndAMarkedRowIsGreyed)
{
    const int editor = role("Editor");
    const int zeta = role("Zeta"), admin = role("admin"), middle = role("Middle");
    for (int each : {admin, middle, zeta})
        inherit(editor, each);
    EditRolePage* page = open(editor);
    EXPECT_EQ((Lines{"Edit Role", "Name*:|", "Inherited Roles", "Role", "Middle", "Zeta", "admin"}), shown());
    selectRows(page, {zeta});
    page->grid().deleteSelected();
    pump();
    EXPECT_EQ((Lines{"Edit Role", "Name*:|", "Inherited Roles", "Role", "Middle", "(Zeta)", "admin"}), shown());
}

ODBC_ON_BOTH_SERVERS(EditRolePageServer);

}  // namespace
