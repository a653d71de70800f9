// A date as a user types it into a date field, read against a given day rather than the clock's,
// so that an entry told which day it is reads the same text the same way on any day.
#pragma once

#include "values/comCalendar.h"

namespace com {

// Calendar::setDateTextRelative with the missing month and year taken from `today`, and two-digit
// years placed from 90 years before to 9 years after today's year. An empty text clears `out`;
// a text that is no date raises e::Failure with the user's message and leaves `out` unchanged.
void setTypedDate(Calendar& out, const char* text, bool allowTwoDigitYear, const Calendar& today);

}  // namespace com
