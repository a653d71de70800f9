#pragma once

#include <cstdint>

namespace com {

class Calendar;
class Clock;

// A length of time (100 ns units, -1 meaning null) with the range of units in which it is shown
// and read: the code largest × 5 + smallest, so 8 is hours down to seconds.
class Duration {
public:
    enum Unit { Days = 0, Hours = 1, Minutes = 2, Seconds = 3, Milliseconds = 4 };
    static constexpr int32_t DefaultRange = 8;
    static constexpr int64_t Null = -1;

    Duration() = default;
    explicit Duration(int64_t value, int32_t range = DefaultRange) : _value(value), _range(range) {}
    Duration(int64_t value, int largest, int smallest) : _value(value), _range(makeRange(largest, smallest)) {}
    Duration(const Duration&) = default;
    Duration& operator=(const Duration&) = default;
    Duration(const Duration& other, int32_t range) : _value(other._value), _range(range) {}
    Duration(const Duration& other, int largest, int smallest)
        : _value(other._value), _range(makeRange(largest, smallest))
    {}
    // A zero duration with a range, given as a code or as two units.
    static Duration withRange(int32_t range) { return Duration(0, range); }
    static Duration withUnits(int largest, int smallest) { return Duration(0, largest, smallest); }
    // n of the range's smallest unit.
    static Duration withCount(int32_t range, int32_t count)
    {
        Duration d(0, range);
        d.setCount(count);
        return d;
    }

    static int32_t makeRange(int largest, int smallest);
    static bool isValidRange(int32_t code) { return unsigned(code) <= 24 && code % 5 >= code / 5; }
    static bool isValidUnit(int unit) { return unsigned(unit) <= 4; }
    static int largestUnit(int32_t code) { return code / 5; }
    static int smallestUnit(int32_t code) { return code % 5; }
    // The unit's length in 100 ns.
    static int64_t unitLength(int unit);

    int64_t value() const { return _value; }
    int32_t range() const { return _range; }
    void setValue(int64_t value) { _value = value; }
    void setRange(int32_t range) { _range = range; }

    void setZero() { _value = 0; }
    void setNull() { _value = Null; }
    // |to − from|; true when to is not earlier than from.
    bool setDifference(int64_t from, int64_t to);
    bool between(const Clock& from, const Clock& to);
    bool betweenCalendars(const Calendar& from, const Calendar& to);
    void setCount(int32_t n);
    void setDays(uint16_t n) { setComponent(Days, n); }
    void setHours(uint16_t n) { setComponent(Hours, n); }
    void setMinutes(uint16_t n) { setComponent(Minutes, n); }
    void setSeconds(uint16_t n) { setComponent(Seconds, n); }
    void setMilliseconds(uint16_t n) { setComponent(Milliseconds, n); }
    // The time since midnight.
    void setTimeOfDay(int64_t count);
    void setTimeOfDay(const Clock& clock);
    void setTimeOfDay(const Calendar& calendar);
    // Reads 1d02:03:04.005, 26:03:04, 3'04, 5", 1.5 and the other forms; raises e::Failure.
    void setText(const char* text);

    bool isNull() const { return _value == Null; }
    bool isZero() const { return _value == 0; }
    int64_t count() const;
    int64_t days() const;
    int hours() const;
    int minutes() const;
    int seconds() const;
    int milliseconds() const;
    // 1d02:03:04.005 and 1days 02:03'04.005" (temporary texts; "" when null).
    const char* shortText() const;
    const char* longText() const;

private:
    void setComponent(int unit, uint16_t n);
    const char* text(bool isLong) const;

    int64_t _value = 0;
    int32_t _range = DefaultRange;
};

}  // namespace com
