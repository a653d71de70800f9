// The interface of glyphs that can hold the keyboard focus (edits, memos, grids, tick boxes,
// option menus, progress displays), mixed into a glyph class beside qv::Glyph.
//
// It carries the links of its body's focus chain in document order, which the manager walks
// backwards for Shift+Tab. The links point at glyphs, not interfaces, and retain nothing; they
// are set while the glyph is attached to a body.
#pragma once

namespace qv {

class Glyph;

class CanBeTheFocus {
public:
    CanBeTheFocus() = default;
    virtual ~CanBeTheFocus() = default;
    CanBeTheFocus(const CanBeTheFocus&) = delete;
    CanBeTheFocus& operator=(const CanBeTheFocus&) = delete;

    // The glyph that carries this interface.
    virtual bool glyph(Glyph*& out) = 0;
    // A field may take the focus while it is enabled; any other glyph always.
    virtual bool mayTakeFocus();

    // Appends the own glyph to the chain whose ends the caller holds; nothing without a glyph.
    void link(Glyph*& first, Glyph*& last);
    // Joins the neighbours (or moves an end) and clears both links.
    void unlink(Glyph*& first, Glyph*& last);

    Glyph* next() const { return _next; }
    Glyph* previous() const { return _previous; }

private:
    Glyph* _next = nullptr;
    Glyph* _previous = nullptr;
};

}  // namespace qv
