#include "ui/winMulDiv.h"

namespace win {

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return -1;
    int64_t product = int64_t(number) * numerator;
    bool negative = (product < 0) != (denominator < 0);
    // Work on magnitudes so that the half-way case rounds away from zero on both sides.
    uint64_t magnitude = product < 0 ? uint64_t(-product) : uint64_t(product);
    uint64_t divisor = denominator < 0 ? uint64_t(-int64_t(denominator)) : uint64_t(denominator);
    uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > (negative ? uint64_t(INT32_MAX) + 1 : uint64_t(INT32_MAX)))
        return -1;
    return negative ? int32_t(-int64_t(quotient)) : int32_t(quotient);
}

}  // namespace win
