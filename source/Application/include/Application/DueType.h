// The unit of a due period (days, weeks, months or years) is an item of the schema's "DueType"
// choice; settings store it by the item's name, and this look-up turns the name back into the
// schema's own item. The one rule that moves a day by a count of such units is here too, so that
// every due and contact list counts its periods alike.
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "values/comClock.h"

namespace com {
class Calendar;
}
namespace framework {
class ModelOfChoiceItem;
}

// True, with `found` set to the schema's item, when an item's name equals `name` exactly (case
// and blanks count); false otherwise, also before the schema is defined, with `found` untouched.
bool dueTypeFind(framework::ModelOfChoiceItem*& found, const com::String& name);

// Today moved by the count of the unit, forward when within, backward otherwise: weeks are seven
// days, months keep the day clamped to the target month's length, years are twelve months (29
// February back a year is 28 February). No unit leaves today as it is.
com::Clock dueDateFrom(const com::Calendar& today, bool within, std::int32_t count,
                       const framework::ModelOfChoiceItem* unit);
