#include "platform/Random.h"
#include "platform/System.h"

#include <cerrno>
#include <sys/random.h>

namespace platform {

namespace {

// Fills the bytes from the system's source, however many reads that takes.
void fillRandom(void* into, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(into);
    std::size_t filled = 0;
    while (filled < size) {
        ssize_t got = ::getrandom(bytes + filled, size - filled, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwSystemError(errno, "getrandom");
        filled += std::size_t(got);
    }
}

}  // namespace

std::uint32_t randomUpTo(std::uint32_t top)
{
    const std::uint64_t range = std::uint64_t(top) + 1;
    // The draws above the last whole multiple of the range are drawn again, so that no number
    // comes up more often than another.
    const std::uint64_t limit = (std::uint64_t(1) << 32) - ((std::uint64_t(1) << 32) % range);
    for (;;) {
        std::uint32_t drawn = 0;
        fillRandom(&drawn, sizeof drawn);
        if (drawn < limit)
            return std::uint32_t(drawn % range);
    }
}

std::string randomHex(std::size_t digits)
{
    // One read of the source, a digit to each half of a byte: a commit draws a mark each time.
    std::string bytes((digits + 1) / 2, '\0');
    fillRandom(bytes.data(), bytes.size());
    std::string text;
    text.reserve(digits);
    for (std::size_t i = 0; i < digits; ++i)
        text += "0123456789abcdef"[(static_cast<unsigned char>(bytes[i / 2]) >> (i % 2 == 0 ? 4 : 0)) & 0x0f];
    return text;
}

}  // namespace platform
