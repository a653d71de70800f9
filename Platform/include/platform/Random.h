// Numbers from the operating system's random source, for what must not be guessed.
#pragma once

#include <cstdint>

namespace platform {

// A number drawn uniformly from 0 to `top` inclusive. Throws std::system_error when the system's
// source cannot be read.
std::uint32_t randomUpTo(std::uint32_t top);

}  // namespace platform
