// The role editor on real servers: its form and inheritance grid as text, the grid's links by what
// is selected, adding inherited roles through the selection page, and what one save writes, read
// back with the servers' own clients.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"
#include "toolkit/qvGrid.h"

namespace {

using fabrication::Entry;
using rolestest::Lines;

class EditRolePageServer : public rolestest::RolesServer {
protected:
    EditRolePage* open(int identity)
    {
        EditRolePage* page = EditRolePage::create(var::Identity::create(identity));
        show(page);
        return page;
    }
    void clickLink(const char* text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text;
        link->click();
        pump();
    }
    Lines shown() const { return rolestest::dump(window()->document()); }
    // Selects the rows of the inherited roles, as the program does, and writes the page again.
    void selectRows(EditRolePage* page, std::initializer_list<int> inherited)
    {
        page->grid().selectSet(rolestest::setOf(inherited), 0);
        page->refresh();
        pump();
    }
    // The chosen roles handed back by the selection page the grid's add link opened.
    void addingBody();
    void chooseInSelectionPage(std::initializer_list<int> chosen)
    {
        auto* select = dynamic_cast<SelectRolePage*>(fore());
        ASSERT_NE(nullptr, select);
        select->choose(*rolestest::setOf(chosen));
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

// The grid's links by what is selected: n rows, k of them present.
TEST_P(EditRolePageServer, TheGridMenuFollowsTheSelection)
{
    const int editor = role("Editor");
    const int a = role("A"), b = role("B"), c = role("C");
    for (int each : {a, b, c})
        inherit(editor, each);
    EditRolePage* page = open(editor);
    selectRows(page, {c});
    page->grid().deleteSelected();
    pump();
    const struct {
        const char* what;
        std::vector<int> selected;
        bool focused;
        Lines links;
    } cases[] = {
        {"none", {}, true, {"[Add Inherited Roles]", "(Delete Inherited Role)"}},
        {"one present", {a}, true, {"[Add Inherited Roles]", "[Delete Inherited Role]"}},
        {"two present", {a, b}, true, {"[Add Inherited Roles]", "[Delete Inherited Roles]"}},
        {"two present, one marked",
         {a, b, c},
         true,
         {"[Add Inherited Roles]", "[Delete Inherited Roles]", "[Un-delete Inherited Role]"}},
        {"one marked", {c}, true, {"[Add Inherited Roles]", "[Un-delete Inherited Role]"}},
        {"without the focus",
         {a, b, c},
         false,
         {"[Add Inherited Roles]", "(Delete Inherited Roles)", "(Un-delete Inherited Role)"}},
    };
    for (const auto& each : cases) {
        // As the user selects: on the grid shown.
        qv::Grid* grid = page->grid().grid();
        ASSERT_NE(nullptr, grid);
        for (qv::Block* row = grid->firstRow(); row != nullptr; row = row->nextBlock())
            if (row->identity() != 0)
                grid->setBlockSelected(
                    row, std::find(each.selected.begin(), each.selected.end(), row->identity()) != each.selected.end());
        Lines links = rolestest::gridMenu(page->grid(), each.focused);
        // The menu's heading is the plural item name.
        if (!links.empty() && links.front() == "Inherited Roles")
            links.erase(links.begin());
        EXPECT_EQ(each.links, links) << each.what;
    }
}

// The roles chosen on the selection page: a new row for each new one with its name read at once,
// a listed one selected as it is (a marked one stays marked), the selection exactly the chosen
// rows, the grid focused. Nothing is written before the save.
TEST_P(EditRolePageServer, AddingThroughTheSelectionPage)
{
    try {
        addingBody();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
}
void EditRolePageServer::addingBody()
{
    const int editor = role("Editor");
    const int a = role("A"), b = role("B"), c = role("C"), d = role("D");
    inherit(editor, a);
    inherit(editor, c);
    EditRolePage* page = open(editor);
    selectRows(page, {c});
    page->grid().deleteSelected();
    pump();
    try {
        page->grid().addRoles();
    } catch (com::Exception& failure) {
        FAIL() << failure.traceText().text();
    }
    pump();
    ASSERT_NE(nullptr, dynamic_cast<SelectRolePage*>(fore()));
    EXPECT_EQ("Add Roles to Role", std::string(window()->document()->title().cString()));
    chooseInSelectionPage({b, a, d, c});
    ASSERT_EQ(fore(), page);
    EXPECT_EQ((Lines{"Edit Role", "Name*:|", "Inherited Roles", "Role", "A", "B", "(C)", "D"}), shown());
    int present = 0;
    std::vector<int> selected;
    for (EditRolePage::Inherit* row : page->grid().selectedRows(present))
        selected.push_back(row->child().inherit.identity());
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ((std::vector<int>{a, b, c, d}), selected);
    EXPECT_EQ(3, present);
    EXPECT_EQ(4, page->role().inherits.count());
    Entry* focused = nullptr;
    EXPECT_TRUE(page->fabrication::EntryBase::focusedEntry(focused));
    EXPECT_EQ(static_cast<fabrication::Entry*>(&page->grid()), focused);
    EXPECT_EQ(std::to_string(a) + " " + std::to_string(c), inheritedBy(editor));

    // Saved: the new rows inserted, the marked one deleted.
    ASSERT_TRUE(page->save());
    EXPECT_EQ(std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(d), inheritedBy(editor));
}

// Discarding writes nothing; a duplicate name is refused in words on the page with its rows kept,
// and nothing of the save is written, neither the name nor the rows.
TEST_P(EditRolePageServer, DiscardAndDuplicatesWriteNothing)
{
    const int editor = role("Editor");
    role("Taken");
    const int a = role("A"), b = role("B");
    inherit(editor, a);
    const std::string before = inheritedBy(editor);

    EditRolePage* page = open(editor);
    page->grid().rolesChosen(*rolestest::setOf({b}));
    pump();
    clickLink("Discard Changes");
    EXPECT_EQ(fore(), home.get());
    EXPECT_EQ(before, inheritedBy(editor));

    page = open(editor);
    selectRows(page, {a});
    page->grid().deleteSelected();
    page->grid().rolesChosen(*rolestest::setOf({b}));
    pump();
    page->nameEntry().buffer().setString(com::String("Taken"));
    clickLink("Save Changes");
    // The name is a key of one field: the refusal is said at the page, which stays.
    EXPECT_EQ(shelltest::attentionLines(window()),
              (std::vector<std::string>{"Name \"Taken\" is already used: another Role holds \"Taken\""}));
    EXPECT_EQ(page, fore());
    EXPECT_EQ(before, inheritedBy(editor));
    EXPECT_EQ("Editor", single("select [name] from [Role] where [_identity] = " + std::to_string(editor)));
    EXPECT_EQ(2, page->role().inherits.count());
}

// A pair another session wrote meanwhile fails the save as a duplicate too.
TEST_P(EditRolePageServer, APairWrittenMeanwhileIsADuplicate)
{
    const int editor = role("Editor");
    const int a = role("A"), b = role("B");
    inherit(editor, a);
    EditRolePage* page = open(editor);
    page->grid().rolesChosen(*rolestest::setOf({b}));
    pump();
    inherit(editor, b);
    clickLink("Save Changes");
    EXPECT_EQ("Duplicate", std::string(window()->document()->title().cString()));
    EXPECT_EQ(std::to_string(a) + " " + std::to_string(b), inheritedBy(editor));
    EXPECT_EQ(2, page->role().inherits.count());
}

ODBC_ON_BOTH_SERVERS(EditRolePageServer);

}  // namespace
