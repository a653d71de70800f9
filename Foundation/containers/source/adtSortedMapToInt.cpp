/*
 * Configures a tree map from retained objects to integers, ordered by a comparator that must not
 * be null.
 */
#include "containers/adtSortedMapToInt.h"

#include "core/comException.h"

namespace adt {

SortedMapToInt::SortedMapToInt(Comparator comparator)
    : ObjectToIntMap_(__FILE__, ThreadedTree::Order::Comparator, ThreadedTree::KeyObject, comparator)
{
    if (comparator.isNull())
        throw e::Assertion("adt::SortedMapToInt<> must have a non-null comparator", __FILE__, __LINE__);
}

}  // namespace adt
