/*
 * Checks, without a server, the value buffers that statements bind as columns and parameters.
 * Tests fill a buffer by its setters, or write its bytes and indicator as a driver's fetch would,
 * then read it back through the accessors. The value and its indicator (a length, or the mark of
 * NULL) are separate state, so a read has to weigh both. The binding tests hold the buffers to the
 * C types, sizes and structures of ODBC, through which a driver writes straight into their memory.
 */
#include "odbc/odbcBuffer.h"

#include <gtest/gtest.h>

#include <cstring>

#include <sql.h>
#include <sqlext.h>

namespace odbc_buffer_test {

TEST(OdbcBufferTest, IntegerNullRules)
{
    // A new Integer is NULL. NULL reads as 0 through value(), yet isZero() denies it, so code that
    // must tell a stored 0 from no value cannot go by value() alone; boolOr() gives its argument
    // for NULL.
    odbc::Integer i;
    EXPECT_TRUE(i.isNull());
    EXPECT_EQ(i.value(), 0);
    EXPECT_FALSE(i.isZero());
    EXPECT_TRUE(i.boolOr(true));
    i.set(0);
    EXPECT_FALSE(i.isNull());
    EXPECT_TRUE(i.isZero());
    // ODBC ignores the length of a fixed-size value unless it is SQL_NULL_DATA, so 0 is enough to
    // say "not NULL".
    EXPECT_EQ(i.indicator(), 0);
    // setOrNull() takes 0 as "no value", where set(0) above stored a zero; 17 is stored by either.
    i.setOrNull(0);
    EXPECT_TRUE(i.isNull());
    i.setOrNull(std::intptr_t(17));
    EXPECT_TRUE(i.equalsValue(17));
    EXPECT_TRUE(i.isTrue());

    // A fetched NULL leaves the old value in place; reading still gives 0.
    *i.indicatorPointer() = SQL_NULL_DATA;
    EXPECT_EQ(i.value(), 0);

    // Two NULLs are equal here, unlike in SQL, where NULL = NULL is not true. NULL and 3 differ,
    // and assign() and the copy constructor carry the value over.
    odbc::Integer a, b;
    EXPECT_TRUE(a.equals(b));
    a.set(3);
    EXPECT_FALSE(a.equals(b));
    b.assign(a);
    EXPECT_TRUE(a.equals(b));
    odbc::Integer c(a);
    EXPECT_EQ(c.value(), 3);
}

TEST(OdbcBufferTest, CharWritesCutAtCapacity)
{
    // The 10 counts characters without the closing NUL: of the fifteen letters given, "abcdefghij"
    // stays.
    odbc::Char<10> c;
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(c.text(), nullptr);
    c.set("abcdefghijklmno");
    EXPECT_STREQ(c.text(), "abcdefghij");
    // SQL_NTS says that the text ends at its NUL, so length() has to count; it cannot return the
    // indicator as it is.
    EXPECT_EQ(c.indicator(), SQL_NTS);
    EXPECT_EQ(c.length(), 10);
    // Appending returns the length that results, not the number of characters added: a full buffer
    // answers 10 and is unchanged.
    EXPECT_EQ(c.appendText("xyz", 3), 10);
    EXPECT_STREQ(c.text(), "abcdefghij");
    c.appendCharacter('z');
    EXPECT_STREQ(c.text(), "abcdefghij");

    // setText() takes a count, so its source needs no NUL there: 3 of "abcdef" give "abc". Two
    // more characters make 5, and the '!' lands at index 5.
    c.setText("abcdef", 3);
    EXPECT_STREQ(c.text(), "abc");
    EXPECT_EQ(c.append("de"), 5);
    c.appendCharacter('!');
    EXPECT_EQ(c.toString(), "abcde!");
    EXPECT_EQ(c.charAt(5), '!');
    // An index at the end or below zero gives 0.
    EXPECT_EQ(c.charAt(6), 0);
    EXPECT_EQ(c.charAt(-1), 0);

    // Empty and NULL are different states: empty text is "" and not NULL, while the text of NULL
    // is a null pointer. toString() hides the difference, giving "" for NULL.
    c.setEmpty();
    EXPECT_TRUE(c.isEmpty());
    EXPECT_FALSE(c.hasText());
    EXPECT_FALSE(c.isNull());
    EXPECT_STREQ(c.text(), "");
    c.setNull();
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(c.text(), nullptr);
    EXPECT_EQ(c.toString(), "");
    // A null source makes the buffer NULL, whatever length comes with it.
    c.setText(nullptr, 4);
    EXPECT_TRUE(c.isNull());

    c.setString(com::String("hello"));
    EXPECT_TRUE(c.equals("hello"));
    EXPECT_TRUE(c.equalsIgnoreCase("HeLLo"));
    EXPECT_TRUE(c.startsWith("he"));
    EXPECT_FALSE(c.startsWith(nullptr));
    c.toUpperCase();
    EXPECT_STREQ(c.text(), "HELLO");
}

TEST(OdbcBufferTest, CharFetchedLengths)
{
    odbc::Char<10> c;
    // A 12-byte value fetched into 10 characters: ODBC keeps 10 bytes and a NUL.
    std::memcpy(c.buffer(), "abcdefghij", 11);
    // After a cut fetch the indicator holds the full length, 12. length() and trimRight() must
    // hold it to the capacity of 10, or they would count bytes the buffer does not have.
    c.setIndicator(12);
    EXPECT_EQ(c.toString(), "abcdefghij");
    EXPECT_EQ(c.length(), 10);
    EXPECT_EQ(c.trimRight(), 10);

    // Fetched with its byte length, shorter than the buffer's text.
    std::memcpy(c.buffer(), "ab  ", 5);
    c.setIndicator(4);
    // Trimming lowers the length from 4 to 2 and leaves the blanks in the bytes. toString() goes
    // by the length and gives "ab"; text() is the raw buffer up to its NUL and still shows both
    // blanks.
    EXPECT_EQ(c.trimRight(), 2);
    EXPECT_EQ(c.length(), 2);
    EXPECT_EQ(c.toString(), "ab");
    EXPECT_STREQ(c.text(), "ab  ");
    // Appending goes after the trimmed value.
    c.append("c");
    EXPECT_STREQ(c.text(), "abc");

    c.set("xy");
    // Normalising turns SQL_NTS into the counted length, 2 for "xy". SQL_NO_TOTAL, a driver's word
    // for an unknown length, becomes 0.
    c.normaliseLength();
    EXPECT_EQ(c.indicator(), 2);
    c.setIndicator(SQL_NO_TOTAL);
    c.normaliseLength();
    EXPECT_EQ(c.indicator(), 0);
}

TEST(OdbcBufferTest, CharComparisons)
{
    // CharN gets its capacity at run time and Char<4> by its type; they compare and assign across
    // the two.
    odbc::CharN a(20);
    odbc::Char<4> b;
    // sameAs() holds for two NULLs, and equalsOrBothEmpty() counts NULL as empty text, but
    // equals("") is false for NULL.
    EXPECT_TRUE(a.sameAs(b));
    EXPECT_TRUE(a.equalsOrBothEmpty(""));
    EXPECT_FALSE(a.equals(""));
    a.set("abc");
    EXPECT_FALSE(a.sameAs(b));
    b.assign(a);
    EXPECT_TRUE(a.sameAs(b));
    EXPECT_EQ(b.indicator(), SQL_NTS);
    a.setNull();
    b.assign(a);
    EXPECT_TRUE(b.isNull());
    // Assigning NULL also empties the bytes, so the "abc" held before cannot be read through
    // buffer().
    EXPECT_STREQ(b.buffer(), "");
}

// A period of n months ends the day before the same day n months later: from 15 January, one month
// ends on 14 February. Where the target month lacks that day the period ends on the month's last
// day: 30 January 2023 gives 28 February, not the 27th.
TEST(OdbcBufferTest, DatePeriodEnds)
{
    struct Case {
        int year, month, day, n;
        int eYear, eMonth, eDay;
    };
    // Month ends first: the 1st, a day in the middle, and the 30th and 31st against shorter months.
    const Case months[] = {
        {2023, 1, 30, 1, 2023, 2, 28}, {2023, 5, 31, 1, 2023, 6, 30}, {2023, 12, 31, 2, 2024, 2, 29},
        {2023, 12, 1, 2, 2024, 1, 31}, {2023, 1, 29, 1, 2023, 2, 28}, {2023, 1, 15, 1, 2023, 2, 14},
        {2023, 1, 1, 1, 2023, 1, 31},  {2023, 3, 31, 1, 2023, 4, 30}, {2023, 4, 30, 1, 2023, 5, 29},
        {2023, 1, 31, 1, 2023, 2, 28}, {2024, 1, 31, 1, 2024, 2, 29}, {2023, 11, 15, 3, 2024, 2, 14},
    };
    for (const Case& c : months) {
        odbc::Date source, end;
        source.setYear(c.year);
        source.setMonth(c.month);
        source.setDay(c.day);
        end.setLastOfMonths(source, c.n);
        EXPECT_EQ(end.year(), c.eYear) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(end.month(), c.eMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(end.day(), c.eDay) << c.year << "-" << c.month << "-" << c.day;
    }

    odbc::Date source, end;
    source.setYear(2023);
    source.setMonth(12);
    source.setDay(30);
    // A period counts its first day, so one day from 30 December ends that same day and one week
    // ends six days later, on 5 January. A count of zero or less gives NULL.
    end.setLastOfDays(source, 1);
    EXPECT_TRUE(end.equals(source));
    end.setLastOfDays(source, 0);
    EXPECT_TRUE(end.isNull());
    end.setLastOfWeeks(source, 1);
    EXPECT_EQ(end.toText(), "05/01/2024");
    end.setLastOfMonths(source, -1);
    EXPECT_TRUE(end.isNull());
    // These offsets do not count the first day and may be negative. Two months after 30 December
    // 2023 would be 30 February, which is held to the 29th, as 2024 is a leap year.
    end.setMonthsAfter(source, 2);
    EXPECT_EQ(end.toText(), "29/02/2024");
    end.setDaysAfter(source, -30);
    EXPECT_EQ(end.toText(), "30/11/2023");
    end.setWeeksAfter(source, 1);
    EXPECT_EQ(end.toText(), "06/01/2024");

    odbc::Date none;
    end.setDaysAfter(none, 3);
    EXPECT_TRUE(end.isNull());
}

TEST(OdbcBufferTest, DateUpdatesReportChange)
{
    // The update methods say whether the stored date changed: the same day written twice gives
    // true, then false. Going from a date to NULL is a change, NULL to NULL is not.
    odbc::Date source, d;
    source.setDayNumber(150000);
    EXPECT_TRUE(d.updateDaysAfter(source, 0));
    EXPECT_FALSE(d.updateDaysAfter(source, 0));
    EXPECT_TRUE(d.updateDaysAfter(source, 1));
    odbc::Date none;
    EXPECT_TRUE(d.updateDaysAfter(none, 1));
    EXPECT_TRUE(d.isNull());
    EXPECT_FALSE(d.updateDaysAfter(none, 1));
    EXPECT_TRUE(d.updateMonthsPeriodEnd(source, 1));
    // A period of zero months has no end: the end written just before becomes NULL, which counts
    // as a change.
    EXPECT_TRUE(d.updateMonthsPeriodEnd(source, 0));
    EXPECT_TRUE(d.isNull());
}

TEST(OdbcBufferTest, DateConversions)
{
    odbc::Date d;
    // A NULL date prints zeros and gives 0 as its file time and day number.
    EXPECT_EQ(d.toText(), "00/00/0000");
    EXPECT_EQ(d.toFileTime(), 0);
    EXPECT_EQ(d.dayNumber(), 0);
    // Days count from 1 January 1601, the start of Windows file times, so day 1 is 2 January. Day
    // 0 stands for NULL, so 1 January 1601 cannot be set by its number.
    d.setDayNumber(1);
    EXPECT_EQ(d.toText(), "02/01/1601");
    EXPECT_EQ(d.dayNumber(), 1);
    d.setDayNumber(0);
    EXPECT_TRUE(d.isNull());

    com::Calendar calendar;
    calendar.year = 2024;
    calendar.month = 2;
    calendar.day = 29;
    calendar.hour = 13;
    // The hour of 13 is not kept and does not count: the second update finds nothing to change and
    // the calendar compares equal.
    EXPECT_TRUE(d.updateFromCalendar(calendar));
    EXPECT_FALSE(d.updateFromCalendar(calendar));
    EXPECT_TRUE(d.equalsCalendar(calendar));
    // The indicator is the size of SQL_DATE_STRUCT: three fields of two bytes.
    EXPECT_EQ(d.indicator(), 6);
    com::Clock midnight(d.toFileTime());
    d.setClock(midnight);
    EXPECT_EQ(d.toText(), "29/02/2024");
    com::Calendar back;
    d.toCalendar(back);
    // toCalendar() does not work out the weekday: it gives 7, though 29 February 2024 was a
    // Thursday.
    EXPECT_EQ(back.dayOfWeek, 7);
    EXPECT_EQ(back.hour, 0);
    d.setClock(com::Clock());
    EXPECT_TRUE(d.isNull());

    odbc::Time t;
    d.setFromTime(t);
    EXPECT_TRUE(d.isNull());
    t.setCalendar(calendar);
    d.setFromTime(t);
    EXPECT_EQ(d.toText(), "29/02/2024");
}

TEST(OdbcBufferTest, TimeFractions)
{
    odbc::Time t;
    EXPECT_TRUE(t.isNull());
    t.setNow();
    // The size of SQL_TIMESTAMP_STRUCT: six fields of two bytes and a fraction of four. setNow()
    // leaves no part of a second, as the 0 milliseconds below show.
    EXPECT_EQ(t.indicator(), 16);
    com::Calendar c;
    t.toCalendar(c);
    EXPECT_EQ(c.millisecond, 0);
    EXPECT_EQ(c.dayOfWeek, 7);

    // The fraction counts nanoseconds, so 123456789 is 123 ms in a calendar. The rest is lost
    // there, and equalsCalendar() does not hold that against the calendar.
    t.setFraction(123456789);
    t.toCalendar(c);
    EXPECT_EQ(c.millisecond, 123);
    EXPECT_TRUE(t.equalsCalendar(c));
    com::Calendar back;
    back.setClockValue(t.toFileTime());
    EXPECT_EQ(back.millisecond, 123);

    odbc::Time u;
    u.setFraction(5);
    EXPECT_EQ(u.toText(), "00/00/0000 00:00:00");
    u.assign(t);
    EXPECT_EQ(u.fraction(), 123456789u);
    u.setClock(com::Clock());
    EXPECT_TRUE(u.isNull());
    c.year = 2023;
    c.month = 7;
    c.day = 4;
    c.hour = 9;
    c.minute = 5;
    c.second = 1;
    // The calendar still has the 123 ms read from the first time; setCalendar() drops them, so the
    // fraction is 0.
    u.setCalendar(c);
    EXPECT_EQ(u.toText(), "04/07/2023 09:05:01");
    EXPECT_EQ(u.fraction(), 0u);
}

// Clock values pass through a calendar: a timestamp keeps the time of day, a date keeps its
// midnight, and the zero clock value is NULL both ways.
TEST(OdbcBufferTest, ClockValuesBothWays)
{
    com::Calendar calendar;
    calendar.year = 2023;
    calendar.month = 7;
    calendar.day = 4;
    calendar.hour = 9;
    calendar.minute = 5;
    calendar.second = 1;
    std::int64_t value = calendar.clock();
    odbc::Time t;
    odbc::Date d;
    EXPECT_EQ(t.toFileTime(), 0);
    t.setFileTime(value);
    d.setFileTime(value);
    EXPECT_EQ(t.toText(), "04/07/2023 09:05:01");
    EXPECT_EQ(d.toText(), "04/07/2023");
    EXPECT_EQ(t.clock().value(), value);
    // Whole-number division drops the 09:05:01, which leaves the midnight a date stands for.
    EXPECT_EQ(d.clock().value(), value / com::Clock::Day * com::Clock::Day);
    t.setFileTime(0);
    d.setFileTime(0);
    EXPECT_TRUE(t.isNull() && d.isNull());
}

TEST(OdbcBufferTest, DataCopies)
{
    odbc::Data<255> big;
    odbc::DataN small(4);
    EXPECT_TRUE(small.isNull());
    EXPECT_EQ(small.toString(), "");
    big.set("abcdef", 6);
    // The target holds 4 bytes: "abcdef" is cut to "abcd" and the indicator tells the 4 kept, not
    // the 6 offered.
    small.assign(big);
    EXPECT_EQ(small.indicator(), 4);
    EXPECT_EQ(small.toString(), "abcd");
    // Data may hold zero bytes, but toString() reads it as text and ends at the first one.
    big.set("ab\0cd", 5);
    EXPECT_EQ(big.toString(), "ab");
    big.setNull();
    small.assign(big);
    EXPECT_TRUE(small.isNull());
}

TEST(OdbcBufferTest, BindingContract)
{
    odbc::Integer i;
    odbc::Char<20> c;
    odbc::Date d;
    odbc::Time t;
    odbc::Data<255> b;
    struct Row {
        odbc::Binding column, parameter;
        int cType, sqlType;
        std::uint64_t size;
        long columnLength, parameterLength;
    };
    // A Char<20> offers 21 bytes to a fetch, for the NUL the driver adds, but 0 as a parameter,
    // whose length the indicator tells. A date is a 6-byte date structure in memory and yet goes
    // to the server as a timestamp.
    const Row rows[] = {
        {i.columnBinding(), i.parameterBinding(), SQL_C_LONG, SQL_INTEGER, 0, 4, 4},
        {c.columnBinding(), c.parameterBinding(), SQL_C_CHAR, SQL_VARCHAR, 21, 21, 0},
        {d.columnBinding(), d.parameterBinding(), SQL_C_TYPE_DATE, SQL_TYPE_TIMESTAMP, 10, 6, 6},
        {t.columnBinding(), t.parameterBinding(), SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 20, 16, 16},
        {b.columnBinding(), b.parameterBinding(), SQL_C_BINARY, SQL_VARBINARY, 256, 256, 255},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.column.cType, r.cType);
        EXPECT_EQ(r.parameter.cType, r.cType);
        EXPECT_EQ(r.parameter.sqlType, r.sqlType);
        EXPECT_EQ(r.parameter.columnSize, r.size);
        EXPECT_EQ(r.parameter.decimalDigits, 0);
        EXPECT_EQ(r.column.bufferLength, r.columnLength);
        EXPECT_EQ(r.parameter.bufferLength, r.parameterLength);
        // Column and parameter share one value area, so a fetched value can be sent again without
        // a copy.
        EXPECT_EQ(r.column.value, r.parameter.value);
    }
    // The value areas are the ODBC structures themselves.
    d.setYear(2024);
    d.setMonth(3);
    d.setDay(9);
    auto* ds = static_cast<SQL_DATE_STRUCT*>(d.valuePointer());
    EXPECT_EQ(ds->year, 2024);
    EXPECT_EQ(ds->month, 3);
    EXPECT_EQ(ds->day, 9);
    t.setFraction(7);
    auto* ts = static_cast<SQL_TIMESTAMP_STRUCT*>(t.valuePointer());
    // Written through the structure, as a driver does, and read by the accessors: this breaks if
    // the class keeps its fields in another order or size.
    ts->year = 2020;
    ts->hour = 23;
    EXPECT_EQ(t.year(), 2020);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.fraction(), 7u);
}

TEST(OdbcBufferTest, FlagFloatAndByteBuffers)
{
    odbc::Bit bit;
    odbc::Float single;
    odbc::Double twice;
    odbc::Bytes8 eight;
    odbc::Bytes16 sixteen;
    EXPECT_TRUE(bit.isNull() && single.isNull() && twice.isNull() && eight.isNull() && sixteen.isNull());
    EXPECT_FALSE(bit.isTrue());
    EXPECT_EQ(0.0, twice.value());
    EXPECT_EQ(0, eight.length());

    bit.setBoolean(true);
    EXPECT_TRUE(bit.isTrue());
    EXPECT_EQ(0, bit.indicator());
    twice.set(-2.5);
    odbc::Double copy;
    copy.assign(twice);
    EXPECT_TRUE(copy.equals(twice));
    // The copy held -2.5; once NULL it reads as 0.0 and no longer equals its source.
    copy.setNull();
    EXPECT_FALSE(copy.equals(twice));
    EXPECT_EQ(0.0, copy.value());

    // A binary value states its length; shorter data is padded with zero bytes, longer is cut.
    eight.set("abc", 3);
    EXPECT_EQ(3, eight.indicator());
    EXPECT_EQ(0, memcmp(eight.data(), "abc\0\0\0\0\0", 8));
    sixteen.set("0123456789abcdefXYZ", 19);
    EXPECT_EQ(16, sixteen.length());
    EXPECT_EQ(0, memcmp(sixteen.data(), "0123456789abcdef", 16));
    eight.set(nullptr);
    EXPECT_TRUE(eight.isNull());
    // A fetch of a longer column reports its full length; the value stays within the buffer.
    *sixteen.indicatorPointer() = 40;
    EXPECT_EQ(16, sixteen.length());

    struct Row {
        odbc::Binding column, parameter;
        int cType, sqlType;
        std::uint64_t size;
        long length;
    };
    // Fixed binaries have the same length both ways, as no closing NUL is added, unlike the Char
    // and Data buffers.
    const Row rows[] = {
        {bit.columnBinding(), bit.parameterBinding(), SQL_C_BIT, SQL_BIT, 0, 1},
        {single.columnBinding(), single.parameterBinding(), SQL_C_FLOAT, SQL_REAL, 0, 4},
        {twice.columnBinding(), twice.parameterBinding(), SQL_C_DOUBLE, SQL_DOUBLE, 0, 8},
        {eight.columnBinding(), eight.parameterBinding(), SQL_C_BINARY, SQL_BINARY, 8, 8},
        {sixteen.columnBinding(), sixteen.parameterBinding(), SQL_C_BINARY, SQL_BINARY, 16, 16},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.column.cType, r.cType);
        EXPECT_EQ(r.parameter.cType, r.cType);
        EXPECT_EQ(r.parameter.sqlType, r.sqlType);
        EXPECT_EQ(r.parameter.columnSize, r.size);
        EXPECT_EQ(r.column.bufferLength, r.length);
        EXPECT_EQ(r.parameter.bufferLength, r.length);
        EXPECT_EQ(r.column.value, r.parameter.value);
        // The indicator is shared as well as the value, so a fetched NULL is sent on as NULL.
        EXPECT_EQ(r.column.indicator, r.parameter.indicator);
    }
}

}  // namespace odbc_buffer_test
