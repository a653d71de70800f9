// Record grids on real servers, shown in a headless page window: paging by 100 rows with the
// pager's windows of page numbers, the row limit and "More...", the archived tick, the sort menu
// and its setting, the grid menu's links and short cuts, and a record handed back by a page
// started from the grid; a described grid's columns on the screen and its whole query written
// through the same description, and a page's choice among them.
#include <gtest/gtest.h>

#include <algorithm>

#include "FailureText.h"
#include "GridTestSupport.h"
#include "PageTestSupport.h"
#include "RecordingTableWriter.h"
#include "entries/GridWriter.h"
#include "entries/ListGrid.h"
#include "entries/SimpleGridEntry.h"
#include "records/Query.h"
#include "records/SubQueryValue.h"
#include "toolkit/qvPartOfPara.h"
#include "values/varVariable.h"

namespace {

using namespace entriestest;
using fabrication::GridLinkRights;

// A grid whose hooks count their calls; adding starts the agent's edit page.
class AgentGrid : public fabrication::SimpleGridEntry {
public:
    AgentGrid(fabrication::EntryPage& page, Schema& schema, AgentQuery& query, const GridLinkRights& rights, int mode,
              int limit)
        : SimpleGridEntry(page, com::String("{Agent}"), query, rights, mode, limit), _schema(schema)
    {
        // The order of these calls is the order of the columns on the screen, which the tests read
        // as "Name|Note".
        addColumn(query.name);
        addColumn(query.note);
    }
    void addRecord(var::Identity* identity) override
    {
        ++adds;
        // There are two ways back from the edit page. With ownCompletion set, the return goes to
        // the home page's completed and recordReturned is not called; otherwise startEdit starts
        // the page in the grid's own name and the saved record comes back through recordReturned.
        if (ownCompletion != nullptr) {
            com::Retained<AgentEditPage> page;
            page.adopt(new AgentEditPage(_schema));
            page->setIdentity(identity);
            // Kept so that the test can reach the started page, fill it in and save it.
            editPage = page;
            startPageWithReturn(page, qv::Page::Completion(ownCompletion, &shelltest::HomePage::completed), identity);
        } else {
            startEdit(identity, nullptr);
        }
    }
    void viewRecord(var::Identity* identity) override { viewed.push_back(identity->identity()); }
    void editRecord(var::Identity* identity) override { edited.push_back(identity->identity()); }
    // A single deletion is recorded as a list of one, so deleted holds one inner list for each
    // delete call, whether it came through this hook or deleteRecords.
    void deleteRecord(var::Identity* identity) override { deleted.push_back({identity->identity()}); }
    void deleteRecords(adt::Set<unsigned int>* identities) override
    {
        std::vector<int> all;
        adt::Set<unsigned int>::Iterate each(identities);
        unsigned int identity = 0;
        // The order in which the set hands out its members is not relied on; the test that deletes
        // three rows checks only how many arrived.
        while (each.next(identity))
            all.push_back(int(identity));
        deleted.push_back(all);
    }
    void recordReturned(var::Identity* identity) override { returned.push_back(identity->identity()); }
    void customAction() override { ++more; }
    // An edit page for an agent started as if for the table given.
    void startEdit(var::Identity* identity, framework::ModelOfTable* table)
    {
        com::Retained<AgentEditPage> page;
        page.adopt(new AgentEditPage(_schema));
        page->setIdentity(identity);
        editPage = page;
        // Null means the grid's own table: startPage, whose return selects the record and calls
        // recordReturned. With another table, startPageFor is used and the return leaves the
        // grid's selection alone.
        if (table != nullptr)
            startPageFor(table, identity, page);
        else
            startPage(page);
    }

    int adds = 0;
    int more = 0;
    shelltest::HomePage* ownCompletion = nullptr;
    std::vector<int> viewed;
    std::vector<int> edited;
    std::vector<std::vector<int>> deleted;
    std::vector<int> returned;
    com::Retained<AgentEditPage> editPage;

private:
    Schema& _schema;
};

// The page on which most of the tests here run: one grid over one query with two sorts, the name's
// first, so the rows come by name unless a setting says otherwise.
class AgentGridPage : public fabrication::EntryPage {
public:
    AgentGridPage(Schema& schema, const GridLinkRights& rights, int mode, int limit)
        : EntryPage(com::String("Agents")), query(schema),
          byName(query, com::String("Name"), com::Atom::intern("name")), nameTerm(byName, query.name),
          byNote(query, com::String("Note"), com::Atom::intern("note")), noteTerm(byNote, query.note),
          grid(*this, schema, query, rights, mode, limit)
    {}
    void writeBody(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }

    // The order of these members matters, since they are constructed from top to bottom: the sorts
    // take the query, each term takes its sort, and the grid takes the query with its sorts in
    // place. They are destroyed in the reverse order, the grid first.
    AgentQuery query;
    // The atom given with each sort is the name under which the choice is stored: selecting this
    // sort leaves "name" in the "sortBy" setting.
    fabrication::Sort byName;
    fabrication::SortBy nameTerm;
    fabrication::Sort byNote;
    fabrication::SortBy noteTerm;
    AgentGrid grid;
};

class SimpleGridEntryServerTest : public PageServerTest {
protected:
    // Replaces the page of an earlier call. With showNow false the page is only built, so that a
    // test can give it settings, a context or the record count before its first drawing. A limit
    // of 0 means no row limit, and the grid pages by 100. The pointer returned is owned by the
    // member page.
    AgentGridPage* open(int limit = 0, int mode = 1, const GridLinkRights& rights = GridLinkRights::allLinks,
                        bool showNow = true)
    {
        page.adopt(new AgentGridPage(schema, rights, mode, limit));
        if (showNow)
            show(page);
        return page;
    }
    // Agents "Agent 00001" upwards, their notes counting down, so the two sorts differ.
    void insertAgents(int from, int count)
    {
        // One insert statement carries at most 500 rows. For 3000 agents from 1 the loop starts at
        // 1, 501 and so on up to 2501, which makes six statements; the inner bound cuts the last
        // one off at from + count.
        for (int start = from; start < from + count; start += 500) {
            std::string sql = "insert into [Agent] ([_ordinal], [name], [note]) values ";
            for (int i = start; i < std::min(from + count, start + 500); ++i) {
                char row[80];
                // Both numbers are padded to five digits, so text order is number order. Agent 1
                // gets the note n99998 and agent 101 gets n99898: sorting by the note lists the
                // last agent first.
                std::snprintf(row, sizeof row, "%s(1, 'Agent %05d', 'n%05d')", i == start ? "" : ", ", i, 99999 - i);
                sql += row;
            }
            run(sql.c_str());
        }
    }
    // Reads the document as it stands at the call, so a list taken before a refresh is not brought
    // up to date. Searching backwards from position 0 can match only there, which makes this a
    // test for the start of the line.
    std::vector<std::string> linesStartingWith(const char* prefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : document())
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }
    // The space after the word keeps lines such as "Agents" out of the rows.
    std::vector<std::string> rows() const { return linesStartingWith("Agent "); }
    std::vector<std::string> pagers() const { return linesStartingWith("Page "); }
    // Gives the position of the first line equal to the whole text, counted from 0, or -1 when
    // there is none. The tests use -1 for "not shown" and compare positions for order.
    int line(const std::string& text) const
    {
        std::vector<std::string> lines = document();
        auto at = std::find(lines.begin(), lines.end(), text);
        return at == lines.end() ? -1 : int(at - lines.begin());
    }
    // The index counts from 0 while the pager counts from 1: goTo(19) shows "Page 20". The pump
    // lets the page be drawn again before the test reads it.
    void goTo(int index)
    {
        page->grid.goToPage(index);
        pump();
    }
    // Looks at the text of the menus and not at the links, so it also finds a caption that is
    // greyed and that findLink does not return. The tests of rights use the two together.
    bool hasMenuLine(const std::string& text) const
    {
        std::vector<std::string> lines = menuLines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    // Selects the record rows at these positions of the grid, as the user would.
    void selectRows(std::initializer_list<int> positions)
    {
        qv::Grid* grid = page->grid.grid();
        // Positions count record rows from 0. Blocks that are not rows are passed over without
        // being counted, so position 0 is the first record whatever stands above it.
        int index = 0;
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
            if (!block->isRow())
                continue;
            // Each row is set either way, so the call replaces the old selection, and an empty
            // list clears it. The grid is told once, after the last row.
            grid->setBlockSelected(block, std::find(positions.begin(), positions.end(), index) != positions.end());
            ++index;
        }
        grid->selectionDidChange();
        pump();
    }
    int agent(const char* name)
    {
        return std::stoi(
            single((std::string("select [_identity] from [Agent] where [name] = '") + name + "'").c_str()));
    }

    com::Retained<AgentGridPage> page;
};

TEST_P(SimpleGridEntryServerTest, NothingFoundShowsThePluralWithoutAHeader)
{
    open();
    // The item name was given as "{Agent}" in the singular; the message takes its plural.
    EXPECT_NE(-1, line("No Agents found."));
    EXPECT_EQ(-1, line("Name|Note"));
    EXPECT_TRUE(pagers().empty());
    EXPECT_FALSE(page->grid.hasRecordRows());
}

TEST_P(SimpleGridEntryServerTest, AFullFirstPageLearnsThePagesOnlyWhenThereAreMore)
{
    // Exactly one full page is the doubtful case: 100 rows do not tell whether a further one
    // exists. Here none does, so no pager is shown and pageCount stays 0.
    insertAgents(1, 100);
    open();
    EXPECT_EQ(100u, rows().size());
    EXPECT_TRUE(pagers().empty());
    EXPECT_EQ(0, page->grid.pageCount());

    insertAgents(101, 1);
    page->refresh();
    pump();
    // Square brackets mark the links that can be followed. On the first page the number 1, "First"
    // and "Previous" are plain text. The same line is expected twice, above and below the rows.
    const std::string pager = "Page 1 of 2: First Previous 1 [2] [Next] [Last].";
    ASSERT_EQ((std::vector<std::string>{pager, pager}), pagers());
    // Above the header and below the rows.
    EXPECT_EQ(line("Name|Note") - 1, line(pager));
    EXPECT_EQ(pager, document().back());

    click("Next");
    ASSERT_EQ((std::vector<std::string>{"Agent 00101|n99898"}), rows());
    EXPECT_EQ("Page 2 of 2: [First] [Previous] [1] 2 Next Last.", pagers().front());
}

TEST_P(SimpleGridEntryServerTest, ThePagerShowsNineNumbersAroundThePageAndFollowsDeletions)
{
    insertAgents(1, 3000);
    open();
    page->refresh();
    pump();
    // The window begins four pages before the current one, but not before 1, and runs for at most
    // nine numbers, stopping at the last page. So page 1 shows 1 to 9, page 20 shows 16 to 24, and
    // page 29 of 30 shows only 25 to 30.
    EXPECT_EQ("Page 1 of 30: First Previous 1 [2] [3] [4] [5] [6] [7] [8] [9] [Next] [Last].", pagers().front());
    goTo(19);
    EXPECT_EQ("Page 20 of 30: [First] [Previous] [16] [17] [18] [19] 20 [21] [22] [23] [24] [Next] [Last].",
              pagers().front());
    // Page 20 starts after 19 times 100 rows, at agent 1901, whose note is 99999 less 1901.
    EXPECT_EQ("Agent 01901|n98098", rows().front());
    goTo(28);
    EXPECT_EQ("Page 29 of 30: [First] [Previous] [25] [26] [27] [28] 29 [30] [Next] [Last].", pagers().front());
    click("Last");
    EXPECT_EQ("Page 30 of 30: [First] [Previous] [26] [27] [28] [29] 30 Next Last.", pagers().front());
    EXPECT_EQ("Agent 03000|n96999", rows().back());

    // The comparison is on text and works because the numbers are padded. It leaves 2850 agents,
    // 29 pages with 50 rows on the last. The open page had index 29, which no longer exists, so
    // the grid has to step back to 28.
    run("delete from [Agent] where [name] > 'Agent 02850'");
    page->refresh();
    pump();
    EXPECT_EQ(28, page->grid.pageIndex());
    EXPECT_EQ("Page 29 of 29: [First] [Previous] [25] [26] [27] [28] 29 Next Last.", pagers().front());
    EXPECT_EQ("Agent 02850|n97149", rows().back());
}

TEST_P(SimpleGridEntryServerTest, ARowLimitEndsWithMoreOnlyWhenThereAreMore)
{
    insertAgents(1, 7);
    open(5);
    // Hidden before the refresh so that the rows are a single column wide while the grid still has
    // two columns.
    page->grid.setColumnVisible(page->query.note, false);
    page->refresh();
    pump();
    EXPECT_EQ(5u, rows().size());
    EXPECT_EQ("Agent 00005", rows().back());
    EXPECT_EQ("[More...]", document().back());
    // The hidden column still counts in the span of the "More..." cell.
    qv::Block* last = page->grid.grid()->lastBlock();
    ASSERT_NE(nullptr, last->firstCell());
    EXPECT_EQ(2, last->firstCell()->columns());
    click("More...");
    EXPECT_EQ(1, page->grid.more);

    // Leaves exactly as many rows as the limit. Five rows are shown as before, but "More..." must
    // go, so reaching the limit is not by itself a sign of further rows.
    run("delete from [Agent] where [name] > 'Agent 00005'");
    page->refresh();
    pump();
    EXPECT_EQ(5u, rows().size());
    EXPECT_EQ(-1, line("[More...]"));
}

TEST_P(SimpleGridEntryServerTest, ARowLimitedGridShowsNoPagerHoweverManyRows)
{
    insertAgents(1, 150);
    // The limit equals the page size of 100 on purpose: with 150 agents a paging grid would show
    // two pages, while a limited one shows "More..." and leaves its page count at 0.
    open(100);
    page->refresh();
    pump();
    EXPECT_EQ(100u, rows().size());
    EXPECT_EQ("[More...]", document().back());
    EXPECT_TRUE(pagers().empty());
    EXPECT_EQ(0, page->grid.pageCount());
}

// A first page that comes back short is its own count; a full one is counted after its rows, and
// a later page before it is chosen.
TEST_P(SimpleGridEntryServerTest, TheRecordCountEndsThePagerOfASinglePage)
{
    insertAgents(1, 1);
    // Not shown yet, because the record count has to be switched on before the first drawing for
    // its pager to carry it.
    open(0, 1, GridLinkRights::allLinks, false);
    page->grid.setShowRecordCount(true);
    show(page);
    EXPECT_EQ("Page 1 of 1: First Previous 1 Next Last, 1 record.", pagers().front());
    insertAgents(2, 6);
    page->refresh();
    pump();
    EXPECT_EQ("Page 1 of 1: First Previous 1 Next Last, 7 records.", pagers().front());
    // counted tells how often the query was asked for a count of its own. Seven rows are fewer
    // than a page, so their number is already the answer and no count is made.
    EXPECT_EQ(0, page->query.counted);
    run("delete from [Agent]");
    page->refresh();
    pump();
    EXPECT_NE(-1, line("No Agents found."));
    EXPECT_EQ(0, page->grid.recordCount());
    EXPECT_EQ(0, page->query.counted);

    insertAgents(1, 100);
    page->refresh();
    pump();
    EXPECT_EQ("Page 1 of 1: First Previous 1 Next Last, 100 records.", pagers().front());
    // A hundred rows fill the page, so the count is asked for once, although it finds no further
    // row.
    EXPECT_EQ(1, page->query.counted);
    insertAgents(101, 1);
    page->refresh();
    pump();
    EXPECT_EQ("Page 1 of 2: First Previous 1 [2] [Next] [Last], 101 records.", pagers().front());
    EXPECT_EQ(2, page->query.counted);
    click("Next");
    EXPECT_EQ((std::vector<std::string>{"Agent 00101|n99898"}), rows());
    EXPECT_EQ("Page 2 of 2: [First] [Previous] [1] 2 Next Last, 101 records.", pagers().front());
    // The second page holds one row, yet it costs a count: a page after the first has to be known
    // to exist before it is read. The three counts are those of the full first page, its refresh
    // with 101 agents, and this page.
    EXPECT_EQ(3, page->query.counted);
}

TEST_P(SimpleGridEntryServerTest, ASortSettingIsRestoredAndAStaleOneFallsBackToTheFirstSort)
{
    insertAgents(1, 3);
    open(0, 1, GridLinkRights::allLinks, false);
    // Stored before the page is first shown, as if left by an earlier visit. The value is the name
    // of the sort and not its position.
    page->grid.setStringSetting("sortBy", com::String("note"));
    show(page);
    // The lowest note comes first, and that is the last agent's: 99999 less 3 is 99996.
    EXPECT_EQ("Agent 00003|n99996", rows().front());
    // The choice made in the menu is stored and survives the rebuilds.
    page->grid.sortOption().selectByValue(0);
    // Selecting in the option only changes its value; this call is what stores the choice and has
    // the rows read again. The value 0 stands for the query's first sort, by name.
    page->grid.sortChanged();
    pump();
    com::String stored;
    ASSERT_TRUE(page->grid.getStringSetting(stored, "sortBy"));
    EXPECT_EQ("name", text(stored));
    page->refresh();
    pump();
    EXPECT_EQ("Agent 00001|n99998", rows().front());

    open(0, 1, GridLinkRights::allLinks, false);
    // A name that matches neither sort must not stop the page: the grid falls back to the query's
    // first sort.
    page->grid.setStringSetting("sortBy", com::String("no such sort here"));
    show(page);
    EXPECT_EQ("Agent 00001|n99998", rows().front());
    EXPECT_EQ(page->grid.currentSort(), &page->byName);
}

TEST_P(SimpleGridEntryServerTest, LinkTextsFollowTheItemNameAndTheSelection)
{
    // The article follows the sound and not the letter: "an Hour" but "a Unit", and "an Update"
    // beside it. A name in braces is left as a pattern, "{a Agent}", which turns into "an Agent"
    // when it is shown.
    struct Case {
        const char* name;
        const char* add;
    } cases[] = {{"{Agent}", "Add {a Agent}"}, {"Invoice", "Add an Invoice"}, {"Hour", "Add an Hour"},
                 {"Unit", "Add a Unit"},       {"Update", "Add an Update"},   {"Student", "Add a Student"}};
    for (const Case& each : cases)
        EXPECT_EQ(each.add, text(fabrication::GridEntry::addText(com::String(each.name))));
    EXPECT_EQ("Select highlighted {Agent|s}",
              text(fabrication::GridEntry::patternText(com::String("Select {}"), com::String("{Agent}"), true)));

    insertAgents(1, 5);
    // Mode 0 instead of the helper's usual 1, since this test selects several rows at once.
    open(0, 0);
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    selectRows({1});
    ASSERT_NE(nullptr, findLink("Delete Agent"));
    EXPECT_TRUE(findLink("Delete Agent")->isEnabled());
    EXPECT_TRUE(findLink("Edit Agent")->isEnabled());
    control('E');
    EXPECT_EQ((std::vector<int>{agent("Agent 00002")}), page->grid.edited);
    // The key runs the delete link on the selected row, as the recorded deletion below shows.
    // control('E') above does the same for the edit link.
    headless->typeKey(46);
    pump();
    ASSERT_EQ(1u, page->grid.deleted.size());
    EXPECT_EQ((std::vector<int>{agent("Agent 00002")}), page->grid.deleted[0]);

    selectRows({0, 2, 4});
    // With three rows selected the delete link turns to the plural and stays enabled, while the
    // edit link, which works on one record, is disabled and keeps its singular.
    ASSERT_NE(nullptr, findLink("Delete Agents"));
    EXPECT_FALSE(findLink("Edit Agent")->isEnabled());
    click("Delete Agents");
    ASSERT_EQ(2u, page->grid.deleted.size());
    EXPECT_EQ(3u, page->grid.deleted[1].size());

    // A ready item list chosen by the program is what the next build shows.
    qv::GridSelection::Items* items = qv::GridSelection::Items::create();
    items->addIdentity(agent("Agent 00001"), 0);
    items->addIdentity(agent("Agent 00005"), 0);
    // The list takes effect with the refresh that follows. selection then fills the set given to
    // it with the identities of the two rows chosen by the program.
    page->grid.setSelectionItems(items);
    page->refresh();
    pump();
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    ASSERT_TRUE(page->grid.selection(chosen));
    EXPECT_EQ(2, chosen->count());
    EXPECT_TRUE(chosen->contains(unsigned(agent("Agent 00005"))));

    selectRows({});
    ASSERT_NE(nullptr, findLink("Delete Agents"));
    // Without a selection the delete link keeps its plural caption and is disabled like the view
    // link. Adding needs no row, so its short cut still works.
    EXPECT_FALSE(findLink("Delete Agents")->isEnabled());
    EXPECT_FALSE(findLink("View Agent")->isEnabled());
    control('A');
    EXPECT_EQ(1, page->grid.adds);
}

TEST_P(SimpleGridEntryServerTest, RightsGreyTheLinksAndAContextLeavesOnlyView)
{
    insertAgents(1, 2);
    open(0, 1, GridLinkRights::noLinks);
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    // A refused link is written but not live: findLink does not return it, while its caption still
    // stands in the menu.
    for (const char* text : {"Add an Agent", "View Agent", "Edit Agent", "Delete Agent"}) {
        EXPECT_EQ(nullptr, findLink(text)) << text;
        EXPECT_TRUE(hasMenuLine(text)) << text;
    }
    // Choosing the sort is not one of the rights, so it stays in the menu when the links are
    // refused.
    EXPECT_TRUE(hasMenuLine("Sort by: "));

    open(0, 1, GridLinkRights::allLinks, false);
    // The context must be set before the page is shown, since it decides which links are written.
    // All rights are given here, so it is the context alone that takes away adding, editing and
    // deleting.
    page->setContext(fabrication::PageContext::create());
    show(page);
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    EXPECT_NE(nullptr, findLink("View Agent"));
    EXPECT_EQ(nullptr, findLink("Add an Agent"));
    EXPECT_EQ(nullptr, findLink("Edit Agent"));
    EXPECT_EQ(nullptr, findLink("Delete Agent"));
}

// Rights read from the user's are asked again at each build and at each action: withdrawn while
// the page is open, a link drawn live and Enter are refused in the link's name with the right the
// user lacks, its hook never running, and the next build greys the links.
TEST_P(SimpleGridEntryServerTest, ARightWithdrawnWhileThePageIsOpenIsAskedAtTheClick)
{
    insertAgents(1, 2);
    // Unlike allLinks and noLinks, which are fixed, these rights look up what the user may do each
    // time they are asked. The grid therefore follows the changes made to application.denied
    // below.
    const GridLinkRights users = GridLinkRights::read(GridLinkRights::Source::EntryLinks, nullptr);
    open(0, 1, users);
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    selectRows({1});
    // The second text of each pair is the name of the right as the refusal gives it: "No right to
    // view." for "View Agent".
    const std::pair<const char*, const char*> links[] = {
        {"Add an Agent", "add"}, {"View Agent", "view"}, {"Edit Agent", "edit"}, {"Delete Agent", "delete"}};
    // The links are retained because they are clicked after the rights have changed and, at the
    // end, after the grid has been drawn again without them.
    std::vector<com::Retained<qv::Link>> drawn;
    for (const auto& [caption, right] : links) {
        drawn.emplace_back(findLink(caption));
        ASSERT_NE(nullptr, drawn.back().get()) << caption;
    }
    // Denied only after the links were drawn live, so what refuses them now can only be the
    // question asked at the click.
    std::fill(std::begin(application.denied), std::end(application.denied), 1);
    for (std::size_t at = 0; at < std::size(links); ++at)
        EXPECT_EQ(std::string("Access Denied\n - Access denied to: ") + links[at].first + "\nNo right to " +
                      links[at].second + ".",
                  testing_support::failureText([&] { drawn[at]->click(); }))
            << links[at].first;
    // Enter: the open of a row views it, and is refused as the View link is, on an error page.
    page->grid.activate();
    pump();
    // The refusal of Enter is shown on a page of its own, which has come to the front;
    // previousStep leads back from it to the grid.
    ASSERT_NE(fore(), page.get());
    const std::vector<std::string> shown = document();
    EXPECT_NE(shown.end(), std::find(shown.begin(), shown.end(), " - Access denied to: View Agent"))
        << ::testing::PrintToString(shown);
    fore()->previousStep();
    pump();
    ASSERT_EQ(fore(), page.get());
    // Four refused clicks and a refused Enter must not have reached a single hook.
    EXPECT_EQ(0, page->grid.adds);
    EXPECT_TRUE(page->grid.viewed.empty());
    EXPECT_TRUE(page->grid.edited.empty());
    EXPECT_TRUE(page->grid.deleted.empty());
    page->refresh();
    pump();
    // The refresh draws the grid again, so the focus is asked for once more before the menu is
    // read.
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    for (const auto& [caption, right] : links) {
        EXPECT_EQ(nullptr, findLink(caption)) << caption;
        EXPECT_TRUE(hasMenuLine(caption)) << ::testing::PrintToString(menuLines());
    }

    // Given back, the same links work again at once.
    std::fill(std::begin(application.denied), std::end(application.denied), 0);
    // This link was drawn before the rights were withdrawn. It works on the row selected at the
    // start, the second agent.
    drawn[1]->click();
    EXPECT_EQ((std::vector<int>{agent("Agent 00002")}), page->grid.viewed);
}

TEST_P(SimpleGridEntryServerTest, ARecordAddedThroughAStartedPageIsSelectedAfterTheRebuild)
{
    insertAgents(1, 3);
    open();
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    // Another row is selected first, so that the test can tell a selection moved to the new record
    // from one that merely stayed.
    selectRows({2});
    page->grid.add();
    pump();
    ASSERT_EQ(fore(), page->grid.editPage.get());
    // The new name sorts before the other agents, so the record also lands in a different place
    // from the row selected before.
    saveAgent(page->grid.editPage, "Agent 00000");
    ASSERT_EQ(fore(), page.get());
    const int added = agent("Agent 00000");
    EXPECT_EQ((std::vector<int>{added}), page->grid.returned);
    int selected = 0;
    ASSERT_TRUE(page->grid.selectedIdentityNumber(selected));
    EXPECT_EQ(added, selected);

    // A page about another table is only started: the selection stays.
    com::Retained<var::Identity> identity = var::Identity::create(0);
    page->grid.startEdit(identity, schema.office);
    pump();
    saveAgent(page->grid.editPage, "Agent 00009");
    ASSERT_EQ(fore(), page.get());
    // The first page's return is still the only one recorded, and the selection still names the
    // agent it added.
    EXPECT_EQ(1u, page->grid.returned.size());
    ASSERT_TRUE(page->grid.selectedIdentityNumber(selected));
    EXPECT_EQ(added, selected);
}

TEST_P(SimpleGridEntryServerTest, EnterOpensTheRowAndAProcessKeepsItsOwnCompletion)
{
    insertAgents(1, 3);
    open();
    ASSERT_TRUE(page->grid.focusGrid());
    pump();
    selectRows({1});
    headless->typeKey(13);
    pump();
    EXPECT_EQ((std::vector<int>{agent("Agent 00002")}), page->grid.viewed);

    // From here on addRecord passes the home page's completed to the started page.
    page->grid.ownCompletion = home.get();
    page->grid.add();
    pump();
    ASSERT_EQ(fore(), page->grid.editPage.get());
    saveAgent(page->grid.editPage, "Agent 00000");
    ASSERT_EQ(fore(), page.get());
    // The return went to the home page alone: it counted one completion, and the grid's
    // recordReturned was not called.
    EXPECT_EQ(1, home->completions);
    EXPECT_TRUE(page->grid.returned.empty());
}

// A grid told of its rows: short columns head with the abbreviation, a footer row follows the rows.
class CountingGrid : public fabrication::SimpleGridEntry {
public:
    // The heading "Na" comes from addShortColumn. Row notifications must be switched on for
    // willWriteRows and didWriteRow to be called, and the numbers in the custom cells and the
    // footer rest on both.
    CountingGrid(fabrication::EntryPage& page, AgentQuery& query)
        : SimpleGridEntry(page, com::String("{Agent}"), query, GridLinkRights::allLinks, 1, 0)
    {
        addShortColumn(query.name);
        addCustomColumn(marker);
        setColumnWidth(query.name, 120);
        setRowNotifications(true);
    }
    // Starts the count again for each writing of the grid, so a refresh does not go on from the
    // old total.
    void willWriteRows() override { written = 0; }
    void didWriteRow() override { ++written; }
    void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&) override
    {
        writer.writeText(com::String("Row"));
    }
    void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&) override
    {
        // didWriteRow raises the count only after the cells of a row are written, so the row being
        // written is one more than those finished: the first shows #1.
        writer.writeFormat("#%d", written + 1);
    }
    void writeFooterCell(fabrication::GridWriter& writer, fabrication::SimpleGridEntryColumn& column) override
    {
        // The custom column is known by the address of marker, the same object that was given to
        // addCustomColumn. The footer is written after the rows, when the count is the total.
        if (column.customKey == &marker)
            writer.writeFormat("%d rows", written);
        else
            writer.writeText(com::String("Total"));
    }

    CustomColumn marker;
    // Starts at -1, a value that no finished writing leaves behind, so a grid that was not told of
    // its rows would show.
    int written = -1;
};

class CountingPage : public fabrication::EntryPage {
public:
    explicit CountingPage(Schema& schema)
        : EntryPage(com::String("Agents")), query(schema), byName(query), nameTerm(byName, query.name),
          grid(*this, query)
    {}
    void writeBody(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }

    AgentQuery query;
    fabrication::Sort byName;
    fabrication::SortBy nameTerm;
    CountingGrid grid;
};

TEST_P(SimpleGridEntryServerTest, RowNotificationsCustomColumnsAndTheFooter)
{
    insertAgents(1, 2);
    com::Retained<CountingPage> counting;
    counting.adopt(new CountingPage(schema));
    show(counting);
    std::vector<std::string> lines = document();
    const std::vector<std::string> expected = {"Na|Row", "Agent 00001|#1", "Agent 00002|#2", "Total|2 rows"};
    ASSERT_GE(lines.size(), expected.size());
    // Only the last four lines are compared, so whatever the page writes above the grid does not
    // matter. The size is asserted first because stepping back from the end needs that many lines.
    EXPECT_EQ(expected, std::vector<std::string>(lines.end() - expected.size(), lines.end()));
    EXPECT_EQ(2, counting->grid.written);

    // The article goes with the word for the kind, and the item name stays a pattern after it: "an
    // Evening {Agent}".
    struct Case {
        const char* kind;
        const char* add;
    } cases[] = {
        {"Evening", "Add an Evening {Agent}"}, {"{Short}", "Add {a Short} {Agent}"}, {"Day", "Add a Day {Agent}"}};
    for (const Case& each : cases)
        EXPECT_EQ(each.add,
                  text(fabrication::GridEntry::addOfKindText(com::String(each.kind), com::String("{Agent}"))));
}

ODBC_ON_BOTH_SERVERS(SimpleGridEntryServerTest);

// ---- A page that brings its count --------------------------------------------------------------

// Offices with the number of their agents summed in a grouped sub-select: on both servers a page
// of them is read in one step, and brings the count of all pages with it.
struct OfficeAgentsQuery : fabrication::Query {
    struct Agents : fabrication::SubQuery {
        explicit Agents(fabrication::ValueContainer& container, Schema& schema)
            : SubQuery(container, schema.agentOffice), name(*this, schema.name)
        {}
        fabrication::StringValue name;
    };
    // The count is taken over the sub-select's name, so agents has to be constructed before count,
    // as the order of the members ensures.
    explicit OfficeAgentsQuery(Schema& schema)
        : Query(schema.office), name(*this, schema.officeName), agents(*this, schema), count(agents, agents.name)
    {
        // Has the numbers of agents joined as one grouped select. Offices without agents must
        // still appear, with 0, as "Office 003" does in the test.
        count.joinGrouped();
    }
    fabrication::StringValue name;
    Agents agents;
    fabrication::CountOf count;
};

class OfficeAgentsPage : public fabrication::EntryPage {
public:
    // showCount decides whether the pager carries the number of records. The query is the same in
    // both cases, so the tests can compare the two pagers.
    OfficeAgentsPage(Schema& schema, bool showCount)
        : EntryPage(com::String("Offices")), query(schema), byName(query), nameTerm(byName, query.name),
          grid(*this, com::String("{Office}"), query, GridLinkRights::allLinks, 1, 0)
    {
        grid.addColumn(query.name);
        grid.addColumn(query.count);
        grid.setShowRecordCount(showCount);
    }
    void writeBody(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }

    OfficeAgentsQuery query;
    fabrication::Sort byName;
    fabrication::SortBy nameTerm;
    fabrication::SimpleGridEntry grid;
};

class CountedPageServerTest : public SimpleGridEntryServerTest {
protected:
    // Offices "Office 001" upwards, office n with n % 3 agents.
    void insertOffices(int count)
    {
        std::string sql = "insert into [Office] ([_ordinal], [name]) values ";
        for (int i = 1; i <= count; ++i) {
            char row[40];
            // Three padded digits keep the text order equal to the number order, on which both the
            // sort by name and the deletions by name rely.
            std::snprintf(row, sizeof row, "%s(1, 'Office %03d')", i == 1 ? "" : ", ", i);
            sql += row;
        }
        run(sql.c_str());
        // Agents' names are unique.
        run("insert into [Agent] ([_ordinal], [name], [office]) select 1, concat('A ', [_identity]), [_identity] "
            "from [Office] where [_identity] % 3 > 0");
        // The insert before this gave one agent to the offices with a remainder of 1 or 2; this
        // one gives a second to those with 2. So office 1 has one agent, office 2 has two and
        // office 3 has none. It goes by identity, which matches the number in the name as long as
        // identities run from 1 without gaps.
        run("insert into [Agent] ([_ordinal], [name], [office]) select 1, concat('B ', [_identity]), [_identity] "
            "from [Office] where [_identity] % 3 = 2");
    }
    void showOffices(bool showCount)
    {
        offices.adopt(new OfficeAgentsPage(schema, showCount));
        show(offices);
    }
    void refresh()
    {
        offices->refresh();
        pump();
    }
    std::vector<std::string> officeRows() const { return linesStartingWith("Office "); }
    void TearDown() override
    {
        // The page is let go before the base takes down what it was shown with.
        offices.clear();
        SimpleGridEntryServerTest::TearDown();
    }

    com::Retained<OfficeAgentsPage> offices;
};

TEST_P(CountedPageServerTest, TheCountComesWithThePageAndAPagePastTheEndIsChosenAgain)
{
    insertOffices(250);
    showOffices(true);
    // The rest of the test stands on this: the grid gets its total together with the page and
    // needs no count of its own for a page that has rows.
    EXPECT_TRUE(offices->query.countsWithPage());
    // The counted select answers the whole count with the page's first row.
    ASSERT_TRUE(offices->query.selectPageCounted(nullptr, 100, 0));
    ASSERT_TRUE(offices->query.fetch());
    EXPECT_EQ(250, offices->query.pageCountedRows());
    // The query is the grid's own and was borrowed for the direct select, so it is closed before
    // the grid reads its next page.
    offices->query.close();
    EXPECT_EQ(250, offices->grid.recordCount());
    EXPECT_EQ("Page 1 of 3: First Previous 1 [2] [3] [Next] [Last], 250 records.", pagers().front());
    std::vector<std::string> rows = officeRows();
    ASSERT_EQ(100u, rows.size());
    EXPECT_EQ("Office 001|1", rows.front());
    EXPECT_EQ("Office 002|2", rows[1]);
    EXPECT_EQ("Office 003|0", rows[2]);

    offices->grid.goToPage(2);
    pump();
    rows = officeRows();
    // The third page starts after 200 rows and holds the remaining 50. Office 201 divides by 3, so
    // it has no agents.
    ASSERT_EQ(50u, rows.size());
    EXPECT_EQ("Office 201|0", rows.front());
    EXPECT_EQ("Page 3 of 3: [First] [Previous] [1] [2] 3 Next Last, 250 records.", pagers().front());

    // Deletions leave the third page empty: the count chooses the last page there is.
    run("delete from [Agent] where [office] in (select [_identity] from [Office] where [name] > 'Office 150')");
    // The offices go second, because the delete of the agents finds them through the names of
    // their offices.
    run("delete from [Office] where [name] > 'Office 150'");
    refresh();
    // The open page would start after 200 rows when only 150 are left. It has no first row to
    // bring the count, yet the grid must end on index 1, the second of two pages, and not show an
    // empty list.
    EXPECT_EQ(1, offices->grid.pageIndex());
    EXPECT_EQ("Page 2 of 2: [First] [Previous] [1] 2 Next Last, 150 records.", pagers().front());
    rows = officeRows();
    ASSERT_EQ(50u, rows.size());
    EXPECT_EQ("Office 101|2", rows.front());
    EXPECT_EQ("Office 150|0", rows.back());

    // A single page past the end: page 1 of 1.
    run("delete from [Agent] where [office] in (select [_identity] from [Office] where [name] > 'Office 003')");
    run("delete from [Office] where [name] > 'Office 003'");
    refresh();
    // With three offices left, the page that would start after 100 is gone too, and the grid
    // returns to the first.
    EXPECT_EQ(0, offices->grid.pageIndex());
    EXPECT_EQ((std::vector<std::string>{"Office 001|1", "Office 002|2", "Office 003|0"}), officeRows());
    EXPECT_EQ("Page 1 of 1: First Previous 1 Next Last, 3 records.", pagers().front());

    run("delete from [Agent]");
    run("delete from [Office]");
    refresh();
    EXPECT_NE(-1, line("No Offices found."));
    EXPECT_TRUE(pagers().empty());
    EXPECT_EQ(0, offices->grid.recordCount());
}

TEST_P(CountedPageServerTest, WithoutTheRecordCountAPagerShowsOnlyForMoreThanAPage)
{
    insertOffices(100);
    showOffices(false);
    EXPECT_EQ(100u, officeRows().size());
    // Exactly a full page: the total is known, but without the record count a pager for a single
    // page has nothing to offer.
    EXPECT_TRUE(pagers().empty());
    EXPECT_EQ(0, offices->grid.pageCount());

    run("insert into [Office] ([_ordinal], [name]) values (1, 'Office 101')");
    refresh();
    EXPECT_EQ("Page 1 of 2: First Previous 1 [2] [Next] [Last].", pagers().front());
    offices->grid.goToPage(1);
    pump();
    // The office added by hand got no agents, so it shows 0, although its number would have given
    // it two in insertOffices.
    EXPECT_EQ((std::vector<std::string>{"Office 101|0"}), officeRows());
}

ODBC_ON_BOTH_SERVERS(CountedPageServerTest);

// ---- Archived rows -----------------------------------------------------------------------------

struct Archive {
    // The table is made and titled in one expression, so that it is complete before name, declared
    // after it, adds its field to it.
    framework::ModelOfTable* broker = [] {
        framework::ModelOfTable* made = schematest::makeTable("Broker", true, true);
        made->setTitle("Broker");
        return made;
    }();
    framework::ModelOfTableString* name = Schema::stringField(broker, "name", "Name", false, false);
};

struct BrokerQuery : fabrication::Query {
    explicit BrokerQuery(Archive& archive) : Query(archive.broker), name(*this, archive.name) {}
    fabrication::StringValue name;
};

class BrokerPage : public fabrication::EntryPage {
public:
    explicit BrokerPage(Archive& archive)
        : EntryPage(com::String("Brokers")), query(archive), byName(query), nameTerm(byName, query.name),
          grid(*this, com::String("{Broker}"), query, GridLinkRights::allLinks, 1, 0)
    {
        grid.addColumn(query.name);
    }
    void writeBody(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }

    BrokerQuery query;
    fabrication::Sort byName;
    fabrication::SortBy nameTerm;
    fabrication::SimpleGridEntry grid;
};

class ArchivedGridServerTest : public SimpleGridEntryServerTest {
protected:
    void SetUp() override
    {
        // The base comes first: the command used next belongs to the database it has set up.
        SimpleGridEntryServerTest::SetUp();
        odbc::Command* command = database->queryCommand();
        // The two servers name the type of the archive column differently; the rest of the table
        // is the same.
        recordtest::createTable(*command, isMariaDB(), "Broker",
                                isMariaDB() ? "[_archived] datetime null, [name] varchar(40) not null"
                                            : "[_archived] timestamp null, [name] varchar(40) not null",
                                true);
        run("insert into [Broker] ([_ordinal], [name]) values (1, 'Able'), (1, 'Cole')");
        // Baker is archived by having a date in this column and stands between the other two by
        // name, so the tests see both whether it is listed and whether it is in its place.
        run("insert into [Broker] ([_ordinal], [name], [_archived]) values (1, 'Baker', '2024-01-02 03:04:05')");
        // Built but not shown, so each test chooses when the first drawing happens.
        brokers.adopt(new BrokerPage(archive));
    }
    void TearDown() override
    {
        brokers.clear();
        SimpleGridEntryServerTest::TearDown();
    }
    // Keeps only the three known names, in the order of the document, and so passes over headings,
    // menus and links.
    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const std::string& line : document())
            if (line == "Able" || line == "Baker" || line == "Cole")
                found.push_back(line);
        return found;
    }

    Archive archive;
    com::Retained<BrokerPage> brokers;
};

TEST_P(ArchivedGridServerTest, TheTickShowsAndHidesArchivedRowsAndAKeptOneStays)
{
    show(brokers);
    EXPECT_EQ((std::vector<std::string>{"Able", "Cole"}), names());
    ASSERT_TRUE(brokers->grid.focusGrid());
    pump();
    EXPECT_TRUE(hasMenuLine(" Show Archived?")) << ::testing::PrintToString(menuLines());

    brokers->grid.setArchivedTicked(true);
    // Setting the tick only changes its value; this call makes the grid act on it, as sortChanged
    // does for the sort.
    brokers->grid.archivedChanged();
    pump();
    EXPECT_EQ((std::vector<std::string>{"Able", "Baker", "Cole"}), names());
    brokers->grid.setArchivedTicked(false);
    brokers->grid.archivedChanged();
    pump();
    EXPECT_EQ((std::vector<std::string>{"Able", "Cole"}), names());

    // The tick is off again at this point, so Baker can appear only because its identity is kept.
    brokers->grid.setKeptIdentity(std::stoi(single("select [_identity] from [Broker] where [name] = 'Baker'")));
    brokers->refresh();
    pump();
    EXPECT_EQ((std::vector<std::string>{"Able", "Baker", "Cole"}), names());
    // The restriction belongs to one write: the Query's own conditions are as before.
    EXPECT_EQ(nullptr, static_cast<fabrication::Where&>(brokers->query).Rules::first());
}

ODBC_ON_BOTH_SERVERS(ArchivedGridServerTest);

// A described grid of agents: the name everywhere, the note on the screen and in the workbook, its
// length only in the documents, through a cell of its own.
constexpr fabrication::TableColumn<AgentQuery> AgentColumns[] = {
    {.caption = "Name", .value = [](AgentQuery& q) -> fabrication::Value& { return q.name; }, .format = {20, 50}},
    {.caption = "Note",
     .value = [](AgentQuery& q) -> fabrication::Value& { return q.note; },
     .shown = fabrication::TableWriter::Screen | fabrication::TableWriter::Workbook},
    {.caption = "Length",
     .cell = [](AgentQuery& q, fabrication::TableWriter& out) { out.count(q.note.displayText().length()); },
     .format = {8, 20, fabrication::TableWriter::Align::Right},
     .shown = fabrication::TableWriter::Documents},
};

class DescribedAgentsPage : public fabrication::EntryPage {
public:
    // Takes a table of columns, so that one page serves both descriptions. The arrays given to it
    // are constants of the namespace and outlive the grid.
    explicit DescribedAgentsPage(Schema& schema, fabrication::ListGrid<AgentQuery>::Columns columns = AgentColumns)
        : EntryPage(com::String("Agents")), query(schema),
          byNote(query, com::String("Note"), com::Atom::intern("note")), noteTerm(byNote, query.note),
          byName(query, com::String("Name"), com::Atom::intern("name")), nameTerm(byName, query.name),
          grid(*this, com::String("{Agent}"), query, columns, GridLinkRights::allLinks, 1, 0)
    {}
    void writeBody(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }

    AgentQuery query;
    // The note's sort is declared first and is therefore the query's first, the reverse of
    // AgentGridPage. A grid or a document that is given no other sort lists the last agent first.
    fabrication::Sort byNote;
    fabrication::SortBy noteTerm;
    fabrication::Sort byName;
    fabrication::SortBy nameTerm;
    fabrication::ListGrid<AgentQuery> grid;
};

TEST_P(SimpleGridEntryServerTest, ADescribedGridPagesOnTheScreenAndWritesItsWholeQuery)
{
    // One more than a page holds: the screen must stop at 100 rows while the written table has to
    // reach 101.
    insertAgents(1, 101);
    com::Retained<DescribedAgentsPage> described;
    described.adopt(new DescribedAgentsPage(schema));
    show(described);
    EXPECT_EQ(100u, rows().size());
    EXPECT_NE(-1, line("Name|Note"));

    for (auto output : {fabrication::TableWriter::Print, fabrication::TableWriter::Workbook}) {
        recordstest::RecordingTableWriter written(output);
        described->grid.writeTable(written);
        const std::vector<std::string>& lines = written.lines();
        // Two lines come before the rows, one with the column formats and one with the headings.
        ASSERT_EQ(2u + 101u, lines.size());
        const bool print = output == fabrication::TableWriter::Print;
        // The note is described for the screen and the workbook, so print leaves it out. It gives
        // no format of its own and gets 10/30 aligned left; the length brings 8/20 aligned right.
        EXPECT_EQ(print ? "columns 20/50/L|8/20/R" : "columns 20/50/L|10/30/L|8/20/R", lines[0]);
        EXPECT_EQ(print ? "headings Name|Length" : "headings Name|Note|Length", lines[1]);
        // The grid's sort, the note's, counts down: the last agent first; every row, no page.
        EXPECT_EQ("row " + std::to_string(agent("Agent 00101")) +
                      (print ? ": Agent 00101|6" : ": Agent 00101|n99898|6"),
                  lines[2]);
        EXPECT_EQ("row " + std::to_string(agent("Agent 00001")) +
                      (print ? ": Agent 00001|6" : ": Agent 00001|n99998|6"),
                  lines.back());
    }
    // A sort asked for wins over the grid's.
    recordstest::RecordingTableWriter byName;
    // The sort passed here is the name's, so the first agent comes first although the grid itself
    // still lists by the note.
    described->grid.writeTable(byName, &described->byName);
    EXPECT_EQ("row " + std::to_string(agent("Agent 00001")) + ": Agent 00001|6", byName.lines().at(2));
}

TEST_P(SimpleGridEntryServerTest, ADescribedGridNeverDrawnWritesInItsQuerysFirstSort)
{
    insertAgents(1, 3);
    com::Retained<DescribedAgentsPage> described;
    described.adopt(new DescribedAgentsPage(schema));
    recordstest::RecordingTableWriter written;
    // The page was never shown, so the grid has had no drawing in which to settle its sort; the
    // writing has to find one by itself.
    described->grid.writeTable(written);
    // The note's sort, the query's first, counts down: the last agent first.
    EXPECT_EQ((std::vector<std::string>{"columns 20/50/L|8/20/R", "headings Name|Length",
                                        "row " + std::to_string(agent("Agent 00003")) + ": Agent 00003|6",
                                        "row " + std::to_string(agent("Agent 00002")) + ": Agent 00002|6",
                                        "row " + std::to_string(agent("Agent 00001")) + ": Agent 00001|6"}),
              written.lines());
}

// A page's choice of a described grid's columns: the length's column hidden and shown again on
// the screen under a heading of two lines, and the documents written without the name, its option
// not asked for.
constexpr fabrication::TableColumn<AgentQuery> CountedColumns[] = {
    {.caption = "Name",
     .value = [](AgentQuery& q) -> fabrication::Value& { return q.name; },
     .format = {20, 50},
     .option = 2},
    {.caption = "Note\nLength",
     .cell = [](AgentQuery& q, fabrication::TableWriter& out) { out.count(q.note.displayText().length()); },
     .shown = fabrication::TableWriter::Screen,
     .option = 1},
    {.caption = "Note", .value = [](AgentQuery& q) -> fabrication::Value& { return q.note; }},
};

TEST_P(SimpleGridEntryServerTest, APageChoosesTheColumnsOfADescribedGrid)
{
    insertAgents(1, 3);
    com::Retained<DescribedAgentsPage> counted;
    counted.adopt(new DescribedAgentsPage(schema, CountedColumns));
    show(counted);
    // Kept whole, so that hiding a column and showing it again can be checked to give back the
    // same document.
    const std::vector<std::string> shown = document();
    // The heading's two lines, with the break between them shown as "/".
    const std::vector<std::string> breaks =
        shelltest::textLines(window()->document(), [](qv::Glyph* glyph, std::string& out) {
            // Answering true says that the glyph has been dealt with, here as a slash; false
            // leaves it to the usual text.
            if (dynamic_cast<qv::LineBreak*>(glyph) == nullptr)
                return false;
            out += "/";
            return true;
        });
    EXPECT_NE(breaks.end(), std::find(breaks.begin(), breaks.end(), "Name|Note/Length|Note"));
    // The grid's first sort, the note's.
    EXPECT_EQ(std::vector<std::string>({"Agent 00003|6|n99996", "Agent 00002|6|n99997", "Agent 00001|6|n99998"}),
              rows());
    // The page finds its columns by their options.
    auto showOption = [&](unsigned option, bool visible) {
        // The loop goes over the grid's own columns by reference, because showColumn accepts only
        // those. The equal copy made further down is refused with an assertion.
        for (const fabrication::TableColumn<AgentQuery>& column : counted->grid.described())
            if (column.option == option)
                counted->grid.showColumn(column, visible);
        counted->refresh();
        pump();
    };
    showOption(1, false);
    EXPECT_EQ("Agent 00003|n99996", rows().at(0));
    showOption(1, true);
    EXPECT_EQ(shown, document());
    const fabrication::TableColumn<AgentQuery> copy = CountedColumns[1];
    EXPECT_THROW(counted->grid.showColumn(copy, false), e::Assertion);

    recordstest::RecordingTableWriter written;
    // The last argument asks for no options. The name has option 2 and is left out, the length is
    // described for the screen only, and the note, which has no option, remains. The result is the
    // number of rows written.
    EXPECT_EQ(3, counted->grid.writeTable(written, &counted->byName, 0));
    EXPECT_EQ(std::vector<std::string>({"columns 10/30/L", "headings Note",
                                        "row " + std::to_string(agent("Agent 00001")) + ": n99998",
                                        "row " + std::to_string(agent("Agent 00002")) + ": n99997",
                                        "row " + std::to_string(agent("Agent 00003")) + ": n99996"}),
              written.lines());
}

// A query of the grid's kind written on its own, with the first column alone: its rows under its
// own condition in the sort given, each its own record, and their count.
TEST_P(SimpleGridEntryServerTest, AQueryOfItsOwnWritesItsRowsAndCountsThem)
{
    insertAgents(1, 5);
    AgentQuery other(schema);
    fabrication::Sort byName(other, com::String("Name"), com::Atom::intern("name"));
    fabrication::SortBy nameTerm(byName, other.name);
    // A condition of this query alone: it leaves out one of the five agents, hence the count of
    // four.
    other.addStringNotEquals(other.name, com::String("Agent 00003"));
    recordstest::RecordingTableWriter written(fabrication::TableWriter::Workbook);
    // Only the first of the described columns is passed, so neither the note nor the length
    // appears, although the workbook would take both.
    EXPECT_EQ(4, fabrication::writeQuery(written, other, std::span(AgentColumns).first(1), &byName));
    const std::vector<std::string>& lines = written.lines();
    ASSERT_EQ(2u + 4u, lines.size());
    EXPECT_EQ("columns 20/50/L", lines[0]);
    EXPECT_EQ("headings Name", lines[1]);
    EXPECT_EQ("row " + std::to_string(agent("Agent 00001")) + ": Agent 00001", lines[2]);
    EXPECT_EQ("row " + std::to_string(agent("Agent 00005")) + ": Agent 00005", lines.back());
}

}  // namespace
