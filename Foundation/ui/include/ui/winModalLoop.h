// The nested loop of the toolkit's own modal pieces (menus, message boxes, the font chooser):
// it keeps the GUI thread's queue served while they wait.
#pragma once

#include <functional>

namespace win {

// Runs the GUI thread's loop until `done` answers true: every message is dispatched, so work
// sent from workers is served meanwhile. A quit message ends the loop early (false) and is
// posted again for the loop outside.
bool runModalLoop(const std::function<bool()>& done);

}  // namespace win
