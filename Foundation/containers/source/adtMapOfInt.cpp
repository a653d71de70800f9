/*
 * Configures a tree map with signed integer keys that retains only its values.
 */
#include "containers/adtMapOfInt.h"

namespace adt {

MapOfInt::MapOfInt() : TreeCore_(__FILE__, ThreadedTree::Order::Signed, ThreadedTree::ValueObject) {}

}  // namespace adt
