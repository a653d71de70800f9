// What the text fields (single-line edits and memos) share: the clipboard keys and the context
// menu, both acting through the glyph's own editing operations.
#pragma once

#include "toolkit/qvGlyph.h"

namespace qv::textfield {

// Delete, cut, paste and copy by their keys (Delete, Shift+Delete, Ctrl+X, Shift+Insert, Ctrl+V,
// Ctrl+Insert, Ctrl+C). Answers false for another key; for one of these, `handled` tells
// whether the field took it (the changing ones only when editable).
bool clipboardKey(Glyph& field, int key, bool editable, bool& handled);

// Builds the menu of Undo, Redo, Cut, Copy, Paste, Delete and Select All at a release, enabled
// as the field answers, shows it and runs the choice.
void runContextMenu(Glyph& field, Glyph::Capture& capture, int x, int y);

}  // namespace qv::textfield
