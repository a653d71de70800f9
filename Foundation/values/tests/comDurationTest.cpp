#include "CalendarTestSupport.h"

#include "values/comDuration.h"

#include <gtest/gtest.h>

namespace com_duration_test {

using namespace testing_support;
using com::Clock;
using com::Duration;

const std::string FormatError =
    "Invalid duration format, '%s'.\nValid formats include:\n    0d00:00:00.000\n    0d00:00'00.000\"";

std::string fill(std::string format, const std::string& text)
{
    format.replace(format.find("%s"), 2, text);
    return format;
}

constexpr int64_t ms(int64_t n) { return n * Clock::Millisecond; }
constexpr int64_t seconds(int64_t n) { return n * Clock::Second; }

TEST(DurationTest, Texts)
{
    Duration d;
    EXPECT_EQ(d.range(), 8);
    d.setValue(seconds(93784));
    EXPECT_STREQ(d.shortText(), "26:03:04");
    EXPECT_STREQ(d.longText(), "26:03'04");
    EXPECT_EQ(d.hours(), 26);
    EXPECT_EQ(d.minutes(), 3);
    EXPECT_EQ(d.seconds(), 4);
    EXPECT_EQ(d.count(), 93784);

    Duration full(Clock::Day + 2 * Clock::Hour + 3 * Clock::Minute + seconds(4) + ms(5), Duration::Days,
                  Duration::Milliseconds);
    EXPECT_EQ(full.range(), 4);
    EXPECT_STREQ(full.shortText(), "1d02:03:04.005");
    EXPECT_STREQ(full.longText(), "1days 02:03'04.005\"");
    EXPECT_EQ(full.days(), 1);
    EXPECT_EQ(full.hours(), 2);
    EXPECT_EQ(full.milliseconds(), 5);

    EXPECT_STREQ(Duration(seconds(5) + ms(7), Duration::Seconds, Duration::Milliseconds).longText(), "05.007\"");
    EXPECT_STREQ(Duration(ms(1234), Duration::Milliseconds, Duration::Milliseconds).longText(), "1234\"");
    EXPECT_STREQ(Duration(ms(1234), Duration::Milliseconds, Duration::Milliseconds).shortText(), "1234");
    EXPECT_STREQ(Duration(Clock::Minute * 75, Duration::Minutes, Duration::Minutes).shortText(), "75");
    EXPECT_STREQ(Duration(0, -1).shortText(), "<duration>");

    Duration null;
    null.setNull();
    EXPECT_STREQ(null.shortText(), "");
    EXPECT_STREQ(null.longText(), "");
    EXPECT_EQ(null.count(), 0);
    EXPECT_EQ(null.days(), 0);
    EXPECT_EQ(null.hours(), 0);
    EXPECT_EQ(null.milliseconds(), 0);
}

TEST(DurationTest, Ranges)
{
    EXPECT_EQ(Duration::makeRange(3, 1), 18);
    EXPECT_EQ(Duration::makeRange(-2, 7), 4);
    EXPECT_EQ(Duration::makeRange(9, 0), 24);
    EXPECT_EQ(Duration::makeRange(1, 3), 8);
    EXPECT_FALSE(Duration::isValidRange(5));
    EXPECT_TRUE(Duration::isValidRange(24));
    EXPECT_TRUE(Duration::isValidRange(0));
    EXPECT_FALSE(Duration::isValidRange(-1));
    EXPECT_FALSE(Duration::isValidRange(25));
    EXPECT_FALSE(Duration::isValidUnit(5));
    EXPECT_EQ(Duration::withCount(8, 90).value(), seconds(90));
    EXPECT_EQ(Duration::withCount(Duration::makeRange(0, 0), 2).value(), 2 * Clock::Day);
}

TEST(DurationTest, SettingValues)
{
    Duration d;
    Clock early(countOf(2024, 3, 5, 10));
    Clock late(countOf(2024, 3, 5, 12, 30));
    EXPECT_FALSE(d.between(late, early));
    EXPECT_STREQ(d.shortText(), "2:30:00");
    EXPECT_TRUE(d.between(early, late));
    EXPECT_TRUE(d.betweenCalendars(makeCalendar(2024, 3, 5), makeCalendar(2024, 3, 6)));
    EXPECT_STREQ(d.shortText(), "24:00:00");

    Clock clock(countOf(2024, 3, 5, 14, 30));
    d.setTimeOfDay(clock);
    EXPECT_STREQ(d.shortText(), "14:30:00");
    d.setTimeOfDay(makeCalendar(2024, 3, 5, 1, 2, 3));
    EXPECT_STREQ(d.shortText(), "1:02:03");

    int64_t base = Clock::Day + 5 * Clock::Hour + 20 * Clock::Minute;
    Duration wide(base, 4);
    wide.setHours(3);
    EXPECT_EQ(wide.value(), Clock::Day + 3 * Clock::Hour + 20 * Clock::Minute);
    Duration hours(base, 8);
    hours.setHours(3);
    EXPECT_EQ(hours.value(), 3 * Clock::Hour + 20 * Clock::Minute);
    Duration days(base, 4);
    days.setDays(2);
    EXPECT_EQ(days.value(), 2 * Clock::Day + 5 * Clock::Hour + 20 * Clock::Minute);
    Duration minutes(base + seconds(7), 4);
    minutes.setMinutes(45);
    EXPECT_EQ(minutes.value(), Clock::Day + 5 * Clock::Hour + 45 * Clock::Minute + seconds(7));
    Duration fromNull;
    fromNull.setNull();
    fromNull.setSeconds(9);
    EXPECT_EQ(fromNull.value(), seconds(9));
    fromNull.setMilliseconds(250);
    EXPECT_EQ(fromNull.value(), seconds(9) + ms(250));
}

TEST(DurationTest, ParsingText)
{
    struct {
        int32_t range;
        const char* text;
        int64_t value;
    } good[] = {
        {8, "5", 5 * Clock::Hour},
        {8, "5\"", seconds(5)},
        {8, "3'04", seconds(184)},
        {8, "3'04\"", seconds(184)},
        {8, "1d2:03:04", seconds(93784)},
        {8, "26:03:04", seconds(93784)},
        {8, "2:30", 150 * Clock::Minute},
        {8, "2:30.5", seconds(150) + ms(5)},
        {8, "1.5", seconds(1) + ms(5)},
        {7, "1.5", 90 * Clock::Minute},
        {7, "1.25", 75 * Clock::Minute},
        {7, "1.", Clock::Hour},
        {8, "5:", 5 * Clock::Hour},
        {8, "  1:02:03.004 and more", seconds(3723) + ms(4)},
        {0, "3", 3 * Clock::Day},
        {8, "3d", 3 * Clock::Day},
        {8, "1:02:03.004\"", seconds(3723) + ms(4)},
    };
    for (auto& t : good) {
        Duration d(-5, t.range);
        d.setText(t.text);
        EXPECT_EQ(d.value(), t.value) << t.text;
        EXPECT_EQ(d.range(), t.range);
    }
    Duration d;
    d.setText("   ");
    EXPECT_TRUE(d.isNull());
    d.setText("");
    EXPECT_TRUE(d.isNull());

    struct {
        const char* text;
        std::string message;
    } bad[] = {
        {"2:60", "Invalid duration format, '%s'.\nMinute and Second must be from 0 to 59."},
        {"1d24:00", "Invalid duration format, '%s'.\nHour must be from 0 to 23."},
        {"1.1000", "Invalid duration format, '%s'.\nMilli-seconds must be from 0 to 999."},
        {"x", FormatError},
        {"5x", FormatError},
        {"5\"x", FormatError},
        {"1:30:", FormatError},
        {"1:2\"", FormatError},
        {"1.5.3", FormatError},
        {"1d2:03.4", FormatError},
        {"99999999999", FormatError},
        {"2000000000d23:59:59.999", FormatError},
    };
    for (auto& t : bad) {
        Duration kept(seconds(1));
        EXPECT_EQ(failureOf([&] { kept.setText(t.text); }), fill(t.message, t.text)) << t.text;
        EXPECT_EQ(kept.value(), seconds(1));
    }
    Duration decimal(0, 7);
    EXPECT_EQ(failureOf([&] { decimal.setText("1.5x"); }), fill(FormatError, "1.5x"));
}

}  // namespace com_duration_test
