// A student's age in whole years, as the student editors check it and the state reports count it.
#pragma once

#include <cstdint>

#include "values/comCalendar.h"

namespace fabrication {
class DateValue;
}

// The age on the day of someone born on the date: the difference of the years, one less while
// the day's month and day come before the birthday's (a birthday on the day itself counts as
// reached); 0 for a null date. A failure gets the line "Unable to determine age of student".
std::int32_t studentAgeAt(const fabrication::DateValue& dateOfBirth, const com::Calendar& day);
// The same on today's date (the local clock's, which tests pin).
std::int32_t studentAge(const fabrication::DateValue& dateOfBirth);
