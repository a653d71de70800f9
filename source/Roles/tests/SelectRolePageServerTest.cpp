// The role selection page on real servers: its title and select link by its template, what
// choosing, cancelling and Enter in the search field do to the answer, the search, a role added
// from the page, and archived roles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Roles/RolePages.h"
#include "Roles/SelectRolePage.h"
#include "RolesTestSupport.h"
#include "toolkit/qvLink.h"

namespace {

using rolestest::Lines;

class SelectRolePageServer : public rolestest::RolesServer {
protected:
    void SetUp() override
    {
        RolesServer::SetUp();
        if (HasFatalFailure())
            return;
        admin = role("Admin");
        clerk = role("Clerk");
        editor = role("Editor");
        guest = role("Guest");
    }
    std::string title() const { return window()->document()->title().cString(); }
    // The role names the grid shows, in order.
    Lines rows() const
    {
        const Lines shown = rolestest::dump(window()->document());
        const auto from = std::find(shown.begin(), shown.end(), "Select from");
        Lines names;
        if (from != shown.end())
            for (auto at = from + 1; at != shown.end(); ++at)
                if (*at != "Name")
                    names.push_back(*at);
        return names;
    }
    // The rows selected and the grid focused, as the user leaves them.
    void selectRows(SelectRolePage* page, std::initializer_list<int> identities)
    {
        page->grid().selectSet(rolestest::setOf(identities), 0);
        page->refresh();
        pump();
        ASSERT_TRUE(page->grid().focusGrid());
        pump();
    }
    void clickLink(const char* text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << ::testing::PrintToString(rolestest::dump(window()->document()));
        ASSERT_TRUE(link->isEnabled()) << text;
        link->click();
        pump();
    }
    static std::vector<int> members(const adt::Set<unsigned int>& set)
    {
        std::vector<int> out;
        adt::Set<unsigned int>::Iterate walk(&set);
        unsigned int each = 0;
        while (walk.next(each))
            out.push_back(static_cast<int>(each));
        std::sort(out.begin(), out.end());
        return out;
    }

    int admin = 0, clerk = 0, editor = 0, guest = 0;
};

// The title and the select link, by the page's kind, template and what is selected; the link is
// enabled only with a selection and the focus. (A single-selection grid with rows always holds
// one, so only the page for several roles shows the link without a selection.)
TEST_P(SelectRolePageServer, TitleAndSelectLinkFollowTheTemplate)
{
    const struct {
        bool several;
        const char* pattern;
        bool keepTitle;
        int selected;
        bool focused;
        const char* title;
        const char* link;
    } cases[] = {
        {false, "Select {}", false, 1, true, "Select Role", "[Select highlighted Role]"},
        {false, "Select {}", false, 1, false, "Select Role", "(Select highlighted Role)"},
        {false, "Select {}", true, 1, true, "Select a Role", "[Select highlighted Role]"},
        {false, "", false, 1, true, "Select a Role", "[Select highlighted Role]"},
        {false, "Add {Permission} to {}", false, 1, true, "Add Permission to Role",
         "[Add Permission to highlighted Role]"},
        {true, "Add {} to {Role}", false, 2, true, "Add Roles to Role", "[Add highlighted Roles to Role]"},
        {true, "Add {} to {Role}", false, 1, true, "Add Roles to Role", "[Add highlighted Role to Role]"},
        {true, "Add {} to {Role}", false, 0, true, "Add Roles to Role", "(Add highlighted Roles to Role)"},
        {true, "Add {} to {Role}", false, 2, false, "Add Roles to Role", "(Add highlighted Roles to Role)"},
        {true, "Add {} to {Role}", true, 2, true, "Select a Role", "[Add highlighted Roles to Role]"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.pattern) + (each.several ? ", several" : ", one") +
                     (each.keepTitle ? ", kept title" : "") + ", " + std::to_string(each.selected) + " selected" +
                     (each.focused ? "" : ", unfocused"));
        const com::String pattern(each.pattern);
        SelectRolePage* page = each.several
            ? SelectRolePage::createForMany(rolestest::setOf({}), pattern, each.keepTitle)
            : SelectRolePage::create(var::Identity::create(0), com::String(), pattern, each.keepTitle);
        show(page);
        ASSERT_EQ(page, fore());
        EXPECT_EQ(each.title, title());
        const std::vector<int> picked = {admin, clerk};
        if (qv::Grid* grid = page->grid().grid())
            for (qv::Block* row = grid->firstRow(); row != nullptr; row = row->nextBlock())
                if (row->identity() != 0)
                    grid->setBlockSelected(row,
                                           std::find(picked.begin(), picked.begin() + each.selected, row->identity()) !=
                                               picked.begin() + each.selected);
        const Lines links = rolestest::gridMenu(page->grid(), each.focused);
        EXPECT_NE(links.end(), std::find(links.begin(), links.end(), each.link)) << ::testing::PrintToString(links);
        backHome();
    }
}

// Three rows chosen with the select link replace the answer set; "Cancel" leaves the answer as it
// was, on either kind of page.
TEST_P(SelectRolePageServer, ChoosingReplacesTheAnswerAndCancelKeepsIt)
{
    adt::Set<unsigned int>* answers = rolestest::setOf({guest});
    SelectRolePage* page = SelectRolePage::createForMany(answers, com::String("Add {} to {Role}"), false);
    show(page);
    selectRows(page, {admin, clerk, editor});
    clickLink("Add highlighted Roles to Role");
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ((std::vector<int>{admin, clerk, editor}), members(*answers));

    page = SelectRolePage::createForMany(answers, com::String("Add {} to {Role}"), false);
    show(page);
    selectRows(page, {guest});
    clickLink("Cancel");
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(1, home->completions);
    EXPECT_EQ((std::vector<int>{admin, clerk, editor}), members(*answers));

    var::Identity* answer = var::Identity::create(clerk);
    page = SelectRolePage::create(answer, com::String(), com::String("Select {}"), false);
    show(page);
    selectRows(page, {guest});
    clickLink("Cancel");
    EXPECT_EQ(clerk, answer->identity());
    EXPECT_EQ(1, home->completions);
}

// An answer that holds a role opens with its row selected and the grid focused, and the select link
// chooses it; without one, the search text given is the typed text that restricts the grid.
TEST_P(SelectRolePageServer, TheAnswerOrTheSearchTextOpensThePage)
{
    var::Identity* answer = var::Identity::create(editor);
    SelectRolePage* page = SelectRolePage::create(answer, com::String("Cl"), com::String("Select {}"), false);
    show(page);
    int selected = 0;
    EXPECT_TRUE(page->grid().selectedIdentityNumber(selected));
    EXPECT_EQ(editor, selected);
    fabrication::Entry* focused = nullptr;
    EXPECT_TRUE(page->fabrication::EntryBase::focusedEntry(focused));
    EXPECT_EQ(static_cast<fabrication::Entry*>(&page->grid()), focused);
    EXPECT_EQ((Lines{"Admin", "Clerk", "Editor", "Guest"}), rows());
    backHome();

    answer = var::Identity::create(0);
    page = SelectRolePage::create(answer, com::String("ed"), com::String("Select {}"), false);
    show(page);
    EXPECT_EQ("ed", std::string(page->searchEntry().text().cString()));
    EXPECT_EQ((Lines{"Editor"}), rows());
    // Typed afresh, then "Search".
    page->searchEntry().editText().setString(com::String("e"));
    page->searchEntry().textChanged();
    clickLink("Search");
    EXPECT_EQ((Lines{"Clerk", "Editor", "Guest"}), rows());
    EXPECT_EQ(0, answer->identity());
}

// Enter in the search field: typed text that names no chosen role searches; a role chosen there is
// the answer at once, on either kind of page.
TEST_P(SelectRolePageServer, EnterInTheSearchFieldSearchesOrChooses)
{
    var::Identity* answer = var::Identity::create(0);
    SelectRolePage* page = SelectRolePage::create(answer, com::String(), com::String("Select {}"), false);
    show(page);
    page->searchEntry().editText().setString(com::String("ad"));
    page->searchEntry().textChanged();
    page->advanceFrom(&page->searchEntry());
    pump();
    EXPECT_EQ(page, fore());
    EXPECT_EQ((Lines{"Admin"}), rows());
    EXPECT_EQ(0, answer->identity());

    page->searchEntry().suggestionChosen(guest);
    page->advanceFrom(&page->searchEntry());
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ(guest, answer->identity());

    adt::Set<unsigned int>* answers = rolestest::setOf({admin, clerk});
    page = SelectRolePage::createForMany(answers, com::String("Add {} to {Role}"), false);
    show(page);
    page->searchEntry().suggestionChosen(editor);
    page->advanceFrom(&page->searchEntry());
    pump();
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ((std::vector<int>{editor}), members(*answers));
    EXPECT_EQ(2, home->completions);
}

// A role added through the grid's add link is the one chosen.
TEST_P(SelectRolePageServer, ARoleAddedFromThePageIsChosen)
{
    adt::Set<unsigned int>* answers = rolestest::setOf({guest});
    SelectRolePage* page = SelectRolePage::createForMany(answers, com::String("Add {} to {Role}"), false);
    show(page);
    ASSERT_TRUE(page->grid().focusGrid());
    pump();
    clickLink("Add a Role");
    auto* adding = dynamic_cast<EditRolePage*>(fore());
    ASSERT_NE(nullptr, adding);
    adding->nameEntry().buffer().setString(com::String("Auditor"));
    clickLink("Save Changes");
    const int auditor = std::stoi(single("select [_identity] from [Role] where [name] = 'Auditor'"));
    EXPECT_EQ(home.get(), fore());
    EXPECT_EQ((std::vector<int>{auditor}), members(*answers));
}

// An archived role is left out until "Show Archived?" is ticked.
TEST_P(SelectRolePageServer, AnArchivedRoleShowsOnlyWhenAskedFor)
{
    other("update [Role] set [_archived] = CURRENT_TIMESTAMP where [_identity] = " + std::to_string(clerk));
    SelectRolePage* page = SelectRolePage::createForMany(rolestest::setOf({}), com::String("Add {} to {Role}"), false);
    show(page);
    EXPECT_EQ((Lines{"Admin", "Editor", "Guest"}), rows());
    ASSERT_TRUE(page->grid().focusGrid());
    pump();
    ASSERT_NE(nullptr, findTick());
    page->grid().setArchivedTicked(true);
    page->grid().archivedChanged();
    pump();
    EXPECT_EQ((Lines{"Admin", "Clerk", "Editor", "Guest"}), rows());
}

ODBC_ON_BOTH_SERVERS(SelectRolePageServer);

}  // namespace
