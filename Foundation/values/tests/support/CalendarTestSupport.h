/*
 * Gives calendar tests a chosen time zone and a pinned local time through scope objects, and short
 * ways to make a calendar, get its clock count and print it.
 */
#pragma once

#include "EnvironmentScope.h"
#include "FailureText.h"
#include "core/comException.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_support {

// Sets TZ for the life of the scope.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) { _environment.set("TZ", zone); }

private:
    EnvironmentScope _environment;
};

// Pins the local "now" for the life of the scope.
class NowScope {
public:
    explicit NowScope(int64_t count) { com::pinLocalNow(count); }
    // This pins 0 and not an earlier count, so the end of an inner scope also drops the pin of an
    // outer one.
    ~NowScope() { com::pinLocalNow(0); }
};

// Parts left out mean midnight. The casts keep the low 16 bits and check no range, so month 13
// goes in as it is and -1 becomes 65535.
inline com::Calendar makeCalendar(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    com::Calendar c;
    c.year = uint16_t(y);
    c.month = uint16_t(m);
    c.day = uint16_t(d);
    c.hour = uint16_t(h);
    c.minute = uint16_t(mi);
    c.second = uint16_t(s);
    c.millisecond = uint16_t(ms);
    return c;
}

inline int64_t countOf(int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return makeCalendar(y, m, d, h, mi, s, ms).clock();
}

// "2024-03-05 10:30:00.000" of a calendar, for comparisons.
inline std::string stamp(const com::Calendar& c)
{
    char b[64];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day, c.hour, c.minute, c.second,
                  c.millisecond);
    return b;
}

}  // namespace testing_support
