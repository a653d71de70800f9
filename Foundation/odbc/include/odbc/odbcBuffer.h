// Column and parameter buffers: each pairs the ODBC length-or-indicator word with its value
// area in the layout ODBC reads and writes, so the two addresses go straight to SQLBindCol,
// SQLGetData and SQLBindParameter and stay valid while the statement runs.
//
// Every buffer starts NULL. Reads of a NULL buffer give 0, empty text or a null pointer;
// writes never go past the capacity (too long text is cut without an error). Character
// writes leave a NUL after the text and set the indicator to NullTerminated; values fetched
// by ODBC carry their byte length instead, which can exceed the capacity after truncation.
//
// The buffers are plain objects owned by the record or statement that binds them; they are
// not reference counted and not copied by assignment (use assign).
#pragma once

#include <cstdint>
#include <cstring>

#include "core/comString.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace odbc {

// SQLLEN of unixODBC on x86-64.
using Length = std::int64_t;

constexpr Length NullData = -1;  // SQL_NULL_DATA
constexpr Length NullTerminated = -3;  // SQL_NTS

// What a command hands to SQLBindCol / SQLGetData (column) or SQLBindParameter (parameter).
struct Binding {
    std::int16_t cType = 0;
    std::int16_t sqlType = 0;  // parameters only
    std::uint64_t columnSize = 0;  // parameters only
    std::int16_t decimalDigits = 0;
    void* value = nullptr;
    Length bufferLength = 0;
    Length* indicator = nullptr;

    // The same buffer as a parameter of the SQL type and column size given.
    Binding parameter(std::int16_t parameterType, std::uint64_t parameterSize = 0) const
    {
        Binding b = *this;
        b.sqlType = parameterType;
        b.columnSize = parameterSize;
        return b;
    }
};

// ODBC type codes used by the bindings (the values of sql.h / sqlext.h).
namespace type {
constexpr std::int16_t CChar = 1;  // SQL_C_CHAR
constexpr std::int16_t CLong = 4;  // SQL_C_LONG
constexpr std::int16_t CBinary = -2;  // SQL_C_BINARY
constexpr std::int16_t CTypeDate = 91;  // SQL_C_TYPE_DATE
constexpr std::int16_t CTypeTimestamp = 93;  // SQL_C_TYPE_TIMESTAMP
constexpr std::int16_t Integer = 4;  // SQL_INTEGER
constexpr std::int16_t VarChar = 12;  // SQL_VARCHAR
constexpr std::int16_t VarBinary = -3;  // SQL_VARBINARY
constexpr std::int16_t TypeTimestamp = 93;  // SQL_TYPE_TIMESTAMP
constexpr std::int16_t CBit = -7;  // SQL_C_BIT
constexpr std::int16_t CFloat = 7;  // SQL_C_FLOAT
constexpr std::int16_t CDouble = 8;  // SQL_C_DOUBLE
constexpr std::int16_t Bit = -7;  // SQL_BIT
constexpr std::int16_t Real = 7;  // SQL_REAL
constexpr std::int16_t Double = 8;  // SQL_DOUBLE
constexpr std::int16_t Binary = -2;  // SQL_BINARY
}  // namespace type

class Integer {
public:
    Integer() = default;
    Integer(const Integer& other) : _indicator(other._indicator), _value(other._value) {}
    explicit Integer(std::int32_t value) : _indicator(0), _value(value) {}
    virtual ~Integer();
    Integer& operator=(const Integer&) = delete;

    std::int32_t value() const { return _indicator == NullData ? 0 : _value; }
    bool isNull() const { return _indicator == NullData; }
    bool isTrue() const { return !isNull() && _value != 0; }
    bool isZero() const { return !isNull() && _value == 0; }
    bool boolOr(bool otherwise) const { return isNull() ? otherwise : _value != 0; }
    bool equals(const Integer& other) const;
    bool equalsValue(std::int32_t value) const { return !isNull() && _value == value; }

    void set(std::int32_t value)
    {
        _indicator = 0;
        _value = value;
    }
    void setBoolean(bool value) { set(value ? 1 : 0); }
    // 0 makes the buffer NULL (a missing identity), anything else sets it.
    void setOrNull(std::int32_t value);
    void setOrNull(std::intptr_t value);
    void setNull()
    {
        _indicator = NullData;
        _value = 0;
    }
    void assign(const Integer& other)
    {
        _indicator = other._indicator;
        _value = other._value;
    }

    Length indicator() const { return _indicator; }
    Length* indicatorPointer() { return &_indicator; }
    std::int32_t* valuePointer() { return &_value; }
    Binding columnBinding();
    Binding parameterBinding();

private:
    Length _indicator = NullData;
    std::int32_t _value = 0;
};

// Character data in a buffer of capacity + 1 bytes that the buffer does not own.
class CharT {
public:
    CharT(int capacity, char* buffer);
    virtual ~CharT();
    CharT(const CharT&) = delete;
    CharT& operator=(const CharT&) = delete;

    void setText(const char* text, int n);
    void set(const char* text) { setText(text, 1000000000); }
    void setString(const com::String& text);
    void setEmpty();
    void setNull();
    void assign(const CharT& other);
    int appendText(const char* text, int n);
    int append(const char* text) { return appendText(text, 1000000000); }
    int appendString(const com::String& text);
    void appendCharacter(char c);

    // The buffer as C text; null when NULL. It may hold more than the value after trimRight.
    const char* text() const { return isNull() ? nullptr : _buffer; }
    com::String toString() const;
    int length() const;
    int charAt(int i) const;
    bool isNull() const { return _indicator == NullData; }
    bool isEmpty() const { return !isNull() && currentLength() == 0; }
    bool hasText() const { return !isNull() && currentLength() > 0; }
    bool equals(const com::String& text) const;
    bool sameAs(const CharT& other) const;
    bool equalsIgnoreCase(const com::String& text) const;
    bool equalsOrBothEmpty(const com::String& text) const;
    bool startsWith(const char* text) const;
    void normaliseLength();
    int trimRight();
    void toUpperCase();

    int capacity() const { return _capacity; }
    char* buffer() { return _buffer; }
    Length indicator() const { return _indicator; }
    // Sets the indicator as a fetch would (tests and the commands' own reads).
    void setIndicator(Length indicator) { _indicator = indicator; }
    Length* indicatorPointer() { return &_indicator; }
    Binding columnBinding();
    Binding parameterBinding();

private:
    // The reconciled length: the indicator when it is a length no longer than the text
    // before the NUL, else the NUL-terminated length (at most the capacity).
    int currentLength() const;
    int terminatedLength() const;

    Length _indicator = NullData;
    int _capacity;
    char* _buffer;
};

// Character buffer that allocates its capacity + 1 bytes.
class CharN : public CharT {
public:
    explicit CharN(int capacity);
    ~CharN() override;
};

// Character buffer of N characters held inside the object.
template <int N>
class Char : public CharT {
public:
    Char() : CharT(N, _storage) {}

private:
    char _storage[N + 1];
};

class Time;

class Date {
public:
    Date() = default;
    Date(const Date& other) : _indicator(other._indicator), _year(other._year), _month(other._month), _day(other._day)
    {}
    virtual ~Date();
    Date& operator=(const Date&) = delete;

    bool isNull() const { return _indicator == NullData; }
    int year() const { return isNull() ? 0 : _year; }
    int month() const { return isNull() ? 0 : _month; }
    int day() const { return isNull() ? 0 : _day; }

    void setNull();
    void setZero();
    void setYear(int n);
    void setMonth(int n);
    void setDay(int n);
    // Year, month and day of a SYSTEMTIME-shaped calendar.
    void setSystemTime(const com::Calendar& calendar);
    void setToday();
    void setFromTime(const Time& time);
    void setClock(const com::Clock& clock);
    void setFileTime(std::int64_t value);
    void setDayNumber(std::int32_t n);
    void assign(const Date& other);

    bool equals(const Date& other) const;
    bool equalsCalendar(const com::Calendar& calendar) const;
    void toCalendar(com::Calendar& calendar) const;
    // "dd/mm/yyyy" ("00/00/0000" for NULL).
    com::String toText() const;
    std::int64_t toFileTime() const;
    com::Clock clock() const { return com::Clock(toFileTime()); }
    void getClock(com::Clock& clock) const { clock.setValue(toFileTime()); }
    std::int32_t dayNumber() const;
    bool updateFromCalendar(const com::Calendar& calendar);

    void setDaysAfter(const Date& source, int n);
    void setWeeksAfter(const Date& source, int n);
    void setMonthsAfter(const Date& source, int n);
    // The last day of a span of n days, weeks or calendar months that begins on the source; NULL
    // when n <= 0 or the source is NULL. A span of months from the 1st ends on the last day of the
    // month n - 1 later; from the 2nd to the 29th, the day before the same day n months later; from
    // the 30th or 31st likewise, cut back to the last day of a shorter month.
    void setLastOfDays(const Date& source, int n);
    void setLastOfWeeks(const Date& source, int n);
    void setLastOfMonths(const Date& source, int n);
    bool updateDaysAfter(const Date& source, int n);
    bool updateWeeksAfter(const Date& source, int n);
    bool updateMonthsAfter(const Date& source, int n);
    bool updateDaysPeriodEnd(const Date& source, int n);
    bool updateWeeksPeriodEnd(const Date& source, int n);
    bool updateMonthsPeriodEnd(const Date& source, int n);

    Length indicator() const { return _indicator; }
    Length* indicatorPointer() { return &_indicator; }
    void* valuePointer() { return &_year; }
    Binding columnBinding();
    Binding parameterBinding();

private:
    enum class Adjust { DaysAfter, WeeksAfter, MonthsAfter, DaysEnd, WeeksEnd, MonthsEnd };
    // The adjusted source as a calendar; false when the result is NULL.
    static bool adjusted(const Date& source, Adjust adjust, int n, com::Calendar& calendar);
    void setAdjusted(const Date& source, Adjust adjust, int n);
    bool updateAdjusted(const Date& source, Adjust adjust, int n);

    Length _indicator = NullData;
    // SQL_DATE_STRUCT.
    std::int16_t _year = 0;
    std::uint16_t _month = 0;
    std::uint16_t _day = 0;
};

class Time {
public:
    Time() = default;
    virtual ~Time();
    Time(const Time&) = delete;
    Time& operator=(const Time&) = delete;

    bool isNull() const { return _indicator == NullData; }
    int year() const { return isNull() ? 0 : _year; }
    int month() const { return isNull() ? 0 : _month; }
    int day() const { return isNull() ? 0 : _day; }
    int hour() const { return isNull() ? 0 : _hour; }
    int minute() const { return isNull() ? 0 : _minute; }
    int second() const { return isNull() ? 0 : _second; }
    std::uint32_t fraction() const { return isNull() ? 0 : _fraction; }

    void setNull();
    void setZero();
    void setNow();
    void setCalendar(const com::Calendar& calendar);
    void setClock(const com::Clock& clock);
    void setFileTime(std::int64_t value);
    void setFraction(std::uint32_t nanoseconds);
    void assign(const Time& other);

    void toCalendar(com::Calendar& calendar) const;
    // "dd/mm/yyyy hh:mm:ss".
    com::String toText() const;
    std::int64_t toFileTime() const;
    com::Clock clock() const { return com::Clock(toFileTime()); }
    void getClock(com::Clock& clock) const { clock.setValue(toFileTime()); }
    bool equalsCalendar(const com::Calendar& calendar) const;

    Length indicator() const { return _indicator; }
    Length* indicatorPointer() { return &_indicator; }
    void* valuePointer() { return &_year; }
    Binding columnBinding();
    Binding parameterBinding();

private:
    Length _indicator = NullData;
    // SQL_TIMESTAMP_STRUCT.
    std::int16_t _year = 0;
    std::uint16_t _month = 0;
    std::uint16_t _day = 0;
    std::uint16_t _hour = 0;
    std::uint16_t _minute = 0;
    std::uint16_t _second = 0;
    std::uint32_t _fraction = 0;
};

// Short byte strings in a buffer the object does not own.
class DataT {
public:
    DataT(int capacity, unsigned char* buffer) : _capacity(capacity), _buffer(buffer) {}
    virtual ~DataT();
    DataT(const DataT&) = delete;
    DataT& operator=(const DataT&) = delete;

    bool isNull() const { return _indicator == NullData; }
    void setNull() { _indicator = NullData; }
    // Copies at most the capacity; a null pointer makes the value NULL.
    void set(const void* data, int n);
    void assign(const DataT& other);
    // The first indicator bytes, stopping at a zero byte; empty when NULL.
    com::String toString() const;
    // Bytes of the value (0 when NULL), at most the capacity.
    int length() const;
    const unsigned char* data() const { return _buffer; }

    int capacity() const { return _capacity; }
    Length indicator() const { return _indicator; }
    void setIndicator(Length indicator) { _indicator = indicator; }
    Length* indicatorPointer() { return &_indicator; }
    Binding columnBinding();
    Binding parameterBinding();

private:
    Length _indicator = NullData;
    int _capacity;
    unsigned char* _buffer;
};

class DataN : public DataT {
public:
    explicit DataN(int capacity);
    ~DataN() override;
};

template <int N>
class Data : public DataT {
public:
    Data() : DataT(N, _storage) {}

private:
    unsigned char _storage[N + 1];
};

// A fixed-size number after its indicator (-1 NULL, 0 when set by the program): the 1-byte
// flag and the two floating-point sizes. Reading a NULL value gives 0.
template <typename T, std::int16_t CType, std::int16_t SqlType>
class Scalar {
public:
    Scalar() = default;
    explicit Scalar(T value) : _indicator(0), _value(value) {}
    virtual ~Scalar() = default;
    Scalar(const Scalar&) = delete;
    Scalar& operator=(const Scalar&) = delete;

    T value() const { return isNull() ? T() : _value; }
    bool isNull() const { return _indicator == NullData; }
    bool equals(const Scalar& other) const
    {
        return isNull() || other.isNull() ? isNull() && other.isNull() : _value == other._value;
    }
    void set(T value)
    {
        _indicator = 0;
        _value = value;
    }
    void setNull()
    {
        _indicator = NullData;
        _value = T();
    }
    void assign(const Scalar& other)
    {
        _indicator = other._indicator;
        _value = other._value;
    }

    Length indicator() const { return _indicator; }
    Length* indicatorPointer() { return &_indicator; }
    T* valuePointer() { return &_value; }
    Binding columnBinding()
    {
        return {.cType = CType, .value = &_value, .bufferLength = sizeof(T), .indicator = &_indicator};
    }
    Binding parameterBinding() { return columnBinding().parameter(SqlType); }

private:
    Length _indicator = NullData;
    T _value = T();
};

// SQL_C_BIT: one byte holding 0 or 1.
class Bit : public Scalar<std::uint8_t, type::CBit, type::Bit> {
public:
    Bit() = default;
    explicit Bit(bool value) { setBoolean(value); }
    bool isTrue() const { return value() != 0; }
    void setBoolean(bool value) { set(value ? 1 : 0); }
};

using Float = Scalar<float, type::CFloat, type::Real>;
using Double = Scalar<double, type::CDouble, type::Double>;

// A binary value of N bytes held inside the object (8 and 16 are the sizes in use). The
// indicator is the byte length: N when set by the program, the column's length after a fetch.
template <int N>
class Bytes {
public:
    static constexpr int Size = N;

    Bytes() = default;
    virtual ~Bytes() = default;
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;

    bool isNull() const { return _indicator == NullData; }
    // Bytes of the value, at most N (0 when NULL).
    int length() const { return _indicator < 0 ? 0 : (_indicator < N ? int(_indicator) : N); }
    const unsigned char* data() const { return _value; }
    // Copies at most N bytes and clears the rest; a null pointer makes the value NULL.
    void set(const void* data, int n = N)
    {
        if (!data) {
            setNull();
            return;
        }
        int count = n < 0 ? 0 : (n < N ? n : N);
        std::memmove(_value, data, size_t(count));
        std::memset(_value + count, 0, size_t(N - count));
        _indicator = count;
    }
    void setNull()
    {
        _indicator = NullData;
        std::memset(_value, 0, N);
    }
    void assign(const Bytes& other)
    {
        if (other.isNull())
            setNull();
        else
            set(other._value, other.length());
    }
    bool equals(const Bytes& other) const
    {
        if (isNull() || other.isNull())
            return isNull() && other.isNull();
        return length() == other.length() && std::memcmp(_value, other._value, size_t(length())) == 0;
    }

    Length indicator() const { return _indicator; }
    Length* indicatorPointer() { return &_indicator; }
    Binding columnBinding()
    {
        return {.cType = type::CBinary, .value = _value, .bufferLength = N, .indicator = &_indicator};
    }
    Binding parameterBinding() { return columnBinding().parameter(type::Binary, N); }

private:
    Length _indicator = NullData;
    unsigned char _value[N] = {};
};

using Bytes8 = Bytes<8>;
using Bytes16 = Bytes<16>;

}  // namespace odbc
