// The period menu of a search form and its two dates: choosing a period fills both dates from
// today ("Last Month": the first and last day of last month; custom leaves them), and typing
// either date sets the menu back to custom. GUI thread only.
#pragma once

#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"

namespace shared {

// Follows the change of `changed` when it is one of the three entries; whether it was.
bool followPeriodEntries(fabrication::Entry* changed, fabrication::ChoiceEntry& period, fabrication::DateEntry& from,
                         fabrication::DateEntry& thru);

}  // namespace shared
