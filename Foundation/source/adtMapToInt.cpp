/*
 * Sets up a tree core that orders object keys by address.
 */
#include "adtMapToInt.h"

namespace adt {

MapToInt::MapToInt() : TreeCore_(__FILE__, ThreadedTree::Order::Address, ThreadedTree::KeyObject) {}

} // namespace adt
