// The date entry and the date-and-time entry: typed entries (TypedEntry) whose texts are written
// day first, "dd/mm/yyyy" and "dd/mm/yyyy hh:mm:ss".
//
// A lenient date entry completes a day alone or a day and month from today and places two-digit
// years from 90 years before to 9 years after today's year; a strict one, and the date of a time
// entry, needs the whole date with a four-digit year. Today is the local date unless the entry is
// told another (setToday), so that what a text means can be pinned. GUI thread only.
#pragma once

#include "entries/TypedEntry.h"
#include "values/comCalendar.h"

namespace odbc {
class Date;
}

namespace fabrication {

class DateValue;
class TimeValue;

class DateEntry : public TypedEntry {
public:
    DateEntry(EntryContainer& container, DateValue& value);

    Value& value() override;
    const Value& value() const override;

    bool lenient() const { return _lenient; }
    void setLenient(bool lenient) { _lenient = lenient; }
    // The day short dates are completed from; the local date again when given a cleared calendar.
    void setToday(const com::Calendar& today) { _today = today; }

    // The value takes the other value's date (null included) or the calendar's, and is shown.
    void setFromValue(const DateValue& other);
    void setDate(const com::Calendar& date);
    // Empties the buffer (undoable) and makes the value null, reporting nothing; false when the
    // buffer was empty already.
    bool clearIfFilled();
    void clear();

    // The value becomes the date plus n days, weeks or months (the day kept where the month has
    // it, else the month's last day), or the last day of a period of n days, weeks or months
    // that starts on the date. A null date, or a period of 0 or less, makes the value null. Each
    // answers whether the value changed and shows it when it did; none reports a change.
    bool setPlusDays(const odbc::Date& date, int n);
    bool setPlusWeeks(const odbc::Date& date, int n);
    bool setPlusMonths(const odbc::Date& date, int n);
    bool setPeriodEndDays(const odbc::Date& date, int n);
    bool setPeriodEndWeeks(const odbc::Date& date, int n);
    bool setPeriodEndMonths(const odbc::Date& date, int n);
    bool setPlusDays(const DateValue& date, int n);
    bool setPlusWeeks(const DateValue& date, int n);
    bool setPlusMonths(const DateValue& date, int n);
    bool setPeriodEndDays(const DateValue& date, int n);
    bool setPeriodEndWeeks(const DateValue& date, int n);
    bool setPeriodEndMonths(const DateValue& date, int n);

protected:
    void read(const com::String& text) override;
    bool valueHoldsPending() const override;
    void storePending() override;
    com::String pendingText() const override;
    com::String valueText() const override;
    bool acceptsEmpty() override { return true; }

private:
    bool shownIf(bool changed);

    DateValue& _value;
    bool _lenient = true;
    com::Calendar _today;
    com::Calendar _pending;
};

class TimeEntry : public TypedEntry {
public:
    TimeEntry(EntryContainer& container, TimeValue& value);

    Value& value() override;
    const Value& value() const override;

    // The value takes the other value's date and time (null included), and is shown.
    void setFromValue(const TimeValue& other);
    // Empties the buffer (undoable) and makes the value null, reporting nothing.
    void clear();

protected:
    void read(const com::String& text) override;
    bool valueHoldsPending() const override;
    void storePending() override;
    com::String pendingText() const override;
    com::String valueText() const override;
    bool acceptsContent() override { return true; }

private:
    TimeValue& _value;
    com::Calendar _pending;
};

}  // namespace fabrication
