/*
 * Exercises com::Clock, a signed 64-bit count of 100-nanosecond ticks from the start of 1601 in
 * which zero means null. Expected values come from countOf, and failureOf yields the message of a
 * raised error so that its text can be checked. Tests that depend on the zone or the present
 * moment create a ZoneScope or NowScope first, and it has to stay alive while the clock is used.
 */
#include "CalendarTestSupport.h"
#include "OutsideTool.h"

#include "values/comCalendar.h"
#include "values/comClock.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace testing_support;
using com::Clock;

TEST(ClockTest, NullClockStaysNullUnderArithmetic)
{
    // A default clock is null, and arithmetic must leave it so: adding 5 days to a zero count
    // would otherwise produce a real date in January 1601.
    Clock c;
    c.addDays(5);
    c.addMonths(1);
    c.addYears(1);
    c.periodEndMonths(2);
    c.addHours(3);
    EXPECT_TRUE(c.isNull());
    EXPECT_TRUE(c.isNullOrFarFuture());
    EXPECT_EQ(c.days(), 0);
    EXPECT_STREQ(c.dateText(), "");
    EXPECT_STREQ(c.relativeDateTimeText(true), "");
}

TEST(ClockTest, FixedPointsOfTheCount)
{
    Clock c;
    // Day 0 is the null value itself, so midnight on 1601-01-01 cannot be told from null, and day
    // 1 is already 2 January.
    c.setDays(0);
    EXPECT_TRUE(c.isNull());
    c.setDays(1);
    EXPECT_STREQ(c.isoDateSpaceTimeText(), "1601-01-02 00:00:00");

    c.setUnixTime(0);
    // 134774 days lie between 1601 and 1970, and 134774 * 864000000000 ticks per day gives this
    // count.
    EXPECT_EQ(c.value(), 116444736000000000);
    EXPECT_EQ(c.unixTime(), 0);
    // Seconds past 2038 are kept: this is 2100-01-01, the far-future mark.
    c.setUnixTime(4102444800);
    EXPECT_TRUE(c.isFarFuture());
    EXPECT_EQ(c.value(), 0x022F716377640000);
    // 4102444800 / 86400 = 47482 days after 1970, plus 134774 makes 182256.
    EXPECT_EQ(c.days(), 182256);

    c.setValue(0x01CEB01430824000);
    EXPECT_STREQ(c.isoDateText(), "2013-09-13");
    c.setValue(countOf(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(c.unixTime(), -1);
    c.setFarFuture();
    EXPECT_STREQ(c.dateTimeText(), "01/01/2100 00:00:00");
    EXPECT_TRUE(c.isNullOrFarFuture());
}

TEST(ClockTest, PeriodEnds)
{
    Clock c(countOf(2024, 3, 5, 10, 15));
    Clock d = c;
    // A period includes its first day, so n days end n - 1 days later: one day ends on the same
    // date, one week from 5 March ends on the 11th, and zero days end the day before.
    d.periodEndDays(1);
    EXPECT_TRUE(d.equals(c));
    d = c;
    d.periodEndWeeks(1);
    EXPECT_STREQ(d.dateText(), "11/03/2024");
    d = c;
    d.periodEndDays(0);
    EXPECT_STREQ(d.dateText(), "04/03/2024");
    d = c;
    d.addWeeks(-1);
    EXPECT_STREQ(d.dateTimeText(), "27/02/2024 10:15:00");
    EXPECT_EQ(d.weeksUntil(c), 1);

    Clock jan(countOf(2024, 1, 31, 10, 15));
    // The day is cut back to the last one of the shorter month, 29 or 28 February, and the time of
    // day is kept.
    jan.addMonths(1);
    EXPECT_STREQ(jan.dateTimeText(), "29/02/2024 10:15:00");
    jan.setValue(countOf(2023, 1, 31, 10, 15));
    jan.addMonths(1);
    EXPECT_STREQ(jan.dateTimeText(), "28/02/2023 10:15:00");
}

TEST(ClockTest, PrecisionComparisons)
{
    Clock early(countOf(2024, 3, 5, 12, 0, 0, 900));
    Clock late(countOf(2024, 3, 5, 12, 0, 5, 100));
    // The times are 4.2 seconds apart, yet 5 is not enough: fractions are dropped first, leaving
    // seconds 0 and 5, and their difference must be below the limit to count as equal.
    EXPECT_EQ(early.compareSecondsWithin(late, 5), -1);
    EXPECT_EQ(early.compareSecondsWithin(late, 6), 0);
    EXPECT_EQ(late.compareSecondsWithin(early, 5), 1);
    EXPECT_EQ(early.compare(late), -1);
    EXPECT_EQ(late.compare(early), 1);
    EXPECT_EQ(early.compare(early), 0);

    // A millisecond is 10000 ticks and is truncated, not rounded. 9999 and 10000 differ by one
    // tick but fall in milliseconds 0 and 1, while 10000 and 19999 share millisecond 1.
    EXPECT_EQ(Clock(9999).compareMilliseconds(Clock(10000)), -1);
    EXPECT_EQ(Clock(10000).compareMilliseconds(Clock(19999)), 0);
    EXPECT_EQ(Clock(early.value() + 1).compareSeconds(early), 0);
}

TEST(ClockTest, LeapYears)
{
    struct {
        int year;
        // 1900 and 2100 divide by 100 but not by 400, so they are common years; 2000 divides by
        // 400 and is leap.
        bool leap;
    } cases[] = {{2000, true}, {2024, true}, {1900, false}, {2100, false}, {2023, false}, {1604, true}};
    for (auto& t : cases) {
        EXPECT_EQ(Clock(countOf(t.year, 7, 1)).isLeapYear(), t.leap) << t.year;
        EXPECT_EQ(makeCalendar(t.year, 7, 1).isLeapYear(), t.leap) << t.year;
    }
}

TEST(ClockTest, CountsOutsideTheCalendarRaise)
{
    EXPECT_NE(failureOf([] { Clock(-1).dayOfWeek(); }).find("FileTimeToSystemTime"), std::string::npos);
    EXPECT_NE(failureOf([] { Clock(-5).dateText(); }).find("FileTimeToSystemTime"), std::string::npos);
    // The day before the count begins, then a date that does not exist; both are refused when the
    // calendar is turned into a clock.
    EXPECT_NE(failureOf([] { makeCalendar(1600, 12, 31).clock(); }).find("SystemTimeToFileTime"), std::string::npos);
    EXPECT_NE(failureOf([] { makeCalendar(2023, 2, 29).clock(); }).find("SystemTimeToFileTime"), std::string::npos);
    // Sunday is day 0, so this Tuesday is 2.
    EXPECT_EQ(Clock(countOf(2024, 3, 5)).dayOfWeek(), 2);
    // Arithmetic beyond the count's range raises instead of wrapping.
    Clock c(countOf(2024, 3, 5));
    EXPECT_EQ(failureOf([&] { c.addDays(INT32_MAX); }), "Time value out of range");
    // The failed addition must leave the clock as it was.
    EXPECT_EQ(c.value(), countOf(2024, 3, 5));
    EXPECT_EQ(failureOf([&] { c.setUnixTime(INT64_MAX / 2); }), "Time value out of range");
    EXPECT_EQ(failureOf([&] { c.setDays(INT32_MAX); }), "Time value out of range");
    // Ten million days take 8.64e18 ticks, just under the signed 64-bit limit of about 9.22e18, so
    // this large value is still accepted.
    c.setDays(10'000'000);
    EXPECT_EQ(c.days(), 10'000'000);
    // One hour past midnight is used because midnight itself would be the null count.
    EXPECT_EQ(Clock(countOf(1601, 1, 1, 1)).dayOfWeek(), 1);
}

TEST(ClockTest, LocalAndUniversalFollowTheZoneOfTheDate)
{
    ZoneScope zone("Australia/Sydney");
    struct {
        int64_t utc;
        const char* local;
    } cases[] = {
        {countOf(2024, 1, 15, 0, 0, 0, 250), "2024-01-15T11:00:00.250"},  // daylight saving, +11
        {countOf(2024, 7, 15, 0, 0), "2024-07-15T10:00:00.000"},  // standard, +10
        {countOf(2024, 4, 6, 15, 30), "2024-04-07T02:30:00.000"},  // the hour repeated at the change
    };
    for (auto& t : cases) {
        Clock c(t.utc);
        c.toLocal();
        EXPECT_STREQ(c.isoDateTimeMsText(), t.local);
    }
    // The reverse of the first case: 11:00 in January is daylight saving time, so 11 hours come
    // off.
    Clock back(countOf(2024, 1, 15, 11, 0, 0, 250));
    back.toUniversal();
    EXPECT_EQ(back.value(), countOf(2024, 1, 15, 0, 0, 0, 250));

    // A standard offset of 9:30 shows that the conversion is not limited to whole hours.
    ZoneScope adelaide("Australia/Adelaide");
    Clock c(countOf(2024, 7, 15, 0, 0));
    c.toLocal();
    EXPECT_STREQ(c.isoDateTimeText(), "2024-07-15T09:30:00");
}

TEST(ClockTest, NowAndTodayComeFromTheLocalClock)
{
    NowScope now(countOf(2024, 6, 15, 12, 34, 56, 789));
    Clock c;
    c.setNow();
    EXPECT_STREQ(c.isoDateTimeMsText(), "2024-06-15T12:34:56.789");
    c.setToday();
    EXPECT_STREQ(c.isoDateTimeMsText(), "2024-06-15T00:00:00.000");
    // The day number must agree with the day count of a clock set to today.
    EXPECT_EQ(com::todayDayNumber(), c.days());
}

TEST(ClockTest, RealNowIsCloseToTheSystemClock)
{
    // setNow stores local time while unixTime applies no zone, so the two clocks agree only when
    // the zone is UTC. The margin of 2 allows for the seconds turning between the two readings.
    ZoneScope zone("UTC");
    Clock c;
    c.setNow();
    EXPECT_LE(std::llabs(c.unixTime() - ::time(nullptr)), 2);
}

// MS-DOS date and time words, checked against python's zipfile: it writes each date into a zip
// header, and the test reads the words back from the header bytes.
TEST(ClockTest, DosWordsMatchZipfile)
{
    // Bytes 10 to 13 of a zip header hold the time word and then the date word, both
    // little-endian. The date read back is printed as well, because the format stores seconds in
    // steps of two: 59 returns as 58 and 1 as 0.
    const char* script = R"(
import io, struct, zipfile
dates = [(1980,1,1,0,0,0), (2024,3,5,10,30,58), (2024,2,29,23,59,59), (2107,12,31,23,59,58), (1999,12,31,12,0,1)]
for d in dates:
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, 'w') as z:
        z.writestr(zipfile.ZipInfo('a', date_time=d), b'x')
    time, date = struct.unpack('<HH', buf.getvalue()[10:14])
    back = zipfile.ZipFile(io.BytesIO(buf.getvalue())).infolist()[0].date_time
    print(*d, date, time, *back)
)";
    int status = 0;
    std::istringstream lines(runPython(script, &status));
    ASSERT_EQ(status, 0);
    int rows = 0;
    int y, m, d, h, mi, s, date, time, by, bm, bd, bh, bmi, bs;
    while (lines >> y >> m >> d >> h >> mi >> s >> date >> time >> by >> bm >> bd >> bh >> bmi >> bs) {
        ++rows;
        uint16_t ourDate, ourTime;
        // For 2024-03-05 10:30:58 the date word is 44 * 512 + 3 * 32 + 5 = 22629, and the time
        // word is 10 * 2048 + 30 * 32 + 29 = 21469.
        Clock(countOf(y, m, d, h, mi, s)).toDosDateTime(ourDate, ourTime);
        EXPECT_EQ(ourDate, date) << y << "-" << m << "-" << d;
        EXPECT_EQ(ourTime, time) << h << ":" << mi << ":" << s;
        Clock back;
        back.setDosDateTime(uint16_t(date), uint16_t(time));
        EXPECT_EQ(back.value(), countOf(by, bm, bd, bh, bmi, bs));
    }
    // Without this count, empty or cut-off script output would pass, since the loop would simply
    // end early.
    EXPECT_EQ(rows, 5);

    uint16_t dd, tt;
    // The date word counts years from 1980, so the last day of 1979 has no encoding.
    EXPECT_NE(failureOf([&] { Clock(countOf(1979, 12, 31)).toDosDateTime(dd, tt); }).find("FileTimeToDosDateTime"),
              std::string::npos);
    // Month 13 and 30 February are refused.
    EXPECT_NE(
        failureOf([] { Clock().setDosDateTime(uint16_t((44 << 9) | (13 << 5) | 1), 0); }).find("DosDateTimeToFileTime"),
        std::string::npos);
    // Year field 44 is 2024, a leap year, so February has 29 days and the 30th is still refused.
    EXPECT_NE(
        failureOf([] { Clock().setDosDateTime(uint16_t((44 << 9) | (2 << 5) | 30), 0); }).find("DosDateTimeToFileTime"),
        std::string::npos);
}
