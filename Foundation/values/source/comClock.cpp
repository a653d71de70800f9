/*
 * Keeps a point in time as one signed count of 100 ns steps since 1601-01-01 and converts it to
 * and from dates, Unix seconds, DOS words and text. In namespace time, breakDown, buildUp and the
 * zone conversions return false on bad input, which the Clock methods turn into e::Win32, while
 * checkedCount throws by itself. Month arithmetic and texts go through a temporary Calendar that
 * is loaded from the count and read back. A count of 0 stands for an empty clock: the texts show
 * it as an empty string and the add methods leave it alone. The count does not say whether it is
 * local or universal time, so callers must keep track.
 */
#include "values/comClock.h"

#include "comTime.h"
#include "core/comException.h"
#include "core/comString.h"
#include "values/comCalendar.h"

#include <atomic>
#include <cstring>

namespace com {

// ---------------------------------------------------------------------------------------------
// Gregorian calendar and local time

namespace time {

namespace {

// Days between 1601-01-01 and 1970-01-01.
constexpr int64_t EpochDays = Clock::UnixEpoch / Clock::Day;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, int m, int d)
{
    // January and February count as months 10 and 11 of the year before, which puts the leap day
    // at the very end of a year, where it shifts no other month.
    y -= m <= 2;
    // Division rounds towards zero, so a negative year is lowered by 399 first; yoe then stays
    // within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // (153 * month + 2) / 5 gives the days before a month counted from March: 0 for March, 31 for
    // April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years, 719468 the days from 0000-03-01 to 1970-01-01. For
    // 2000-03-01 era is 5 and doe is 0, so the result is 730485 - 719468 = 11017.
    return era * 146097 + doe - 719468;
}

// Inverse of daysFromCivil, with the same year starting in March; the two must change together.
void civilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out of doe before the division by 365; otherwise the last day of a leap
    // year would fall into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    // Undoes the shift to a March year: months 1 and 2 belong to the following calendar year.
    year = int(yoe + era * 400 + (month <= 2));
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// Splits a count into whole seconds since 1970 (rounded down) and the 100 ns left over.
void toUnixSeconds(int64_t count, time_t& seconds, int64_t& rest)
{
    int64_t since = count - Clock::UnixEpoch;
    int64_t s = since / Clock::Second;
    int64_t r = since % Clock::Second;
    // Rounds down instead of towards zero for times before 1970: a count one step before the epoch
    // becomes second -1 with 9999999 left over, so the rest is never negative.
    if (r < 0) {
        r += Clock::Second;
        --s;
    }
    seconds = time_t(s);
    rest = r;
}

// Fails where buildUp does: for a year outside 1601 to 30827, and for a leap second, which tm
// reports as second 60. The rest is added afterwards because buildUp takes nothing finer than
// milliseconds.
bool tmToCount(const tm& t, int64_t rest, int64_t& out)
{
    int64_t count;
    if (!buildUp(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 0, count))
        return false;
    out = count + rest;
    return true;
}

// 0 means not pinned, so the count 0 itself cannot be pinned. Atomic because localNow and
// pinLocalNow may run on different threads.
std::atomic<int64_t> pinnedNow{0};

}  // namespace

// Returns 0 for a month outside 1 to 12; isValidDate relies on this to refuse every day of such a
// month.
int daysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// The first year is where counts start. The last one keeps buildUp's result inside 64 bits, which
// run out during the year 30828.
bool isValidDate(int year, int month, int day)
{
    return year >= 1601 && year <= 30827 && day >= 1 && day <= daysInMonth(year, month);
}

// Day 0 is 1601-01-01, a Monday, so adding 1 makes Sunday 0 and Monday 1. The correction keeps
// days before 1601 within 0 to 6.
int dayOfWeekOfDayNumber(int64_t n)
{
    int r = int((n + 1) % 7);
    return r < 0 ? r + 7 : r;
}

// Refuses negative counts and leaves f untouched then. Anything finer than a millisecond is
// dropped, so buildUp gives back the same count only for whole milliseconds.
bool breakDown(int64_t count, Fields& f)
{
    if (count < 0)
        return false;
    int64_t days = count / Clock::Day;
    int64_t rest = count % Clock::Day;
    civilFromDays(days - EpochDays, f.year, f.month, f.day);
    f.dayOfWeek = dayOfWeekOfDayNumber(days);
    f.hour = int(rest / Clock::Hour);
    f.minute = int(rest % Clock::Hour / Clock::Minute);
    f.second = int(rest % Clock::Minute / Clock::Second);
    f.millisecond = int(rest % Clock::Second / Clock::Millisecond);
    return true;
}

// Checks every field before computing and writes out only on success. Values are not carried over:
// minute 60 or February 30 is refused.
bool buildUp(int year, int month, int day, int hour, int minute, int second, int millisecond, int64_t& out)
{
    if (!isValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        return false;
    int64_t days = daysFromCivil(year, month, day) + EpochDays;
    out = days * Clock::Day + hour * Clock::Hour + minute * Clock::Minute + second * Clock::Second +
        millisecond * Clock::Millisecond;
    return true;
}

int64_t fromUnix(const timespec& t) { return int64_t(t.tv_sec) * Clock::Second + t.tv_nsec / 100 + Clock::UnixEpoch; }

// Computes a * b + c and throws when either step leaves 64 bits, so a Clock or Duration never
// takes on a wrapped value.
int64_t checkedCount(int64_t a, int64_t b, int64_t c)
{
    int64_t product, sum;
    if (__builtin_mul_overflow(a, b, &product) || __builtin_add_overflow(product, c, &sum))
        throw e::Failure("Time value out of range");
    return sum;
}

// Zone offsets are whole seconds here, so the part below a second is set aside and added back
// unchanged.
bool utcToLocal(int64_t utc, int64_t& local)
{
    time_t seconds;
    int64_t rest;
    toUnixSeconds(utc, seconds, rest);
    tm t{};
    if (localtime_r(&seconds, &t) == nullptr)
        return false;
    return tmToCount(t, rest, local);
}

// Takes the local count apart and lets mktime apply the zone rules; the year range is enforced on
// the way in by breakDown.
bool localToUtc(int64_t local, int64_t& utc)
{
    Fields f;
    if (!breakDown(local, f))
        return false;
    tm t{};
    t.tm_year = f.year - 1900;
    t.tm_mon = f.month - 1;
    t.tm_mday = f.day;
    t.tm_hour = f.hour;
    t.tm_min = f.minute;
    t.tm_sec = f.second;
    // A negative value leaves it to the C library to work out whether daylight saving time
    // applies.
    t.tm_isdst = -1;
    // mktime returns -1 on failure but also for the second before 1970, so its result alone is
    // ambiguous. It sets the weekday only on success, so a weekday still at -1 means failure.
    t.tm_wday = -1;
    time_t seconds = mktime(&t);
    if (t.tm_wday == -1)
        return false;
    // Puts back the fraction of a second, which tm cannot hold.
    utc = int64_t(seconds) * Clock::Second + Clock::UnixEpoch + local % Clock::Second;
    // A local time in the first hours of 1601 can fall before the start of the count in universal
    // time.
    return utc >= 0;
}

}  // namespace time

// A pinned count is returned exactly as stored, without the cut to whole milliseconds that the
// real clock gets.
int64_t localNow()
{
    int64_t pinned = time::pinnedNow.load();
    if (pinned != 0)
        return pinned;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    int64_t local = 0;
    // The platform's local clock has millisecond precision.
    if (!time::utcToLocal(time::fromUnix(now), local))
        throw e::Win32(time::InvalidParameter, String("GetLocalTime"));
    return local / Clock::Millisecond * Clock::Millisecond;
}

// Passing 0 goes back to the real clock.
void pinLocalNow(int64_t count) { time::pinnedNow.store(count); }

// ---------------------------------------------------------------------------------------------
// Clock

Clock::Clock(const Calendar& calendar) : _value(calendar.clock()) {}

void Clock::setCalendar(const Calendar& calendar) { _value = calendar.clock(); }

void Clock::setNow() { _value = localNow(); }

// Day 0 is 1601-01-01, so setDays(0) gives the empty clock.
void Clock::setDays(int32_t days) { _value = time::checkedCount(days, Day); }

// No zone is applied, so the result is universal time, unlike setNow and setToday, which store
// local time.
void Clock::setUnixTime(int64_t seconds) { _value = time::checkedCount(seconds, Second, UnixEpoch); }

// An empty clock stays empty; otherwise adding a day to 0 would turn it into 1601-01-02.
void Clock::addUnits(int64_t n, int64_t unit)
{
    if (_value != 0)
        _value = time::checkedCount(n, unit, _value);
}

// Dividing and multiplying by Day cuts the local time back to midnight.
void Clock::setToday() { _value = localNow() / Day * Day; }

// The date word holds years since 1980 in the top 7 bits, then 4 bits of month and 5 of day:
// 0x5A21 is 45, 1, 1, or 2025-01-01. Time is stored in steps of two seconds. Bit patterns that
// form no real date or time, such as month 0 or second field 30, are refused by buildUp.
void Clock::setDosDateTime(uint16_t date, uint16_t time)
{
    int64_t count;
    if (!time::buildUp(1980 + (date >> 9), (date >> 5) & 15, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2,
                       0, count))
        throw e::Win32(time::InvalidParameter, String("DosDateTimeToFileTime"));
    _value = count;
}

// Seven bits of year reach from 1980 to 2107. Odd seconds are rounded down, 59 becoming 58, and an
// empty clock throws because its year is 1601.
void Clock::toDosDateTime(uint16_t& date, uint16_t& time) const
{
    time::Fields f;
    if (!time::breakDown(_value, f) || f.year < 1980 || f.year > 2107)
        throw e::Win32(time::InvalidParameter, String("FileTimeToDosDateTime"));
    date = uint16_t(((f.year - 1980) << 9) | (f.month << 5) | f.day);
    time = uint16_t((f.hour << 11) | (f.minute << 5) | (f.second / 2));
}

int Clock::dayOfWeek() const
{
    Calendar c;
    c.setClockValue(_value);
    return c.dayOfWeek;
}

bool Clock::isLeapYear() const
{
    Calendar c;
    c.setClockValue(_value);
    return c.isLeapYear();
}

// Each side is cut to whole milliseconds before comparing, so counts 9999 and 10000 differ (0 and
// 1 ms) although they are one step apart.
int Clock::compareMilliseconds(const Clock& other) const
{
    return sign(_value / Millisecond - other._value / Millisecond);
}

int Clock::compareSeconds(const Clock& other) const { return sign(_value / Second - other._value / Second); }

// Differences strictly below n count as equal: with n = 2, one second apart gives 0 and two
// seconds apart gives 1 or -1.
int Clock::compareSecondsWithin(const Clock& other, int32_t n) const
{
    int64_t d = _value / Second - other._value / Second;
    if (-n < d && d < n)
        return 0;
    return d < 0 ? -1 : 1;
}

namespace {

// Runs a change on the calendar form of the count. An empty clock is skipped, and value is written
// last, so it keeps its old count if the change throws.
template <typename Change>
void throughCalendar(int64_t& value, Change change)
{
    if (value == 0)
        return;
    Calendar c;
    c.setClockValue(value);
    change(c);
    value = c.clock();
}

}  // namespace

void Clock::addMonths(int32_t n)
{
    throughCalendar(_value, [n](Calendar& c) { c.addMonths(n); });
}

void Clock::addYears(int32_t n)
{
    throughCalendar(_value, [n](Calendar& c) { c.addYears(n); });
}

void Clock::periodEndMonths(int32_t n)
{
    throughCalendar(_value, [n](Calendar& c) { c.periodEndMonths(n); });
}

// Stores the result only after the conversion succeeds. Calling it twice shifts the value twice,
// since no mark of the zone is set here.
void Clock::toLocal()
{
    int64_t local;
    if (!time::utcToLocal(_value, local))
        throw e::Win32(time::InvalidParameter, String("Clock::toLocal()"));
    _value = local;
}

void Clock::toUniversal()
{
    int64_t utc;
    if (!time::localToUtc(_value, utc))
        throw e::Win32(time::InvalidParameter, String("Clock::toUniversal()"));
    _value = utc;
}

// ---------------------------------------------------------------------------------------------
// Parsers and texts through the calendar

namespace {

// Null or empty text empties the clock without calling the parser. If the parser throws, the old
// value remains.
template <typename Parse>
void parseInto(int64_t& value, const char* text, Parse parse)
{
    if (text == nullptr || *text == 0) {
        value = 0;
        return;
    }
    Calendar c;
    parse(c);
    value = c.clock();
}

}  // namespace

void Clock::setDateText(const char* text, bool allow)
{
    parseInto(_value, text, [&](Calendar& c) { c.setDateText(text, allow); });
}

void Clock::setDateTextRelative(const char* text, bool allow)
{
    parseInto(_value, text, [&](Calendar& c) { c.setDateTextRelative(text, allow); });
}

// Works from a length instead of a terminated string, so it bypasses parseInto and its rule for
// empty text.
void Clock::setAsn1UtcTime(const char* text, int length)
{
    Calendar c;
    c.setAsn1UtcTime(text, length);
    _value = c.clock();
}

void Clock::setDigits(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setDigits(text); });
}

void Clock::setIsoDate(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setIsoDate(text); });
}

void Clock::setIsoDateTime(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setIsoDateTime(text); });
}

void Clock::setIsoDateTimeMs(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setIsoDateTimeMs(text); });
}

void Clock::setIsoTimestamp(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setIsoTimestamp(text); });
}

void Clock::setTimeToday(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setTimeToday(text); });
}

void Clock::setTimeToday(const String& text) { setTimeToday(text.cString()); }

void Clock::setDateTimeText(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setDateTimeText(text); });
}

void Clock::setRfc2822Text(const char* text)
{
    parseInto(_value, text, [&](Calendar& c) { c.setRfc2822Text(text); });
}

// Defines a Clock text method that forwards to the Calendar method of the same name. The pointer
// is returned after the local Calendar is gone, so Calendar's texts must not live inside the
// Calendar object.
#define VANTO_CLOCK_TEXT(name)                                                                                         \
    const char* Clock::name() const                                                                                    \
    {                                                                                                                  \
        if (_value == 0)                                                                                               \
            return "";                                                                                                 \
        Calendar c;                                                                                                    \
        c.setClockValue(_value);                                                                                       \
        return c.name();                                                                                               \
    }

VANTO_CLOCK_TEXT(compactDateText)
VANTO_CLOCK_TEXT(asctimeText)
VANTO_CLOCK_TEXT(dateText)
VANTO_CLOCK_TEXT(digitsText)
VANTO_CLOCK_TEXT(isoDateText)
VANTO_CLOCK_TEXT(isoDateTimeMsText)
VANTO_CLOCK_TEXT(isoDateTimeText)
VANTO_CLOCK_TEXT(timeText)
VANTO_CLOCK_TEXT(longDateText)
VANTO_CLOCK_TEXT(longDateTimeText)
VANTO_CLOCK_TEXT(shortTimeText)
VANTO_CLOCK_TEXT(isoDateSpaceTimeText)
VANTO_CLOCK_TEXT(dateTimeText)
#undef VANTO_CLOCK_TEXT

const char* Clock::relativeDateText(bool relative) const
{
    if (_value == 0)
        return "";
    Calendar c;
    c.setClockValue(_value);
    return c.relativeDateText(relative);
}

const char* Clock::relativeDateTimeText(bool relative) const
{
    if (_value == 0)
        return "";
    Calendar c;
    c.setClockValue(_value);
    return c.relativeDateTimeText(relative);
}

}  // namespace com
