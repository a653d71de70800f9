// Putting a finished file in place of another: the one rename that replaces its target, for
// files written beside their destination and moved over it only when complete, so that a reader
// of the destination sees the old file or the new one, never a part. (file::Path::moveTo is the
// rename that never replaces.) Texts are in the file system's encoding (UTF-8). Failures are
// std::system_error carrying the errno value.
#pragma once

#include <string>

namespace platform {

// Renames `from` to `to`, replacing a file at `to`; both must lie on one file system.
void renameReplacing(const std::string& from, const std::string& to);

}  // namespace platform
