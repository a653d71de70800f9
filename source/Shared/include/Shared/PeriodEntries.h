// The period menu of a search form and its two dates: choosing a period fills both dates from
// today ("Last Month": the first and last day of last month; custom leaves them), and typing
// either date sets the menu back to custom. GUI thread only.
#pragma once

#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"

namespace fabrication {
class ChoiceValue;
class DateValue;
}  // namespace fabrication
namespace framework {
class ModelOfChoiceItem;
}

namespace shared {

// The period set to the item and both dates filled for it from today (the form's start).
void startPeriod(fabrication::ChoiceValue& period, fabrication::DateValue& from, fabrication::DateValue& thru,
                 framework::ModelOfChoiceItem* item);

// Follows the change of `changed` when it is one of the three entries; whether it was.
bool followPeriodEntries(fabrication::Entry* changed, fabrication::ChoiceEntry& period, fabrication::DateEntry& from,
                         fabrication::DateEntry& thru);

}  // namespace shared
