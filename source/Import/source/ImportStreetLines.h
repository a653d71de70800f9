// The street lines of an address the AVETMISS files give in parts (building, flat, street
// number and name, and for postal details a delivery box).
#pragma once

#include <string>

#include "Import/ImportWhole.h"
#include "core/comString.h"
#include "records/NamesValue.h"

namespace importstreets {

constexpr const char* NotSpecified = "Not specified";

// A part of a street written out; the producers write "Not specified" for a part they lack.
inline bool counts(const com::String& part)
{
    return !part.isEmpty() && !part.equalsIgnoringCase(com::String(NotSpecified));
}

inline bool statesNotSpecified(const com::String& part) { return part.equalsIgnoringCase(com::String(NotSpecified)); }

// The two street lines of an address given in parts; a postal delivery box goes first.
inline void setStreetLines(fabrication::AddressValue& address, const com::String& building, const com::String& flat,
                           const com::String& number, const com::String& street, const com::String* deliveryBox)
{
    std::string one, two;
    if (counts(street))
        one = street.text();
    if (counts(number))
        one = one.empty() ? std::string(number.text()) : std::string(number.text()) + " " + one;
    if (counts(flat))
        one = one.empty() ? std::string(flat.text()) : std::string(flat.text()) + ", " + one;
    if (counts(building)) {
        two = one;
        one = building.text();
    }
    if (deliveryBox != nullptr && !deliveryBox->isEmpty()) {
        two = two.empty() ? one : one + " " + two;
        one = deliveryBox->text();
    }
    // A street the file states as not specified (an overseas address is written so) is kept in
    // those words: the first line of an address is never blank, and the same words go out again.
    if (one.empty()) {
        if (statesNotSpecified(street))
            one = street.text();
        else if (statesNotSpecified(number))
            one = number.text();
    }
    whole(address.street1).set(com::String(one.c_str()));
    whole(address.street2).setOrNull(com::String(two.c_str()));
}

}  // namespace importstreets
