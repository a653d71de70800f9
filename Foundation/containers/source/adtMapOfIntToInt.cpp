/*
 * Configures a tree map from signed integers to plain words, with nothing retained.
 */
#include "containers/adtMapOfIntToInt.h"

namespace adt {

MapOfIntToInt::MapOfIntToInt() : TreeCore_(__FILE__, ThreadedTree::Order::Signed, ThreadedTree::NoObjects) {}

}  // namespace adt
