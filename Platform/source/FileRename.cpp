/*
 * Renames through moveFile and turns a failed Result into a thrown std::system_error.
 */
#include "platform/FileRename.h"

#include <system_error>

#include "platform/Files.h"

namespace platform {

void renameReplacing(const std::string& from, const std::string& to)
{
    // The code is an errno value, hence generic_category; the message names only the source.
    if (Result<void> moved = moveFile(from, to); !moved)
        throw std::system_error(moved.error().code(), std::generic_category(), "rename " + from);
}

}  // namespace platform
