// The report pages' range of dates that follows a dates type of the search record: a period
// (last month, this year and so on) sets both dates relative to today, and "custom" leaves them
// as the user typed them. GUI thread only.
#pragma once

#include "Application/Application.h"
#include "entries/DateEntries.h"
#include "recordclasses/alter/SearchAlter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace events {

// The type's period as two dates; false for "custom" (and for none), which has no period.
inline bool periodOf(const fabrication::ChoiceValue& type, com::Calendar& from, com::Calendar& thru)
{
    from.clear();
    thru.clear();
    periodDateRange(type.item(), from, thru);
    return from.year != 0;
}

// The search's dates take its type's period, before its entries are prepared.
inline void setPeriodDates(SearchAlter& search)
{
    com::Calendar from, thru;
    if (!periodOf(search.datesType, from, thru))
        return;
    search.datesFrom.storage().setClock(com::Clock(from));
    search.datesThru.storage().setClock(com::Clock(thru));
}

// The same through the entries shown, once the type entry has changed.
inline void enterPeriodDates(const fabrication::ChoiceValue& type, fabrication::DateEntry& fromEntry,
                             fabrication::DateEntry& thruEntry)
{
    com::Calendar from, thru;
    if (!periodOf(type, from, thru))
        return;
    fromEntry.setDate(from);
    thruEntry.setDate(thru);
}

}  // namespace events
