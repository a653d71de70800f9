/*
 * Holds a date and time as eight separate 16-bit fields, the form in which days, months and years
 * can be read or changed one by one, while com::Clock keeps the same moment as one count. A
 * calendar is filled from a clock, a day number or a text, changed, and then turned back through
 * clock() or dayNumber(). The inline setters store a field and nothing else, so the fields can
 * stand for a date that does not exist until isValidDate or isValid is asked.
 */
#pragma once

#include <cstdint>
#include <ctime>

namespace com {

// Both types appear here only by reference, and the clock's header treats Calendar likewise, so
// neither header has to include the other.
class Clock;
class String;

const char* dayOfWeekLetter(int day);
const char* dayOfWeekAbbreviation(int day);
const char* dayOfWeekName(int day);
const char* monthLetter(int month);
const char* monthAbbreviation(int month);
const char* monthName(int month);

// Today's local day number since 1601-01-01; 0 when it cannot be worked out.
int32_t todayDayNumber();
// This year by the local clock.
int currentYear();

// The broken-down form of a clock, field for field the platform's SYSTEMTIME.
// dayOfWeek is 7 whenever it has not been computed from a count.
class Calendar {
public:
    uint16_t year = 0;
    uint16_t month = 0;
    // SYSTEMTIME numbers the weekdays 0 to 6 from Sunday, so 7 cannot be mistaken for a real day
    // as 0 would be.
    uint16_t dayOfWeek = 7;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t millisecond = 0;

    Calendar() = default;
    Calendar(const Calendar&) = default;
    Calendar& operator=(const Calendar&) = default;

    // Assigns a fresh object rather than zero bytes, because dayOfWeek has to return to 7.
    void clear() { *this = Calendar(); }
    void setToday();
    void setNow();
    void setClock(const Clock& clock);
    // Clock's constructor from a count is explicit, so a plain integer comes to this overload.
    void setClock(int64_t count) { setClockValue(count); }
    void setClockValue(int64_t count);
    void setFileTime(const timespec& fileTime);
    void setDayNumber(int32_t n);
    // No range check and no carry into other fields: the value is cut to 16 bits, so -1 becomes
    // 65535. The weekday belonged to the old date and is dropped.
    void setYear(int y)
    {
        year = uint16_t(y);
        dayOfWeek = 7;
    }
    void setMonth(int m)
    {
        month = uint16_t(m);
        dayOfWeek = 7;
    }
    void setDay(int d)
    {
        day = uint16_t(d);
        dayOfWeek = 7;
    }
    void setHour(int h)
    {
        hour = uint16_t(h);
        dayOfWeek = 7;
    }
    void setMinute(int m)
    {
        minute = uint16_t(m);
        dayOfWeek = 7;
    }
    void setSecond(int s)
    {
        second = uint16_t(s);
        dayOfWeek = 7;
    }

    int64_t clock() const;
    int32_t dayNumber() const;
    int64_t seconds() const;
    // The com:: is needed: inside the class the bare name finds this member, which takes no
    // argument. An uncomputed weekday is passed on as 7.
    const char* dayOfWeekLetter() const { return com::dayOfWeekLetter(dayOfWeek); }
    const char* dayOfWeekAbbreviation() const { return com::dayOfWeekAbbreviation(dayOfWeek); }
    const char* dayOfWeekName() const { return com::dayOfWeekName(dayOfWeek); }
    const char* monthLetter() const { return com::monthLetter(month); }
    const char* monthAbbreviation() const { return com::monthAbbreviation(month); }
    const char* monthName() const { return com::monthName(month); }
    bool isValidDate() const;
    bool isValid() const;
    bool isLeapYear() const;
    bool isFarFuture() const;
    static int wholeYearsBetween(const Calendar& from, const Calendar& to);
    // Subtracts year numbers only: from 31 December 2023 to 1 January 2024 is 1.
    int yearsUntil(const Calendar& other) const { return int(other.year) - int(year); }
    // Days are ignored. November 2023 to February 2024 gives 1 * 12 + 2 - 11 = 3; an earlier month
    // gives a negative number.
    int monthsUntil(const Calendar& other) const
    {
        return (int(other.year) - int(year)) * 12 + int(other.month) - int(month);
    }
    int weeksUntil(const Calendar& other) const;
    int calendarWeeksUntil(const Calendar& other) const;
    void toLocal();
    void toUniversal();

    void addDays(int32_t n);
    void addWeeks(int32_t n);
    void periodEndDays(int32_t n);
    void periodEndWeeks(int32_t n);
    void addMonths(int32_t n);
    void addYears(int32_t n);
    void periodEndMonths(int32_t n);

    // Parsers: each replaces the whole calendar or raises e::Failure with a message for the user.
    void setDateText(const char* text, bool allowTwoDigitYear);
    void setDateText(const String& text);
    void setDateTextRelative(const char* text, bool allowTwoDigitYear);
    void setDateTimeText(const char* text);
    void setCompactDate(const char* text);
    void setMonthNameDate(const char* text, bool allowTwoDigitYear);
    void setIsoDate(const char* text);
    void setIsoDateTime(const char* text);
    void setIsoDateTimeMs(const char* text);
    void setIsoTimestamp(const char* text);
    void setTimeToday(const char* text);
    void setTimeToday(const String& text);
    void setDigits(const char* text);
    void setAsn1UtcTime(const char* s, int c);
    void setRfc2822Text(const char* text);
    void setWeekdayDateTimeText(const char* text);

    // Texts: temporary texts (copy what you keep).
    const char* compactDateText() const;
    const char* asctimeText() const;
    const char* dateText() const;
    const char* digitsText() const;
    const char* fileStampText() const;
    const char* isoDateText() const;
    const char* isoDateTimeMsText() const;
    const char* isoDateTimeText() const;
    const char* isoDateSpaceTimeText() const;
    const char* timeText() const;
    const char* shortTimeText() const;
    const char* dateTimeText() const;
    const char* longDateText() const;
    const char* longDateTimeText() const;
    const char* relativeDateText(bool relative) const;
    const char* relativeDateTimeText(bool relative) const;
    const char* rfc2822Text() const;
    const char* asn1UtcTimeText() const;
    const char* ordinalDayText() const;
    const char* ordinalSuffix() const;
    int utcOffsetMinutes() const;
};

// Eight 16-bit fields make 16 bytes; another field or a virtual method would stop the build. The
// order of the fields is not checked here.
static_assert(sizeof(Calendar) == 16, "Calendar keeps the layout of SYSTEMTIME");

}  // namespace com
