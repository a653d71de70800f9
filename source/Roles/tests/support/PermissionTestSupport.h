// Helpers of the permission page tests: a row of a page's grid selected as the user selects it
// (placeholders have no identity the grid's own selection could name), the lightbox a grid showed
// with its rights filled, and the rules of a table read back in their groups' order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "Roles/PermissionPages.h"
#include "schema/ModelOfChoiceItem.h"
#include "toolkit/qvGrid.h"

namespace rolestest {

// Selects the first row of the grid the predicate takes, in the grid as it is now; false when no
// row is taken.
template <class Grid, class Row = typename std::remove_pointer_t<decltype(std::declval<Grid>().selectedRow())>>
bool selectRow(Grid& grid, const std::function<bool(const Row&)>& taken)
{
    qv::Grid* shown = grid.grid();
    if (shown == nullptr)
        return false;
    for (qv::Block* block = shown->firstBlock(); block != nullptr; block = block->nextBlock())
        if (auto* row = dynamic_cast<Row*>(block->parameterObject()); row != nullptr && taken(*row))
            return shown->setBlockSelected(block, true) || block->selected();
    return false;
}

// The predicates of the usual rows: the defaults' first row, an item's first row, a rule.
template <class Row>
std::function<bool(const Row&)> defaultRow()
{
    return [](const Row& row) { return row.item.isDefault(); };
}
template <class Row>
std::function<bool(const Row&)> itemRow(framework::ModelOfChoiceItem* item)
{
    return [item](const Row& row) { return row.item.choice == item; };
}
template <class Row>
std::function<bool(const Row&)> reportRow(int report)
{
    return [report](const Row& row) { return row.item.report == report; };
}
// A rule of the rule table, or of the default table (whose identities are counted apart).
template <class Row>
std::function<bool(const Row&)> ruleRow(int identity, bool defaults = false)
{
    return
        [identity, defaults](const Row& row) { return row.identity == identity && row.item.isDefault() == defaults; };
}

// The rights of an edit lightbox set, in the grid's order (none leaves a right blank).
template <class Box>
void fillRights(Box& box, std::initializer_list<framework::ModelOfChoiceItem*> rights)
{
    int index = 0;
    for (framework::ModelOfChoiceItem* right : rights)
        box.rightEntry(index++).setChoice(right);
}

}  // namespace rolestest
