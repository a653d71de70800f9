#include "platform/FileRename.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

void renameReplacing(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "rename " + from);
}

}  // namespace platform
