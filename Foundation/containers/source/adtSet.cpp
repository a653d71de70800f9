/*
 * Sets up a set of objects on Linked_, with the second flag true where lists pass false.
 */
#include "containers/adtSet.h"

namespace adt {

Set_::Set_() : Linked_(true, true) {}

Set_::Iterate_::Iterate_(Set_* set) : Cursor_(set, false, setTexts, __FILE__) {}
Set_::Iterate_::Iterate_(Set_ const* set) : Cursor_(set, true, setTexts, __FILE__) {}

}  // namespace adt
