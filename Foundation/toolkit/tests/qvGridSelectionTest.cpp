#include <gtest/gtest.h>

#include <vector>

#include "containers/adtSet.h"
#include "containers/adtSetOfInt.h"
#include "core/comException.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvGridSelection.h"
#include "values/varVariable.h"

namespace {

struct Row {
    int identity;
    int level;
};

// A grid of rows without a window: selection memory works on the flags alone.
com::Retained<qv::Grid> gridOf(int mode, const std::vector<Row>& rows)
{
    com::Retained<qv::Grid> grid = qv::Grid::create(mode);
    for (const Row& row : rows)
        grid->insertBlock(qv::Block::create(qv::Block::Row, row.identity, row.level), grid->lastBlock());
    return grid;
}

qv::Block* rowOf(qv::Grid* grid, int identity)
{
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->identity() == identity)
            return block;
    return nullptr;
}

std::vector<int> recent(const qv::GridSelection& selection)
{
    std::vector<int> identities;
    for (int i = 0; i < selection.recentCount(); ++i)
        identities.push_back(selection.recentIdentity(i));
    return identities;
}

std::vector<Row> flat(std::initializer_list<int> identities)
{
    std::vector<Row> rows;
    for (int identity : identities)
        rows.push_back({identity, 0});
    return rows;
}

TEST(GridSelections, TheFocusGoesBackToTheNearestRowThatStillExists)
{
    com::AutoreleaseScope scope;
    struct Case {
        int focus;
        std::vector<int> remembered;
        std::vector<Row> rebuilt;
        int newFocus;
    };
    const Case cases[] = {
        {5, {5, 6, 7}, flat({1, 2, 3, 4, 7, 8, 9}), 7},
        {9, {9, 8, 7}, flat({1, 2, 3, 4, 5, 6, 7, 8}), 8},
        {8, {8, 9, 7, 6}, flat({1, 2, 3, 4, 5, 6, 7, 9}), 9},
    };
    for (const Case& c : cases) {
        com::Retained<qv::Grid> grid = gridOf(1, flat({1, 2, 3, 4, 5, 6, 7, 8, 9}));
        grid->setBlockSelected(rowOf(grid, c.focus), true);
        qv::GridSelection selection;
        selection.capture(grid);
        EXPECT_EQ(recent(selection), c.remembered) << c.focus;
        com::Retained<qv::Grid> rebuilt = gridOf(1, c.rebuilt);
        selection.apply(rebuilt);
        EXPECT_EQ(rebuilt->focusRow(), rowOf(rebuilt, c.newFocus)) << c.focus;
        EXPECT_TRUE(rowOf(rebuilt, c.newFocus)->selected());
    }

    // Two levels: after the last child of a parent come its two nearest siblings, then the
    // following parents.
    const std::vector<Row> tree = {{100, 0}, {11, 1}, {12, 1}, {13, 1}, {200, 0}, {21, 1}, {300, 0}};
    com::Retained<qv::Grid> grid = gridOf(1, tree);
    grid->setBlockSelected(rowOf(grid, 13), true);
    qv::GridSelection selection;
    selection.capture(grid);
    EXPECT_EQ(recent(selection), (std::vector<int>{13, 12, 11, 200, 300}));
    std::vector<Row> without = tree;
    without.erase(without.begin() + 3);
    com::Retained<qv::Grid> rebuilt = gridOf(1, without);
    selection.apply(rebuilt);
    EXPECT_EQ(rebuilt->focusRow(), rowOf(rebuilt, 12));
}

TEST(GridSelections, SelectedRowsComeBackAndTheFocusRowWhenNoneExists)
{
    com::AutoreleaseScope scope;
    com::Retained<qv::Grid> grid = gridOf(0, flat({1, 2, 3, 4}));
    rowOf(grid, 1)->setSelected(false);
    rowOf(grid, 2)->setSelected(true);
    rowOf(grid, 4)->setSelected(true);
    qv::GridSelection selection;
    selection.capture(grid);
    com::Retained<qv::Grid> rebuilt = gridOf(0, flat({1, 2, 3, 4}));
    selection.apply(rebuilt);
    for (int identity : {1, 2, 3, 4})
        EXPECT_EQ(rowOf(rebuilt, identity)->selected(), identity % 2 == 0) << identity;
    EXPECT_EQ(rebuilt->focusRow(), rowOf(rebuilt, 2));

    com::Retained<qv::Grid> gone = gridOf(0, flat({7, 8}));
    selection.apply(gone);
    EXPECT_EQ(gone->focusRow(), rowOf(gone, 7));
    EXPECT_TRUE(rowOf(gone, 7)->selected());
    EXPECT_FALSE(rowOf(gone, 8)->selected());
}

TEST(GridSelections, RecentEntriesAndItemsMatchAsTheyShould)
{
    com::AutoreleaseScope scope;
    qv::GridSelection selection;
    for (int i = 1; i <= 6; ++i)
        selection.pushRecent(i, 0);
    EXPECT_EQ(recent(selection), (std::vector<int>{6, 5, 4, 3, 2}));
    int index = -1;
    EXPECT_TRUE(selection.findRecent(index, 4, 0));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(selection.findRecent(index, 4, 1));

    qv::GridSelection::Items* items = qv::GridSelection::Items::create();
    com::Retained<com::Object> object = com::autorelease(new com::Object());
    items->addIdentity(7, 2);
    items->addObject(object, 1);
    EXPECT_TRUE(items->containsIdentity(7, 0));
    EXPECT_TRUE(items->containsIdentity(7, 2));
    EXPECT_FALSE(items->containsIdentity(7, 1));
    EXPECT_TRUE(items->containsObject(object, 0));
    EXPECT_FALSE(items->contains(0, nullptr, 0));
    try {
        items->addBlock(nullptr);
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "block");
    }
}

// A folder grid whose folder rows and item rows share identities (two tables' rows): chosen item
// rows come back alone, never with the folder row of the same number.
TEST(GridSelections, ChosenRowsComeBackOnTheirOwnLevelOnly)
{
    com::AutoreleaseScope scope;
    const std::vector<Row> tree = {{1, 0}, {2, 1}, {1, 1}, {2, 0}, {3, 1}, {3, 0}};
    com::Retained<qv::Grid> grid = gridOf(0, tree);
    com::Retained<adt::Set<unsigned int>> chosen;
    chosen.adopt(new adt::Set<unsigned int>);
    chosen->insert(2u);
    chosen->insert(3u);
    qv::GridSelection selection;
    selection.setIdentities(chosen, 1);
    selection.apply(grid);
    std::vector<std::pair<int, int>> selected;
    for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->selected())
            selected.emplace_back(block->level(), block->identity());
    EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
}

// The grid's queries over the selection: groups, ends and levels.
TEST(GridSelections, GroupAndEndQueriesFollowTheSelection)
{
    com::AutoreleaseScope scope;
    const std::vector<Row> tree = {{100, 0}, {11, 1}, {12, 1}, {200, 0}, {21, 1}};
    com::Retained<qv::Grid> single = gridOf(1, tree);
    int identity = 0;
    single->setBlockSelected(rowOf(single, 12), true);
    EXPECT_TRUE(single->findGroupIdentity(identity, 0));
    EXPECT_EQ(identity, 100);
    single->setBlockSelected(rowOf(single, 200), true);
    EXPECT_TRUE(single->findGroupIdentity(identity, 0));
    EXPECT_EQ(identity, 200);

    com::Retained<qv::Grid> multiple = gridOf(0, tree);
    rowOf(multiple, 100)->setSelected(false);
    rowOf(multiple, 12)->setSelected(true);
    rowOf(multiple, 21)->setSelected(true);
    EXPECT_FALSE(multiple->isWithinOneGroup(0));
    int count = 0, level = -1;
    EXPECT_TRUE(multiple->selectedCountAndLevel(count, level));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(multiple->hasSingleSelection());
    rowOf(multiple, 200)->setSelected(true);
    EXPECT_FALSE(multiple->selectedLevel(level));
    EXPECT_TRUE(multiple->hasSelectedRowOfLevel(0));

    struct Case {
        std::vector<int> selected;
        bool atFirst, atLast;
    };
    for (const Case& c : {Case{{1}, true, false}, Case{{4}, false, true}, Case{{3, 4}, false, true},
                          Case{{2}, false, false}, Case{{}, false, false}}) {
        com::Retained<qv::Grid> list = gridOf(0, flat({1, 2, 3, 4}));
        rowOf(list, 1)->setSelected(false);
        for (int selected : c.selected)
            rowOf(list, selected)->setSelected(true);
        bool atFirst = false, atLast = false;
        list->selectionEnds(atFirst, atLast, 0);
        EXPECT_EQ(atFirst, c.atFirst) << c.selected.size();
        EXPECT_EQ(atLast, c.atLast) << c.selected.size();
    }

    bool noRows = false, oneRow = false;
    EXPECT_EQ(gridOf(1, flat({5}))->secondRow(noRows, oneRow), nullptr);
    EXPECT_TRUE(oneRow);
    com::Retained<qv::Grid> two = gridOf(1, flat({5, 6}));
    EXPECT_EQ(two->secondRow(noRows, oneRow), rowOf(two, 6));
    EXPECT_FALSE(noRows || oneRow);
}

// The rest of the family, over one multiple-selection grid and several selections: what each
// query answers for each.
TEST(GridSelections, SelectionQueriesAgreeOnEachSelection)
{
    com::AutoreleaseScope scope;
    struct Case {
        std::vector<int> selected;
        bool found;  // findSelected*: exactly one selected row
        int identity, level;  // of the only (or second) selected row
        bool ofLevel1, manyOfLevel1;  // hasSelectedRowsOfLevel(1)
        bool allOfLevel1, manyAll;  // selectionIsOfLevel(1)
        bool sameLevel;  // the level forms of the sets
        std::vector<unsigned> identities;
    };
    const std::vector<Row> tree = {{100, 0}, {11, 1}, {12, 1}, {200, 0}, {21, 1}};
    const Case cases[] = {
        {{}, false, 0, 0, false, false, false, false, true, {}},
        {{12}, true, 12, 1, true, false, true, false, true, {12}},
        {{11, 21}, false, 21, 1, true, true, true, true, true, {11, 21}},
        {{11, 200}, false, 200, 0, true, false, false, false, false, {11, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.selected));
        com::Retained<qv::Grid> grid = gridOf(0, tree);
        std::vector<com::Retained<com::Object>> objects;
        for (qv::Block* block = grid->firstBlock(); block != nullptr; block = block->nextBlock()) {
            objects.emplace_back(com::autorelease(new com::Object()));
            block->setParameterObject(objects.back());
            block->setSelected(false);
        }
        for (int selected : c.selected)
            rowOf(grid, selected)->setSelected(true);

        int identity = 0, level = 0;
        EXPECT_EQ(grid->findSelectedIdentityAndLevel(identity, level), c.found);
        if (!c.selected.empty()) {
            EXPECT_EQ(identity, c.identity);
            EXPECT_EQ(level, c.level);
        }
        identity = level = -1;
        EXPECT_EQ(grid->findSelectedIdentity(identity), c.found);
        EXPECT_EQ(grid->findSelectedLevel(level), c.found);
        com::Retained<var::Identity> variable = var::Identity::create(-1);
        EXPECT_EQ(grid->findSelectedIdentity(variable, level), c.found);
        if (!c.selected.empty()) {
            EXPECT_EQ(variable->identity(), c.identity);
        }
        com::Object* object = nullptr;
        EXPECT_EQ(grid->findSelectedParameterObject(object), c.found);
        EXPECT_EQ(object, c.selected.empty() ? nullptr : rowOf(grid, c.identity)->parameterObject());

        bool many = true;
        EXPECT_EQ(grid->hasSelectedRowsOfLevel(many, 1), c.ofLevel1);
        EXPECT_EQ(many, c.manyOfLevel1);
        EXPECT_EQ(grid->selectionIsOfLevel(many, 1), c.allOfLevel1);
        EXPECT_EQ(many, c.manyAll);
        EXPECT_EQ(grid->allSelectedOfLevel(1), c.allOfLevel1);

        const bool any = !c.selected.empty();
        adt::Set<unsigned int>* identities = com::autorelease(new adt::Set<unsigned int>());
        EXPECT_EQ(grid->selectedIdentities(identities), any);
        std::vector<unsigned> listed;
        unsigned value = 0;
        for (adt::Set<unsigned int>::Iterate each(identities); each.next(value);)
            listed.push_back(value);
        EXPECT_EQ(listed, c.identities);
        adt::SetOf<int>* numbers = com::autorelease(new adt::SetOf<int>());
        EXPECT_EQ(grid->selectedNumbers(numbers), any);
        EXPECT_EQ(numbers->count(), int(c.selected.size()));
        EXPECT_EQ(grid->selectedIdentitiesOfLevel(identities, level), any && c.sameLevel);
        EXPECT_EQ(grid->selectedNumbersOfLevel(numbers, level), any && c.sameLevel);
        adt::Set_* set = com::autorelease(new adt::Set_());
        EXPECT_EQ(grid->selectedBlocks(set), any);
        EXPECT_EQ(set->count(), int(c.selected.size()));
        if (any) {
            EXPECT_TRUE(set->contains(rowOf(grid, c.selected[0])));
        }
        EXPECT_EQ(grid->selectedObjects(set), any);
        if (any) {
            EXPECT_TRUE(set->contains(rowOf(grid, c.selected[0])->parameterObject()));
        }
        EXPECT_EQ(grid->selectedObjectsOfLevel(set, level), any && c.sameLevel);

        struct Into : qv::Grid::ObjectCollection {
            void clear() override { taken.clear(); }
            void add(com::Object* added) override { taken.push_back(added); }
            bool isEmpty() override { return taken.empty(); }
            std::vector<com::Object*> taken;
        } into;
        into.taken.push_back(nullptr);
        EXPECT_EQ(grid->selectedObjectsInto(into), any);
        EXPECT_EQ(into.taken.size(), c.selected.size());
    }

    // A single-selection grid answers with its one selected row; the sets are asserted.
    com::Retained<qv::Grid> single = gridOf(1, tree);
    int identity = 0;
    EXPECT_TRUE(single->findSelectedIdentity(identity));
    EXPECT_EQ(identity, 100);
    try {
        single->selectedNumbers(nullptr);
        ADD_FAILURE();
    } catch (const e::Assertion& failure) {
        EXPECT_STREQ(failure.expression(), "numbers");
    }
    single->setHeight(77);
    EXPECT_EQ(single->size().height, 77);
}

}  // namespace
