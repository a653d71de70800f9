// The toolkit's own links, which ask nothing: its dialogs' buttons (the file dialog's, the font
// chooser's, an error's "Open the folder"), the page chain's ways back to a page already open below
// (the "Where am I" and "Steps in Task" menus) and a clipped paragraph's "..."; none of them opens
// or changes anything of a database.
#pragma once

#include "toolkit/qvLink.h"

namespace qv {

class ToolkitLinks {
public:
    static Link::Pass pass() { return Link::Pass(); }
};

}  // namespace qv
