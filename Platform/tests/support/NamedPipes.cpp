#include "NamedPipes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

bool makeNamedPipe(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

bool releaseNamedPipeReader(const std::string& path)
{
    // Without a reader a non-blocking open for writing fails at once rather than waiting.
    const int end = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (end < 0)
        return false;
    ::close(end);
    return true;
}

}  // namespace testing_support
