// Random numbers from the operating system's generator, for salts, nonces and identifiers.
#pragma once

#include <cstdint>

namespace com {

// A random byte, 0 to 255.
uint8_t randomByte();

// A random integer from 0 to maximum, both included, uniformly drawn.
uint32_t randomInteger(uint32_t maximum);

}  // namespace com
