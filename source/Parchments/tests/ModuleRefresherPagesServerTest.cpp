// The module refresher pages headless over MariaDB and PostgreSQL, read back with SQL of the test's
// own: a new refresher of a chosen module (12 months, the module preset, an empty short name stored
// as empty text), the include grid (the edited refresher refused, a listed one only selected, a
// deleted one staying deleted, "No includes"), a stored include of the refresher itself refused on
// save, the refused delete with its three counts, and the list page named in PageFactories.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application/PageFactories.h"
#include "FailureText.h"
#include "Modules/SelectModulePage.h"
#include "Parchments/ModuleRefresherPages.h"
#include "Parchments/ParchmentsPages.h"
#include "ViewServerSupport.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvLink.h"

namespace modulerefresherpagestest {

using Lines = std::vector<std::string>;

class ModuleRefresherPagesServer : public viewtest::ViewServerTest {
protected:
    void SetUp() override
    {
        ViewServerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (!PageFactories::has("ManageModuleRefreshersPage"))
            registerParchmentsPages();
        first = insert(schema::table::Module, {{"identifier", "'HLTAID011'"}, {"name", "'Provide First Aid'"}});
        second = insert(schema::table::Module, {{"identifier", "'HLTAID009'"}, {"name", "'Provide CPR'"}});
        third = insert(schema::table::Module, {{"identifier", "'UETDRRF004'"}, {"name", "'Rescue'"}});
    }
    void TearDown() override
    {
        shown.clear();
        ViewServerTest::TearDown();
    }
    int refresher(int module, const std::string& shortName = "''")
    {
        return insert(schema::table::ModuleRefresher,
                      {{"module", id(module)},
                       {"refreshCount", "1"},
                       {"refreshType", std::to_string(CHOICE(DueType, years)->identity())},
                       {"shortName", shortName}});
    }
    template <class Page>
    Page& showPage(Page* made)
    {
        shown = made;
        show(made);
        return *made;
    }
    void click(const std::string& text)
    {
        qv::Link* link = findLink(text);
        ASSERT_NE(nullptr, link) << text << "\n"
                                 << ::testing::PrintToString(document()) << ::testing::PrintToString(menuLines());
        link->click();
        pump();
    }
    // The document's lines after the one that starts with the text.
    Lines after(const std::string& start)
    {
        const Lines lines = document();
        for (size_t at = 0; at < lines.size(); ++at)
            if (lines[at].rfind(start, 0) == 0)
                return Lines(lines.begin() + static_cast<long>(at) + 1, lines.end());
        ADD_FAILURE() << start << "\n" << ::testing::PrintToString(lines);
        return Lines();
    }

    // The document's cell after the one that is the text whole, or "-" when no cell is.
    std::string cellAfter(const std::string& text)
    {
        for (const std::string& line : document()) {
            const std::string cells = "|" + line + "|";
            const size_t at = cells.find("|" + text + "|");
            if (at != std::string::npos) {
                const size_t from = at + text.size() + 2;
                return cells.substr(from, cells.find('|', from) - from);
            }
        }
        return "-";
    }

    int first = 0;
    int second = 0;
    int third = 0;
    com::Retained<qv::Page> shown;
};

TEST_P(ModuleRefresherPagesServer, ANewRefresherStartsFromItsModule)
{
    auto& page = showPage(EditModuleRefresherPage::addWithModule(var::Identity::create(first)));
    EXPECT_EQ(first, page.refresher().module.identity());
    EXPECT_EQ(12, page.refresher().refreshCount.storage().value());
    EXPECT_EQ(CHOICE(DueType, months), page.refresher().refreshType.item());
    EXPECT_EQ((Lines{"No includes"}), after("Included Modules")) << ::testing::PrintToString(document());
    // The heading stands in a cell of its own, the count and its unit (two fields around a blank)
    // in the next.
    EXPECT_EQ(" ", cellAfter("Refresh in")) << ::testing::PrintToString(document());
    click("Save Changes");
    EXPECT_EQ((Lines{id(first) + "|12|" + std::to_string(CHOICE(DueType, months)->identity()) + "|0"}),
              rows("select [module], [refreshCount], [refreshType], "
                   "case when [shortName] is null then 1 else 0 end from [ModuleRefresher]"));
}

// The include grid: the edited refresher chosen changes nothing; a listed one, deleted or not, only
// selects its row; a deleted row stays greyed until un-deleted, and the save deletes it.
TEST_P(ModuleRefresherPagesServer, TheIncludeGridAddsEachRefresherOnce)
{
    const int edited = refresher(first);
    const int cpr = refresher(second);
    const int rescue = refresher(third);
    auto& page = showPage(EditModuleRefresherPage::create(var::Identity::create(edited)));
    EditModuleRefresherPage::IncludeGrid& grid = page.grid();
    grid.refresherChosen(edited);
    EXPECT_EQ((Lines{"No includes"}), after("Included Modules"));
    grid.refresherChosen(rescue);
    grid.refresherChosen(cpr);
    const Lines both = {"Code|Name|Is Optional?", "HLTAID009|Provide CPR|", "UETDRRF004|Rescue|"};
    EXPECT_EQ(both, after("Included Modules"));
    ASSERT_NE(nullptr, grid.selectedRow());
    EXPECT_EQ(cpr, grid.selectedRow()->child().include.identity());

    grid.deleteSelected();
    grid.refresherChosen(rescue);
    EXPECT_EQ(rescue, grid.selectedRow()->child().include.identity());
    grid.refresherChosen(cpr);
    EXPECT_EQ(cpr, grid.selectedRow()->child().include.identity());
    EXPECT_FALSE(grid.selectedRow()->present());
    EXPECT_NE(nullptr, findLink("Un-delete included Module")) << ::testing::PrintToString(menuLines());
    click("Save Changes");
    EXPECT_EQ((Lines{id(edited) + "|" + id(rescue) + "|0"}),
              rows("select [refresher], [include], [isOptional] from [ModuleRefresherInclude]"));
}

// An include of the refresher itself from elsewhere is listed and the save refused until it is
// deleted: a letter run would stop on it.
TEST_P(ModuleRefresherPagesServer, AStoredIncludeOfItselfIsRefusedOnSave)
{
    const int edited = refresher(first, "'First Aid'");
    insert(schema::table::ModuleRefresherInclude,
           {{"refresher", id(edited)}, {"include", id(edited)}, {"isOptional", "0"}});
    auto& page = showPage(EditModuleRefresherPage::create(var::Identity::create(edited)));
    EXPECT_EQ((Lines{"A Refresher Module cannot include itself: delete the included HLTAID011 Provide First Aid to "
                     "save.",
                     "Code|Name|Is Optional?", "HLTAID011|Provide First Aid|"}),
              after("Included Modules"));
    page.shortNameEntry().buffer().setString(com::String("Changed"));
    EXPECT_EQ(nullptr, findLink("Save Changes"));
    // Enter follows the greyed save, which says why.
    const std::string said = testing_support::failureText([&] { page.defaultAction(); });
    EXPECT_EQ(0u, said.find("Not Available\n - Not available: Save Changes\n")) << said;
    pump();
    EXPECT_EQ(&page, fore());
    EXPECT_EQ((Lines{"First Aid"}), rows("select [shortName] from [ModuleRefresher]"));
    // The refresher chosen in the grid's own picker changes nothing; the row itself is deleted.
    page.grid().refresherChosen(edited);
    EXPECT_EQ(1, page.refresher().includes.count());
    page.grid().select(edited, 0);
    page.grid().deleteSelected();
    page.defaultAction();
    pump();
    EXPECT_NE(&page, fore());
    EXPECT_EQ((Lines{"Changed"}), rows("select [shortName] from [ModuleRefresher]"));
    EXPECT_EQ("0", rows("select count(*) from [ModuleRefresherInclude]").at(0));
}

// A refused delete counts the superseded refreshers, the letter suggestions and the including
// refreshers, a count of 0 among them; a free refresher is deleted.
TEST_P(ModuleRefresherPagesServer, ARefusedDeleteCountsWhatStillNamesTheRefresher)
{
    const int named = refresher(first);
    const int superseded = refresher(second);
    const int including = refresher(third);
    other("update [ModuleRefresher] set [supersededBy] = " + id(named) + " where [_identity] = " + id(superseded));
    insert(schema::table::ModuleRefresherInclude,
           {{"refresher", id(including)}, {"include", id(named)}, {"isOptional", "1"}});
    showPage(DeleteModuleRefresherPage::create(var::Identity::create(named)));
    click("Confirm Delete");
    const Lines lines = document();
    EXPECT_EQ("Unable to Delete!", lines.at(0));
    for (const char* heading : {"Unable to delete while superseding 1 Refresher Modules.",
                                "Unable to delete while 0 Refresher Letter Suggestions exist.",
                                "Unable to delete while included in 1 Refresher Modules exist."})
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), std::string(heading)))
            << heading << "\n"
            << ::testing::PrintToString(lines);
    EXPECT_EQ("3", rows("select count(*) from [ModuleRefresher]").at(0));
}

// The list is the management page's; a second refresher of a module is refused as a duplicate.
TEST_P(ModuleRefresherPagesServer, TheListIsNamedAndAModuleHasOneRefresher)
{
    refresher(first, "'First Aid'");
    PageArguments none;
    qv::Page* list = PageFactories::makePage("ManageModuleRefreshersPage", none);
    ASSERT_NE(nullptr, dynamic_cast<ManageModuleRefreshersPage*>(list));
    showPage(list);
    EXPECT_NE(Lines(), after("Short Name")) << ::testing::PrintToString(document());
    showPage(EditModuleRefresherPage::addWithModule(var::Identity::create(first)));
    click("Save Changes");
    EXPECT_NE(nullptr, dynamic_cast<fabrication::DuplicatePage*>(fore())) << ::testing::PrintToString(document());
    EXPECT_EQ("1", rows("select count(*) from [ModuleRefresher]").at(0));
}

// Without the module rights the grid's add, edit and delete refuse, and the editor and the delete
// page grey their links, refuse and write nothing.
TEST_P(ModuleRefresherPagesServer, TheModuleRightsAreAskedAgain)
{
    const int named = refresher(first, "'First Aid'");
    PermissionTables::Rows denied;
    denied.entry.push_back(
        {schema::item::Entry_module, 1, Permission::Deny, Permission::Deny, Permission::Deny, Permission::Skip});
    application->permissions().resolve({1}, PermissionTables::schemaItems(), denied);
    auto& list = showPage(ManageModuleRefreshersPage::create());
    var::Identity* row = var::Identity::create(named);
    EXPECT_THROW(viewtest::followGridLink(list.grid(), fabrication::GridLinkRights::Add, 0), e::AccessDenied);
    EXPECT_THROW(viewtest::followGridLink(list.grid(), fabrication::GridLinkRights::Edit, row->identity()),
                 e::AccessDenied);
    EXPECT_THROW(viewtest::followGridLink(list.grid(), fabrication::GridLinkRights::Delete, row->identity()),
                 e::AccessDenied);

    // The editor and the delete page grey their links and refuse a save or delete driven past them.
    auto& editor = showPage(EditModuleRefresherPage::create(var::Identity::create(named)));
    editor.shortNameEntry().buffer().setString(com::String("Changed"));
    EXPECT_EQ(nullptr, findLink("Save Changes")) << ::testing::PrintToString(menuLines());
    EXPECT_TRUE(editor.saveRule().greys());
    EXPECT_EQ("Access Denied\n - Access denied to: Save Changes\nYour Roles do not give the right to edit Modules.",
              shelltest::followGreyed(window(), "Save Changes"));
    // The changed page is left without its question.
    editor.discard();
    pump();
    auto& remover = showPage(DeleteModuleRefresherPage::create(var::Identity::create(named)));
    EXPECT_TRUE(remover.deleteRule().greys());
    // Reached without the right, the page refuses its own build; its delete asks again.
    EXPECT_TRUE(remover.buildRefused());
    EXPECT_EQ("Access Denied\n - Access denied to: Confirm Delete\nYour Roles do not give the right to delete "
              "Modules.",
              testing_support::failureText([&] { remover.confirmDelete(); }));
    EXPECT_EQ((Lines{"First Aid"}), rows("select [shortName] from [ModuleRefresher]"));
}

// Enter in the empty search field of either list searches again; with a refresher named there
// the list views it and the picker answers it.
TEST_P(ModuleRefresherPagesServer, EnterInTheSearchFieldSearchesOrChooses)
{
    const int named = refresher(first, "'First Aid'");
    auto& list = showPage(ManageModuleRefreshersPage::create());
    list.advanceFrom(&list.searchEntry());
    pump();
    EXPECT_EQ(&list, fore());
    list.searchEntry().setIdentity(named);
    list.advanceFrom(&list.searchEntry());
    pump();
    auto* view = dynamic_cast<ViewModuleRefresherPage*>(fore());
    ASSERT_NE(nullptr, view);
    com::String detail;
    view->detail(detail);
    EXPECT_STREQ("HLTAID011 Provide First Aid", detail.text());

    var::Identity* answer = var::Identity::create(0);
    auto& picker =
        showPage(SelectModuleRefresherPage::create(answer, com::String(""), com::String("Include {}"), false));
    EXPECT_EQ("Include Refresher Modules", document().at(0));
    picker.advanceFrom(&picker.searchEntry());
    pump();
    EXPECT_EQ(&picker, fore());
    picker.searchEntry().setIdentity(named);
    picker.advanceFrom(&picker.searchEntry());
    pump();
    EXPECT_EQ(named, answer->identity());
}

// The list's add asks for the module first: cancelled, nothing is added; chosen, the editor opens
// on a new refresher of that module.
TEST_P(ModuleRefresherPagesServer, TheListAddsFromAChosenModule)
{
    auto& list = showPage(ManageModuleRefreshersPage::create());
    list.grid().addRecord(var::Identity::create(0));
    pump();
    auto* picker = dynamic_cast<SelectModulePage*>(fore());
    ASSERT_NE(nullptr, picker);
    EXPECT_EQ("Add Refresher to Modules", document().at(0));
    picker->cancel();
    pump();
    EXPECT_EQ(&list, fore());
    EXPECT_EQ("0", rows("select count(*) from [ModuleRefresher]").at(0));

    list.grid().addRecord(var::Identity::create(0));
    pump();
    picker = dynamic_cast<SelectModulePage*>(fore());
    ASSERT_NE(nullptr, picker);
    picker->chooseOne(second);
    pump();
    auto* editor = dynamic_cast<EditModuleRefresherPage*>(fore());
    ASSERT_NE(nullptr, editor) << ::testing::PrintToString(document());
    EXPECT_EQ(second, editor->refresher().module.identity());
    EXPECT_EQ(12, editor->refresher().refreshCount.storage().value());
    editor->defaultAction();
    pump();
    EXPECT_EQ((Lines{id(second)}), rows("select [module] from [ModuleRefresher]"));
}

// The view lists the includes of the refresher; a row opens the refresher it includes.
TEST_P(ModuleRefresherPagesServer, TheViewListsTheIncludesAndOpensThem)
{
    const int viewed = refresher(first, "'First Aid'");
    const int cpr = refresher(second);
    const int row = insert(schema::table::ModuleRefresherInclude,
                           {{"refresher", id(viewed)}, {"include", id(cpr)}, {"isOptional", "1"}});
    insert(schema::table::ModuleRefresherInclude,
           {{"refresher", id(cpr)}, {"include", id(refresher(third))}, {"isOptional", "0"}});
    auto& view = showPage(ViewModuleRefresherPage::create(viewed));
    EXPECT_EQ("1 Years", cellAfter("Refresh in")) << ::testing::PrintToString(document());
    const Lines lines = after("Included Modules");
    ASSERT_EQ(2u, lines.size()) << ::testing::PrintToString(document());
    EXPECT_NE(std::string::npos, lines[1].find("HLTAID009")) << lines[1];
    view.grid().viewRecord(var::Identity::create(row));
    pump();
    auto* opened = dynamic_cast<ViewModuleRefresherPage*>(fore());
    ASSERT_NE(nullptr, opened);
    com::String detail;
    opened->detail(detail);
    EXPECT_STREQ("HLTAID009 Provide CPR", detail.text());
}

ODBC_ON_BOTH_SERVERS(ModuleRefresherPagesServer);

}  // namespace modulerefresherpagestest
