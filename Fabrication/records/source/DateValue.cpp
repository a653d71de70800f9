/*
 * Compares, displays and assigns dates that may be null. compare goes part by part and handles
 * null itself, while the before and after tests work on day numbers, for which dayOf first
 * converts a clock.
 */
#include "records/ScalarValues.h"
#include "schema/ModelOfTableNumber.h"

namespace fabrication {

namespace {

// An ODBC date has no time of day, so two clocks on the same day give the same number.
std::int32_t dayOf(const com::Clock& clock)
{
    odbc::Date date;
    date.setClock(clock);
    return date.dayNumber();
}

}  // namespace

DateStorage::~DateStorage() = default;

int DateStorage::compare(const DateStorage& other) const
{
    const odbc::Date& a = _date;
    const odbc::Date& b = other._date;
    // Null sorts before a real date: null against a date gives 0 - 1 = -1, the reverse gives 1,
    // and two nulls give 0.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    // The larger unit decides first: 31 December 2023 comes before 1 January 2024 by year alone.
    if (a.year() != b.year())
        return a.year() < b.year() ? -1 : 1;
    if (a.month() != b.month())
        return a.month() < b.month() ? -1 : 1;
    if (a.day() != b.day())
        return a.day() < b.day() ? -1 : 1;
    return 0;
}

bool DateStorage::isAfter(const DateStorage& other) const { return isAfterOdbcDate(other._date); }

bool DateStorage::isBefore(const DateStorage& other) const { return isBeforeOdbcDate(other._date); }

bool DateStorage::isAfterOdbcDate(const odbc::Date& other) const { return _date.dayNumber() > other.dayNumber(); }

bool DateStorage::isBeforeOdbcDate(const odbc::Date& other) const { return _date.dayNumber() < other.dayNumber(); }

bool DateStorage::isAfterDate(const com::Clock& clock) const { return _date.dayNumber() > dayOf(clock); }

bool DateStorage::isBeforeDate(const com::Clock& clock) const { return _date.dayNumber() < dayOf(clock); }

bool DateStorage::isOnOrBeforeDate(const com::Clock& clock) const { return _date.dayNumber() <= dayOf(clock); }

void DateStorage::setMinimum()
{
    _date.setYear(1900);
    _date.setMonth(1);
    _date.setDay(1);
}

com::String DateValue::displayText() const
{
    if (date().isNull())
        return com::String();
    return date().toText();
}

void DateValue::assign(const Value& value)
{
    // A value of another type raises an assertion and leaves this date unchanged.
    const DateValue* as = nullptr;
    if ((as = dynamic_cast<DateValue const*>(&value)) == nullptr)
        throw e::Assertion("(as=dynamic_cast<DateValue const*>(&value))!=0", __FILE__, __LINE__);
    date().assign(as->date());
}

framework::FrameworkValue* DateValue::frameworkValue() { COM_NOT_WRITTEN_YET(); }

}  // namespace fabrication
