// The unit of a due period (days, weeks, months or years) is an item of the schema's "DueType"
// choice; settings store it by the item's name, and this look-up turns the name back into the
// schema's own item.
//
// Two rules move a date by a count of such units, and they differ on purpose, each kept for its
// callers: dueDateFrom, which the due and contact lists count their periods by, takes a year as
// twelve months (29 February plus a year is 28 February) and leaves the date for an unknown unit;
// addDue and its companions, which the refresher letters move their dates by, rebuild 29 February
// of a year without it as 1 March and take an unknown unit for our own mistake.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Calendar;
}
namespace fabrication {
class ChoiceValue;
class NumberValue;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}  // namespace framework

// True, with `found` set to the schema's item, when an item's name equals `name` exactly (case
// and blanks count); false otherwise, also before the schema is defined, with `found` untouched.
bool dueTypeFind(framework::ModelOfChoiceItem*& found, const com::String& name);

// Today moved by the count of the unit, forward when within, backward otherwise: weeks are seven
// days, months keep the day clamped to the target month's length, years are twelve months (29
// February back a year is 28 February). No unit leaves today as it is.
com::Clock dueDateFrom(const com::Calendar& today, bool within, std::int32_t count,
                       const framework::ModelOfChoiceItem* unit);

// The clock moved by count units of the due type: days and weeks as such, months keeping the day
// or taking the month's last, years rebuilding the day from the first of the month (29 February
// plus a year is 1 March). The time of day stays and a zero clock stays zero. Any other item, or
// none, raises e::ShouldNotGetHere with the clock unchanged.
void addDue(com::Clock& clock, const framework::ModelOfChoiceItem* dueType, std::int32_t count);
void subtractDue(com::Clock& clock, const framework::ModelOfChoiceItem* dueType, std::int32_t count);
// The same with the unit as the choice value's current item and the count as the number's
// integer, a null number counting 0.
void addDueValue(com::Clock& clock, const fabrication::ChoiceValue& dueType, const fabrication::NumberValue& count);
void subtractDueValue(com::Clock& clock, const fabrication::ChoiceValue& dueType,
                      const fabrication::NumberValue& count);
