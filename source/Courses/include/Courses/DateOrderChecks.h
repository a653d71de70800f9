// The order of the dates of a training plan: a training plan event's proposed commencement and
// completion, a module row's proposed start and end, and a unit-of-study row's start, census and
// end. An editor calls the check of the date entry that asks whether it may be accepted
// (fabrication::EntryContainer::accepts, asked once the entry's own validation passed).
//
// Each check answers true when the order is right or cannot be judged: a date entry gives its
// date only while it is valid and not empty, a proposed entry only its explicit date
// (ProposedEntry::fixedDate), a null event date none, and a comparison that lacks one of its
// dates passes. A date must be strictly earlier than the one it follows to fail; the failure shows
// one message in the Attention panel of the page (or lightbox) that hosts the entries, and the
// check answers as that panel does, false. The checks read their entries and change nothing.
// GUI thread only.
#pragma once

namespace fabrication {
class DateEntry;
class EntryBase;
}  // namespace fabrication

namespace odbc {
class Date;
}

class ProposedEntry;

// The start of a unit of study: not before the proposed commencement when the commencement entry
// (optional) gives one, else not before the event date.
bool checkStartDate(fabrication::EntryBase& page, const odbc::Date& eventDate,
                    const fabrication::DateEntry* commencement, const fabrication::DateEntry& start);
// The census of a unit of study: not before its start, and no earlier than 20 per cent of the way
// through the unit (counted in whole days, both ends included); the message names the earliest
// census that passes.
bool checkCensusDate(fabrication::EntryBase& page, const fabrication::DateEntry& start,
                     const fabrication::DateEntry& census, const fabrication::DateEntry& end);
// The end of a unit of study: not before its census when it has one (the start is then not
// compared), else not before its start.
bool checkEndDate(fabrication::EntryBase& page, const fabrication::DateEntry& start,
                  const fabrication::DateEntry& census, const fabrication::DateEntry& end);
// checkStartDate for a module row's proposed start.
bool checkProposedStartDate(fabrication::EntryBase& page, const odbc::Date& eventDate,
                            const fabrication::DateEntry* commencement, const ProposedEntry& start);
// A module row's proposed end: not before its proposed start.
bool checkProposedEndDate(fabrication::EntryBase& page, const ProposedEntry& start, const ProposedEntry& end);
// A training plan's proposed commencement: not before the event date.
bool checkProposedCommencementDate(fabrication::EntryBase& page, const odbc::Date& eventDate,
                                   const fabrication::DateEntry& commencement);
// A training plan's proposed completion: not before its proposed commencement.
bool checkProposedCompletionDate(fabrication::EntryBase& page, const fabrication::DateEntry& commencement,
                                 const fabrication::DateEntry& completion);
