/*
 * Keeps signed integers in a tree without any retaining.
 */
#include "containers/adtSortedSetOfInt.h"

namespace adt {

SortedSetOfInt::SortedSetOfInt() : TreeCore_(__FILE__, ThreadedTree::Order::Signed, ThreadedTree::NoObjects) {}

bool SortedSetOfInt::find(std::int32_t& out, std::int32_t value) const
{
    // Zero can also be a member, so only the returned flag tells a miss from a hit.
    out = 0;
    TreeNode const* node = _tree.find(toWord(value));
    if (node)
        out = static_cast<std::int32_t>(node->key);
    return node != nullptr;
}

}  // namespace adt
