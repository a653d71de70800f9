// MulDiv, the scaling rule of sizes and bars: n times numerator over denominator, with the
// product taken in 64 bits so that it never wraps, rounded to the nearest integer with halves
// going away from zero. A zero denominator, or a result that does not fit 32 bits, answers -1
// (callers such as grid sizing rely on that -1).
#pragma once

#include <cstdint>

namespace win {

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);

}  // namespace win
