// The street parts the NAT files carry of an address (building or property name, flat or unit
// details, street number, street name and, for postal details, the delivery box), as they are cut
// from the two street lines the program keeps an address as. The export writes its client, postal
// and location lines from them; the import, which joins the parts of a line into street lines,
// cuts them again the same way to find each part that would not come back as the files gave it.
#pragma once

#include "core/comString.h"

struct AvetmissStreetParts {
    com::String building{""};
    com::String flat{""};
    com::String number{""};
    com::String name{""};
    com::String deliveryBox{""};

    // The parts of an address outside Australia, or of postal details that give no street of
    // their own beside such an address: "Not specified" for the number and the street.
    static AvetmissStreetParts notSpecified();

    // The parts of the two street lines, each tidied first; false where the lines cut into no
    // parts (the export refuses such an address). `postal` lets the lines give a delivery box;
    // `boxClearsStreet` leaves the number and street blank beside one, as the files of most
    // systems and years do.
    static bool cut(const com::String& line1, const com::String& line2, bool postal, bool boxClearsStreet,
                    AvetmissStreetParts& into);
};
