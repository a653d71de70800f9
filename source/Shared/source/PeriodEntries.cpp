/*
 * Keeps a period choice and its two dates in step: choosing a period fills the dates, and changing
 * a date turns the choice to custom.
 */
#include "Shared/PeriodEntries.h"

#include "Application/Application.h"
#include "definition/schemaHandles.h"
#include "records/ChoiceValues.h"
#include "records/ScalarValues.h"
#include "values/comCalendar.h"

namespace shared {

void startPeriod(fabrication::ChoiceValue& period, fabrication::DateValue& from, fabrication::DateValue& thru,
                 framework::ModelOfChoiceItem* item)
{
    period.setItem(item);
    com::Calendar first, last;
    // Cleared first so that both ends have a defined value if the item yields no range.
    first.clear();
    last.clear();
    periodDateRange(item, first, last);
    from.storage().setClock(com::Clock(first));
    thru.storage().setClock(com::Clock(last));
}

bool followPeriodEntries(fabrication::Entry* changed, fabrication::ChoiceEntry& period, fabrication::DateEntry& from,
                         fabrication::DateEntry& thru)
{
    if (changed == &period) {
        com::Calendar first, last;
        first.clear();
        last.clear();
        periodDateRange(static_cast<fabrication::ChoiceValue&>(period.value()).item(), first, last);
        // A year of 0 means the period has no range of its own, so the dates already entered are
        // kept.
        if (first.year != 0) {
            from.setDate(first);
            thru.setDate(last);
        }
        return true;
    }
    if (changed == &from || changed == &thru) {
        period.setChoice(CHOICE(DatesType, custom));
        return true;
    }
    // False tells the caller that the entry was none of these three.
    return false;
}

}  // namespace shared
