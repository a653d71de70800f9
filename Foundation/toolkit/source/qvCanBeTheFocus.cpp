/*
 * Keeps focusable glyphs in a doubly linked chain whose ends the caller holds, turning each
 * neighbouring Glyph back into a CanBeTheFocus before changing its links.
 */
#include "toolkit/qvCanBeTheFocus.h"

#include "toolkit/qvField.h"
#include "toolkit/qvGlyph.h"

namespace qv {

namespace {

CanBeTheFocus* focusOf(Glyph* glyph)
{
    CanBeTheFocus* focusable = nullptr;
    if (glyph != nullptr && glyph->asCanBeTheFocus(focusable))
        return focusable;
    return nullptr;
}

}  // namespace

bool CanBeTheFocus::mayTakeFocus()
{
    // A Field refuses the focus while it is disabled; other glyphs accept it.
    Glyph* own = nullptr;
    Field* field = nullptr;
    if (glyph(own) && own->asField(field))
        return field->isEnabled();
    return true;
}

void CanBeTheFocus::link(Glyph*& first, Glyph*& last)
{
    Glyph* own = nullptr;
    if (!glyph(own))
        return;
    _previous = last;
    if (CanBeTheFocus* before = focusOf(last))
        before->_next = own;
    else
        first = own;
    last = own;
}

void CanBeTheFocus::unlink(Glyph*& first, Glyph*& last)
{
    Glyph* own = nullptr;
    // A glyph that never joined this chain leaves its ends alone.
    if (_previous == nullptr && (!glyph(own) || first != own))
        return;
    // Each neighbour takes over this glyph's link to the other side; without a neighbour the
    // chain's end moves instead, so removing the sole glyph leaves both ends null.
    if (CanBeTheFocus* before = focusOf(_previous))
        before->_next = _next;
    else
        first = _next;
    if (CanBeTheFocus* after = focusOf(_next))
        after->_previous = _previous;
    else
        last = _previous;
    _next = nullptr;
    _previous = nullptr;
}

}  // namespace qv
