// "As Above?" on an editor with a street and a mailing address: while ticked the mailing address is
// greyed and takes each change of the street address's lines, suburb and country; ticking copies
// the whole street address; unticking keeps what was copied. On load the tick says whether the two
// addresses are equal in every part, whatever was stored, so that a mailing address differing
// only in state, postcode or country is never greyed and overwritten. Leaving the street suburb
// fills an empty mailing suburb, whatever the tick.
//
// The editor owns the entries and values and calls each step from its own hook of the same name;
// this keeps references to them. GUI thread only.
#pragma once

#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"

namespace fabrication {
class Entry;
class FormWriter;
}  // namespace fabrication

class MailingAsAbove {
public:
    MailingAsAbove(fabrication::AddressEntry& street, fabrication::BooleanEntry& tick,
                   fabrication::AddressEntry& mailing)
        : _street(street), _tick(tick), _mailing(mailing)
    {}

    // The stored tick from the equality of the two addresses.
    void afterLoad(fabrication::BooleanValue& stored);
    // The mailing address's first part, the tick and " As Above?" in its row, then the rest; the
    // mailing address enabled exactly while the tick is clear.
    void writeMailing(fabrication::FormWriter& form);
    void entryChanged(fabrication::Entry* entry);
    void advanceFrom(fabrication::Entry* entry);

private:
    fabrication::AddressEntry& _street;
    fabrication::BooleanEntry& _tick;
    fabrication::AddressEntry& _mailing;
};
