// What the toolkit's own drawn pieces (menus, message boxes) share: the nested loop that keeps
// the GUI thread's queue served while they wait, and the font and metrics they draw with.
#pragma once

#include <functional>
#include <optional>

#include "ui/winFont.h"
#include "ui/winModalLoop.h"
#include "ui/winWindow.h"

namespace win {

// The font of menus and message boxes (Tahoma 8 points, as Windows draws them), kept for the
// life of the process.
Font* menuFont();

// A pop-up window that shows a menu and reports the choice. `barItemAt` (screen point to a
// menu-bar item, -1 for none) lets a drop-down hand over to a neighbouring bar item.
std::optional<uint32_t> trackMenuChoice(HMENU menu, Window* owner, int screenX, int screenY, int* switchTo = nullptr,
                                        const std::function<int(int, int)>& barItemAt = {});
// The same, 0 for no choice, as TrackPopupMenu answers: for pop-up menus, whose items never use 0.
uint32_t trackMenu(HMENU menu, Window* owner, int screenX, int screenY, int* switchTo = nullptr,
                   const std::function<int(int, int)>& barItemAt = {});

}  // namespace win
