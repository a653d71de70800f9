/*
 * Cuts two address lines into street parts through AvetmissAddress, and supplies the parts of an
 * unspecified address.
 */
#include "Avetmiss/AvetmissStreetParts.h"

#include "reference/AvetmissAddress.h"

AvetmissStreetParts AvetmissStreetParts::notSpecified()
{
    AvetmissStreetParts parts;
    parts.number = com::String("Not specified");
    parts.name = com::String("Not specified");
    return parts;
}

bool AvetmissStreetParts::cut(const com::String& line1, const com::String& line2, bool postal, bool boxClearsStreet,
                              AvetmissStreetParts& into)
{
    // Tidying changes a text in place, so it works on copies.
    com::String one(line1), two(line2);
    avetmiss::AvetmissAddress::tidy(one);
    avetmiss::AvetmissAddress::tidy(two);
    avetmiss::AvetmissAddress parsed;
    // On failure `into` is left as it was.
    if (!parsed.parseLines(postal ? avetmiss::AvetmissAddress::PostalAllowed : 0, one, two))
        return false;
    into.building = parsed.buildingName();
    into.flat = parsed.flatUnit();
    into.number = parsed.streetNumber();
    into.name = parsed.streetName();
    into.deliveryBox = postal ? parsed.deliveryBox() : com::String("");
    // With the flag set, a delivery box replaces the street number and name; building and flat
    // stay.
    if (!into.deliveryBox.isEmpty() && boxClearsStreet) {
        into.number = com::String("");
        into.name = com::String("");
    }
    return true;
}
