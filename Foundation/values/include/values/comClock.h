/*
 * Keeps a moment as one signed 64-bit count, so comparing, measuring and shifting times is plain
 * integer arithmetic. Steps of fixed length, from seconds to weeks, go through the private
 * addUnits, which holds the rules for the null clock and for overflow; months and years vary in
 * length and have methods of their own. Calendar is the counterpart with separate fields, reached
 * through setCalendar and the constructor that takes one. Two counts, 0 and FarFuture, serve as
 * marks for no time and no end.
 */
#pragma once

#include <cstdint>
#include <ctime>

namespace com {

class Calendar;
class String;

// A point in time: 100-nanosecond units since 1601-01-01 00:00, 0 meaning no time.
// Clocks made from the current time are local time; toLocal and toUniversal convert on request.
class Clock {
public:
    // Each length is a number of 100-nanosecond units: 10,000 make a millisecond, and a day is 24
    // * 36,000,000,000. The counts below are multiples of Day, FarFuture being 182,256 days and
    // UnixEpoch 134,774.
    static constexpr int64_t Millisecond = 10'000;
    static constexpr int64_t Second = 10'000'000;
    static constexpr int64_t Minute = 600'000'000;
    static constexpr int64_t Hour = 36'000'000'000;
    static constexpr int64_t Day = 864'000'000'000;
    static constexpr int64_t Week = 6'048'000'000'000;
    // 2100-01-01 00:00, the mark for "never ends".
    static constexpr int64_t FarFuture = 157'469'184'000'000'000;
    // 1970-01-01 00:00.
    static constexpr int64_t UnixEpoch = 116'444'736'000'000'000;

    Clock() = default;
    Clock(const Clock&) = default;
    Clock& operator=(const Clock&) = default;
    // Explicit, so that a bare integer, which might be seconds or days, does not turn into a clock
    // unnoticed.
    explicit Clock(int64_t count) : _value(count) {}
    explicit Clock(const Calendar& calendar);

    void copyFrom(const Clock& other) { _value = other._value; }
    void assign(const Clock& other) { _value = other._value; }
    void copy(const Clock& other) { _value = other._value; }
    void setCalendar(const Calendar& calendar);
    void fromCalendar(const Calendar& calendar) { setCalendar(calendar); }
    void assignCalendar(const Calendar& calendar) { setCalendar(calendar); }
    void setValue(int64_t count) { _value = count; }
    void setDays(int32_t days);
    void setZero() { _value = 0; }
    void clear() { _value = 0; }
    void setNow();
    void setToday();
    void setFarFuture() { _value = FarFuture; }
    // Seconds since 1970 in 64 bits, so times after 2038 are kept.
    void setUnixTime(int64_t seconds);
    void setDosDateTime(uint16_t date, uint16_t time);

    // Parsers (each gives the null clock for absent or empty text; failures leave the clock unchanged).
    void setDateText(const char* text, bool allowTwoDigitYear);
    void setDateTextRelative(const char* text, bool allowTwoDigitYear);
    void setAsn1UtcTime(const char* text, int length);
    void setDigits(const char* text);
    void setIsoDate(const char* text);
    void setIsoDateTime(const char* text);
    void setIsoDateTimeMs(const char* text);
    void setIsoTimestamp(const char* text);
    void setTimeToday(const char* text);
    void setTimeToday(const String& text);
    void setDateTimeText(const char* text);
    void setRfc2822Text(const char* text);

    int64_t value() const { return _value; }
    // The first instant of 1601 has the count 0 too, so it cannot be told from no time.
    bool isNull() const { return _value == 0; }
    // Matches the exact count only; a clock one unit later is an ordinary time.
    bool isFarFuture() const { return _value == FarFuture; }
    bool isNullOrFarFuture() const { return isNull() || isFarFuture(); }
    // Drops the time of day. The largest 64-bit count is about 10.7 million days, so the cast to
    // 32 bits loses nothing.
    int32_t days() const { return int32_t(_value / Day); }
    int64_t seconds() const { return _value / Second; }
    // Negative before 1970. The null clock is not singled out and gives -11,644,473,600, so ask
    // isNull first where that matters.
    int64_t unixTime() const { return (_value - UnixEpoch) / Second; }
    int dayOfWeek() const;
    bool isLeapYear() const;
    // Whole weeks, rounded towards zero: 13 days ahead gives 1, 6 days back gives 0 and 13 days
    // back gives -1.
    int32_t weeksUntil(const Clock& other) const { return int32_t((other._value - _value) / Week); }

    bool equals(const Clock& o) const { return _value == o._value; }
    bool differs(const Clock& o) const { return _value != o._value; }
    bool isLessThan(const Clock& o) const { return _value < o._value; }
    bool isLessOrEqual(const Clock& o) const { return _value <= o._value; }
    bool isGreaterThan(const Clock& o) const { return _value > o._value; }
    bool isGreaterOrEqual(const Clock& o) const { return _value >= o._value; }
    bool operator==(const Clock& o) const { return _value == o._value; }
    int compare(const Clock& other) const { return sign(_value - other._value); }
    int compareMilliseconds(const Clock& other) const;
    int compareSeconds(const Clock& other) const;
    int compareSecondsWithin(const Clock& other, int32_t seconds) const;
    void toDosDateTime(uint16_t& date, uint16_t& time) const;

    // A null clock stays null through all these steps; otherwise adding a day to no time would
    // yield 2 January 1601.
    void addSecond() { addUnits(1, Second); }
    void addSeconds(int32_t n) { addUnits(n, Second); }
    void subtractSecond() { addUnits(-1, Second); }
    // Widened before the minus sign, because the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    void subtractSeconds(int32_t n) { addUnits(-int64_t(n), Second); }
    void addMinute() { addUnits(1, Minute); }
    void addMinutes(int32_t n) { addUnits(n, Minute); }
    void subtractMinute() { addUnits(-1, Minute); }
    void subtractMinutes(int32_t n) { addUnits(-int64_t(n), Minute); }
    void addHour() { addUnits(1, Hour); }
    void addHours(int32_t n) { addUnits(n, Hour); }
    void subtractHour() { addUnits(-1, Hour); }
    void subtractHours(int32_t n) { addUnits(-int64_t(n), Hour); }
    void addDay() { addUnits(1, Day); }
    void addDays(int32_t n) { addUnits(n, Day); }
    void subtractDay() { addUnits(-1, Day); }
    void subtractDays(int32_t n) { addUnits(-int64_t(n), Day); }
    // The product is formed in 64 bits, so a large n reaches the range check in addUnits instead
    // of overflowing on the way.
    void addWeeks(int32_t n) { addUnits(int64_t(n) * 7, Day); }
    void addMonths(int32_t n);
    void addYears(int32_t n);
    // Gives the last day of a period that counts its first day: 7 days from 1 March end on 7
    // March. With n = 0 the result is the day before the start.
    void periodEndDays(int32_t n) { addUnits(int64_t(n) - 1, Day); }
    // Two weeks are 2 * 7 - 1 = 13 days on, so a start on 1 March ends on 14 March.
    void periodEndWeeks(int32_t n) { addUnits(int64_t(n) * 7 - 1, Day); }
    void periodEndMonths(int32_t n);

    void toLocal();
    void toUniversal();

    // Texts: temporary texts, "" for the null clock.
    const char* compactDateText() const;
    const char* asctimeText() const;
    const char* dateText() const;
    const char* digitsText() const;
    const char* isoDateText() const;
    const char* isoDateTimeMsText() const;
    const char* isoDateTimeText() const;
    const char* timeText() const;
    const char* longDateText() const;
    const char* longDateTimeText() const;
    const char* relativeDateText(bool relative) const;
    const char* shortTimeText() const;
    const char* relativeDateTimeText(bool relative) const;
    const char* isoDateSpaceTimeText() const;
    const char* dateTimeText() const;

private:
    // Reduces the 64-bit difference before it becomes an int; a plain cast would turn a difference
    // of 4,294,967,296 units, about 429 seconds, into 0 and so into equality.
    static int sign(int64_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }
    // Adds n units unless the clock is null; a result beyond the count's range raises.
    void addUnits(int64_t n, int64_t unit);

    // The only state. It does not record whether the time is local or universal, so callers have
    // to know that before comparing or converting clocks.
    int64_t _value = 0;
};

// The local date and time as the platform's clock gives it, milliseconds kept.
int64_t localNow();
// Pins what "now" means for this process to a local count (tests fix today with it); 0 releases it.
void pinLocalNow(int64_t count);

}  // namespace com
