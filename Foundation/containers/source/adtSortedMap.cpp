/*
 * Configures a tree map that retains keys and values and orders keys by a comparator, which must
 * not be null.
 */
#include "containers/adtSortedMap.h"

#include "core/comException.h"

namespace adt {

SortedMap_::SortedMap_(Comparator comparator)
    : PairMap_(__FILE__, ThreadedTree::Order::Comparator, ThreadedTree::KeyObject | ThreadedTree::ValueObject,
               comparator)
{
    if (comparator.isNull())
        throw e::Assertion("adt::SortedMap_<> must have a non-null comparator", __FILE__, __LINE__);
}

}  // namespace adt
