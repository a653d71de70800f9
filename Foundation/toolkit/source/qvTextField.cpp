/*
 * Runs the editing commands of a text field from its two entry points, the keyboard and the
 * context menu. Both end in the same operations of the glyph, so a command behaves alike however
 * it is reached. The keys are judged by the editable flag passed in, while the menu asks the field
 * itself what it can do now.
 */
#include "qvTextField.h"

#include "platform/WindowMessages.h"

namespace qv::textfield {

namespace {

enum MenuId : uint32_t { UndoItem = 1, RedoItem, CutItem, CopyItem, PasteItem, DeleteItem, SelectAllItem };

}  // namespace

bool clipboardKey(Glyph& field, int key, bool editable, bool& handled)
{
    using namespace platform;
    void (Glyph::*operation)() = nullptr;
    bool changes = true;
    switch (key) {
    case VK_DELETE: operation = &Glyph::deleteSelection; break;
    case ShiftKey | VK_DELETE:
    case ControlKey | 'X': operation = &Glyph::cut; break;
    case ShiftKey | VK_INSERT:
    case ControlKey | 'V': operation = &Glyph::paste; break;
    case ControlKey | VK_INSERT:
    case ControlKey | 'C':
        operation = &Glyph::copy;
        changes = false;
        break;
    default: return false;
    }
    // Copying works in a read-only field too. A changing key there still returns true with handled
    // false, so the caller can tell it from a key that is not a clipboard key.
    handled = editable || !changes;
    if (handled)
        (field.*operation)();
    return true;
}

void runContextMenu(Glyph& field, Glyph::Capture& capture, int x, int y)
{
    const bool copyable = field.canCopy(), pastable = field.canPaste(), selectable = field.canSelectAll();
    auto state = [](bool enabled) { return enabled ? win::MF_ENABLED : win::MF_GRAYED; };
    win::SafeMenu menu;
    menu.createPopup();
    menu.appendItem(com::String("&Undo\tCtrl+Z"), UndoItem, state(field.canUndo()));
    menu.appendItem(com::String("&Redo\tShift+Ctrl+Z"), RedoItem, state(field.canRedo()));
    menu.appendSeparator();
    // Cut and Delete need something to copy as well as a field that accepts a paste.
    menu.appendItem(com::String("Cu&t\tCtrl+X"), CutItem, state(copyable && pastable));
    menu.appendItem(com::String("&Copy\tCtrl+C"), CopyItem, state(copyable));
    menu.appendItem(com::String("&Paste\tCtrl+V"), PasteItem, state(pastable));
    menu.appendItem(com::String("&Delete\tDel"), DeleteItem, state(copyable && pastable));
    menu.appendSeparator();
    menu.appendItem(com::String("&Se&lect All\tCtrl+A"), SelectAllItem, state(selectable));
    // Keeps the field alive while the menu is open and its choice runs.
    com::Retained<Glyph> keep(&field);
    switch (capture.showMenu(menu, x, y)) {
    case UndoItem: field.undo(); break;
    case RedoItem: field.redo(); break;
    case CutItem: field.cut(); break;
    case CopyItem: field.copy(); break;
    case PasteItem: field.paste(); break;
    case DeleteItem: field.deleteSelection(); break;
    case SelectAllItem: field.selectAll(); break;
    default: break;
    }
}

}  // namespace qv::textfield
