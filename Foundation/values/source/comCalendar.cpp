/*
 * Converts a date and time held as separate fields to and from Clock counts and text. Day, week
 * and year arithmetic and zone shifts pass through clock and setClockValue, which throw e::Win32
 * when the fields or the count cannot be converted. The parsers move a pointer through the text
 * and report malformed text as e::Failure; apart from setAsn1UtcTime they clear the calendar on
 * null or empty text. A dayOfWeek of 7 means the week day has not been worked out, so code that
 * needs it must derive it from the date.
 */
#include "values/comCalendar.h"
#include "values/comTypedDate.h"

#include "comTime.h"
#include "core/comException.h"
#include "core/comReserve.h"
#include "core/comString.h"
#include "core/comText.h"
#include "values/comClock.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace com {

namespace {

// Week day tables start with Sunday at 0, the same numbering as dayOfWeek. Month tables start with
// January at 0, so they are read with the month minus one.
const char* const DayLetters[7] = {"S", "M", "T", "W", "T", "F", "S"};
const char* const DayAbbreviations[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const MonthLetters[12] = {"J", "F", "M", "A", "M", "J", "J", "A", "S", "O", "N", "D"};
const char* const MonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

}  // namespace

// The cast lets one test cover both ends of the range, since -1 becomes a huge unsigned number.
// The unknown week day 7 also gives the marker text.
const char* dayOfWeekLetter(int d) { return unsigned(d) < 7 ? DayLetters[d] : "<DayOfWeek>"; }
const char* dayOfWeekAbbreviation(int d) { return unsigned(d) < 7 ? DayAbbreviations[d] : "<DayOfWeek>"; }
const char* dayOfWeekName(int d) { return unsigned(d) < 7 ? DayNames[d] : "<DayOfWeek>"; }
// Month 0 gives index -1, which the cast makes huge, so an unset month gives the marker instead of
// reading before the table.
const char* monthLetter(int m) { return unsigned(m - 1) < 12 ? MonthLetters[m - 1] : "<Month>"; }
const char* monthAbbreviation(int m) { return unsigned(m - 1) < 12 ? MonthAbbreviations[m - 1] : "<Month>"; }
const char* monthName(int m) { return unsigned(m - 1) < 12 ? MonthNames[m - 1] : "<Month>"; }

// Counts whole local days; a clock count of zero or less gives day 0.
int32_t todayDayNumber()
{
    int64_t now = localNow();
    return now > 0 ? int32_t(now / Clock::Day) : 0;
}

// ---------------------------------------------------------------------------------------------
// Conversions and arithmetic

void Calendar::setToday() { setClockValue(localNow() / Clock::Day * Clock::Day); }

void Calendar::setNow() { setClockValue(localNow()); }

void Calendar::setClock(const Clock& clock) { setClockValue(clock.value()); }

// The setters that start from a count end here. Fields are assigned only after breakDown succeeds,
// so a refused count leaves the calendar as it was. dayOfWeek is filled in too, which makes this
// the way to get a real week day.
void Calendar::setClockValue(int64_t count)
{
    time::Fields f;
    if (!time::breakDown(count, f))
        throw e::Win32(time::InvalidParameter, String("FileTimeToSystemTime"));
    year = uint16_t(f.year);
    month = uint16_t(f.month);
    dayOfWeek = uint16_t(f.dayOfWeek);
    day = uint16_t(f.day);
    hour = uint16_t(f.hour);
    minute = uint16_t(f.minute);
    second = uint16_t(f.second);
    millisecond = uint16_t(f.millisecond);
}

void Calendar::setFileTime(const timespec& fileTime) { setClockValue(time::fromUnix(fileTime)); }

// Widens n first, so the product is not worked out in 32 bits.
void Calendar::setDayNumber(int32_t n) { setClockValue(int64_t(n) * Clock::Day); }

// dayOfWeek takes no part, so an unknown week day does no harm. Fields that buildUp refuses throw
// instead of giving a count.
int64_t Calendar::clock() const
{
    int64_t count;
    if (!time::buildUp(year, month, day, hour, minute, second, millisecond, count))
        throw e::Win32(time::InvalidParameter, String("SystemTimeToFileTime"));
    return count;
}

// The division drops the time of day, so 00:00 and 23:59 on one date give the same number.
int32_t Calendar::dayNumber() const { return int32_t(clock() / Clock::Day); }

int64_t Calendar::seconds() const { return clock() / Clock::Second; }

bool Calendar::isValidDate() const { return time::isValidDate(year, month, day); }

// A leap second written as 60 is refused, and dayOfWeek is not looked at.
bool Calendar::isValid() const
{
    return isValidDate() && hour < 24 && minute < 60 && second < 60 && millisecond < 1000;
}

// Steps one day back from 1 March of this year and looks at where it lands: the 29th in 2024, the
// 28th in 2023. The time of day is carried along and does not change the answer.
bool Calendar::isLeapYear() const
{
    Calendar march = *this;
    march.month = 3;
    march.day = 1;
    Calendar last;
    last.setClockValue(march.clock() - Clock::Day);
    return last.day == 29;
}

bool Calendar::isFarFuture() const { return clock() == Clock::FarFuture; }

// Compares dates only, not times. From 15 June 2000 to 14 June 2020 the years differ by 20, but
// the anniversary is still to come, so the result is 19. From 29 February 2004, the first year is
// complete on 1 March 2005. A year of 0 on either side gives 0.
int Calendar::wholeYearsBetween(const Calendar& from, const Calendar& to)
{
    if (from.year == 0 || to.year == 0)
        return 0;
    int years = int(to.year) - int(from.year);
    if (to.month < from.month || (to.month == from.month && to.day < from.day))
        --years;
    return years;
}

// Counts full spans of seven days and rounds towards zero: 13 days ahead gives 1, and 6 days back
// gives 0.
int Calendar::weeksUntil(const Calendar& other) const { return (other.dayNumber() - dayNumber()) / 7; }

// Takes both dates back to the Sunday of their week and counts the weeks between. Saturday to the
// following day gives 1 here, where weeksUntil gives 0. Two Sundays are a multiple of seven days
// apart, so the division is exact.
int Calendar::calendarWeeksUntil(const Calendar& other) const
{
    // The week day is worked out from the date itself, so a calendar whose dayOfWeek was never
    // computed still gives the right answer.
    auto sunday = [](const Calendar& c) {
        int32_t n = c.dayNumber();
        return n - time::dayOfWeekOfDayNumber(n);
    };
    return (sunday(other) - sunday(*this)) / 7;
}

// A zone shift can cross midnight, so all the fields are filled again from the shifted Clock
// rather than the hour alone being changed.
void Calendar::toLocal()
{
    Clock c(*this);
    c.toLocal();
    setClock(c);
}

void Calendar::toUniversal()
{
    Clock c(*this);
    c.toUniversal();
    setClock(c);
}

namespace {

// A calendar whose clock count is 0 stays as it is, whatever number of days is added.
void addThroughClock(Calendar& c, int64_t days)
{
    int64_t count = c.clock();
    if (count != 0)
        c.setClockValue(time::checkedCount(days, Clock::Day, count));
}

// Brings a month outside 1 ... 12 back into the year.
void carryMonths(int& year, int& month)
{
    while (month > 12) {
        month -= 12;
        ++year;
    }
    while (month <= 0) {
        month += 12;
        --year;
    }
}

}  // namespace

void Calendar::addDays(int32_t n) { addThroughClock(*this, n); }
void Calendar::addWeeks(int32_t n) { addThroughClock(*this, int64_t(n) * 7); }
// The period includes its first day, hence the minus one: 7 days starting on the 1st end on the
// 7th.
void Calendar::periodEndDays(int32_t n) { addThroughClock(*this, int64_t(n) - 1); }
// Two weeks starting on the 1st end 13 days later, on the 14th. Widening n before the product
// keeps a large number of weeks from overflowing 32 bits.
void Calendar::periodEndWeeks(int32_t n) { addThroughClock(*this, int64_t(n) * 7 - 1); }

// Keeps the day of the month where the target month has it and otherwise takes that month's last
// day. Days up to 28 exist in every month and need no more work. Later days go to the first of the
// month after the target and then one day back: 31 January plus 1 month goes to 1 March and back
// to 28 or 29 February.
void Calendar::addMonths(int32_t n)
{
    int d = day;
    int y = year;
    int m = month;
    if (d > 28) {
        m += n + 1;
        day = 1;
    } else {
        m += n;
    }
    carryMonths(y, m);
    year = uint16_t(y);
    month = uint16_t(m);
    // The old week day no longer fits the new date. Days above 28 get it worked out again by
    // setClockValue below; the others keep 7.
    dayOfWeek = 7;
    if (d > 28) {
        setClockValue(clock() - Clock::Day);
        // The step back finds the month's last day, which can be later than the day wanted: 30
        // January plus 2 months lands on 31 March and is cut to the 30th.
        if (day > d) {
            day = uint16_t(d);
            dayOfWeek = 7;
        }
    }
}

// Differs from addMonths on a leap day. 29 February 2024 plus 1 year is 1 February 2025 plus 28
// days, which is 1 March 2025; addMonths(12) gives 28 February 2025.
void Calendar::addYears(int32_t n)
{
    int y = int(year) + n;
    int m = month;
    carryMonths(y, m);
    year = uint16_t(y);
    month = uint16_t(m);
    int d = day;
    // The old day may not exist in the new year, so the count is built from the 1st and the
    // remaining days are added to it.
    day = 1;
    setClockValue(clock() + int64_t(d - 1) * Clock::Day);
}

// Finds the last day of a period of n months that starts on this date and includes it, so 15
// January for 1 month ends on 14 February. The three branches differ in how they avoid a day the
// target month does not have.
void Calendar::periodEndMonths(int32_t n)
{
    int d = day;
    int y = year;
    int m = month;
    // From the 1st, the period ends the day before the 1st that lies n months on: 1 January for 1
    // month goes to 1 February and back to 31 January.
    if (d == 1) {
        m += n;
    } else if (d >= 30) {
        // Aims one month further and steps back a day below, which finds the last day of the
        // target month: 31 January for 1 month ends on 28 or 29 February.
        m += n + 1;
        day = 1;
    } else {
        // Days 2 to 29 become 1 to 28, which every month has, so the fields can be set without
        // going through the clock.
        day = uint16_t(d - 1);
        m += n;
    }
    carryMonths(y, m);
    year = uint16_t(y);
    month = uint16_t(m);
    dayOfWeek = 7;
    if (d == 1) {
        setClockValue(clock() - Clock::Day);
    } else if (d >= 30) {
        setClockValue(clock() - Clock::Day);
        // When the target month contains the starting day, the period ends one day before it: 31
        // January for 2 months reaches 31 March and is cut to 30 March.
        if (day >= d) {
            day = uint16_t(d - 1);
            dayOfWeek = 7;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Parsers

namespace {

const char* const DayFirstFormat =
    "Invalid date format in '%s'.\nValid formats include:\n    d/m/yyyy\n    d/m/yyyy\n    d-m-yyyy\n"
    "    d.m.yyyy\n    dd/mm/yyyy\n    dd-mm-yyyy\n    dd.mm.yyyy\n    ddmmyyyy";
const char* const DayFirstFormatTwoDigits =
    "Invalid date format in '%s'.\nValid formats include:\n    d/m/yyyy\n    d/m/yyyy\n    d-m-yyyy\n"
    "    d.m.yyyy\n    dd/mm/yyyy\n    dd-mm-yyyy\n    dd.mm.yyyy\n    ddmmyyyy\n    d/m/yy\n    d-m-yy\n"
    "    d.m.yy\n    dd/mm/yy\n    dd-mm-yy\n    dd.mm.yy\n    ddmmyy";
const char* const IsoFormat = "Invalid date format in '%s'.Valid formats include:\n    yyyy-mm-dd\n    yyyymmdd";
const char* const TimeFormat =
    "Invalid time format in '%s'.\nValid formats include:\n    h:m:s\n    h:m:ss\n    h:mm:s\n    h:mm:ss\n"
    "    hh:m:s\n    hh:m:ss\n    hh:mm:s\n    hh:mm:ss";
const char* const InvalidDate = "Invalid date '%s'.";
const char* const InvalidTime = "Invalid time '%s'.";
const char* const DayRange = "Day must be between 1 and 31 inclusive in '%s'.";
const char* const MonthRange = "Month must be between 1 and 12 inclusive in '%s'.";
const char* const FourDigitYear = "Year must be specified with four digits in '%s'.";
const char* const TwoOrFourDigitYear = "Year must be specified with two or four digits in '%s'.";
const char* const MonthNameFormat =
    "Invalid date format in '%s'.\nValid formats include:\n    dd-mmm-yyyy\n    dd-mmm-yy";
const char* const MonthNameFormatFourDigits = "Invalid date format in '%s'.\nValid formats include:\n    dd-mmm-yyyy\n";
const char* const WeekdayFormat = "Invalid date format in '%s'.Valid formats include:\n    www, dd mmm yyyy, hh:nn aa";

// The format must take exactly one string. Because this never returns, the code after a failed
// check can rely on the check having held.
[[noreturn]] void fail(const char* format, const char* text) { throw e::Failure(String::formatted(format, text)); }

bool isBlank(char c) { return c == ' '; }
bool endsHere(char c) { return c == 0 || c == ' '; }

// A run of digits; the value saturates so that absurdly long runs stay out of every range.
struct Digits {
    int value = 0;
    int count = 0;
};

// Moves p past the digits. When there are none, count is 0 and p stays put, which is how callers
// tell a missing part from a written 0.
Digits readDigits(const char*& p)
{
    Digits d;
    while (isDigit(*p)) {
        // Below this limit one more digit gives at most 999,999,999, which fits an int. count
        // keeps growing after value stops, so length checks stay exact.
        if (d.value < 100'000'000)
            d.value = d.value * 10 + (*p - '0');
        ++d.count;
        ++p;
    }
    return d;
}

}  // namespace

int currentYear()
{
    Calendar today;
    today.setClockValue(localNow());
    return today.year;
}

namespace {

// The year of a two-digit year typed by a user: from 90 years back to 9 years ahead of the given
// year (this year when 0).
int windowTypedYear(int yy, int around = 0)
{
    int y = around != 0 ? around : currentYear();
    // Takes the century of y, then moves by one century if that falls outside the window. Around
    // 2024, 33 gives 2033 and stays, while 34 gives 2034 and becomes 1934. Around 2095, 04 gives
    // 2004, which is before 2005, and becomes 2104.
    int year = y - y % 100 + yy;
    if (year > y + 9)
        year -= 100;
    else if (year < y - 90)
        year += 100;
    return year;
}

bool isSeparator(char c) { return c == '-' || c == '.' || c == '/' || c == '\\'; }

// Does not check the date; parsers that need a real one call isValidDate afterwards.
void storeDate(Calendar& c, int year, int month, int day)
{
    c.clear();
    c.year = uint16_t(year);
    c.month = uint16_t(month);
    c.day = uint16_t(day);
}

// The day-first form that users type. Returns where parsing stopped.
const char* parseDayFirst(Calendar& out, const char* text, int defaultMonth, int defaultYear, bool allowTwoDigits,
                          int windowYear = 0)
{
    const char* formatError = allowTwoDigits ? DayFirstFormatTwoDigits : DayFirstFormat;
    const char* p = skipSpaces(text);
    const char* d1Start = p;
    Digits d1 = readDigits(p);
    if (d1.count == 0)
        fail(formatError, text);

    int day = 0, month = 0, year = 0, yearDigits = 0;
    bool yearGiven = true;
    // Digits alone are either a day to be completed from the defaults, or ddmmyy or ddmmyyyy
    // written together. Callers that pass 0 as the defaults switch off the day-only form.
    if (endsHere(*p)) {
        if ((d1.count == 1 || d1.count == 2) && defaultMonth != 0 && defaultYear != 0) {
            day = d1.value;
            month = defaultMonth;
            year = defaultYear;
            yearGiven = false;
        } else if (d1.count == 6 || d1.count == 8) {
            // Cut from the text by position: 05032024 gives day 5, month 3 and year 2024.
            day = decimalValue(d1Start, 2);
            month = decimalValue(d1Start + 2, 2);
            yearDigits = d1.count - 4;
            year = decimalValue(d1Start + 4, yearDigits);
        } else {
            fail(formatError, text);
        }
    } else if (isSeparator(*p)) {
        ++p;
        Digits d2 = readDigits(p);
        if (d2.count == 0)
            fail(formatError, text);
        day = d1.value;
        month = d2.value;
        // A second separator calls for a year. Without one the text must end here and the caller
        // must have given a year, so 5/3 means 5 March of that year.
        if (isSeparator(*p)) {
            ++p;
            Digits d3 = readDigits(p);
            if (d3.count == 0)
                fail(formatError, text);
            year = d3.value;
            yearDigits = d3.count;
        } else if (endsHere(*p) && defaultYear != 0) {
            year = defaultYear;
            yearGiven = false;
        } else {
            fail(formatError, text);
        }
    } else {
        fail(formatError, text);
    }

    if (day < 1 || day > 31)
        fail(DayRange, text);
    if (month < 1 || month > 12)
        fail(MonthRange, text);
    // A year taken from the defaults has no typed digits to judge, so only a typed one is checked.
    // Length decides, not value: 0024 is four digits and is not moved to another century.
    if (yearGiven) {
        if (yearDigits == 2) {
            if (!allowTwoDigits)
                fail(FourDigitYear, text);
            year = windowTypedYear(year, windowYear);
        } else if (yearDigits != 4) {
            fail(allowTwoDigits ? TwoOrFourDigitYear : FourDigitYear, text);
        }
    }
    storeDate(out, year, month, day);
    // The range checks above let 31 April through; this one refuses it.
    if (!out.isValidDate())
        fail(InvalidDate, text);
    // What follows the date is left to the caller: setDateText insists on the end of the text,
    // while setDateTimeText reads a time.
    return p;
}

// h:m:s, each part one or more digits. Messages name the text from where the part begins.
const char* parseTime(Calendar& out, const char* part)
{
    const char* p = skipSpaces(part);
    Digits h = readDigits(p);
    if (h.count == 0 || *p != ':')
        fail(TimeFormat, part);
    ++p;
    Digits m = readDigits(p);
    if (m.count == 0 || *p != ':')
        fail(TimeFormat, part);
    ++p;
    Digits s = readDigits(p);
    if (s.count == 0)
        fail(TimeFormat, part);
    if (h.value > 23)
        fail("Hour must be between 0 and 23 inclusive in '%s'.", part);
    if (m.value > 59)
        fail("Minute must be between 0 and 59 inclusive in '%s'.", part);
    if (s.value > 59)
        fail("Second must be between 0 and 59 inclusive in '%s'.", part);
    out.hour = uint16_t(h.value);
    out.minute = uint16_t(m.value);
    out.second = uint16_t(s.value);
    // setTimeToday passes a calendar filled from the present moment, whose milliseconds must not
    // remain beside the typed time.
    out.millisecond = 0;
    out.dayOfWeek = 7;
    return p;
}

const char* parseIsoDate(Calendar& out, const char* text)
{
    const char* p = skipSpaces(text);
    auto fixed = [&](int n) {
        // Fails at the first character that is not a digit, the end of the text included, so
        // decimalValue is reached only when n digits are there.
        for (int i = 0; i < n; ++i)
            if (!isDigit(p[i]))
                fail(IsoFormat, text);
        int v = decimalValue(p, n);
        p += n;
        return v;
    };
    int year = fixed(4);
    // Each hyphen is optional, so 2024-03-05 and 20240305 take the same path.
    if (*p == '-')
        ++p;
    int month = fixed(2);
    if (*p == '-')
        ++p;
    int day = fixed(2);
    if (day < 1 || day > 31)
        fail(DayRange, text);
    if (month < 1 || month > 12)
        fail(MonthRange, text);
    storeDate(out, year, month, day);
    if (!out.isValidDate())
        fail(InvalidDate, text);
    return p;
}

// An ISO date with its time after a 'T' when one follows; the rest of the text is the caller's.
const char* parseIsoDateTime(Calendar& out, const char* text)
{
    const char* p = skipSpaces(parseIsoDate(out, text));
    // Without a T, p stays at whatever follows the date, and the caller accepts or refuses it.
    if (*p == 'T')
        p = parseTime(out, p + 1);
    return p;
}

void requireEnd(const char* p, const char* format, const char* text)
{
    if (*skipSpaces(p) != 0)
        fail(format, text);
}

bool isEmptyText(const char* text) { return text == nullptr || *text == 0; }

}  // namespace

// Parses into a local calendar, so text that is refused leaves this one unchanged. Text made only
// of spaces is not empty: it fails for having no digits.
void Calendar::setDateText(const char* text, bool allowTwoDigitYear)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    const char* p = parseDayFirst(c, text, 0, 0, allowTwoDigitYear);
    requireEnd(p, allowTwoDigitYear ? DayFirstFormatTwoDigits : DayFirstFormat, text);
    *this = c;
}

void Calendar::setDateText(const String& text) { setDateText(text.cString(), true); }

// Missing parts come from this calendar, read before it is replaced. If it holds March 2024, 5
// gives 5 March 2024 and 5/4 gives 5 April 2024. Two-digit years still go by the current year,
// since no window year is passed.
void Calendar::setDateTextRelative(const char* text, bool allowTwoDigitYear)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    const char* p = parseDayFirst(c, text, month, year, allowTwoDigitYear);
    requireEnd(p, allowTwoDigitYear ? DayFirstFormatTwoDigits : DayFirstFormat, text);
    *this = c;
}

// Takes both the missing parts and the window for two-digit years from today, so the result does
// not depend on the system clock unless today.year is 0.
void setTypedDate(Calendar& out, const char* text, bool allowTwoDigitYear, const Calendar& today)
{
    if (isEmptyText(text))
        return out.clear();
    Calendar c;
    const char* p = parseDayFirst(c, text, today.month, today.year, allowTwoDigitYear, today.year);
    requireEnd(p, allowTwoDigitYear ? DayFirstFormatTwoDigits : DayFirstFormat, text);
    out = c;
}

void Calendar::setDateTimeText(const char* text)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    const char* p = parseDayFirst(c, text, 0, 0, false);
    // Only text that ends right after the date may go without a time; even a trailing space calls
    // for h:m:s.
    if (*p != 0) {
        p = parseTime(c, p);
        requireEnd(p, InvalidDate, text);
    }
    *this = c;
}

void Calendar::setCompactDate(const char* text)
{
    if (isEmptyText(text))
        return clear();
    const char* p = skipSpaces(text);
    const char* start = p;
    Digits d = readDigits(p);
    // Exactly eight digits must be there before the fixed positions below are read.
    if (d.count != 8)
        fail("Invalid date format in '%s'.Valid formats include:\n    ddmmyyyy", text);
    int dayNumber = decimalValue(start, 2), monthNumber = decimalValue(start + 2, 2),
        yearNumber = decimalValue(start + 4, 4);
    if (dayNumber < 1 || dayNumber > 31)
        fail(DayRange, text);
    if (monthNumber < 1 || monthNumber > 12)
        fail(MonthRange, text);
    Calendar c;
    storeDate(c, yearNumber, monthNumber, dayNumber);
    if (!c.isValidDate())
        fail(InvalidDate, text);
    requireEnd(p, InvalidDate, text);
    *this = c;
}

void Calendar::setMonthNameDate(const char* text, bool allowTwoDigitYear)
{
    if (isEmptyText(text))
        return clear();
    const char* formatError = allowTwoDigitYear ? MonthNameFormat : MonthNameFormatFourDigits;
    const char* p = skipSpaces(text);
    Digits d = readDigits(p);
    if (d.count == 0)
        fail(formatError, text);
    if (d.value < 1 || d.value > 31)
        fail(DayRange, text);
    if (*p++ != '-')
        fail(formatError, text);
    int monthNumber = 0;
    // Case counts here, unlike in setRfc2822Text: Mar matches and mar does not. A match also
    // proves that three characters are there to step over.
    for (int m = 0; m < 12 && monthNumber == 0; ++m)
        if (std::strncmp(p, MonthAbbreviations[m], 3) == 0)
            monthNumber = m + 1;
    if (monthNumber == 0)
        fail(formatError, text);
    p += 3;
    if (*p++ != '-')
        fail(formatError, text);
    Digits y = readDigits(p);
    int yearNumber = y.value;
    // The written length decides: 24 goes through the window, 2024 is taken as it stands, and 024
    // is refused.
    if (y.count == 2) {
        if (!allowTwoDigitYear)
            fail(FourDigitYear, text);
        yearNumber = windowTypedYear(yearNumber);
    } else if (y.count != 4) {
        fail(formatError, text);
    }
    Calendar c;
    storeDate(c, yearNumber, monthNumber, d.value);
    if (!c.isValidDate())
        fail(InvalidDate, text);
    requireEnd(p, formatError, text);
    *this = c;
}

void Calendar::setIsoDate(const char* text)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    requireEnd(parseIsoDate(c, text), InvalidDate, text);
    *this = c;
}

void Calendar::setIsoDateTime(const char* text)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    const char* p = parseIsoDateTime(c, text);
    requireEnd(p, InvalidDate, text);
    *this = c;
}

void Calendar::setIsoDateTimeMs(const char* text)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    const char* p = parseIsoDateTime(c, text);
    if (*p == '.') {
        const char* point = p;
        ++p;
        const char* start = p;
        Digits ms = readDigits(p);
        if (ms.count < 1 || ms.count > 3)
            fail("Invalid milli-second format in '%s'.Valid formats include:\n    .MMM", point);
        int v = decimalValue(start, ms.count);
        // The digits are a decimal fraction of a second, so their number matters: .5 is 500
        // milliseconds, .05 is 50 and .005 is 5.
        c.millisecond = uint16_t(ms.count == 1 ? v * 100 : ms.count == 2 ? v * 10 : v);
    }
    requireEnd(p, InvalidDate, text);
    *this = c;
}

void Calendar::setIsoTimestamp(const char* text)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    const char* p = parseIsoDateTime(c, text);
    // A fraction of any length is read past and not kept.
    if (*p == '.') {
        ++p;
        readDigits(p);
    }
    // The Z is only stepped over. The fields stay as written, with no move to local time.
    if (*p == 'Z')
        ++p;
    requireEnd(p, InvalidDate, text);
    *this = c;
}

void Calendar::setTimeToday(const char* text)
{
    if (isEmptyText(text))
        return clear();
    Calendar c;
    // Supplies today's date. parseTime then replaces the time and marks the week day unknown.
    c.setNow();
    const char* p = parseTime(c, text);
    requireEnd(p, InvalidTime, text);
    *this = c;
}

void Calendar::setTimeToday(const String& text) { setTimeToday(text.cString()); }

void Calendar::setDigits(const char* text)
{
    if (isEmptyText(text))
        return clear();
    // Shorter texts are refused like longer ones rather than read past their end.
    if (std::strlen(text) != 14)
        fail("Invalid time '%s' (expressed as digits).", text);
    // Reads n digits from position at. The layout is yyyymmddhhmmss, as digitsText writes it, so
    // field(8, 2) is the hour.
    auto field = [&](int at, int n) {
        int v = 0;
        for (int i = at; i < at + n; ++i)
            v = v * 10 + (isDigit(text[i]) ? text[i] - '0' : 0);
        return v;
    };
    Calendar c;
    storeDate(c, field(0, 4), field(4, 2), field(6, 2));
    c.hour = uint16_t(field(8, 2));
    c.minute = uint16_t(field(10, 2));
    c.second = uint16_t(field(12, 2));
    *this = c;
}

void Calendar::setAsn1UtcTime(const char* s, int c)
{
    COM_ASSERT(s);
    // The text comes from a certificate: its faults are the input's, raised with the check's text.
    if (c != 13)
        throw e::Failure("c==13");
    // c is the number of characters at s, so with 13 confirmed, positions 0 to 12 can be read.
    for (int i = 0; i < 12; ++i)
        if (!isDigit(s[i]))
            throw e::Failure("isdigit(s[i])");
    if (s[12] != 'Z')
        throw e::Failure("s[12]=='Z'");
    // RFC 5280: two-digit years of 50 and more are 19YY, the rest 20YY.
    int yy = decimalValue(s, 2);
    Calendar cal;
    storeDate(cal, yy >= 50 ? 1900 + yy : 2000 + yy, decimalValue(s + 2, 2), decimalValue(s + 4, 2));
    cal.hour = uint16_t(decimalValue(s + 6, 2));
    cal.minute = uint16_t(decimalValue(s + 8, 2));
    cal.second = uint16_t(decimalValue(s + 10, 2));
    // Digits alone would allow month 13 or hour 24, so the whole value is checked. The %.13s in
    // the message reads no further than the characters counted by c.
    if (!cal.isValid())
        throw e::Failure(String::formatted("Invalid ASN.1 UTC Time, %.13s", s));
    *this = cal;
}

void Calendar::setRfc2822Text(const char* text)
{
    if (isEmptyText(text))
        return clear();
    const char* p = skipSpaces(text);
    // The week day name is optional and is skipped unread up to its comma, so Tue, 5 Mar and 5 Mar
    // continue alike.
    if (!isDigit(*p)) {
        const char* comma = std::strchr(p, ',');
        if (comma == nullptr)
            fail(InvalidDate, text);
        p = skipSpaces(comma + 1);
    }
    Digits d = readDigits(p);
    if (d.count == 0 || !isBlank(*p))
        fail(InvalidDate, text);
    p = skipSpaces(p);
    const char* word = p;
    while (std::isalpha(static_cast<unsigned char>(*p)))
        ++p;
    // Three letters at most are compared, so Mar and March both match. The loop's test for letters
    // above 0 matters, because comparing no characters would match January.
    size_t letters = std::min<size_t>(size_t(p - word), 3);
    int monthNumber = 0;
    for (int m = 0; m < 12 && monthNumber == 0 && letters > 0; ++m)
        if (strncasecmp(word, MonthAbbreviations[m], letters) == 0)
            monthNumber = m + 1;
    if (monthNumber == 0)
        fail(InvalidDate, text);
    p = skipSpaces(p);
    Digits y = readDigits(p);
    if (y.count == 0 || !isBlank(*p))
        fail(InvalidDate, text);
    int yearNumber = y.value;
    if (yearNumber < 100) {
        // Internet dates take two-digit years within fifty years of now.
        int now = currentYear();
        // With the current year 2024, 74 gives 2074 and stays, while 75 gives 2075 and becomes
        // 1975.
        yearNumber = now - now % 100 + yearNumber;
        if (yearNumber > now + 50)
            yearNumber -= 100;
        else if (yearNumber < now - 49)
            yearNumber += 100;
    }
    p = skipSpaces(p);
    Digits h = readDigits(p);
    if (h.count == 0 || *p++ != ':')
        fail(InvalidDate, text);
    p = skipSpaces(p);
    Digits mi = readDigits(p);
    if (mi.count == 0 || *p++ != ':')
        fail(InvalidDate, text);
    p = skipSpaces(p);
    Digits s = readDigits(p);
    if (s.count == 0 || !endsHere(*p))
        fail(InvalidDate, text);
    p = skipSpaces(p);
    int zone = 0;
    // The tests run left to right and stop at the first mismatch, so short text is not read past
    // its end. +1030 gives 630 minutes. Anything else, such as GMT, leaves zone at 0 and the time
    // counts as UTC.
    if ((p[0] == '+' || p[0] == '-') && isDigit(p[1]) && isDigit(p[2]) && isDigit(p[3]) && isDigit(p[4]) &&
        endsHere(p[5])) {
        zone = decimalValue(p + 1, 2) * 60 + decimalValue(p + 3, 2);
        if (p[0] == '-')
            zone = -zone;
    }
    Calendar c;
    storeDate(c, yearNumber, monthNumber, d.value);
    if (!c.isValidDate())
        fail(InvalidDate, text);
    // The cast alone would wrap, turning 65536 into hour 0. Held at 65535, an oversized value
    // stays oversized when clock passes it to buildUp.
    c.hour = uint16_t(std::min(h.value, 65535));
    c.minute = uint16_t(std::min(mi.value, 65535));
    c.second = uint16_t(std::min(s.value, 65535));
    *this = c;
    // The offset says how far the written time is ahead of UTC, so it is subtracted: 12:00 +1030
    // is 01:30 UTC. Only then can it be moved to local time.
    Clock clock(c.clock() - int64_t(zone) * Clock::Minute);
    clock.toLocal();
    setClock(clock);
}

void Calendar::setWeekdayDateTimeText(const char* text)
{
    if (isEmptyText(text))
        return clear();
    const char* p = text;
    bool weekday = false;
    for (int d = 0; d < 7 && !weekday; ++d) {
        size_t n = std::strlen(DayNames[d]);
        // The name is compared first, so the characters after it are read only when all n letters
        // are there. The step of n + 2 passes the comma and the space.
        if (strncasecmp(p, DayNames[d], n) == 0 && p[n] == ',' && p[n + 1] == ' ') {
            p += n + 2;
            weekday = true;
        }
    }
    if (!weekday || !isDigit(*p))
        fail(WeekdayFormat, text);
    // Takes one or two digits. A third would meet the month test, which wants a space, and be
    // refused.
    int dayNumber = *p++ - '0';
    if (isDigit(*p))
        dayNumber = dayNumber * 10 + (*p++ - '0');
    int monthNumber = 0;
    for (int m = 0; m < 12 && monthNumber == 0; ++m) {
        size_t n = std::strlen(MonthNames[m]);
        if (p[0] == ' ' && strncasecmp(p + 1, MonthNames[m], n) == 0 && p[n + 1] == ' ') {
            monthNumber = m + 1;
            p += n + 2;
        }
    }
    if (monthNumber == 0)
        fail(WeekdayFormat, text);
    for (int i = 0; i < 4; ++i)
        if (!isDigit(p[i]))
            fail(WeekdayFormat, text);
    int yearNumber = decimalValue(p, 4);
    p += 4;
    if (p[0] != ',' || p[1] != ' ' || !isDigit(p[2]))
        fail(WeekdayFormat, text);
    p += 2;
    int hours = *p++ - '0';
    if (isDigit(*p))
        hours = hours * 10 + (*p++ - '0');
    if (*p++ != ':' || !isDigit(*p))
        fail(WeekdayFormat, text);
    int minutes = *p++ - '0';
    if (isDigit(*p))
        minutes = minutes * 10 + (*p++ - '0');
    // Compares all the remaining text, so nothing may follow AM or PM. 12:30 AM becomes 00:30,
    // 12:30 PM stays, and 3:07 PM becomes 15:07.
    if (strcasecmp(p, " AM") == 0) {
        if (hours == 12)
            hours = 0;
    } else if (strcasecmp(p, " PM") == 0) {
        if (hours <= 11)
            hours += 12;
    } else {
        fail(WeekdayFormat, text);
    }
    Calendar c;
    storeDate(c, yearNumber, monthNumber, dayNumber);
    c.hour = uint16_t(hours);
    c.minute = uint16_t(minutes);
    *this = c;
}

// ---------------------------------------------------------------------------------------------
// Texts

const char* Calendar::compactDateText() const { return Reserve::temporary("%02d%02d%04d", day, month, year); }

const char* Calendar::asctimeText() const
{
    // A month outside 1 to 12 has no name, so the result is empty rather than a text with the
    // marker in it.
    if (month < 1 || month > 12)
        return "";
    return Reserve::temporary("%s %s %02d %02d:%02d:%02d %04d", com::dayOfWeekAbbreviation(dayOfWeek),
                              com::monthAbbreviation(month), day, hour, minute, second, year);
}

const char* Calendar::dateText() const { return Reserve::temporary("%02d/%02d/%04d", day, month, year); }

const char* Calendar::digitsText() const
{
    return Reserve::temporary("%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
}

// Uses hyphens in the time because Windows does not allow colons in file names.
const char* Calendar::fileStampText() const
{
    return Reserve::temporary("%04d-%02d-%02d %02d-%02d-%02d", year, month, day, hour, minute, second);
}

const char* Calendar::isoDateText() const { return Reserve::temporary("%04d-%02d-%02d", year, month, day); }

// Milliseconds are padded to three digits: 5 is written .005, which setIsoDateTimeMs reads back as
// 5.
const char* Calendar::isoDateTimeMsText() const
{
    return Reserve::temporary("%04d-%02d-%02dT%02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                              millisecond);
}

const char* Calendar::isoDateTimeText() const
{
    return Reserve::temporary("%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
}

const char* Calendar::isoDateSpaceTimeText() const
{
    return Reserve::temporary("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
}

const char* Calendar::timeText() const { return Reserve::temporary("%02d:%02d:%02d", hour, minute, second); }

const char* Calendar::shortTimeText() const { return Reserve::temporary("%02d:%02d", hour, minute); }

const char* Calendar::dateTimeText() const
{
    return Reserve::temporary("%02d/%02d/%04d %02d:%02d:%02d", day, month, year, hour, minute, second);
}

const char* Calendar::longDateText() const
{
    // With no month name to print, the numeric form is used instead.
    if (month < 1 || month > 12)
        return dateText();
    return Reserve::temporary("%d %s %04d", day, com::monthName(month), year);
}

const char* Calendar::longDateTimeText() const
{
    if (month < 1 || month > 12)
        return dateTimeText();
    return Reserve::temporary("%d %s %04d %02d:%02d:%02d", day, com::monthName(month), year, hour, minute, second);
}

namespace {

// Relative to today: 0 today, 1 yesterday, -1 neither or no count.
int daysAgo(const Calendar& c)
{
    int64_t count;
    // Returns -2 when the fields give no clock count; both callers then fall back to dateText.
    if (!time::buildUp(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, count))
        return -2;
    // Compares day numbers, not elapsed hours, so 23:59 is already yesterday at 00:01. Tomorrow
    // and dates further off in either direction give -1.
    int32_t days = todayDayNumber() - int32_t(count / Clock::Day);
    return days == 0 || days == 1 ? days : -1;
}

}  // namespace

// With relative false, today and yesterday are also written out, as in 5th of March 2024.
const char* Calendar::relativeDateText(bool relative) const
{
    int ago = daysAgo(*this);
    if (ago == -2)
        return dateText();
    if (relative && ago == 0)
        return "Today";
    if (relative && ago == 1)
        return "Yesterday";
    return Reserve::temporary("%s of %s %04d", ordinalDayText(), com::monthName(month), year);
}

const char* Calendar::relativeDateTimeText(bool relative) const
{
    int ago = daysAgo(*this);
    if (ago == -2)
        return dateText();
    if (relative && ago == 0)
        return Reserve::temporary("Today, %02d:%02d", hour, minute);
    if (relative && ago == 1)
        return Reserve::temporary("Yesterday, %02d:%02d", hour, minute);
    return Reserve::temporary("%s of %s %04d, %02d:%02d", ordinalDayText(), com::monthName(month), year, hour, minute);
}

const char* Calendar::rfc2822Text() const
{
    if (month < 1 || month > 12)
        return "";
    int offset = utcOffsetMinutes();
    // A parsed or hand-set calendar has no computed week day; the header needs a real one.
    int weekday = dayOfWeek < 7 ? dayOfWeek : time::dayOfWeekOfDayNumber(dayNumber());
    char sign = offset < 0 ? '-' : '+';
    // Made positive before it is split, so that the sign appears once: -210 prints as -0330.
    if (offset < 0)
        offset = -offset;
    return Reserve::temporary("%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d", com::dayOfWeekAbbreviation(weekday), day,
                              com::monthAbbreviation(month), year, hour, minute, second, sign, offset / 60,
                              offset % 60);
}

// The closing Z states UTC and the fields are written without conversion, so the calendar must
// already hold universal time.
const char* Calendar::asn1UtcTimeText() const
{
    // UTCTime can only say 1950 to 2049 (RFC 5280); anything else would be read back as another year.
    if (year < 1950 || year > 2049)
        throw e::Failure(String::formatted("Year %d cannot be written as an ASN.1 UTC Time", int(year)));
    return Reserve::temporary("%02d%02d%02d%02d%02d%02dZ", year % 100, month, day, hour, minute, second);
}

const char* Calendar::ordinalDayText() const
{
    if (day >= 11 && day <= 13)
        return Reserve::temporary("%dth", day);
    // Days with no ordinal are printed as bare numbers, which keeps the question mark of
    // ordinalSuffix out of the text.
    if (day == 0 || day > 31)
        return Reserve::temporary("%d", day);
    return Reserve::temporary("%d%s", day, ordinalSuffix());
}

const char* Calendar::ordinalSuffix() const
{
    // 11, 12 and 13 must be caught before the switch, which would give them st, nd and rd. 21 does
    // reach it and gets st.
    if (day >= 11 && day <= 13)
        return "th";
    if (day == 0 || day > 31)
        return "?";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

// Reads the fields as local time and gives the offset for that moment, not for now. If 12:00 here
// is 02:30 UTC, the result is 570; it is negative where local time is behind UTC.
int Calendar::utcOffsetMinutes() const
{
    // Worked out in minutes, so half-hour zones (South Australia, the Northern Territory) work.
    int64_t local = clock();
    int64_t utc;
    if (!time::localToUtc(local, utc))
        throw e::Win32(time::InvalidParameter, String("TzSpecificLocalTimeToSystemTime"));
    return int((local - utc) / Clock::Minute);
}

}  // namespace com
