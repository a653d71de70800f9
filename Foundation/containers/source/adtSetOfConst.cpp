/*
 * Sets up SetOfConst with the same Linked_ flags and cursor texts as the object set.
 */
#include "containers/adtSetOfConst.h"

namespace adt {

SetOfConst::SetOfConst() : Linked_(true, true) {}

SetOfConst::Iterate_::Iterate_(SetOfConst* set) : Cursor_(set, false, setTexts, __FILE__) {}
SetOfConst::Iterate_::Iterate_(SetOfConst const* set) : Cursor_(set, true, setTexts, __FILE__) {}

}  // namespace adt
