#include "schema/EFTSL.h"

#include "core/comException.h"
#include "core/comReserve.h"

namespace framework {

namespace eftsl_text {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace eftsl_text

bool EFTSLFromText(const char* text, EFTSL& value, bool& isNull)
{
    value = 0;
    isNull = true;
    if (!text)
        return true;
    while (*text == ' ')
        ++text;
    if (!*text)
        return true;
    isNull = false;
    // Summed in 64 bits: a whole part of 5 or more, and 4.3 as well, does not fit 32 bits and
    // must fail rather than wrap into a small load that looks valid.
    EFTSL64 sum = 0;
    if (eftsl_text::isDigit(*text))
        sum = EFTSL64(*text++ - '0');
    if (*text == '.') {
        ++text;
        int places = 0;
        for (; eftsl_text::isDigit(*text); ++text) {
            if (places < 9) {
                sum = sum * 10 + EFTSL64(*text - '0');
                ++places;
            }
        }
        for (; places < 9; ++places)
            sum *= 10;
    } else {
        sum *= EFTSLOne;
    }
    while (*text == ' ')
        ++text;
    bool fits = sum <= UINT32_MAX;
    value = fits ? EFTSL(sum) : 0;
    return fits && !*text;
}

EFTSL EFTSLParseOrNull(const char* text, bool& isNull)
{
    EFTSL value = 0;
    if (!EFTSLFromText(text, value, isNull))
        throw e::InvalidFormat(text);
    return value;
}

EFTSL EFTSLParse(const char* text)
{
    bool isNull = false;
    EFTSL value = EFTSLParseOrNull(text, isNull);
    if (isNull)
        throw e::InvalidFormat(text ? text : "");
    return value;
}

const char* EFTSLToString(EFTSL value)
{
    return com::Reserve::temporary("%u.%09u", (value / EFTSLOne) % 10, value % EFTSLOne);
}

}  // namespace framework
