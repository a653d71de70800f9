/*
 * Holds a length of time in 100 ns steps, or Null, together with a range that names the largest
 * and smallest unit in use. The range decides how a value is split into components, which unit a
 * bare number means, and how the text looks. Reading a text folds its numbers from large to small
 * units into one total, while writing one peels the units off from small to large. Units run from
 * 0 for days to 4 for milliseconds and index the tables below.
 */
#include "values/comDuration.h"

#include "comTime.h"
#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comString.h"
#include "core/comText.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

#include <climits>
#include <string>

namespace com {

namespace {

constexpr int64_t UnitLengths[5] = {Clock::Day, Clock::Hour, Clock::Minute, Clock::Second, Clock::Millisecond};
// How many of a unit make the next larger one.
constexpr int Bases[5] = {0, 24, 60, 60, 1000};

const char* const FormatError =
    "Invalid duration format, '%s'.\nValid formats include:\n    0d00:00:00.000\n    0d00:00'00.000\"";

// Does not return, so callers may leave variables such as unit unset on the failing path. The
// format needs exactly one %s for the text.
[[noreturn]] void failDuration(const char* format, const char* text)
{
    throw e::Failure(String::formatted(format, text));
}

// A space ends the text as the terminator does, so whatever follows it is ignored.
bool endOfPart(char c) { return c == 0 || c == ' '; }

// One number; false when there are no digits or it does not fit in 32 bits.
bool readNumber(const char*& p, int32_t& value, int& digits)
{
    // 64 bits leave room for one more digit beyond the 32-bit limit, so the check after the
    // multiplication comes in time.
    int64_t v = 0;
    digits = 0;
    while (isDigit(*p)) {
        v = v * 10 + (*p++ - '0');
        if (v > INT32_MAX)
            return false;
        ++digits;
    }
    value = int32_t(v);
    return digits > 0;
}

}  // namespace

// Packs both units into one number: hours to seconds is 1 * 5 + 3 = 8. Out-of-range units are
// pulled in, and smallest is never left above largest in size. The component getters compare
// against 6, 12, 18 and 24, which are the codes of a single unit, so the packing must not change
// alone.
int32_t Duration::makeRange(int largest, int smallest)
{
    if (largest < 0)
        largest = 0;
    if (largest > 4)
        return 24;
    if (smallest < largest)
        smallest = largest;
    if (smallest > 4)
        smallest = 4;
    return largest * 5 + smallest;
}

int64_t Duration::unitLength(int unit) { return isValidUnit(unit) ? UnitLengths[unit] : 0; }

// Stores the distance without a sign and returns the direction: from 10 to 4 gives 6 and false.
// Equal times give true.
bool Duration::setDifference(int64_t from, int64_t to)
{
    _value = to >= from ? to - from : from - to;
    return to >= from;
}

bool Duration::between(const Clock& from, const Clock& to) { return setDifference(from.value(), to.value()); }

bool Duration::betweenCalendars(const Calendar& from, const Calendar& to)
{
    return setDifference(from.clock(), to.clock());
}

// n counts the smallest unit of the range: 90 in an hours-to-seconds range is 90 seconds.
void Duration::setCount(int32_t n) { _value = time::checkedCount(n, unitLength(smallestUnit(_range))); }

// Replaces one component and keeps the others; unit must be 0 to 4. An n above the usual limit
// carries over: 30 hours on top of 1 day makes 2 days 6 hours.
void Duration::setComponent(int unit, uint16_t n)
{
    int64_t length = UnitLengths[unit];
    int64_t value = int64_t(n) * length;
    if (_value != Null) {
        // Larger units are kept only if the range shows them. Setting 7 hours on 29:30 gives 1 day
        // 7:30 when days are shown, but 7:30 when hours are the largest unit.
        if (unit > Days && largestUnit(_range) < unit)
            value += _value - _value % UnitLengths[unit - 1];
        value += _value % length;
    }
    _value = value;
}

// Keeps the part within a day and wraps negative counts forward, so one hour before midnight
// becomes 23 hours.
void Duration::setTimeOfDay(int64_t count)
{
    int64_t r = count % Clock::Day;
    _value = r < 0 ? r + Clock::Day : r;
}

void Duration::setTimeOfDay(const Clock& clock) { setTimeOfDay(clock.value()); }

void Duration::setTimeOfDay(const Calendar& calendar) { setTimeOfDay(calendar.clock()); }

// Whole smallest units, rounded down; a null duration or an invalid range gives 0.
int64_t Duration::count() const
{
    int64_t length = unitLength(smallestUnit(_range));
    return isNull() || length == 0 ? 0 : _value / length;
}

int64_t Duration::days() const { return isNull() ? 0 : _value / Clock::Day; }

int Duration::hours() const
{
    if (isNull())
        return 0;
    int64_t h = _value / Clock::Hour;
    // Codes below 6 have days as the largest unit, so hours wrap at 24. Otherwise hours carry the
    // full amount, and 29 hours stay 29.
    return int(_range < 6 ? h % 24 : h);
}

int Duration::minutes() const
{
    if (isNull())
        return 0;
    int64_t m = _value / Clock::Minute;
    // Wraps while days or hours are the largest unit; from code 12 on, 90 minutes stay 90.
    return int(_range < 12 ? m % 60 : m);
}

int Duration::seconds() const
{
    if (isNull())
        return 0;
    int64_t s = _value / Clock::Second;
    return int(_range < 18 ? s % 60 : s);
}

int Duration::milliseconds() const
{
    if (isNull())
        return 0;
    int64_t ms = _value / Clock::Millisecond;
    return int(_range < 24 ? ms % 1000 : ms);
}

// Splits the value from the smallest unit upwards and puts each piece in front of the last. In a
// days-to-minutes range, 1770 minutes give \":30\", then \"d05\", and 1 is left, making
// \"1d05:30\".
const char* Duration::text(bool isLong) const
{
    if (isNull())
        return "";
    int smallest = smallestUnit(_range);
    int largest = largestUnit(_range);
    if (!isValidUnit(smallest))
        return "<duration>";
    // Anything below the smallest unit is cut off, not rounded.
    long long n = _value / UnitLengths[smallest];
    std::string segments;
    char segment[32];
    // Stops at the largest unit, which keeps the whole remainder. Days never reach the division,
    // as their entry in Bases is 0.
    for (int unit = smallest; unit > largest && unit > Days; --unit) {
        long long r = n % Bases[unit];
        n /= Bases[unit];
        switch (unit) {
        case Milliseconds: snprintf(segment, sizeof segment, isLong ? ".%03lld\"" : ".%03lld", r); break;
        case Seconds: snprintf(segment, sizeof segment, isLong ? "'%02lld" : ":%02lld", r); break;
        case Minutes: snprintf(segment, sizeof segment, ":%02lld", r); break;
        default: snprintf(segment, sizeof segment, isLong ? "days %02lld" : "d%02lld", r); break;
        }
        segments.insert(0, segment);
    }
    const char* format = "%lld%s";
    if (isLong && largest >= Hours && largest <= Seconds)
        format = "%02lld%s";
    else if (isLong && largest == Milliseconds)
        format = "%lld\"%s";
    return Reserve::temporary(format, n, segments.c_str());
}

const char* Duration::shortText() const { return text(false); }

const char* Duration::longText() const { return text(true); }

// The sign after the first number tells its unit, and each later number is one unit smaller.
// \"1d02:30\" runs 1, then 1 * 24 + 2 = 26, then 26 * 60 + 30 = 1590 minutes. _value is written
// only at the end, so a refused text leaves the old one.
void Duration::setText(const char* text)
{
    const char* p = text == nullptr ? "" : text;
    while (*p == ' ')
        ++p;
    if (*p == 0) {
        _value = Null;
        return;
    }
    int32_t number;
    int digits;
    if (!readNumber(p, number, digits))
        failDuration(FormatError, text);
    int64_t total = number;
    int unit;
    char first = *p;
    bool decimalHours = false;
    switch (first) {
    case 0:
    case ' ':
        // A bare number counts the largest unit of the range: \"5\" is 5 hours in an
        // hours-to-seconds range.
        unit = largestUnit(_range);
        if (!isValidUnit(unit))
            failDuration(FormatError, text);
        break;
    case '"':
        if (!endOfPart(p[1]))
            failDuration(FormatError, text);
        unit = Seconds;
        break;
    case '\'': unit = Minutes; break;
    case '.':
        // Code 7 is hours to minutes, the one range where a point marks a fraction of an hour;
        // elsewhere the number before it is seconds.
        decimalHours = _range == 7;
        unit = decimalHours ? Hours : Seconds;
        break;
    case ':': unit = Hours; break;
    case 'd': unit = Days; break;
    default: failDuration(FormatError, text);
    }
    // A sign with nothing behind it is accepted, so \"2:\" is 2 hours.
    if (first != 0 && first != ' ' && first != '"') {
        ++p;
        if (decimalHours && !endOfPart(*p)) {
            // Hours with a decimal fraction, kept in minutes.
            int64_t scale = 1;
            if (!readNumber(p, number, digits) || !endOfPart(*p))
                failDuration(FormatError, text);
            for (int i = 0; i < digits; ++i)
                scale *= 10;
            // The digit count sets the scale: \"1.25\" gives 60 + 25 * 60 / 100 = 75 minutes.
            // Fractions of a minute are dropped.
            total = total * 60 + int64_t(number) * 60 / scale;
            unit = Minutes;
        } else if (!endOfPart(*p)) {
            for (;;) {
                int next = unit + 1;
                if (!readNumber(p, number, digits))
                    failDuration(FormatError, text);
                if (next == Hours) {
                    if (number > 23)
                        failDuration("Invalid duration format, '%s'.\nHour must be from 0 to 23.", text);
                    total = total * 24 + number;
                } else if (next == Minutes || next == Seconds) {
                    if (number >= 60)
                        failDuration("Invalid duration format, '%s'.\nMinute and Second must be from 0 to 59.", text);
                    total = total * 60 + number;
                } else {
                    if (number > 999)
                        failDuration("Invalid duration format, '%s'.\nMilli-seconds must be from 0 to 999.", text);
                    total = total * 1000 + number;
                }
                unit = next;
                char c = *p;
                // A closing quote is valid only after seconds or milliseconds, and only at the
                // end.
                if (c == '"') {
                    if ((unit != Seconds && unit != Milliseconds) || !endOfPart(p[1]))
                        failDuration(FormatError, text);
                    break;
                }
                if (endOfPart(c))
                    break;
                // No sign may follow milliseconds, so the loop never steps past the last unit.
                bool fits = (unit == Hours && c == ':') || (unit == Minutes && (c == '\'' || c == ':')) ||
                    (unit == Seconds && c == '.');
                if (unit == Minutes && c == '.' && first == ':') {
                    // "2:30.5": what was read as hours and minutes was minutes and seconds.
                    unit = Seconds;
                    fits = true;
                }
                if (!fits)
                    failDuration(FormatError, text);
                ++p;
            }
        }
    }
    int64_t value;
    // Up to here the total fits in 64 bits, since the first number is limited to 32 bits. Scaling
    // to 100 ns steps can overflow, and such a text is refused.
    if (__builtin_mul_overflow(total, UnitLengths[unit], &value))
        failDuration(FormatError, text);
    _value = value;
}

}  // namespace com
