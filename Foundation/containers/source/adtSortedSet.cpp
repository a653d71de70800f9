/*
 * Keeps retained objects in a tree ordered by a comparator, which must not be null.
 */
#include "containers/adtSortedSet.h"

#include "core/comException.h"

namespace adt {

SortedSet_::SortedSet_(Comparator comparator)
    : TreeCore_(__FILE__, ThreadedTree::Order::Comparator, ThreadedTree::KeyObject, comparator)
{
    if (comparator.isNull())
        throw e::Assertion("adt::SortedSet_<> must have a non-null comparator", __FILE__, __LINE__);
}

bool SortedSet_::find(com::Object*& out, com::Object const* key) const
{
    TreeNode const* node = _tree.find(word(key));
    // The caller gets the stored object, which may be a different one from key that the comparator
    // calls equal.
    out = node ? object(node->key) : nullptr;
    return node != nullptr;
}

}  // namespace adt
