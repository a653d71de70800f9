// The small texts the student identifier forms write: a string that may be null, and a date as
// day, month and year.
#pragma once

#include "core/comString.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace usiText {

inline const char* of(const com::String& text) { return text.cString() != nullptr ? text.cString() : ""; }

// "%02d/%02d/%04d", empty for no date.
inline com::String dayMonthYear(const com::Clock& clock)
{
    if (clock.isNull())
        return com::String("");
    com::Calendar calendar;
    calendar.setClock(clock);
    return com::String::formatted("%02d/%02d/%04d", int(calendar.day), int(calendar.month), int(calendar.year));
}

}  // namespace usiText
