/*
 * Gives the date and the date-with-time entry of a form, each bound by reference to a record's
 * value. Typed text goes through read() into _pending; valueHoldsPending() compares that with the
 * value, storePending() copies it in, and pendingText() and valueText() turn the two sides back
 * into text. In the other direction the setters write the value first and then call refresh(). The
 * value must therefore outlive its entry.
 */
#include "entries/DateEntries.h"

#include "core/comException.h"
#include "records/ScalarValues.h"
#include "records/TimeValue.h"
#include "values/comTypedDate.h"

namespace fabrication {

namespace {

// TypedEntry is given the address of these sets, so they stay at namespace scope, where they
// outlive the entries.
constexpr com::CharacterSet DateCharacters("0123456789/-.");
constexpr com::CharacterSet TimeCharacters("0123456789/-. :");

}  // namespace

// ---- DateEntry ---------------------------------------------------------------------------------

DateEntry::DateEntry(EntryContainer& container, DateValue& value)
    : TypedEntry(container, 10, &DateCharacters, com::String("00/00/0000"), 10), _value(value)
{}

Value& DateEntry::value() { return _value; }
const Value& DateEntry::value() const { return _value; }

void DateEntry::setFromValue(const DateValue& other)
{
    _value.date().assign(other.date());
    refresh();
}

void DateEntry::setDate(const com::Calendar& date)
{
    _value.date().setSystemTime(date);
    refresh();
}

// Looks at the typed text, not at the value, so text that has not been stored as a date still
// counts as filled.
bool DateEntry::clearIfFilled()
{
    if (buffer().isEmpty())
        return false;
    clear();
    return true;
}

void DateEntry::clear()
{
    setText(com::String());
    _value.setNull();
    setValid(mayBeEmpty());
}

// Passes on whether the date moved and refreshes only when it did, so recomputing an unchanged
// date leaves the entry's text alone.
bool DateEntry::shownIf(bool changed)
{
    if (changed)
        refresh();
    return changed;
}

bool DateEntry::setPlusDays(const odbc::Date& date, int n) { return shownIf(_value.date().updateDaysAfter(date, n)); }
bool DateEntry::setPlusWeeks(const odbc::Date& date, int n) { return shownIf(_value.date().updateWeeksAfter(date, n)); }
bool DateEntry::setPlusMonths(const odbc::Date& date, int n)
{
    return shownIf(_value.date().updateMonthsAfter(date, n));
}
bool DateEntry::setPeriodEndDays(const odbc::Date& date, int n)
{
    return shownIf(_value.date().updateDaysPeriodEnd(date, n));
}
bool DateEntry::setPeriodEndWeeks(const odbc::Date& date, int n)
{
    return shownIf(_value.date().updateWeeksPeriodEnd(date, n));
}
bool DateEntry::setPeriodEndMonths(const odbc::Date& date, int n)
{
    return shownIf(_value.date().updateMonthsPeriodEnd(date, n));
}
bool DateEntry::setPlusDays(const DateValue& date, int n) { return setPlusDays(date.date(), n); }
bool DateEntry::setPlusWeeks(const DateValue& date, int n) { return setPlusWeeks(date.date(), n); }
bool DateEntry::setPlusMonths(const DateValue& date, int n) { return setPlusMonths(date.date(), n); }
bool DateEntry::setPeriodEndDays(const DateValue& date, int n) { return setPeriodEndDays(date.date(), n); }
bool DateEntry::setPeriodEndWeeks(const DateValue& date, int n) { return setPeriodEndWeeks(date.date(), n); }
bool DateEntry::setPeriodEndMonths(const DateValue& date, int n) { return setPeriodEndMonths(date.date(), n); }

// Fills _pending only; the value stays as it is until storePending().
void DateEntry::read(const com::String& text)
{
    if (!_lenient) {
        _pending.setDateText(text.cString(), false);
        return;
    }
    com::Calendar today = _today;
    // A year of 0 in _today means that no reference day was set, so the system's day is used. The
    // copy keeps _today unset, and a page left open past midnight reads against the new day.
    if (today.year == 0)
        today.setToday();
    com::setTypedDate(_pending, text.cString(), true, today);
}

bool DateEntry::valueHoldsPending() const { return _value.date().equalsCalendar(_pending); }
void DateEntry::storePending() { _value.date().setSystemTime(_pending); }
com::String DateEntry::pendingText() const { return com::String(_pending.dateText()); }
com::String DateEntry::valueText() const { return _value.date().toText(); }

// ---- TimeEntry ---------------------------------------------------------------------------------

TimeEntry::TimeEntry(EntryContainer& container, TimeValue& value)
    : TypedEntry(container, 19, &TimeCharacters, com::String("00/00/0000 00:00:00"), 19), _value(value)
{}

Value& TimeEntry::value() { return _value; }
const Value& TimeEntry::value() const { return _value; }

void TimeEntry::setFromValue(const TimeValue& other)
{
    _value.time().assign(other.time());
    refresh();
}

void TimeEntry::clear()
{
    setText(com::String());
    _value.setNull();
    setValid(mayBeEmpty());
}

// Unlike the date entry this has no lenient way of reading: the text goes to the calendar as
// typed.
void TimeEntry::read(const com::String& text) { _pending.setDateTimeText(text.cString()); }
bool TimeEntry::valueHoldsPending() const { return _value.time().equalsCalendar(_pending); }
void TimeEntry::storePending() { _value.time().setCalendar(_pending); }
com::String TimeEntry::pendingText() const { return com::String(_pending.dateTimeText()); }
com::String TimeEntry::valueText() const { return _value.time().toText(); }

}  // namespace fabrication
