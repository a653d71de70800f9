// What choice lists and classifications fill for the user interface: the items of a drop-down
// list and the suggestions shown while a code or title is typed. The toolkit's option menus and
// edit fields take them as they are; the schema model needs nothing else of the toolkit.
//
// Both are plain values owned by their caller. An option item retains the object it stands for.
#pragma once

#include <vector>

#include "core/comObject.h"
#include "core/comString.h"

namespace framework {

class OptionList : public com::DisableCopying {
public:
    struct Item {
        int value = 0;
        com::String code;
        com::String text;
        com::Retained<com::Object> object;
    };

    void removeAll() { _items.clear(); }
    // A new item at the end; the code may be empty.
    void append(int value, com::String const& code, com::String const& text, com::Object* object = nullptr);

    int count() const { return int(_items.size()); }
    Item const& at(int index) const { return _items.at(size_t(index)); }

private:
    std::vector<Item> _items;
};

// A text of a suggestion with at most one marked stretch (the part the user typed).
struct HighlightedText {
    com::String text;
    int start = 0;
    int length = 0;

    void set(com::String const& plain)
    {
        text = plain;
        start = length = 0;
    }
    // The text with the stretch from start, length characters long, marked.
    void setHighlighted(com::String const& marked, int from, int count)
    {
        text = marked;
        start = from;
        length = count;
    }
};

struct Suggestion {
    HighlightedText first;
    HighlightedText second;

    void clear()
    {
        first.set(com::String());
        second.set(com::String());
    }
};

// At most ten suggestions; one with an empty first text, or a first text already offered, is
// passed over.
class SuggestionList : public com::DisableCopying {
public:
    static constexpr int limit = 10;

    // True when it was taken.
    bool add(Suggestion const& suggestion);
    bool isFull() const { return int(_suggestions.size()) >= limit; }
    int count() const { return int(_suggestions.size()); }
    Suggestion const& at(int index) const { return _suggestions.at(size_t(index)); }

private:
    std::vector<Suggestion> _suggestions;
};

}  // namespace framework
