// The links of a body's lists of animated bars and progress grids (qvSect.h): each item is put
// first into, or taken out of, a doubly linked list given by its first and last pointers. The
// items do not retain each other; the body's paragraphs hold them. GUI thread only.
#pragma once

#include "toolkit/qvGlyph.h"

namespace qv {

template <class Item>
class BodyListed {
public:
    void link(Glyph*& first, Glyph*& last)
    {
        Item* self = static_cast<Item*>(this);
        _listPrevious = nullptr;
        _listNext = static_cast<Item*>(first);
        if (_listNext != nullptr)
            _listNext->_listPrevious = self;
        else
            last = self;
        first = self;
    }

    void unlink(Glyph*& first, Glyph*& last)
    {
        Item* self = static_cast<Item*>(this);
        if (_listPrevious != nullptr)
            _listPrevious->_listNext = _listNext;
        else if (first == self)
            first = _listNext;
        if (_listNext != nullptr)
            _listNext->_listPrevious = _listPrevious;
        else if (last == self)
            last = _listPrevious;
        _listPrevious = _listNext = nullptr;
    }

protected:
    Item* _listPrevious = nullptr;
    Item* _listNext = nullptr;
};

}  // namespace qv
