/*
 * Sets up the integer list on Linked_, with the first flag false where the object list passes
 * true.
 */
#include "containers/adtListOfInt.h"

namespace adt {

ListOfInt::ListOfInt() : Linked_(false, false) {}

ListOfInt::Iterate_::Iterate_(ListOfInt* list) : Cursor_(list, false, listTexts, __FILE__) {}
ListOfInt::Iterate_::Iterate_(ListOfInt const* list) : Cursor_(list, true, listTexts, __FILE__) {}

}  // namespace adt
