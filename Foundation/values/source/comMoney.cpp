/*
 * Converts between text and amounts held as 32-bit counts of hundredths, and does rounded
 * proportion arithmetic on them. The parsers note the sign, let readWhole and readFraction move
 * one shared pointer along the text, and leave the sign and the 32-bit range to combine. Money,
 * plain and percent texts are all laid out by formatHundredthsWith and differ only in prefix and
 * suffix, while byte sizes have their own layout. The rate and percentage functions each pass one
 * product and one divisor to mulDivChecked, so they share its rounding and its exceptions.
 */
#include "values/comMoney.h"

#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comString.h"
#include "core/comText.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace com {

namespace {

// Whole digits where a ',' directly after a digit is skipped; false when the number outgrows
// `limit` (a malformed amount rather than a wrapped one).
bool readWhole(const char*& p, int64_t& value, int64_t limit)
{
    // The limit is tested after each digit, so the 64-bit value stays small however many digits
    // follow. Commas are not held to groups of three: "1,234" and "12,34" both give 1234. Of two
    // commas in a row the second stays unread and fails the caller's end-of-text test.
    value = 0;
    while (isDigit(*p)) {
        value = value * 10 + (*p - '0');
        if (value > limit)
            return false;
        ++p;
        if (*p == ',')
            ++p;
    }
    return true;
}

// Up to two digits of hundredths after a point (one digit counts tens); further digits are
// dropped without rounding. False when no digit follows the point.
bool readFraction(const char*& p, int64_t& hundredths)
{
    hundredths = 0;
    if (*p != '.')
        return true;
    ++p;
    if (!isDigit(*p))
        return false;
    hundredths = (*p++ - '0') * 10;
    if (isDigit(*p))
        hundredths += *p++ - '0';
    while (isDigit(*p))
        ++p;
    return true;
}

// The amount in hundredths with its sign; false when it is not a 32-bit value.
bool combine(int64_t whole, int64_t hundredths, bool negative, int32_t& out)
{
    // The sign goes on before the range test because the negative side reaches one further:
    // -21474836.48 fits, 21474836.48 does not.
    int64_t v = whole * 100 + hundredths;
    if (negative)
        v = -v;
    if (v < INT32_MIN || v > INT32_MAX)
        return false;
    out = int32_t(v);
    return true;
}

// One more than the whole part of INT32_MAX hundredths (21474836), so readWhole only stops numbers
// that cannot fit and combine makes the exact decision.
constexpr int64_t WholeLimit = int64_t(INT32_MAX) / 100 + 1;

// Null and empty text count as zero, but spaces alone fail for want of a digit. The sign may stand
// on either side of the '$', so "-$5" and "$-5" both give -500. A closing parenthesis is taken
// only after an opening one and may be absent. On failure out is not written.
bool readMoney(const char* text, int32_t& out)
{
    if (text == nullptr || *text == 0) {
        out = 0;
        return true;
    }
    const char* p = skipSpaces(text);
    bool negative = false, parenthesis = false;
    auto sign = [&](char c) {
        if (c == '-' || c == '(') {
            negative = true;
            parenthesis = c == '(';
            return true;
        }
        return c == '+';
    };
    if (*p == '$') {
        ++p;
        if (sign(*p))
            ++p;
    } else if (sign(*p)) {
        ++p;
        if (*p == '$')
            ++p;
    }
    if (!isDigit(*p))
        return false;
    int64_t whole, hundredths;
    if (!readWhole(p, whole, WholeLimit) || !readFraction(p, hundredths))
        return false;
    p = skipSpaces(p);
    if (parenthesis && *p == ')')
        ++p;
    if (*p != 0)
        return false;
    return combine(whole, hundredths, negative, out);
}

// Follows the rules of readMoney without the '$', but raises on bad text and lets spaces follow
// the closing parenthesis. With percent set, a '%' may come before that parenthesis: "12.5%" gives
// 1250.
int32_t readHundredths(const char* text, bool percent)
{
    if (text == nullptr || *text == 0)
        return 0;
    const char* p = skipSpaces(text);
    bool negative = *p == '-' || *p == '(';
    bool parenthesis = *p == '(';
    if (*p == '+' || negative)
        ++p;
    int64_t whole = 0, hundredths = 0;
    int32_t result = 0;
    bool ok = isDigit(*p) && readWhole(p, whole, WholeLimit) && readFraction(p, hundredths);
    if (ok) {
        p = skipSpaces(p);
        if (percent && *p == '%')
            p = skipSpaces(p + 1);
        if (parenthesis && *p == ')')
            ++p;
        p = skipSpaces(p);
        ok = *p == 0 && combine(whole, hundredths, negative, result);
    }
    if (!ok)
        throw e::InvalidFormat(String(text));
    return result;
}

// Digits of the magnitude with commas between thousands, a point before the last two digits.
const char* formatHundredthsWith(int32_t value, const char* negativePrefix, const char* positivePrefix,
                                 const char* negativeSuffix, const char* suffix)
{
    bool negative = value < 0;
    // Negating as unsigned gives INT32_MIN its magnitude 2147483648, which int32_t cannot hold.
    uint32_t magnitude = negative ? 0u - uint32_t(value) : uint32_t(value);
    char digits[16];
    // At least three digits are printed so that one always stands before the point: 5 becomes
    // "005" and then 0.05.
    int n = snprintf(digits, sizeof digits, "%03u", magnitude);
    char whole[32];
    int w = 0;
    int wholeDigits = n - 2;
    for (int i = 0; i < wholeDigits; ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three: 1234567
        // has five whole digits and gives 12,345.67.
        if (i > 0 && (wholeDigits - i) % 3 == 0)
            whole[w++] = ',';
        whole[w++] = digits[i];
    }
    whole[w] = 0;
    return Reserve::temporary("%s%s.%s%s%s", negative ? negativePrefix : positivePrefix, whole, digits + wholeDigits,
                              negative ? negativeSuffix : "", suffix);
}

int32_t dollarsToCents(float dollars)
{
    double cents = std::round(double(dollars) * 100.0);
    // The test is written in the negative so that NaN, which fails both comparisons, is raised
    // too. It has to precede the cast, which is undefined for a value out of range.
    if (!(cents >= double(INT32_MIN) && cents <= double(INT32_MAX)))
        throw e::Failure(String::formatted("Amount of %g dollars cannot be held as cents", double(dollars)));
    return int32_t(cents);
}

// The platform's MulDiv rule (halves away from zero), widened so that no product wraps, and
// raising where MulDiv would answer -1.
int32_t mulDivChecked(int64_t n, int64_t numerator, int64_t denominator)
{
    if (denominator == 0)
        throw e::Failure("Division by zero in an amount calculation");
    __int128 product = __int128(n) * numerator;
    __int128 q = product / denominator;
    __int128 r = product % denominator;
    __int128 absR = r < 0 ? -r : r;
    __int128 absD = denominator < 0 ? -__int128(denominator) : __int128(denominator);
    // Division truncates toward zero, so a remainder of half the divisor or more moves q one step
    // outward: 5 / 2 gives 3, -5 / 2 gives -3. The direction comes from the operands because q may
    // be 0, as in -1 / 2, which gives -1.
    if (2 * absR >= absD)
        q += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (q < INT32_MIN || q > INT32_MAX)
        throw e::Failure("Result of an amount calculation is too large");
    return int32_t(q);
}

}  // namespace

int32_t parseMoney(const char* text)
{
    int32_t cents;
    if (!readMoney(text, cents))
        throw e::InvalidFormat(String(text));
    return cents;
}

// Null or empty text succeeds with 0; on false, out keeps its old value.
bool tryParseMoney(int32_t& out, const char* text)
{
    int32_t cents;
    if (!readMoney(text, cents))
        return false;
    out = cents;
    return true;
}

const char* formatMoney(int32_t cents) { return formatHundredthsWith(cents, "-$", "$", "", ""); }

const char* formatMoneyAccounting(int32_t cents) { return formatHundredthsWith(cents, "($", "$", ")", ""); }

const char* formatMoneyFromDollars(float dollars) { return formatMoney(dollarsToCents(dollars)); }

const char* formatMoneyAccountingFromDollars(float dollars) { return formatMoneyAccounting(dollarsToCents(dollars)); }

int32_t parseHundredths(const char* text) { return readHundredths(text, false); }

int32_t parsePercent(const char* text) { return readHundredths(text, true); }

const char* formatHundredths(int32_t n) { return formatHundredthsWith(n, "-", "", "", ""); }

const char* formatPercent(int32_t n) { return formatHundredthsWith(n, "-", "", "", "%"); }

const char* formatByteSize(int64_t bytes)
{
    bool negative = bytes < 0;
    uint64_t magnitude = negative ? 0 - uint64_t(bytes) : uint64_t(bytes);
    // Up to GB each limit is 1000 of its unit, not 1024, which keeps the whole part within three
    // digits: 1000 bytes already show as 0.97KB.
    static const struct {
        uint64_t below;
        uint64_t divisor;
        const char* unit;
    } units[] = {
        {1000ull, 1ull, "B"},
        {1024000ull, 1024ull, "KB"},
        {1048576000ull, 1048576ull, "MB"},
        {1073741824000ull, 1073741824ull, "GB"},
        {UINT64_MAX, 1099511627776ull, "TB"},
    };
    int u = 0;
    while (magnitude >= units[u].below && u < 4)
        ++u;
    uint64_t divisor = units[u].divisor;
    // Hundredths of the unit, cut off and not rounded. Whole units and the rest are scaled
    // separately so that the full magnitude is never multiplied by 100: 1536 bytes give 100 + 50 =
    // 150.
    uint64_t v = magnitude / divisor * 100 + magnitude % divisor * 100 / divisor;
    char digits[24];
    int n = snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(v));
    int wholeDigits = n - 2;
    char number[32];
    if (wholeDigits >= 1) {
        // Three significant digits are shown: 150 becomes 1.50 and 1234 becomes 12.3, while three
        // or more whole digits get no point.
        int used = wholeDigits >= 3 ? wholeDigits : 3;
        std::memcpy(number, digits, size_t(wholeDigits));
        int k = wholeDigits;
        if (used > wholeDigits && n > wholeDigits) {
            number[k++] = '.';
            for (int i = wholeDigits; i < used && i < n; ++i)
                number[k++] = digits[i];
        }
        number[k] = 0;
    } else {
        snprintf(number, sizeof number, "0.%s%s", n == 1 ? "0" : "", digits);
    }
    return Reserve::temporary("%s%s%s", negative ? "-" : "", number, units[u].unit);
}

int32_t mulDiv(int32_t n, int32_t numerator, int32_t denominator) { return mulDivChecked(n, numerator, denominator); }

// The remainder is n less the rounded q converted back, so it can be negative: 11 by 1/3 gives q =
// 4 and 11 - 12 = -1. A numerator of 0 leaves all of n and must skip the conversion, which would
// divide by it.
int32_t mulDivWithRemainder(int32_t n, int32_t numerator, int32_t denominator, int32_t& remainder)
{
    int32_t q = mulDivChecked(n, numerator, denominator);
    remainder = numerator == 0 ? n : int32_t(n - int64_t(mulDivChecked(q, denominator, numerator)));
    return q;
}

// A rate counts hundredths of a percent, so 10000 is the whole: 12345 at 1000 (10%) is 1234.5 and
// rounds to 1235.
int32_t applyRate(int32_t n, int32_t rate) { return mulDivChecked(n, rate, 10000); }

int32_t percentOf(int32_t n, int32_t d) { return mulDivChecked(n, 10000, d); }

// The gross already contains the portion: 11000 at rate 1000 holds 11000 * 1000 / 11000 = 1000,
// and netOfGross gives the other 10000. The divisor is added in 64 bits so that a large rate
// cannot overflow; a rate of -10000 makes it zero and raises.
int32_t portionInGross(int32_t gross, int32_t rate) { return mulDivChecked(gross, rate, int64_t(rate) + 10000); }

int32_t netOfGross(int32_t gross, int32_t rate) { return mulDivChecked(gross, 10000, int64_t(rate) + 10000); }

int32_t applyWholePercent(int32_t n, int32_t p) { return mulDivChecked(n, p, 100); }

int32_t wholePercentOf(int32_t n, int32_t d) { return mulDivChecked(n, 100, d); }

}  // namespace com
