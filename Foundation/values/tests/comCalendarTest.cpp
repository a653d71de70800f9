/*
 * Checks the calendar's names, arithmetic, parsers and texts, mostly with tables of input and
 * expected result. parse turns a parser call into one string, either the resulting stamp or the
 * failure message, so that good and bad inputs share a table. Tests that depend on the zone or on
 * today's date use the CalendarTest fixture, which pins both. Two tests compare with Python
 * libraries, and one of them also with openssl, so those tools must be there to run.
 */
#include "CalendarTestSupport.h"
#include "OutsideTool.h"

#include "core/comString.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace testing_support;
using com::Calendar;
using com::Clock;

namespace {

// Messages are compared whole, so line breaks, indents and the repeated d/m/yyyy line all count.
// "%s" marks the place where fill puts the input.
const std::string DayFirstFormat4 =
    "Invalid date format in '%s'.\nValid formats include:\n    d/m/yyyy\n    d/m/yyyy\n    d-m-yyyy\n"
    "    d.m.yyyy\n    dd/mm/yyyy\n    dd-mm-yyyy\n    dd.mm.yyyy\n    ddmmyyyy";
// The message when two-digit years are allowed: the four-digit list with the short forms added at
// its end.
const std::string DayFirstFormat2 = DayFirstFormat4 +
    "\n    d/m/yy\n    d-m-yy\n    d.m.yy\n    dd/mm/yy\n    dd-mm-yy\n"
    "    dd.mm.yy\n    ddmmyy";
const std::string TimeFormat =
    "Invalid time format in '%s'.\nValid formats include:\n    h:m:s\n    h:m:ss\n    h:mm:s\n    h:mm:ss\n"
    "    hh:m:s\n    hh:m:ss\n    hh:mm:s\n    hh:mm:ss";

// Replaces the first "%s" only. The format must contain one, since replace throws
// std::out_of_range for the npos that find would return.
std::string fill(const std::string& format, const std::string& text)
{
    std::string out = format;
    out.replace(out.find("%s"), 2, text);
    return out;
}

// Today is pinned to 15 June 2024 for the two-digit-year windows and the relative texts.
class CalendarTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each TEST_F, so both settings are made afresh, the zone
    // first. The plain TEST cases run without them.
    ZoneScope zone{"Australia/Sydney"};
    NowScope now{countOf(2024, 6, 15, 12, 0, 0)};
};

// A parser call on a fresh calendar: the resulting stamp, or the failure's message.
std::string parse(const std::function<void(Calendar&)>& call)
{
    Calendar c;
    std::string failure = failureOf([&] { call(c); });
    return failure == "<none>" ? stamp(c) : failure;
}

// Months count from 1 and week days from 0 for Sunday, so 0 is outside the one table and valid in
// the other. Numbers outside a table give a marker text, not an exception.
TEST(CalendarNames, TablesAndTheirOutOfRangeTexts)
{
    EXPECT_STREQ(com::monthName(1), "January");
    EXPECT_STREQ(com::monthName(12), "December");
    EXPECT_STREQ(com::monthAbbreviation(9), "Sep");
    EXPECT_STREQ(com::monthLetter(8), "A");
    EXPECT_STREQ(com::monthName(0), "<Month>");
    EXPECT_STREQ(com::monthName(13), "<Month>");
    EXPECT_STREQ(com::dayOfWeekName(0), "Sunday");
    EXPECT_STREQ(com::dayOfWeekAbbreviation(6), "Sat");
    EXPECT_STREQ(com::dayOfWeekLetter(4), "T");
    EXPECT_STREQ(com::dayOfWeekName(7), "<DayOfWeek>");
    EXPECT_STREQ(com::dayOfWeekName(-1), "<DayOfWeek>");

    Calendar c;
    // 7 stands for a week day that has not been worked out. setClock fills it in, and setDay sets
    // it back to 7, because the old week day need not fit the new date.
    EXPECT_EQ(c.dayOfWeek, 7);
    EXPECT_STREQ(c.dayOfWeekName(), "<DayOfWeek>");
    c.setClock(Clock(countOf(2024, 3, 5)));
    EXPECT_STREQ(c.dayOfWeekName(), "Tuesday");
    c.setDay(3);
    EXPECT_EQ(c.dayOfWeek, 7);
}

// addMonths holds the day to the length of the target month, so 29 February 2024 plus 12 months is
// 28 February 2025, while addYears(1) runs over to 1 March. A period end is the day before the
// same day n months on: 15 January gives 14 February. If that month has no such day its last day
// is the end, so 31 January 2023 gives 28 February. Weeks work alike: 5 March plus 14 days less
// one is 18 March.
TEST(CalendarArithmetic, MonthsYearsAndPeriods)
{
    struct {
        Calendar from;
        std::function<void(Calendar&)> change;
        const char* expected;
    } cases[] = {
        {makeCalendar(2024, 1, 31), [](Calendar& c) { c.addMonths(1); }, "2024-02-29"},
        {makeCalendar(2023, 1, 31), [](Calendar& c) { c.addMonths(1); }, "2023-02-28"},
        {makeCalendar(2024, 3, 31), [](Calendar& c) { c.addMonths(-1); }, "2024-02-29"},
        {makeCalendar(2024, 2, 29), [](Calendar& c) { c.addMonths(12); }, "2025-02-28"},
        {makeCalendar(2024, 3, 30), [](Calendar& c) { c.addMonths(1); }, "2024-04-30"},
        {makeCalendar(2024, 3, 31), [](Calendar& c) { c.addMonths(1); }, "2024-04-30"},
        {makeCalendar(2024, 11, 15), [](Calendar& c) { c.addMonths(3); }, "2025-02-15"},
        {makeCalendar(2024, 1, 15), [](Calendar& c) { c.addMonths(-13); }, "2022-12-15"},
        {makeCalendar(2024, 2, 29), [](Calendar& c) { c.addYears(1); }, "2025-03-01"},
        {makeCalendar(2024, 2, 29), [](Calendar& c) { c.addYears(4); }, "2028-02-29"},
        {makeCalendar(2023, 2, 1), [](Calendar& c) { c.periodEndMonths(1); }, "2023-02-28"},
        {makeCalendar(2023, 1, 31), [](Calendar& c) { c.periodEndMonths(1); }, "2023-02-28"},
        {makeCalendar(2023, 4, 30), [](Calendar& c) { c.periodEndMonths(1); }, "2023-05-29"},
        {makeCalendar(2024, 1, 15), [](Calendar& c) { c.periodEndMonths(1); }, "2024-02-14"},
        {makeCalendar(2024, 1, 1), [](Calendar& c) { c.periodEndMonths(1); }, "2024-01-31"},
        {makeCalendar(2024, 3, 30), [](Calendar& c) { c.periodEndMonths(1); }, "2024-04-29"},
        {makeCalendar(2024, 11, 1), [](Calendar& c) { c.periodEndMonths(3); }, "2025-01-31"},
        {makeCalendar(2024, 12, 31), [](Calendar& c) { c.addDays(1); }, "2025-01-01"},
        {makeCalendar(2024, 3, 5), [](Calendar& c) { c.periodEndWeeks(2); }, "2024-03-18"},
    };
    for (auto& t : cases) {
        // The change is made on a copy so that a failure can still print the starting date.
        Calendar c = t.from;
        t.change(c);
        EXPECT_STREQ(c.isoDateText(), t.expected) << stamp(t.from);
    }
    // The time of day survives month arithmetic.
    Calendar c = makeCalendar(2024, 1, 31, 10, 15);
    c.addMonths(1);
    EXPECT_EQ(stamp(c), "2024-02-29 10:15:00.000");
}

TEST(CalendarArithmetic, DifferencesAndValidity)
{
    // A year counts only once its anniversary is reached: 14 June 2020 is one day short of 20
    // years. An empty calendar on one side gives 0.
    EXPECT_EQ(Calendar::wholeYearsBetween(makeCalendar(2000, 6, 15), makeCalendar(2020, 6, 14)), 19);
    EXPECT_EQ(Calendar::wholeYearsBetween(makeCalendar(2000, 6, 15), makeCalendar(2020, 6, 15)), 20);
    EXPECT_EQ(Calendar::wholeYearsBetween(Calendar(), makeCalendar(2020, 6, 15)), 0);
    EXPECT_EQ(makeCalendar(2020, 11, 1).monthsUntil(makeCalendar(2021, 2, 1)), 3);

    // From Monday 23:00 to Sunday 01:00 is less than seven days, hence 0 full weeks. Calendar
    // weeks count the week boundaries crossed: the 1 below means that Sunday 10 March already
    // belongs to the next week.
    Calendar monday = makeCalendar(2024, 3, 4, 23);
    Calendar sunday = makeCalendar(2024, 3, 10, 1);
    EXPECT_EQ(monday.weeksUntil(sunday), 0);
    // The trip through Clock works out dayOfWeek for both dates before the calendar weeks are
    // compared.
    monday.setClock(Clock(monday));
    sunday.setClock(Clock(sunday));
    EXPECT_EQ(monday.calendarWeeksUntil(sunday), 1);

    // 2000 is a leap year because it divides by 400, while 1900 divides by 100 only. isValid also
    // looks at the time, so hour 24 fails it on a good date.
    EXPECT_FALSE(makeCalendar(2024, 2, 30).isValidDate());
    EXPECT_FALSE(makeCalendar(2024, 4, 31).isValidDate());
    EXPECT_TRUE(makeCalendar(2000, 2, 29).isValidDate());
    EXPECT_FALSE(makeCalendar(1900, 2, 29).isValidDate());
    EXPECT_FALSE(makeCalendar(2024, 3, 5, 24).isValid());
    EXPECT_TRUE(makeCalendar(2100, 1, 1).isFarFuture());
}

// Separators may be mixed, but digits without separators must number exactly eight, or six where
// short years are allowed. The day is reported before the month when both are wrong, and 31/02
// passes both range checks and fails only as a date. With today in 2024, a short year of 33 means
// 2033 and 34 means 1934. The twenty-digit day must end in the range message and not wrap to some
// small number.
TEST_F(CalendarTest, DayFirstDates)
{
    struct {
        const char* text;
        bool allowTwoDigits;
        std::string expected;  // a stamp, or a message format filled with the text
    } cases[] = {
        {"5/3/2024", false, "2024-03-05"},
        {"05-03-2024", false, "2024-03-05"},
        {"5.3.2024", false, "2024-03-05"},
        {"5\\3\\2024", false, "2024-03-05"},
        {"5/3-2024", false, "2024-03-05"},
        {"05032024", false, "2024-03-05"},
        {"  5/3/2024  ", false, "2024-03-05"},
        {"050324", true, "2024-03-05"},
        {"5/3/24", true, "2024-03-05"},
        {"5/3/33", true, "2033-03-05"},
        {"5/3/34", true, "1934-03-05"},
        {"5/3/24", false, "Year must be specified with four digits in '%s'."},
        {"5/3/024", true, "Year must be specified with two or four digits in '%s'."},
        {"5/3/024", false, "Year must be specified with four digits in '%s'."},
        {"31/02/2024", false, "Invalid date '%s'."},
        {"32/13/2024", false, "Day must be between 1 and 31 inclusive in '%s'."},
        {"5/13/2024", false, "Month must be between 1 and 12 inclusive in '%s'."},
        {"5/3/2024x", true, DayFirstFormat2},
        {"5/3/2024x", false, DayFirstFormat4},
        {"5", false, DayFirstFormat4},
        {"5/3", false, DayFirstFormat4},
        {"5x3/2024", false, DayFirstFormat4},
        {"/3/2024", false, DayFirstFormat4},
        {"5/3/", false, DayFirstFormat4},
        {"5032024", false, DayFirstFormat4},
        {"99999999999999999999/3/2024", false, "Day must be between 1 and 31 inclusive in '%s'."},
    };
    for (auto& t : cases) {
        // An expectation without "%s" is a date, and midnight is added because these texts carry
        // no time; one with "%s" is a message to fill with the input.
        std::string expected =
            t.expected.find("%s") == std::string::npos ? t.expected + " 00:00:00.000" : fill(t.expected, t.text);
        EXPECT_EQ(parse([&](Calendar& c) { c.setDateText(t.text, t.allowTwoDigits); }), expected) << t.text;
    }
    // Empty text is no error here: the calendar stays in its empty state, with year 0 and week day
    // 7.
    Calendar empty;
    empty.setDateText("", true);
    EXPECT_EQ(empty.dayOfWeek, 7);
    EXPECT_EQ(empty.year, 0);
    // A failed parse must leave the earlier date whole, not half overwritten.
    Calendar kept = makeCalendar(2020, 1, 1);
    EXPECT_NE(failureOf([&] { kept.setDateText("31/02/2024", true); }), "<none>");
    EXPECT_EQ(stamp(kept), "2020-01-01 00:00:00.000");
    // Called with a com::String alone, the parser accepts a two-digit year.
    kept.setDateText(com::String("1/2/25"));
    EXPECT_STREQ(kept.isoDateText(), "2025-02-01");
}

TEST_F(CalendarTest, TwoDigitYearWindowMovesWithToday)
{
    // Takes the place of the fixture's date inside this test. In 2091 the short years run from
    // 2001 to 2100, so 00 is nine years ahead and 01 is ninety years back, the same reach as 1934
    // to 2033 seen from 2024. Month-name dates follow the same window.
    NowScope later(countOf(2091, 1, 1, 12));
    EXPECT_EQ(parse([](Calendar& c) { c.setDateText("1/1/00", true); }), "2100-01-01 00:00:00.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateText("1/1/01", true); }), "2001-01-01 00:00:00.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setMonthNameDate("01-Jan-01", true); }), "2001-01-01 00:00:00.000");
}

TEST_F(CalendarTest, RelativeDayFirstDates)
{
    // Parts missing from the text come from the date already held: "15" on 20 March 2024 keeps
    // month and year, and "15/4" keeps only the year.
    Calendar march = makeCalendar(2024, 3, 20);
    Calendar c = march;
    c.setDateTextRelative("15", false);
    EXPECT_STREQ(c.isoDateText(), "2024-03-15");
    c = march;
    c.setDateTextRelative("15/4", false);
    EXPECT_STREQ(c.isoDateText(), "2024-04-15");
    // An empty calendar has no month or year to lend, so the short text fails with the ordinary
    // format message, chosen by the two-digit flag. Clock behaves the same way.
    Calendar empty;
    EXPECT_EQ(failureOf([&] { empty.setDateTextRelative("15", false); }), fill(DayFirstFormat4, "15"));
    EXPECT_EQ(failureOf([&] { empty.setDateTextRelative("15/4", true); }), fill(DayFirstFormat2, "15/4"));
    Clock clock;
    EXPECT_EQ(failureOf([&] { clock.setDateTextRelative("15", false); }), fill(DayFirstFormat4, "15"));
}

TEST_F(CalendarTest, DateTimesAndTimes)
{
    // The time may be left out, which gives midnight, but once a blank follows the date a full
    // h:m:s is required. Time messages quote only the rest of the text with its leading blank, as
    // in ' 10:30', while text left after the time is reported with the whole input.
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 10:30:00"); }), "2024-03-05 10:30:00.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("5/3/2024"); }), "2024-03-05 00:00:00.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 10:30"); }), fill(TimeFormat, " 10:30"));
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 "); }), fill(TimeFormat, " "));
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 10:30:00 x"); }),
              "Invalid date '05/03/2024 10:30:00 x'.");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 24:00:00"); }),
              "Hour must be between 0 and 23 inclusive in ' 24:00:00'.");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 1:60:00"); }),
              "Minute must be between 0 and 59 inclusive in ' 1:60:00'.");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/2024 1:0:60"); }),
              "Second must be between 0 and 59 inclusive in ' 1:0:60'.");
    EXPECT_EQ(parse([](Calendar& c) { c.setDateTimeText("05/03/24 1:00:00"); }),
              "Year must be specified with four digits in '05/03/24 1:00:00'.");

    // Only the time comes from the text; the date is the pinned 15 June 2024. An am or pm is not
    // understood here.
    EXPECT_EQ(parse([](Calendar& c) { c.setTimeToday("7:5:3"); }), "2024-06-15 07:05:03.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setTimeToday("7:5:3 pm"); }), "Invalid time '7:5:3 pm'.");
    Clock clock;
    clock.setTimeToday(com::String("23:59:59"));
    EXPECT_STREQ(clock.isoDateSpaceTimeText(), "2024-06-15 23:59:59");

    // The compact form needs exactly eight digits: seven fail on format, while 30 February has the
    // right format and fails as a date.
    EXPECT_EQ(parse([](Calendar& c) { c.setCompactDate("05032024"); }), "2024-03-05 00:00:00.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setCompactDate("0503202"); }),
              "Invalid date format in '0503202'.Valid formats include:\n    ddmmyyyy");
    EXPECT_EQ(parse([](Calendar& c) { c.setCompactDate("30022024"); }), "Invalid date '30022024'.");

    // The length must be fourteen characters. A character that is not a digit counts as 0 in its
    // place, so "20x4" is read as the year 2004 and raises nothing.
    EXPECT_EQ(parse([](Calendar& c) { c.setDigits("20240305103059"); }), "2024-03-05 10:30:59.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setDigits("20x40305103059"); }), "2004-03-05 10:30:59.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setDigits("202403051030591"); }),
              "Invalid time '202403051030591' (expressed as digits).");
    EXPECT_EQ(parse([](Calendar& c) { c.setDigits("2024"); }), "Invalid time '2024' (expressed as digits).");
}

// Each hyphen may be left out by itself, but month and day need two digits. setIsoDate refuses a
// time, and setIsoDateTime wants the 'T' yet lets blanks stand before it and at the end.
// Milliseconds are a decimal fraction of one to three digits, so .5 is 500 and .05 is 50.
// setIsoTimestamp drops the fraction, accepts 'Z' without shifting the hour, and refuses a numeric
// offset.
TEST_F(CalendarTest, IsoForms)
{
    const std::string isoFormat = "Invalid date format in '%s'.Valid formats include:\n    yyyy-mm-dd\n    yyyymmdd";
    struct {
        // A pointer to a member function fits this type because std::function passes the calendar
        // as the object to call it on.
        std::function<void(Calendar&, const char*)> parser;
        const char* text;
        std::string expected;
    } cases[] = {
        {&Calendar::setIsoDate, "2024-03-05", "2024-03-05 00:00:00.000"},
        {&Calendar::setIsoDate, "20240305", "2024-03-05 00:00:00.000"},
        {&Calendar::setIsoDate, "2024-0305", "2024-03-05 00:00:00.000"},
        {&Calendar::setIsoDate, "202403-05", "2024-03-05 00:00:00.000"},
        {&Calendar::setIsoDate, "2024-3-05", fill(isoFormat, "2024-3-05")},
        {&Calendar::setIsoDate, "2024-13-32", "Day must be between 1 and 31 inclusive in '2024-13-32'."},
        {&Calendar::setIsoDate, "2024-13-05", "Month must be between 1 and 12 inclusive in '2024-13-05'."},
        {&Calendar::setIsoDate, "2023-02-29", "Invalid date '2023-02-29'."},
        {&Calendar::setIsoDate, "2024-03-05T10:00:00", "Invalid date '2024-03-05T10:00:00'."},
        {&Calendar::setIsoDateTime, "2024-03-05T10:30:00", "2024-03-05 10:30:00.000"},
        {&Calendar::setIsoDateTime, "2024-03-05 T10:30:00 ", "2024-03-05 10:30:00.000"},
        {&Calendar::setIsoDateTime, "2024-03-05", "2024-03-05 00:00:00.000"},
        {&Calendar::setIsoDateTime, "2024-03-05 10:30:00", "Invalid date '2024-03-05 10:30:00'."},
        {&Calendar::setIsoDateTimeMs, "2024-03-05T10:30:00.5", "2024-03-05 10:30:00.500"},
        {&Calendar::setIsoDateTimeMs, "2024-03-05T10:30:00.05", "2024-03-05 10:30:00.050"},
        {&Calendar::setIsoDateTimeMs, "2024-03-05T10:30:00.005", "2024-03-05 10:30:00.005"},
        {&Calendar::setIsoDateTimeMs, "2024-03-05T10:30:00.0051",
         "Invalid milli-second format in '.0051'.Valid formats include:\n    .MMM"},
        {&Calendar::setIsoDateTimeMs, "2024-03-05T10:30:00.",
         "Invalid milli-second format in '.'.Valid formats include:\n    .MMM"},
        {&Calendar::setIsoTimestamp, "2024-03-05T10:30:00.123456Z", "2024-03-05 10:30:00.000"},
        {&Calendar::setIsoTimestamp, "2024-03-05T10:30:00Z", "2024-03-05 10:30:00.000"},
        {&Calendar::setIsoTimestamp, "2024-03-05T10:30:00+10:00", "Invalid date '2024-03-05T10:30:00+10:00'."},
    };
    for (auto& t : cases)
        EXPECT_EQ(parse([&](Calendar& c) { t.parser(c, t.text); }), t.expected) << t.text;

    Clock clock;
    clock.setIsoDateTimeMs("2024-03-05T10:30:00.25");
    EXPECT_STREQ(clock.isoDateTimeMsText(), "2024-03-05T10:30:00.250");
    // Empty text sets a Clock to null, whereas a text that fails to parse must leave the old
    // value, here 42.
    clock.setIsoDate("");
    EXPECT_TRUE(clock.isNull());
    clock.setValue(42);
    EXPECT_NE(failureOf([&] { clock.setIsoDate("2024-02-30"); }), "<none>");
    EXPECT_EQ(clock.value(), 42);
}

// The short month must be written exactly as "Mar", though the day may have one digit. A two-digit
// year that is not allowed gets its own message, while a three-digit one counts as a format error.
TEST_F(CalendarTest, MonthNameAndWeekdayForms)
{
    const std::string two = "Invalid date format in '%s'.\nValid formats include:\n    dd-mmm-yyyy\n    dd-mmm-yy";
    const std::string four = "Invalid date format in '%s'.\nValid formats include:\n    dd-mmm-yyyy\n";
    struct {
        const char* text;
        bool allow;
        std::string expected;
    } names[] = {
        {"05-Mar-2024", false, "2024-03-05 00:00:00.000"},
        {"5-Mar-24", true, "2024-03-05 00:00:00.000"},
        {"05-MAR-2024", true, fill(two, "05-MAR-2024")},
        {"05-Mar-24", false, "Year must be specified with four digits in '05-Mar-24'."},
        {"05-Mar-202", false, fill(four, "05-Mar-202")},
        {"05 Mar 2024", true, fill(two, "05 Mar 2024")},
        {"32-Mar-2024", true, "Day must be between 1 and 31 inclusive in '32-Mar-2024'."},
        {"30-Feb-2024", true, "Invalid date '30-Feb-2024'."},
    };
    for (auto& t : names)
        EXPECT_EQ(parse([&](Calendar& c) { c.setMonthNameDate(t.text, t.allow); }), t.expected) << t.text;

    // In the weekday form 12:30 am is 00:30 and 12:30 pm stays 12:30, while 1:05 pm becomes 13:05.
    // Upper and lower case are treated alike, but the comma after the week day, the full month
    // name and the am or pm are required.
    const std::string weekday = "Invalid date format in '%s'.Valid formats include:\n    www, dd mmm yyyy, hh:nn aa";
    struct {
        const char* text;
        std::string expected;
    } weekdays[] = {
        {"Monday, 5 January 2015, 12:30 am", "2015-01-05 00:30:00.000"},
        {"Monday, 5 January 2015, 12:30 PM", "2015-01-05 12:30:00.000"},
        {"monday, 5 january 2015, 1:05 pm", "2015-01-05 13:05:00.000"},
        {"Friday, 25 December 2015, 10:30 AM", "2015-12-25 10:30:00.000"},
        {"Monday, 5 January 2015, 10:30", fill(weekday, "Monday, 5 January 2015, 10:30")},
        {"Monday 5 January 2015, 10:30 AM", fill(weekday, "Monday 5 January 2015, 10:30 AM")},
        {"Monday, 5 Jan 2015, 10:30 AM", fill(weekday, "Monday, 5 Jan 2015, 10:30 AM")},
    };
    for (auto& t : weekdays)
        EXPECT_EQ(parse([&](Calendar& c) { c.setWeekdayDateTimeText(t.text); }), t.expected) << t.text;
}

TEST_F(CalendarTest, Texts)
{
    // Single-digit parts and 45 milliseconds show whether each text pads with zeros. The trip
    // through Clock fills in the week day that asctimeText prints.
    Calendar c = makeCalendar(2024, 3, 5, 9, 7, 3, 45);
    c.setClock(Clock(c));
    EXPECT_STREQ(c.compactDateText(), "05032024");
    EXPECT_STREQ(c.asctimeText(), "Tue Mar 05 09:07:03 2024");
    EXPECT_STREQ(c.dateText(), "05/03/2024");
    EXPECT_STREQ(c.digitsText(), "20240305090703");
    EXPECT_STREQ(c.fileStampText(), "2024-03-05 09-07-03");
    EXPECT_STREQ(c.isoDateText(), "2024-03-05");
    EXPECT_STREQ(c.isoDateTimeMsText(), "2024-03-05T09:07:03.045");
    EXPECT_STREQ(c.isoDateTimeText(), "2024-03-05T09:07:03");
    EXPECT_STREQ(c.isoDateSpaceTimeText(), "2024-03-05 09:07:03");
    EXPECT_STREQ(c.timeText(), "09:07:03");
    EXPECT_STREQ(c.shortTimeText(), "09:07");
    EXPECT_STREQ(c.dateTimeText(), "05/03/2024 09:07:03");
    EXPECT_STREQ(c.longDateText(), "5 March 2024");
    EXPECT_STREQ(c.longDateTimeText(), "5 March 2024 09:07:03");
    EXPECT_STREQ(c.asn1UtcTimeText(), "240305090703Z");

    // An empty calendar gives zeros in the numeric and long forms, but an empty text in the two
    // forms that name a week day.
    Calendar empty;
    EXPECT_STREQ(empty.dateText(), "00/00/0000");
    EXPECT_STREQ(empty.longDateText(), "00/00/0000");
    EXPECT_STREQ(empty.longDateTimeText(), "00/00/0000 00:00:00");
    EXPECT_STREQ(empty.asctimeText(), "");
    EXPECT_STREQ(empty.rfc2822Text(), "");

    // 11, 12 and 13 take "th" although 1, 2 and 3 do not, while 21 to 23 follow the last digit
    // again. Outside 1 to 31 the number stands alone and the suffix is "?".
    struct {
        int day;
        const char* text;
        const char* suffix;
    } ordinals[] = {{1, "1st", "st"},   {2, "2nd", "nd"},   {3, "3rd", "rd"},   {4, "4th", "th"},   {11, "11th", "th"},
                    {12, "12th", "th"}, {13, "13th", "th"}, {21, "21st", "st"}, {22, "22nd", "nd"}, {23, "23rd", "rd"},
                    {31, "31st", "st"}, {0, "0", "?"},      {32, "32", "?"}};
    for (auto& t : ordinals) {
        Calendar o;
        // The field is set directly, so that values which are no day of a month can be tested too.
        o.day = uint16_t(t.day);
        EXPECT_STREQ(o.ordinalDayText(), t.text);
        EXPECT_STREQ(o.ordinalSuffix(), t.suffix);
    }
}

TEST_F(CalendarTest, RelativeTexts)
{
    // All are compared with the pinned noon of 15 June 2024. 14 June 23:59 is little more than
    // twelve hours earlier and still "Yesterday", so the calendar day decides and not the hours
    // passed. With false the words are not used and the date is written out.
    Calendar today = makeCalendar(2024, 6, 15, 8, 5);
    Calendar yesterday = makeCalendar(2024, 6, 14, 23, 59);
    Calendar earlier = makeCalendar(2015, 1, 5, 7, 0);
    EXPECT_STREQ(today.relativeDateText(true), "Today");
    EXPECT_STREQ(yesterday.relativeDateText(true), "Yesterday");
    EXPECT_STREQ(today.relativeDateText(false), "15th of June 2024");
    EXPECT_STREQ(earlier.relativeDateText(true), "5th of January 2015");
    EXPECT_STREQ(today.relativeDateTimeText(true), "Today, 08:05");
    EXPECT_STREQ(yesterday.relativeDateTimeText(true), "Yesterday, 23:59");
    EXPECT_STREQ(earlier.relativeDateTimeText(true), "5th of January 2015, 07:00");
    EXPECT_STREQ(Calendar().relativeDateText(true), "00/00/0000");
    EXPECT_STREQ(Clock(Calendar(today)).relativeDateText(true), "Today");
}

TEST_F(CalendarTest, Asn1UtcTime)
{
    EXPECT_EQ(parse([](Calendar& c) { c.setAsn1UtcTime("240305103000Z", 13); }), "2024-03-05 10:30:00.000");
    // RFC 5280: 50 and above are the 1900s.
    EXPECT_EQ(parse([](Calendar& c) { c.setAsn1UtcTime("991231235959Z", 13); }), "1999-12-31 23:59:59.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setAsn1UtcTime("491231235959Z", 13); }), "2049-12-31 23:59:59.000");
    EXPECT_EQ(parse([](Calendar& c) { c.setAsn1UtcTime("240230103000Z", 13); }),
              "Invalid ASN.1 UTC Time, 240230103000Z");

    // A missing text is the caller's fault; a malformed one is the certificate's.
    try {
        Calendar c;
        c.setAsn1UtcTime(nullptr, 13);
        ADD_FAILURE() << "no assertion";
    } catch (e::Assertion& a) {
        EXPECT_STREQ(a.expression(), "s");
        EXPECT_STREQ(a.file(), "Foundation/values/source/comCalendar.cpp");
    }
    // Each row breaks one condition and expects the text of that condition. The byte 0xb2 lies
    // outside ASCII and must not pass as a digit. The '0' after it is written \x30 because a plain
    // 0 would be read as part of the hex escape before it.
    struct {
        const char* text;
        int length;
        const char* failure;
    } malformed[] = {{"240305103000Z", 12, "c==13"},
                     {"2403051030x0Z", 13, "isdigit(s[i])"},
                     {"2403051030\xb2\x30Z", 13, "isdigit(s[i])"},
                     {"240305103000+", 13, "s[12]=='Z'"}};
    for (auto& t : malformed)
        EXPECT_EQ(inputFailureText([&] { Calendar().setAsn1UtcTime(t.text, t.length); }), t.failure) << t.text;
    Clock clock;
    // Empty text is an error here, although the date parsers above accept it.
    EXPECT_NE(failureOf([&] { clock.setAsn1UtcTime("", 0); }).find("c==13"), std::string::npos);
    // Two digits reach only from 1950 to 2049, so the years on either side cannot be written and
    // must raise.
    EXPECT_NE(failureOf([] { makeCalendar(2050, 1, 1).asn1UtcTimeText(); }), "<none>");
    EXPECT_NE(failureOf([] { makeCalendar(1949, 12, 31).asn1UtcTimeText(); }), "<none>");
}

// The UTCTime of certificates that python's cryptography writes for each date must be our text
// for that date and must read back as the same date; openssl must accept our text.
TEST_F(CalendarTest, Asn1UtcTimeMatchesCryptographyAndOpenssl)
{
    // In DER the bytes 17 0d announce a UTCTime of 13 characters; the script prints those
    // characters of the first one, the start of validity, after the date's fields. The raw string
    // hands \x17 to Python unchanged. The dates include both ends of the range and the turn of the
    // century.
    const char* script = R"(
import datetime
from cryptography import x509
from cryptography.x509.oid import NameOID
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
key = ec.generate_private_key(ec.SECP256R1())
name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, 't')])
for d in [(1950,1,1,0,0,0), (1975,3,5,10,30,0), (1999,12,31,23,59,59), (2000,1,1,0,0,0), (2049,12,31,23,59,59)]:
    when = datetime.datetime(*d)
    cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name).public_key(key.public_key())
            .serial_number(1).not_valid_before(when).not_valid_after(when + datetime.timedelta(days=1))
            .sign(key, hashes.SHA256()))
    der = cert.public_bytes(serialization.Encoding.DER)
    at = der.index(b'\x17\x0d')
    print(*d, der[at + 2:at + 15].decode())
)";
    int status = 0;
    std::istringstream lines(runPython(script, &status));
    // ASSERT stops the test here, since without the script's output the checks below would have
    // nothing to compare.
    ASSERT_EQ(status, 0);
    int rows = 0, y, m, d, h, mi, s;
    std::string utc;
    // The loop ends at the first row that does not read as six numbers and a text, so the row
    // count after it is what shows that no date was skipped.
    while (lines >> y >> m >> d >> h >> mi >> s >> utc) {
        ++rows;
        Calendar c = makeCalendar(y, m, d, h, mi, s);
        EXPECT_STREQ(c.asn1UtcTimeText(), utc.c_str());
        Calendar back;
        back.setAsn1UtcTime(utc.c_str(), int(utc.size()));
        EXPECT_EQ(stamp(back), stamp(c));
        // openssl builds a UTCTime from our text and prints it. A zero exit code shows that it was
        // accepted, and the search that the value came through unchanged.
        platform::CapturedRun parsed =
            runTool({"openssl", "asn1parse", "-genstr", "UTCTIME:" + std::string(c.asn1UtcTimeText())});
        EXPECT_EQ(parsed.exitCode, 0) << parsed.output;
        EXPECT_NE(parsed.output.find(":" + utc), std::string::npos) << parsed.output;
    }
    EXPECT_EQ(rows, 5);
}

TEST_F(CalendarTest, InternetMessageDatesParse)
{
    // Results are in Sydney time: 08:12:31 +1000 is 22:12:31 UTC on the day before, and with the
    // summer offset of 11 hours 09:12:31. The week day may be missing but needs its comma, and it
    // is not compared with the date, since 13 June 1975 was a Friday. Month names may be long and
    // in capitals, and seconds are required. Short years split between 74 (2074) and 75 (1975),
    // unlike in the day-first dates.
    struct {
        const char* text;
        std::string expected;
    } cases[] = {
        {"Tue, 15 Nov 1994 08:12:31 +1000", "1994-11-15 09:12:31.000"},  // Sydney had daylight saving
        {"15 Nov 1994 08:12:31 -0500", "1994-11-16 00:12:31.000"},
        {"Thu, 13 JUNE 2024 01:02:03 GMT", "2024-06-13 11:02:03.000"},
        {"Thu, 13 Jun 74 01:02:03 +0000", "2074-06-13 11:02:03.000"},
        {"Thu, 13 Jun 75 01:02:03 +0000", "1975-06-13 11:02:03.000"},
        {"Thu, 13 Jun 2024 01: 02: 03 +1000", "2024-06-13 01:02:03.000"},
        {"Thu 13 Jun 2024 01:02:03 +1000", "Invalid date 'Thu 13 Jun 2024 01:02:03 +1000'."},
        {"13 Foo 2024 01:02:03 +1000", "Invalid date '13 Foo 2024 01:02:03 +1000'."},
        {"13 Jun 2024 01:02 +1000", "Invalid date '13 Jun 2024 01:02 +1000'."},
        {"31 Feb 2024 01:02:03 +1000", "Invalid date '31 Feb 2024 01:02:03 +1000'."},
    };
    for (auto& t : cases) {
        std::string got = parse([&](Calendar& c) { c.setRfc2822Text(t.text); });
        EXPECT_EQ(got, t.expected) << t.text;
    }
    Calendar c;
    // The parser fills in the week day as well, here 6 for Saturday.
    c.setRfc2822Text("Sat, 15 Jun 2024 08:00:00 +1000");
    EXPECT_EQ(c.dayOfWeek, 6);
}

// The Internet-message form, written and read, agrees with python's email.utils in a zone with
// whole-hour offsets and in one with half-hour offsets, on both sides of daylight saving.
TEST(CalendarInternetDates, AgreeWithEmailUtils)
{
    for (const char* zoneName : {"Australia/Sydney", "Australia/Adelaide"}) {
        // Set before the script runs: astimezone() in Python uses the local zone of its process,
        // and the two sides can agree only in the same zone.
        ZoneScope zone(zoneName);
        const char* script = R"(
import datetime, email.utils
for d in [(2024,1,15,9,30,5), (2024,7,15,23,59,59), (1994,11,15,8,12,31), (2024,4,7,1,30,0), (2050,12,31,12,0,0)]:
    local = datetime.datetime(*d).astimezone()
    text = email.utils.format_datetime(local)
    print(*d, '|' + text)
for text in ['Tue, 15 Nov 1994 08:12:31 -0930', 'Mon, 01 Jul 2024 00:00:00 +0000', 'Sun, 06 Oct 2024 16:45:10 +0000']:
    t = email.utils.parsedate_to_datetime(text).astimezone()
    print(t.year, t.month, t.day, t.hour, t.minute, t.second, '|' + text)
)";
        int status = 0;
        std::istringstream lines(runPython(script, &status));
        ASSERT_EQ(status, 0);
        std::string line;
        int rows = 0;
        while (std::getline(lines, line)) {
            // The message text contains blanks, so '|' separates it from the numbers in front.
            std::istringstream row(line.substr(0, line.find('|')));
            std::string text = line.substr(line.find('|') + 1);
            int y, m, d, h, mi, s;
            row >> y >> m >> d >> h >> mi >> s;
            Calendar local = makeCalendar(y, m, d, h, mi, s);
            // The first five rows are written in the local offset, so our text must equal
            // Python's. The other three carry foreign offsets and can only be read.
            if (rows < 5) {
                // Without a computed week day the text works it out from the date.
                EXPECT_EQ(local.rfc2822Text(), text) << zoneName;
                local.setClock(Clock(local));
                EXPECT_EQ(local.rfc2822Text(), text) << zoneName;
            }
            Calendar parsed;
            // Reading must give the local time that Python worked out, whichever offset the text
            // names.
            parsed.setRfc2822Text(text.c_str());
            EXPECT_EQ(stamp(parsed), stamp(local)) << zoneName << " " << text;
            ++rows;
        }
        // Five dates and three texts; fewer rows would mean that output was lost without any
        // comparison failing.
        EXPECT_EQ(rows, 8);
    }
    ZoneScope adelaide("Australia/Adelaide");
    // Adelaide is 9 hours 30 minutes ahead in July (570) and one hour more under daylight saving
    // in January (630).
    EXPECT_EQ(makeCalendar(2024, 7, 1, 12).utcOffsetMinutes(), 570);
    EXPECT_EQ(makeCalendar(2024, 1, 1, 12).utcOffsetMinutes(), 630);
}

}  // namespace
