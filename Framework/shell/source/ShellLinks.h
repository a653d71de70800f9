// The shell's own links, which ask no right: the shell's pages sit below the signed-in user's
// rights, which the application reads at sign-in. Its data source, sign-in and LocalDB pages run
// before anyone signs in, and keep what they change in this workstation's own store or the
// LocalDB files; the suburb and classification pickers answer the page that started them, which
// asks the right of what it does with the answer; "Save Changes" or "Discard Changes" answers the
// page that asked; a steps page's "Cancel" stops its own work; the catalogue's identifiers are
// this installation's, not the database's.
#pragma once

#include <functional>

#include "shell/PageModel.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvWrite.h"

namespace framework {

class ShellLinks {
public:
    static qv::Link::Pass pass() { return qv::Link::Pass(); }
};

// As writeParagraph, and each link run's text inside a link whose action the caller binds: `link`
// receives each one.
void writeParagraphWithLinks(qv::Write* write, const PageParagraph& paragraph, int indentWidth,
                             const std::function<void(qv::Link*)>& link);

}  // namespace framework
