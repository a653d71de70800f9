/*
 * Checks that the dates on an entry page follow one another, from event date and commencement
 * through start and census to end and completion. Each check first turns its sources into optional
 * days through dayOf, so that one comparison, onOrAfter, serves entries, stored dates and proposed
 * entries alike. A missing day makes a comparison pass, which lets a half-filled page be checked
 * at any time. The checks keep no state and can be called in any order.
 */
#include "Courses/DateOrderChecks.h"

#include <optional>

#include "Courses/ProposedEntry.h"
#include "core/comString.h"
#include "entries/DateEntries.h"
#include "records/ScalarValues.h"
#include "values/comClock.h"

namespace dateorder {

using Day = std::optional<com::Clock>;

Day dayOf(const fabrication::DateEntry& entry)
{
    const auto& value = static_cast<const fabrication::DateValue&>(entry.value());
    // An entry that is not valid counts as having no day, so it causes no message about order as
    // well.
    if (!entry.isValid() || value.isNull())
        return std::nullopt;
    return value.date().clock();
}

// A null pointer stands for a page without that entry and is treated like an empty one.
Day dayOf(const fabrication::DateEntry* entry) { return entry != nullptr ? dayOf(*entry) : std::nullopt; }

Day dayOf(const odbc::Date& date)
{
    if (date.isNull())
        return std::nullopt;
    return date.clock();
}

Day dayOf(const ProposedEntry& entry)
{
    com::Clock clock;
    // Only a fixed date can be compared; any other proposal counts as no day, and the checks pass
    // it.
    if (!entry.fixedDate(clock))
        return std::nullopt;
    return clock;
}

// False, with the message shown, when both days are there and the first is before the second.
bool onOrAfter(fabrication::EntryBase& page, const Day& later, const Day& earlier, const char* message)
{
    // Only a strictly earlier day fails; equal days are in order.
    if (!later || !earlier || !later->isLessThan(*earlier))
        return true;
    return page.showAttention(com::String(message));
}

// The start of a unit or module: the commencement when there is one, else the event date.
bool startOnOrAfter(fabrication::EntryBase& page, const Day& start, const odbc::Date& eventDate,
                    const fabrication::DateEntry* commencement)
{
    if (!start)
        return true;
    // The commencement replaces the event date and is not checked in addition to it: with an event
    // on 10 March and commencement on 5 March, a start on 7 March passes.
    if (const Day proposed = dayOf(commencement))
        return onOrAfter(page, start, proposed, "Start Date must be on or after Proposed Commencement Date");
    return onOrAfter(page, start, dayOf(eventDate), "Start Date must be on or after Event Date");
}

}  // namespace dateorder

bool checkStartDate(fabrication::EntryBase& page, const odbc::Date& eventDate,
                    const fabrication::DateEntry* commencement, const fabrication::DateEntry& start)
{
    return dateorder::startOnOrAfter(page, dateorder::dayOf(start), eventDate, commencement);
}

bool checkProposedStartDate(fabrication::EntryBase& page, const odbc::Date& eventDate,
                            const fabrication::DateEntry* commencement, const ProposedEntry& start)
{
    return dateorder::startOnOrAfter(page, dateorder::dayOf(start), eventDate, commencement);
}

bool checkCensusDate(fabrication::EntryBase& page, const fabrication::DateEntry& start,
                     const fabrication::DateEntry& census, const fabrication::DateEntry& end)
{
    const dateorder::Day s = dateorder::dayOf(start);
    const dateorder::Day z = dateorder::dayOf(census);
    const dateorder::Day t = dateorder::dayOf(end);
    if (!s || !z)
        return true;
    // With this order settled, day below is at least 1.
    if (!dateorder::onOrAfter(page, z, s, "Census Date must be on or after Start Date"))
        return false;
    // Without an end the unit has no length, so only the order against the start can be checked.
    if (!t)
        return true;
    // Day numbers, the start being day 1: the census may fall no earlier than the first day by
    // which a fifth of the unit's days (rounded up) have passed. An end before the start gives a
    // bound below 1, which every census passes: the end's own check reports that order.
    const std::int32_t length = t->days() - s->days() + 1;
    // Adding 4 before dividing rounds up. A unit from 1 to 11 March has length 11 and bound 15 / 5
    // = 3, so 3 March is the first census date allowed.
    const std::int32_t bound = (length + 4) / 5;
    const std::int32_t day = z->days() - s->days() + 1;
    if (day >= bound)
        return true;
    com::Clock earliest = *s;
    // The start itself is day 1, hence one less: bound 3 from 1 March gives 3 March.
    earliest.addDays(bound - 1);
    return page.showAttention(com::String::formatted(
        "Census Date can be no earlier than 20 per cent of the way through a unit of study, %s", earliest.dateText()));
}

bool checkEndDate(fabrication::EntryBase& page, const fabrication::DateEntry& start,
                  const fabrication::DateEntry& census, const fabrication::DateEntry& end)
{
    const dateorder::Day t = dateorder::dayOf(end);
    if (!t)
        return true;
    // With a census present the start is not compared here. checkCensusDate holds the census to
    // the start, so the two checks together put the end after both.
    if (const dateorder::Day z = dateorder::dayOf(census))
        return dateorder::onOrAfter(page, t, z, "End Date must be on or after Census Date");
    return dateorder::onOrAfter(page, t, dateorder::dayOf(start), "End Date must be on or after Start Date");
}

bool checkProposedEndDate(fabrication::EntryBase& page, const ProposedEntry& start, const ProposedEntry& end)
{
    return dateorder::onOrAfter(page, dateorder::dayOf(end), dateorder::dayOf(start),
                                "End Date must be on or after Start Date");
}

bool checkProposedCommencementDate(fabrication::EntryBase& page, const odbc::Date& eventDate,
                                   const fabrication::DateEntry& commencement)
{
    return dateorder::onOrAfter(page, dateorder::dayOf(commencement), dateorder::dayOf(eventDate),
                                "Proposed Commencement Date must be on or after Event Date");
}

// Compared with the commencement alone; the event date comes in through
// checkProposedCommencementDate.
bool checkProposedCompletionDate(fabrication::EntryBase& page, const fabrication::DateEntry& commencement,
                                 const fabrication::DateEntry& completion)
{
    return dateorder::onOrAfter(page, dateorder::dayOf(completion), dateorder::dayOf(commencement),
                                "Proposed Completion Date must be on or after Proposed Commencement Date");
}
