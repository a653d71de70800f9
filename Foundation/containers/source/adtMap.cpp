/*
 * Configures a tree map ordered by object address that retains both keys and values.
 */
#include "containers/adtMap.h"

namespace adt {

Map_::Map_() : PairMap_(__FILE__, ThreadedTree::Order::Address, ThreadedTree::KeyObject | ThreadedTree::ValueObject) {}

}  // namespace adt
