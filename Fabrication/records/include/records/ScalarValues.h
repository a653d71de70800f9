// The plain scalar kinds: yes/no columns, integer columns and date columns, none with a formula
// face (formulas reach such columns through the model queries). DateStorage is the date holder
// with its comparisons, shared with the derived date values over child rows.
//
// The record classes set the content through the buffer itself (storage()).
#pragma once

#include "records/StoredValue.h"
#include "records/Where.h"
#include "values/comClock.h"

namespace framework {
class ModelOfTableBoolean;
class ModelOfTableDate;
class ModelOfTableNumber;
}  // namespace framework

namespace fabrication {

// A flag: null, 0 for no, anything else for yes.
class BooleanValue : public StoredValue<BooleanValue, odbc::Integer, framework::ModelOfTableBoolean> {
public:
    using StoredValue::StoredValue;

    odbc::Integer& storage() { return _flag; }
    const odbc::Integer& storage() const { return _flag; }

    framework::FrameworkValue* frameworkValue() override;
    // The field's texts of null, yes and no when it has them; else nothing, "Yes" or "No".
    com::String displayText() const override;
    // A field without a column reads nothing and leaves the counter, in step with the select.
    void getData(odbc::Command& command, std::uint16_t& column) override;
    void assign(const Value& value) override;

    // Conditions in the Where of the query that holds the value (nothing without one): the flag
    // as 1 or 0. A null flag is neither, so whereNotEquals(true) leaves out null rows too.
    void whereEquals(bool flag);
    void whereNotEquals(bool flag);

private:
    odbc::Integer _flag;
};

class NumberValue : public StoredValue<NumberValue, odbc::Integer, framework::ModelOfTableNumber> {
public:
    using StoredValue::StoredValue;

    odbc::Integer& storage() { return _number; }
    const odbc::Integer& storage() const { return _number; }

    // Nothing for null, else "%d".
    com::String displayText() const override;
    void assign(const Value& value) override;

    // Conditions in the Where of the query that holds the value (nothing without one), the
    // number bound as a parameter.
    void whereEquals(std::int32_t number);
    void whereNotEquals(std::int32_t number);
    void whereCompare(Comparison comparison, std::int32_t number);

private:
    odbc::Integer _number;
};

// A date and its comparisons by day number (days since 1 January 1601). A null date counts as
// day 0, before every real date, except in compare; a clock counts as the day it falls on.
class DateStorage {
public:
    virtual ~DateStorage();

    odbc::Date& date() { return _date; }
    const odbc::Date& date() const { return _date; }

    // Null first (two nulls equal), then by year, month and day.
    int compare(const DateStorage& other) const;
    bool isAfter(const DateStorage& other) const;
    bool isBefore(const DateStorage& other) const;
    bool isAfterOdbcDate(const odbc::Date& other) const;
    bool isBeforeOdbcDate(const odbc::Date& other) const;
    bool isAfterDate(const com::Clock& clock) const;
    bool isBeforeDate(const com::Clock& clock) const;
    bool isOnOrBeforeDate(const com::Clock& clock) const;
    // 1 January 1900.
    void setMinimum();

private:
    odbc::Date _date;
};

class DateValue : public StoredValue<DateValue, odbc::Date, framework::ModelOfTableDate>, public DateStorage {
public:
    using StoredValue::StoredValue;

    odbc::Date& storage() { return date(); }
    const odbc::Date& storage() const { return date(); }

    framework::FrameworkValue* frameworkValue() override;
    // Nothing for null, else "%02d/%02d/%04d".
    com::String displayText() const override;
    void assign(const Value& value) override;

    // Conditions in the Where of the query that holds the value (nothing without one). A clock
    // counts as its day; a zero clock binds NULL, which matches no row, except in
    // whereEqualsIfSet, where it adds nothing: an empty date puts no restriction on the query.
    void whereEquals(const com::Clock& clock);
    void whereEqualsIfSet(const com::Clock& clock);
    void whereNotEquals(const com::Clock& clock);
    void whereCompare(Comparison comparison, const com::Clock& clock);
    // Another date of the same query compares the two columns; any other its date as it is now.
    void whereCompareValue(Comparison comparison, DateValue& other);
    void whereEqualsValue(DateValue& other);
    // The storage's date itself is bound: the date it holds when the statement runs counts.
    void whereEqualsStorage(DateStorage& storage);
    void whereNotEqualsStorage(DateStorage& storage);
};

}  // namespace fabrication
