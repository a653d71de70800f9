#include "toolkit/qvProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitTestSupport.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "toolkit/qvMenu.h"
#include "toolkit/qvPageManager.h"
#include "toolkit/qvPercent.h"
#include "toolkit/qvWrite.h"

namespace {

using namespace testing_support;

// The texts of a section's paragraphs, " | " between paragraphs.
std::string textOf(qv::Sect* sect)
{
    std::string out;
    for (qv::Para* para = sect->firstPara(); para != nullptr; para = para->nextPara()) {
        if (!out.empty())
            out += " | ";
        for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
            qv::Text* text = nullptr;
            if (part->asText(text))
                out += text->text().cString();
        }
    }
    return out;
}

// One line a block: its depth, then the texts of its cells.
std::vector<std::string> rowsOf(qv::Grid* grid)
{
    std::vector<std::string> rows;
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
        std::string row = std::to_string(block->identity());
        for (qv::Cell* cell = block->firstCell(); cell != nullptr; cell = cell->nextCell())
            row += " [" + textOf(cell) + "]";
        rows.push_back(row);
    }
    return rows;
}

// The bars of a block, in cell order.
std::vector<qv::Percent*> barsOf(qv::Block* block)
{
    std::vector<qv::Percent*> bars;
    for (qv::Cell* cell = block->firstCell(); cell != nullptr; cell = cell->nextCell())
        for (qv::Para* para = cell->firstPara(); para != nullptr; para = para->nextPara())
            for (qv::PartOfPara* part = para->firstPart(); part != nullptr; part = part->nextPart()) {
                qv::Percent* bar = nullptr;
                if (part->asPercent(bar))
                    bars.push_back(bar);
            }
    return bars;
}

// A progress grid in a document, its root bound to this thread.
class ProgressGrids : public WriterDesk {
protected:
    void SetUp() override
    {
        WriterDesk::SetUp();
        root = write->progress();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(document->firstProgress()->asProgress(item));
        root->start();
    }

    // The thread the steps belong to.
    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;
    qv::Progress* item = nullptr;
    com::Progress* root = nullptr;
};

TEST(ProgressCounts, CountTextsFollowTheIndexAndTotal)
{
    struct Case {
        int index, total;
        const char* text;
    };
    for (const Case& c : {Case{3, 10, "record 3 of 10"}, Case{0, 1, "1 record"}, Case{0, 4, "4 record(s)"},
                          Case{1, 1, "record 1 of 1"}}) {
        EXPECT_EQ(qv::ProgressDisplay::countText("record", c.index, c.total), c.text) << c.index << "/" << c.total;
    }
}

TEST_F(ProgressGrids, AChildBlockGoesAfterItsParentsChildrenNotAtTheEnd)
{
    com::Progress* a = root->beginStep("A");
    root->addStep("B");
    EXPECT_TRUE(rowsOf(item).empty()) << "changes wait for the refresh";
    item->update();
    EXPECT_EQ(rowsOf(item), (std::vector<std::string>{"1 [A]", "1 [B]"}));

    com::Progress* a1 = a->beginStep("A1");
    a1->keep();
    item->update();
    com::Progress* a2 = a->nextStepNamed("A2");
    item->update();
    EXPECT_EQ(rowsOf(item), (std::vector<std::string>{"1 [A]", "2 [A1]", "2 [A2]", "1 [B]"}));
    // Every block is a band: the grid offers nothing to select.
    for (qv::Block* block = item->firstBlock(); block != nullptr; block = block->nextBlock())
        EXPECT_FALSE(block->isRow());

    // A step counting items shows its count beside its caption.
    com::Progress* records = a2->stepOfItems("Records", "record", 10);
    for (int i = 0; i < 3; ++i)
        records->nextItem();
    item->update();
    EXPECT_EQ(rowsOf(item)[3], "3 [Records] [record 3 of 10] []") << ::testing::PrintToString(rowsOf(item));
}

TEST_F(ProgressGrids, TheActiveStepGetsTheBarOfTheOverallPercent)
{
    com::Progress* copy = root->beginStep("Copying");
    copy->setPercent(1, 4);
    item->update();
    qv::Block* block = item->lastBlock();
    ASSERT_NE(block, nullptr);
    const std::vector<qv::Percent*> bars = barsOf(block);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(item->display()->currentBar(), bars[0]);
    EXPECT_FALSE(bars[0]->busy());
    EXPECT_EQ(bars[0]->numerator(), 2500);

    // Later percents reach the bar at once, without a refresh; none known makes it busy.
    copy->setPercent(3, 4);
    EXPECT_EQ(bars[0]->numerator(), 7500);
    copy->clearPercent();
    item->update();
    EXPECT_TRUE(item->display()->currentBar()->busy());
}

TEST_F(ProgressGrids, ItemAndByteBarsShowTheirCounts)
{
    com::Progress* files = root->stepOfItems("Files", "file", 4);
    files->nextItem();
    item->update();
    std::vector<qv::Percent*> bars = barsOf(item->lastBlock());
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars[0]->numerator(), 1);
    EXPECT_EQ(bars[0]->denominator(), 4);

    com::Progress* bytes = root->nextStepOfWeightedItems("byte", 2, 3000000000);
    bytes->nextItemWeighted(1500000000);
    item->update();
    bars = barsOf(item->lastBlock());
    ASSERT_FALSE(bars.empty());
    bars[0]->layout(102);
    EXPECT_EQ(bars[0]->filled(), 50);
}

TEST_F(ProgressGrids, RemovedNodesLoseTheirBlocks)
{
    com::Progress* step = root->beginStep("Short");
    item->update();
    ASSERT_EQ(rowsOf(item).size(), 1u);
    root->nextStepNamed("Next");
    item->update();
    EXPECT_EQ(rowsOf(item), std::vector<std::string>{"1 [Next]"});
    (void)step;
}

TEST_F(ProgressGrids, TakenOutOfItsParagraphTheGridHearsNoMore)
{
    root->beginStep("Before");
    item->update();
    const std::vector<std::string> before = rowsOf(item);
    com::Retained<qv::Progress> kept = item;
    qv::Para* para = document->firstPara();
    para->removePart(kept.get());
    EXPECT_EQ(kept->rootProgress(), nullptr);
    EXPECT_EQ(document->firstProgress(), nullptr);
    root->nextStepNamed("After");
    kept->update();
    EXPECT_EQ(rowsOf(kept), before);
}

TEST_F(ProgressGrids, WritingAProgressNeedsAParagraph)
{
    com::Retained<qv::Write> bare = qv::Write::create();
    try {
        bare->progress();
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_NE(std::string(failure.traceText().cString()).find("_para!=0"), std::string::npos);
    }
}

class ProgressPages : public PageWindowDesk {
protected:
    com::Process process;
    com::AutoreleaseRoot autoreleaseRoot;
};

TEST_F(ProgressPages, ThePageManagerRefreshesTheGridsOfItsDocumentAndMenus)
{
    open();
    com::Retained<qv::Write> write = qv::Write::create();
    qv::Document* document = qv::Document::create();
    write->newPara(document, false);
    com::Progress* main = write->progress();
    qv::Menu* menu = qv::Menu::create(0);
    write->newPara(menu, false);
    com::Progress* side = write->progress();
    write->close();
    window->setDocument(document, nullptr);
    window->addMenu(menu);

    main->start();
    main->beginStep("In the document");
    side->start();
    side->beginStep("In the menu");
    qv::Progress* item = nullptr;
    ASSERT_TRUE(document->firstProgress()->asProgress(item));
    EXPECT_TRUE(rowsOf(item).empty());
    manager->refreshProgress();
    EXPECT_EQ(rowsOf(item), std::vector<std::string>{"1 [In the document]"});
    ASSERT_TRUE(menu->firstProgress()->asProgress(item));
    EXPECT_EQ(rowsOf(item), std::vector<std::string>{"1 [In the menu]"});
}

}  // namespace
