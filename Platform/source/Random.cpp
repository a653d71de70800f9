#include "platform/Random.h"
#include "platform/System.h"

#include <cerrno>
#include <sys/random.h>

namespace platform {

std::uint32_t randomUpTo(std::uint32_t top)
{
    const std::uint64_t range = std::uint64_t(top) + 1;
    // The draws above the last whole multiple of the range are drawn again, so that no number
    // comes up more often than another.
    const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % range);
    for (;;) {
        std::uint32_t drawn = 0;
        ssize_t got = ::getrandom(&drawn, sizeof drawn, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwSystemError(errno, "getrandom");
        if (got != ssize_t(sizeof drawn))
            continue;
        if (drawn < limit)
            return std::uint32_t(drawn % range);
    }
}

}  // namespace platform
