/*
 * Sets up the integer set on Linked_: first flag false as for integer lists, second true as for
 * sets.
 */
#include "containers/adtSetOfInt.h"

namespace adt {

SetOfInt::SetOfInt() : Linked_(false, true) {}

SetOfInt::Iterate_::Iterate_(SetOfInt* set) : Cursor_(set, false, setTexts, __FILE__) {}
SetOfInt::Iterate_::Iterate_(SetOfInt const* set) : Cursor_(set, true, setTexts, __FILE__) {}

}  // namespace adt
