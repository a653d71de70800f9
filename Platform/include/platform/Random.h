// Numbers from the operating system's random source, for what must not be guessed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// A number drawn uniformly from 0 to `top` inclusive. Throws std::system_error when the system's
// source cannot be read.
std::uint32_t randomUpTo(std::uint32_t top);

// `digits` hexadecimal digits (small letters) from the same source: a name or a mark nobody can
// guess or repeat (32 digits hold 128 bits).
std::string randomHex(std::size_t digits);

}  // namespace platform
