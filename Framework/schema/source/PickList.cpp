/*
 * Collects options and suggestions for a pick list; options are appended as given, while
 * suggestions are filtered.
 */
#include "schema/PickList.h"

namespace framework {

void OptionList::append(int value, com::String const& code, com::String const& text, com::Object* object)
{
    Item item;
    item.value = value;
    item.code = code;
    item.text = text;
    item.object = object;
    _items.push_back(std::move(item));
}

// False means the list is full, the first text is empty, or an earlier suggestion has the same
// first text.
bool SuggestionList::add(Suggestion const& suggestion)
{
    if (isFull() || suggestion.first.text.isEmpty())
        return false;
    for (Suggestion const& each : _suggestions)
        if (each.first.text.equals(suggestion.first.text))
            return false;
    _suggestions.push_back(suggestion);
    return true;
}

}  // namespace framework
