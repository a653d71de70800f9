/*
 * Sets up a list of objects on Linked_; its cursors flag whether the list is const.
 */
#include "containers/adtList.h"

namespace adt {

List_::List_() : Linked_(true, false) {}

List_::Iterate_::Iterate_(List_* list) : Cursor_(list, false, listTexts, __FILE__) {}
List_::Iterate_::Iterate_(List_ const* list) : Cursor_(list, true, listTexts, __FILE__) {}

}  // namespace adt
