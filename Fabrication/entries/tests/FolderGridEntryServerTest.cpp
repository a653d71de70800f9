// Folder grids on real servers: offices as folders with their agents as items, the rows and cells
// each level gets, the links that mixed selections grey, and the folder or item that a started
// page adds selected at its level after the rebuild.
#include <gtest/gtest.h>

#include <algorithm>

#include "GridTestSupport.h"
#include "PageTestSupport.h"
#include "toolkit/qvPara.h"
#include "values/varVariable.h"

namespace {

using namespace entriestest;
using fabrication::GridLinkRights;

// The agent's edit page started from an office: the new agent joins that office.
class OfficeAgentEditPage : public AgentEditPage {
public:
    OfficeAgentEditPage(Schema& schema, int office) : AgentEditPage(schema), _office(office) {}
    void beforeStore() override
    {
        if (_office != 0)
            agent.office.setIdentity(_office);
    }

private:
    int _office;
};

class OfficeGrid : public OfficeFolders {
public:
    OfficeGrid(fabrication::EntryPage& page, Schema& schema, OfficeQuery& offices, OfficeAgentQuery& agents)
        : OfficeFolders(page, offices, agents), _schema(schema)
    {}
    bool itemsNeedNoFolder() override { return anyFolder; }
    void addItemRecord(var::Identity* folder, var::Identity* identity) override
    {
        addedInto = folder != nullptr ? folder->identity() : 0;
        com::Retained<AgentEditPage> page;
        page.adopt(new OfficeAgentEditPage(_schema, addedInto));
        page->setIdentity(identity);
        editPage = page;
        startPage(page);
    }
    void addFolderRecord(var::Identity* identity) override
    {
        // The new office stands in for the page that would add it.
        identity->setIdentity(newOffice);
        com::Retained<AgentEditPage> page;
        page.adopt(new AgentEditPage(_schema));
        page->setIdentity(var::Identity::create(0));
        editPage = page;
        startPage(page);
    }
    void itemReturned(var::Identity* identity) override { returnedItems.push_back(identity->identity()); }
    void folderReturned(var::Identity* identity) override { returnedFolders.push_back(identity->identity()); }

    bool anyFolder = false;
    int addedInto = -1;
    int newOffice = 0;
    std::vector<int> returnedItems;
    std::vector<int> returnedFolders;
    com::Retained<AgentEditPage> editPage;

private:
    Schema& _schema;
};

class OfficeGridPage : public fabrication::EntryPage {
public:
    explicit OfficeGridPage(Schema& schema)
        : EntryPage(com::String("Offices")), offices(schema), agents(schema), byOffice(offices),
          officeTerm(byOffice, offices.name), byAgent(agents), agentTerm(byAgent, agents.name),
          grid(*this, schema, offices, agents)
    {}
    void writeBody(fabrication::SectWriter& writer) override { writer.writeGridEntry(grid); }

    OfficeQuery offices;
    OfficeAgentQuery agents;
    fabrication::Sort byOffice;
    fabrication::SortBy officeTerm;
    fabrication::Sort byAgent;
    fabrication::SortBy agentTerm;
    OfficeGrid grid;
};

class FolderGridEntryServerTest : public PageServerTest {
protected:
    void SetUp() override
    {
        PageServerTest::SetUp();
        // Agents and offices never share an identity here, so a row's key names one row.
        run("insert into [Agent] ([_ordinal], [name]) values (1, 'x1'), (1, 'x2'), (1, 'x3'), (1, 'x4'), (1, 'x5')");
        run("delete from [Agent]");
    }
    int office(const char* name)
    {
        run((std::string("insert into [Office] ([_ordinal], [name]) values (1, '") + name + "')").c_str());
        return std::stoi(
            single((std::string("select [_identity] from [Office] where [name] = '") + name + "'").c_str()));
    }
    int agent(const char* name, int office)
    {
        run((std::string("insert into [Agent] ([_ordinal], [name], [note], [office]) values (1, '") + name + "', 'n" +
             name + "', " + std::to_string(office) + ")")
                .c_str());
        return std::stoi(
            single((std::string("select [_identity] from [Agent] where [name] = '") + name + "'").c_str()));
    }
    void open()
    {
        page.adopt(new OfficeGridPage(schema));
        show(page);
        ASSERT_TRUE(page->grid.focusGrid());
        pump();
    }
    qv::Block* row(int key, int level) const
    {
        for (qv::Block* block = page->grid.grid()->firstBlock(); block != nullptr; block = block->nextBlock())
            if (block->isRow() && block->identity() == key && block->level() == level)
                return block;
        return nullptr;
    }
    void selectRows(std::initializer_list<qv::Block*> rows)
    {
        qv::Grid* grid = page->grid.grid();
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
            if (block->isRow())
                grid->setBlockSelected(block, std::find(rows.begin(), rows.end(), block) != rows.end());
        grid->selectionDidChange();
        pump();
    }
    bool works(const std::string& text) const
    {
        qv::Link* link = findLink(text);
        return link != nullptr && link->isEnabled();
    }
    template <class Kind>
    static Kind* firstBelow(qv::Glyph* glyph)
    {
        if (auto* found = dynamic_cast<Kind*>(glyph))
            return found;
        if (qv::Glyph::Iterate* children = glyph->iterate())
            while (qv::Glyph* child = children->next())
                if (Kind* found = firstBelow<Kind>(child))
                    return found;
        return nullptr;
    }
    static qv::Cell* cell(qv::Block* block, int index)
    {
        qv::Cell* at = block->firstCell();
        while (at != nullptr && index-- > 0)
            at = at->nextCell();
        return at;
    }

    com::Retained<OfficeGridPage> page;
};

TEST_P(FolderGridEntryServerTest, NoFoldersShowsOnlyThePluralOfTheFolderName)
{
    page.adopt(new OfficeGridPage(schema));
    show(page);
    std::vector<std::string> lines = document();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "No Offices."));
    EXPECT_EQ(lines.end(), std::find(lines.begin(), lines.end(), "Name|Note"));

    EXPECT_EQ("Delete {Module|s}", text(fabrication::FolderGridEntry::deleteText(com::String("{Module}"), true)));
    EXPECT_EQ("Delete Module", text(fabrication::FolderGridEntry::deleteText(com::String("Module"), true)));
    EXPECT_EQ("Delete {Module}", text(fabrication::FolderGridEntry::deleteText(com::String("{Module}"), false)));
}

TEST_P(FolderGridEntryServerTest, FoldersAreBoldAndTheirItemsIndentedUnderThem)
{
    const int east = office("East");
    office("North");
    const int west = office("West");
    const int ann = agent("Ann", east);
    agent("Bob", east);
    agent("Cy", west);
    open();
    std::vector<std::string> lines = document();
    const std::vector<std::string> expected = {"Name|Note", "East|", "Ann|nAnn", "Bob|nBob",
                                               "North|",    "West|", "Cy|nCy"};
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(expected, std::vector<std::string>(lines.end() - expected.size(), lines.end()));

    qv::Block* folder = row(east, 0);
    qv::Block* item = row(ann, 1);
    ASSERT_NE(nullptr, folder);
    ASSERT_NE(nullptr, item);
    EXPECT_TRUE(firstBelow<qv::Text>(folder)->font()->isBold());
    EXPECT_FALSE(firstBelow<qv::Text>(item)->font()->isBold());
    // The column with a folder value is indented in item rows; the item-only column is not.
    EXPECT_EQ(20, firstBelow<qv::Para>(cell(item, 0))->wrapIndent());
    EXPECT_EQ(0, firstBelow<qv::Para>(cell(item, 1))->wrapIndent());
    EXPECT_EQ(0, firstBelow<qv::Para>(cell(folder, 0))->wrapIndent());
}

TEST_P(FolderGridEntryServerTest, MixedSelectionsGreyTheLinksOfBothLevels)
{
    const int east = office("East");
    const int west = office("West");
    const int ann = agent("Ann", east);
    const int bob = agent("Bob", east);
    const int cy = agent("Cy", west);
    open();

    selectRows({row(ann, 1)});
    EXPECT_TRUE(works("View Agent"));
    EXPECT_TRUE(works("Edit Agent"));
    EXPECT_TRUE(works("Delete Agent"));
    EXPECT_TRUE(works("Add an Agent"));

    selectRows({row(east, 0), row(bob, 1)});
    EXPECT_FALSE(works("View Agent"));
    EXPECT_FALSE(works("Edit Agent"));
    EXPECT_FALSE(works("Delete Agents"));
    EXPECT_TRUE(works("Add an Agent"));

    selectRows({row(ann, 1), row(bob, 1)});
    EXPECT_TRUE(works("Delete Agents"));
    selectRows({row(bob, 1), row(cy, 1)});
    EXPECT_FALSE(works("Add an Agent"));
    page->grid.anyFolder = true;
    page->grid.refreshMenu();
    pump();
    EXPECT_TRUE(works("Add an Agent"));
}

TEST_P(FolderGridEntryServerTest, AnAddedItemOrFolderIsSelectedAtItsLevel)
{
    const int east = office("East");
    const int ann = agent("Ann", east);
    open();
    selectRows({row(ann, 1)});
    click("Add an Agent");
    ASSERT_EQ(fore(), page->grid.editPage.get());
    EXPECT_EQ(east, page->grid.addedInto);
    saveAgent(page->grid.editPage, "Dee");
    ASSERT_EQ(fore(), page.get());
    const int dee = std::stoi(single("select [_identity] from [Agent] where [name] = 'Dee'"));
    EXPECT_EQ((std::vector<int>{dee}), page->grid.returnedItems);
    var::Identity* selected = var::Identity::create(0);
    ASSERT_TRUE(page->grid.selectedItem(selected));
    EXPECT_EQ(dee, selected->identity());

    page->grid.newOffice = office("South");
    page->grid.addFolder();
    pump();
    saveAgent(page->grid.editPage, "Eve");
    ASSERT_EQ(fore(), page.get());
    EXPECT_EQ((std::vector<int>{page->grid.newOffice}), page->grid.returnedFolders);
    ASSERT_TRUE(page->grid.selectedFolder(selected));
    EXPECT_EQ(page->grid.newOffice, selected->identity());
}

ODBC_ON_BOTH_SERVERS(FolderGridEntryServerTest);

}  // namespace
