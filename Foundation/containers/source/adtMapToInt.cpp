/*
 * Configures a tree map ordered by object address that retains only its keys.
 */
#include "containers/adtMapToInt.h"

namespace adt {

MapToInt::MapToInt() : ObjectToIntMap_(__FILE__, ThreadedTree::Order::Address, ThreadedTree::KeyObject) {}

}  // namespace adt
