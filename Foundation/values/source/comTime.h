#pragma once

// The Gregorian calendar and the local time zone, shared by the clock, calendar and duration code.

#include <cstdint>
#include <ctime>

namespace com::time {

// The Windows error number the platform reports for a time it cannot convert.
constexpr int InvalidParameter = 87;

struct Fields {
    int year, month, dayOfWeek, day, hour, minute, second, millisecond;
};

// Count (100 ns since 1601) to fields; false for a negative count.
bool breakDown(int64_t count, Fields& out);
// Fields to count; false outside the clock's range (years 1601 to 30827) or for an impossible date or time.
bool buildUp(int year, int month, int day, int hour, int minute, int second, int millisecond, int64_t& out);
bool isValidDate(int year, int month, int day);
int daysInMonth(int year, int month);
// 0 Sunday ... 6 Saturday of a day number since 1601-01-01 (a Monday).
int dayOfWeekOfDayNumber(int64_t dayNumber);

int64_t fromUnix(const timespec& t);
// a × b + c, raising e::Failure when it does not fit in 64 bits.
int64_t checkedCount(int64_t a, int64_t b, int64_t c = 0);
// Instants between UTC and the local zone, by the zone's rules for that date; false when impossible.
bool utcToLocal(int64_t utc, int64_t& local);
bool localToUtc(int64_t local, int64_t& utc);

}  // namespace com::time
