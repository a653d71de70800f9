/*
 * Converts between integers and decimal text. parse does the reading for both widths and reports
 * malformed and empty text separately. optionalValue throws on malformed text, strictValue on
 * empty text as well, while integerOrZero ignores the verdict and returns whatever value was left.
 */
#include "core/comInteger.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "core/comException.h"
#include "core/comReserve.h"

namespace com {

namespace {

// Reads a number as typed values write it. A number whose magnitude leaves the range of
// Integer is malformed rather than wrapped, so no text reads as a different number.
template <typename Integer>
bool parse(const char* text, Integer& value, bool& empty)
{
    using Magnitude = std::make_unsigned_t<Integer>;
    value = 0;
    empty = !text || !*text;
    if (empty)
        return true;

    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    // At least one digit must come before any point, so ".5", "+" and a text of blanks alone are
    // malformed.
    if (*p < '0' || *p > '9')
        return false;

    const Magnitude limit = Magnitude(std::numeric_limits<Integer>::max()) + (negative ? 1 : 0);
    Magnitude magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned digit = unsigned(*p - '0');
        // Tested before multiplying, so the magnitude cannot wrap. For int, 2147483648 fails
        // because 214748364 is above (2147483647 - 8) / 10 = 214748363; after a minus sign the
        // limit is one higher and it passes.
        if (magnitude > (limit - digit) / 10)
            return false;  // value stays 0
        magnitude = Magnitude(magnitude * 10 + digit);
    }
    // Digits after the point are skipped, not rounded: "-3.7" reads as -3.
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
    }
    while (*p == ' ')
        ++p;
    // Negating in the unsigned type keeps the most negative value exact.
    value = Integer(negative ? Magnitude(0) - magnitude : magnitude);
    // Trailing text gives false, yet value keeps the digits read, so integerOrZero("12x") returns
    // 12.
    return *p == 0;
}

template <typename Integer>
Integer optionalValue(const char* text, bool& empty)
{
    Integer value;
    if (!parse(text, value, empty))
        throw e::InvalidFormat(text);
    return value;
}

template <typename Integer>
Integer strictValue(const char* text)
{
    bool empty;
    const Integer value = optionalValue<Integer>(text, empty);
    if (empty)
        throw e::InvalidFormat(text);
    return value;
}

}  // namespace

bool parseInteger(const char* text, int& value, bool& empty) { return parse(text, value, empty); }

bool parseInteger64(const char* text, int64_t& value, bool& empty) { return parse(text, value, empty); }

int integerOrZero(const char* text)
{
    int value;
    bool empty;
    parse(text, value, empty);
    return value;
}

int integerOf(const char* text) { return strictValue<int>(text); }

int64_t integer64Of(const char* text) { return strictValue<int64_t>(text); }

int optionalIntegerOf(const char* text, bool& empty) { return optionalValue<int>(text, empty); }

int64_t optionalInteger64Of(const char* text, bool& empty) { return optionalValue<int64_t>(text, empty); }

const char* integerText(int value)
{
    Reserve reserve(20);
    return reserve.keep(std::snprintf(reserve.buffer(), size_t(reserve.size()), "%i", value));
}

const char* integer64Text(int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters and the closing zero.
    Reserve reserve(21);
    return reserve.keep(std::snprintf(reserve.buffer(), size_t(reserve.size()), "%" PRId64, value));
}

}  // namespace com
