/*
 * Keeps a linked list of objects in comparator order by finding each item's place on insertion, so
 * duplicates are accepted.
 */
#include "containers/adtSortedList.h"

#include "core/comException.h"

namespace adt {

SortedList_::SortedList_(Comparator comparator) : Linked_(true, false), _comparator(comparator)
{
    if (_comparator.isNull())
        throw e::Assertion("adt::SortedList_<> must have a non-null comparator", __FILE__, __LINE__);
}

bool SortedList_::insert(com::Object* item)
{
    LinkNode* place = &_head;
    // Equal items are passed over, so a new one lands behind them: B2 inserted into A, B1, C gives
    // A, B1, B2, C.
    while (place->next != &_tail && _comparator(item, object(place->next->item)) >= 0)
        place = place->next;
    linkAfter(place, word(item));
    return true;
}

SortedList_::Iterate_::Iterate_(SortedList_* list) : Cursor_(list, false, listTexts, __FILE__) {}
SortedList_::Iterate_::Iterate_(SortedList_ const* list) : Cursor_(list, true, listTexts, __FILE__) {}

}  // namespace adt
