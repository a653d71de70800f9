/*
 * Holds database values in the memory the driver itself reads and writes: a value next to an
 * indicator that gives its length, marks it as ended by a zero byte, or says NULL. The bindings
 * hand out addresses inside the object or its buffer, so both must stay in place while the driver
 * may use them. A fetch writes value and indicator behind the methods' back, so readers look at
 * the indicator first, and the lengths of text and bytes are capped by the capacity. Dates and
 * times reach clock values through a calendar, in both directions.
 */
#include "odbc/odbcBuffer.h"

#include <cstddef>
#include <cstring>

#include <sql.h>
#include <sqlext.h>

namespace odbc {

// The bindings give the driver these constants and the indicator's address as they are. A value or
// width that differed would make it misread memory, so the build stops instead.
static_assert(sizeof(SQLLEN) == sizeof(Length), "indicators are the platform's SQLLEN");
static_assert(NullData == SQL_NULL_DATA && NullTerminated == SQL_NTS);
static_assert(type::CChar == SQL_C_CHAR && type::CLong == SQL_C_LONG && type::CBinary == SQL_C_BINARY);
static_assert(type::CTypeDate == SQL_C_TYPE_DATE && type::CTypeTimestamp == SQL_C_TYPE_TIMESTAMP);
static_assert(type::Integer == SQL_INTEGER && type::VarChar == SQL_VARCHAR && type::VarBinary == SQL_VARBINARY);
static_assert(type::TypeTimestamp == SQL_TYPE_TIMESTAMP);
static_assert(type::CBit == SQL_C_BIT && type::CFloat == SQL_C_FLOAT && type::CDouble == SQL_C_DOUBLE);
static_assert(type::Bit == SQL_BIT && type::Real == SQL_REAL && type::Double == SQL_DOUBLE &&
              type::Binary == SQL_BINARY);
// The 6 and 16 here are the buffer lengths and indicators that Date and Time use below. The driver
// fills such a struct from the address of _year on, so the fields after _year must keep the
// struct's order and widths.
static_assert(sizeof(SQL_DATE_STRUCT) == 6 && sizeof(SQL_TIMESTAMP_STRUCT) == 16);

namespace {

// Counts up to the first zero byte and reads at most max bytes, so the text needs no terminator
// within them. A negative max gives 0 instead of turning into a huge size_t.
int boundedLength(const char* text, int max) { return max <= 0 ? 0 : int(strnlen(text, size_t(max))); }

const char* textOf(const com::String& text) { return text.text(); }

// Dates and timestamps meet clock values through a calendar; the zero clock value is NULL.
template <class Buffer>
std::int64_t clockValueOf(const Buffer& buffer)
{
    if (buffer.isNull())
        return 0;
    com::Calendar calendar;
    buffer.toCalendar(calendar);
    return calendar.clock();
}

// The setter comes as a member pointer because the two classes name it differently: Date passes
// setSystemTime, Time passes setCalendar.
template <class Buffer>
void setClockValue(Buffer& buffer, std::int64_t value, void (Buffer::*setCalendar)(const com::Calendar&))
{
    if (value == 0) {
        buffer.setNull();
        return;
    }
    com::Calendar calendar;
    calendar.setClockValue(value);
    (buffer.*setCalendar)(calendar);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Integer

Integer::~Integer() = default;

// Two NULLs are equal here, unlike in SQL, and NULL differs from a stored 0.
bool Integer::equals(const Integer& other) const
{
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    return _value == other._value;
}

// For columns where 0 means no value: 0 is written as NULL, while set keeps it as a number.
void Integer::setOrNull(std::int32_t value)
{
    if (value == 0)
        setNull();
    else
        set(value);
}

void Integer::setOrNull(std::intptr_t value) { setOrNull(std::int32_t(value)); }

Binding Integer::columnBinding()
{
    return {.cType = type::CLong, .value = &_value, .bufferLength = 4, .indicator = &_indicator};
}

Binding Integer::parameterBinding() { return columnBinding().parameter(type::Integer); }

// ---------------------------------------------------------------------------------------------
// CharT

CharT::CharT(int capacity, char* buffer) : _capacity(capacity), _buffer(buffer) { _buffer[0] = 0; }

CharT::~CharT() = default;

int CharT::terminatedLength() const { return boundedLength(_buffer, _capacity); }

// The bytes that count, whatever the driver reported. With a capacity of 5, a fetched value of 12
// characters leaves 5 in the buffer and 12 in the indicator; 12 is above the terminated length, so
// 5 is the answer. An indicator of 2 over "ab  " gives 2.
int CharT::currentLength() const
{
    if (_indicator == NullData)
        return 0;
    int terminated = terminatedLength();
    if (_indicator >= 0 && _indicator <= terminated)
        return int(_indicator);
    return terminated;
}

// Copies up to n bytes, a zero byte or the capacity, whichever comes first: "Berlin" with n = 6
// and a capacity of 3 becomes "Ber". A null pointer makes the value NULL, but n of 0 or less makes
// it empty.
void CharT::setText(const char* text, int n)
{
    if (!text) {
        setNull();
        return;
    }
    int count = boundedLength(text, n < _capacity ? n : _capacity);
    // memmove, since the text may be a part of this same buffer.
    std::memmove(_buffer, text, size_t(count));
    // At full capacity this is the byte past the last character, so the buffer must have capacity
    // + 1 bytes.
    _buffer[count] = 0;
    _indicator = NullTerminated;
}

void CharT::setString(const com::String& text) { setText(textOf(text), text.length()); }

void CharT::setEmpty()
{
    _buffer[0] = 0;
    _indicator = NullTerminated;
}

void CharT::setNull()
{
    _buffer[0] = 0;
    _indicator = NullData;
}

void CharT::assign(const CharT& other)
{
    if (&other == this)
        return;
    if (other.isNull())
        setNull();
    else
        set(other._buffer);
}

// Appends what fits and returns the new length: "abc" with a capacity of 5 has room for 2, so
// adding "def" gives "abcde" and 5. A NULL counts as length 0, so its old bytes are overwritten
// and it stops being NULL; with nothing to append it stays NULL.
int CharT::appendText(const char* text, int n)
{
    int at = currentLength();
    if (!text || n <= 0)
        return at;
    int room = _capacity - at;
    int count = boundedLength(text, n < room ? n : room);
    std::memmove(_buffer + at, text, size_t(count));
    _buffer[at + count] = 0;
    _indicator = NullTerminated;
    return at + count;
}

int CharT::appendString(const com::String& text) { return appendText(textOf(text), text.length()); }

void CharT::appendCharacter(char c)
{
    int at = currentLength();
    // A full buffer drops the character; writing it would push the terminator out of the buffer.
    if (at >= _capacity)
        return;
    _buffer[at] = c;
    _buffer[at + 1] = 0;
    _indicator = NullTerminated;
}

// NULL and empty both come out as an empty string; a caller that must tell them apart asks isNull
// first.
com::String CharT::toString() const
{
    if (isNull())
        return com::String();
    int limit = _capacity;
    if (_indicator >= 0 && _indicator < limit)
        limit = int(_indicator);
    return com::String(_buffer, boundedLength(_buffer, limit));
}

// Takes a reported length as it stands, capped by the capacity, and searches for the zero byte
// only when the indicator says the text is terminated.
int CharT::length() const
{
    if (_indicator == NullTerminated)
        return terminatedLength();
    if (_indicator < 0)
        return 0;
    return _indicator < _capacity ? int(_indicator) : _capacity;
}

int CharT::charAt(int i) const
{
    if (i < 0 || i >= length())
        return 0;
    // Through unsigned char, so that bytes above 127 come back as 128 to 255 and not as negative
    // numbers; 0 is the answer outside the text.
    return static_cast<unsigned char>(_buffer[i]);
}

bool CharT::equals(const com::String& text) const { return !isNull() && std::strcmp(_buffer, textOf(text)) == 0; }

// NULL matches NULL, but not an empty text; equalsOrBothEmpty is the comparison that treats those
// two as one.
bool CharT::sameAs(const CharT& other) const
{
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    return std::strcmp(_buffer, other._buffer) == 0;
}

bool CharT::equalsIgnoreCase(const com::String& text) const
{
    return !isNull() && text.compareIgnoringCase(_buffer) == 0;
}

bool CharT::equalsOrBothEmpty(const com::String& text) const
{
    if (isNull())
        return text.isEmpty();
    return std::strcmp(_buffer, textOf(text)) == 0;
}

// An empty prefix matches every value that is not NULL; a null pointer matches none.
bool CharT::startsWith(const char* text) const
{
    return !isNull() && text && std::strncmp(_buffer, text, std::strlen(text)) == 0;
}

// Replaces the terminated mark by a counted length, so that the indicator can be used as a number.
// NULL must survive this, hence its exception from the negative values set to 0.
void CharT::normaliseLength()
{
    if (_indicator == NullTerminated)
        _indicator = terminatedLength();
    else if (_indicator < 0 && _indicator != NullData)
        _indicator = 0;
}

// Shortens by the indicator alone, leaving the blanks in the buffer: "ab  " gets the indicator 2.
// A text of blanks only ends as length 0, which is empty and not NULL.
int CharT::trimRight()
{
    if (isNull())
        return 0;
    normaliseLength();
    // A fetched value longer than the buffer reports its whole length: only the bytes held count.
    int n = currentLength();
    while (n > 0 && _buffer[n - 1] == ' ')
        --n;
    _indicator = n;
    return n;
}

// Changes the letters a to z only, whatever the locale; other bytes stay, so the length does too.
void CharT::toUpperCase()
{
    if (isNull())
        return;
    for (char* p = _buffer; *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = char(*p - ('a' - 'A'));
}

Binding CharT::columnBinding()
{
    // The length given includes the terminator, which the driver writes itself: a longer value is
    // cut to capacity characters and still ends in a zero byte.
    return {.cType = type::CChar, .value = _buffer, .bufferLength = _capacity + 1, .indicator = &_indicator};
}

Binding CharT::parameterBinding()
{
    // The driver takes the length of the text from the indicator, not from bufferLength. The extra
    // 1 keeps the declared column size above 0 even for a capacity of 0.
    return {.cType = type::CChar,
            .sqlType = type::VarChar,
            .columnSize = std::uint64_t(_capacity) + 1,
            .value = _buffer,
            .bufferLength = 0,
            .indicator = &_indicator};
}

// One byte more than the capacity, for the terminator. The base class only keeps the pointer, so
// the destructor here frees it.
CharN::CharN(int capacity) : CharT(capacity, new char[size_t(capacity) + 1]) {}

CharN::~CharN() { delete[] buffer(); }

// ---------------------------------------------------------------------------------------------
// Date

Date::~Date() = default;

void Date::setNull()
{
    _indicator = NullData;
    _year = 0;
    _month = 0;
    _day = 0;
}

// Not NULL, yet no valid date either: the start from which the setters of single parts fill in a
// date.
void Date::setZero()
{
    _indicator = 6;
    _year = 0;
    _month = 0;
    _day = 0;
}

// On a NULL date the other parts start as 0, so year, month and day must all be set before the
// value is a date. No part is checked against the others: setting month 2 on 31 January leaves 31
// February.
void Date::setYear(int n)
{
    if (isNull())
        setZero();
    _year = std::int16_t(n);
}

void Date::setMonth(int n)
{
    if (isNull())
        setZero();
    _month = std::uint16_t(n);
}

void Date::setDay(int n)
{
    if (isNull())
        setZero();
    _day = std::uint16_t(n);
}

void Date::setSystemTime(const com::Calendar& calendar)
{
    _indicator = 6;
    _year = std::int16_t(calendar.year);
    _month = calendar.month;
    _day = calendar.day;
}

void Date::setToday()
{
    com::Calendar calendar;
    calendar.setToday();
    setSystemTime(calendar);
}

void Date::setFromTime(const Time& time)
{
    if (time.isNull()) {
        setNull();
        return;
    }
    _indicator = 6;
    _year = std::int16_t(time.year());
    _month = std::uint16_t(time.month());
    _day = std::uint16_t(time.day());
}

void Date::setClock(const com::Clock& clock) { setFileTime(clock.value()); }

void Date::setFileTime(std::int64_t value) { setClockValue(*this, value, &Date::setSystemTime); }

// Day number 0 means NULL, as dayNumber answers 0 for NULL.
void Date::setDayNumber(std::int32_t n)
{
    if (n == 0) {
        setNull();
        return;
    }
    com::Calendar calendar;
    calendar.setDayNumber(n);
    setSystemTime(calendar);
}

void Date::assign(const Date& other)
{
    _indicator = other._indicator;
    _year = other._year;
    _month = other._month;
    _day = other._day;
}

bool Date::equals(const Date& other) const
{
    if (isNull() || other.isNull())
        return isNull() && other.isNull();
    return _year == other._year && _month == other._month && _day == other._day;
}

bool Date::equalsCalendar(const com::Calendar& calendar) const
{
    // The calendar's year is cast as the setter casts it, so that both sides compare as the same
    // signed type.
    return !isNull() && _year == std::int16_t(calendar.year) && _month == calendar.month && _day == calendar.day;
}

void Date::toCalendar(com::Calendar& calendar) const
{
    calendar.clear();
    if (isNull())
        return;
    calendar.year = std::uint16_t(_year);
    calendar.month = _month;
    calendar.day = _day;
    calendar.dayOfWeek = 7;
}

com::String Date::toText() const
{
    com::Calendar calendar;
    toCalendar(calendar);
    // Day first: 5 March 2024 reads "05/03/2024".
    return com::String::formatted("%02d/%02d/%04d", calendar.day, calendar.month, calendar.year);
}

std::int64_t Date::toFileTime() const { return clockValueOf(*this); }

std::int32_t Date::dayNumber() const { return isNull() ? 0 : std::int32_t(toFileTime() / com::Clock::Day); }

bool Date::updateFromCalendar(const com::Calendar& calendar)
{
    // Compared before the next line overwrites the old value; a NULL that receives a date counts
    // as changed.
    bool changed = isNull() || !equalsCalendar(calendar);
    setSystemTime(calendar);
    return changed;
}

// Works out the date in the calendar and leaves storing it to the caller. False means the result
// is NULL: the source is NULL, or a period end was asked for with n below 1. The After kinds pass
// on any n. As the source is copied first, it may be the very date that is then set.
bool Date::adjusted(const Date& source, Adjust adjust, int n, com::Calendar& calendar)
{
    if (source.isNull())
        return false;
    if ((adjust == Adjust::DaysEnd || adjust == Adjust::WeeksEnd || adjust == Adjust::MonthsEnd) && n <= 0)
        return false;
    source.toCalendar(calendar);
    switch (adjust) {
    case Adjust::DaysAfter: calendar.addDays(n); break;
    case Adjust::WeeksAfter: calendar.addWeeks(n); break;
    case Adjust::MonthsAfter: calendar.addMonths(n); break;
    case Adjust::DaysEnd: calendar.periodEndDays(n); break;
    case Adjust::WeeksEnd: calendar.periodEndWeeks(n); break;
    case Adjust::MonthsEnd: calendar.periodEndMonths(n); break;
    }
    return true;
}

void Date::setAdjusted(const Date& source, Adjust adjust, int n)
{
    com::Calendar calendar;
    if (adjusted(source, adjust, n, calendar))
        setSystemTime(calendar);
    else
        setNull();
}

bool Date::updateAdjusted(const Date& source, Adjust adjust, int n)
{
    com::Calendar calendar;
    if (adjusted(source, adjust, n, calendar))
        return updateFromCalendar(calendar);
    // Read before setNull, which would hide whether there was a date to lose.
    bool changed = !isNull();
    setNull();
    return changed;
}

void Date::setDaysAfter(const Date& source, int n) { setAdjusted(source, Adjust::DaysAfter, n); }
void Date::setWeeksAfter(const Date& source, int n) { setAdjusted(source, Adjust::WeeksAfter, n); }
void Date::setMonthsAfter(const Date& source, int n) { setAdjusted(source, Adjust::MonthsAfter, n); }
// LastOf here and PeriodEnd in the update methods use the same End kinds, so n of 0 or less gives
// NULL in both.
void Date::setLastOfDays(const Date& source, int n) { setAdjusted(source, Adjust::DaysEnd, n); }
void Date::setLastOfWeeks(const Date& source, int n) { setAdjusted(source, Adjust::WeeksEnd, n); }
void Date::setLastOfMonths(const Date& source, int n) { setAdjusted(source, Adjust::MonthsEnd, n); }
bool Date::updateDaysAfter(const Date& source, int n) { return updateAdjusted(source, Adjust::DaysAfter, n); }
bool Date::updateWeeksAfter(const Date& source, int n) { return updateAdjusted(source, Adjust::WeeksAfter, n); }
bool Date::updateMonthsAfter(const Date& source, int n) { return updateAdjusted(source, Adjust::MonthsAfter, n); }
bool Date::updateDaysPeriodEnd(const Date& source, int n) { return updateAdjusted(source, Adjust::DaysEnd, n); }
bool Date::updateWeeksPeriodEnd(const Date& source, int n) { return updateAdjusted(source, Adjust::WeeksEnd, n); }
bool Date::updateMonthsPeriodEnd(const Date& source, int n) { return updateAdjusted(source, Adjust::MonthsEnd, n); }

Binding Date::columnBinding()
{
    return {.cType = type::CTypeDate, .value = &_year, .bufferLength = 6, .indicator = &_indicator};
}

// The value stays a date struct in memory while its SQL type is a timestamp; the driver converts
// it, with midnight as the time.
Binding Date::parameterBinding() { return columnBinding().parameter(type::TypeTimestamp, 10); }

// ---------------------------------------------------------------------------------------------
// Time

Time::~Time() = default;

// setZero marks the value as present, so the NULL mark has to come after it.
void Time::setNull()
{
    setZero();
    _indicator = NullData;
}

void Time::setZero()
{
    _indicator = 16;
    _year = 0;
    _month = _day = _hour = _minute = _second = 0;
    _fraction = 0;
}

void Time::setNow()
{
    com::Calendar calendar;
    calendar.setNow();
    setCalendar(calendar);
}

void Time::setCalendar(const com::Calendar& calendar)
{
    _indicator = 16;
    _year = std::int16_t(calendar.year);
    _month = calendar.month;
    _day = calendar.day;
    _hour = calendar.hour;
    _minute = calendar.minute;
    _second = calendar.second;
    // The calendar's milliseconds are not taken over, so times set from a calendar or clock are
    // whole seconds. A caller that wants a fraction calls setFraction afterwards, since this would
    // clear it.
    _fraction = 0;
}

void Time::setClock(const com::Clock& clock) { setFileTime(clock.value()); }

void Time::setFileTime(std::int64_t value) { setClockValue(*this, value, &Time::setCalendar); }

void Time::setFraction(std::uint32_t nanoseconds)
{
    if (isNull())
        setZero();
    _fraction = nanoseconds;
}

void Time::assign(const Time& other)
{
    _indicator = other._indicator;
    _year = other._year;
    _month = other._month;
    _day = other._day;
    _hour = other._hour;
    _minute = other._minute;
    _second = other._second;
    _fraction = other._fraction;
}

void Time::toCalendar(com::Calendar& calendar) const
{
    calendar.clear();
    if (isNull())
        return;
    calendar.year = std::uint16_t(_year);
    calendar.month = _month;
    calendar.day = _day;
    calendar.hour = _hour;
    calendar.minute = _minute;
    calendar.second = _second;
    // Nanoseconds down to whole milliseconds: 123456789 gives 123, and the rest is lost in clock
    // values too.
    calendar.millisecond = std::uint16_t(_fraction / 1000000);
    calendar.dayOfWeek = 7;
}

com::String Time::toText() const
{
    com::Calendar c;
    toCalendar(c);
    return com::String::formatted("%02d/%02d/%04d %02d:%02d:%02d", c.day, c.month, c.year, c.hour, c.minute, c.second);
}

std::int64_t Time::toFileTime() const { return clockValueOf(*this); }

// Leaves the fraction out, so 10:00:00.5 equals a calendar at 10:00:00.
bool Time::equalsCalendar(const com::Calendar& c) const
{
    return !isNull() && _year == std::int16_t(c.year) && _month == c.month && _day == c.day && _hour == c.hour &&
        _minute == c.minute && _second == c.second;
}

Binding Time::columnBinding()
{
    return {.cType = type::CTypeTimestamp, .value = &_year, .bufferLength = 16, .indicator = &_indicator};
}

Binding Time::parameterBinding() { return columnBinding().parameter(type::TypeTimestamp, 20); }

// ---------------------------------------------------------------------------------------------
// DataT

DataT::~DataT() = default;

// Zero bytes are data here, so the count in the indicator is the only end mark. Ten bytes into a
// capacity of 8 keep the first 8; a negative n stores an empty value, not NULL.
void DataT::set(const void* data, int n)
{
    if (!data) {
        setNull();
        return;
    }
    int count = n < 0 ? 0 : (n < _capacity ? n : _capacity);
    std::memmove(_buffer, data, size_t(count));
    _indicator = count;
}

void DataT::assign(const DataT& other)
{
    if (other.isNull()) {
        setNull();
        return;
    }
    set(other._buffer, other.length());
}

// After a fetch the indicator may give the whole length of a value that was cut, so it is capped:
// 12 reported with a capacity of 8 gives 8.
int DataT::length() const
{
    if (_indicator < 0)
        return 0;
    return _indicator < _capacity ? int(_indicator) : _capacity;
}

com::String DataT::toString() const
{
    if (isNull())
        return com::String();
    const char* bytes = reinterpret_cast<const char*>(_buffer);
    // Stops at the first zero byte, so the bytes 41 00 42 in hexadecimal become "A"; length still
    // counts 3.
    return com::String(bytes, boundedLength(bytes, length()));
}

Binding DataT::columnBinding()
{
    // Binary data gets no terminator, so a long value may fill the extra byte as well; the buffer
    // must have it, and length leaves it out.
    return {.cType = type::CBinary, .value = _buffer, .bufferLength = _capacity + 1, .indicator = &_indicator};
}

Binding DataT::parameterBinding()
{
    return {.cType = type::CBinary,
            .sqlType = type::VarBinary,
            .columnSize = std::uint64_t(_capacity) + 1,
            .value = _buffer,
            .bufferLength = _capacity,
            .indicator = &_indicator};
}

// Allocated with the extra byte that columnBinding offers the driver, and freed by the destructor
// here, as the base class only keeps the pointer.
DataN::DataN(int capacity) : DataT(capacity, new unsigned char[size_t(capacity) + 1]) {}

DataN::~DataN() { delete[] data(); }

}  // namespace odbc
