// The delivery locations of a collection (NAT00020): the record page, the list with its "RTO #: "
// filter, and the changed-field list. The statistical local area is Release 6.1's; the building,
// flat, street number and street name Victoria's from Release 7.0.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewLocationPage : public AvetmissKindPage<AvetmissLocation> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewLocationPage* create(AvetmissLocation* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewLocationPage(AvetmissLocation* record, int mark);
};

// Besides the search, the list filters by organisation ("RTO #: ").
class AvetmissViewLocationsPage : public AvetmissFilterRowsListPage<AvetmissLocation, AvetmissViewLocationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewLocationsPage* create(AvetmissCollection* collection, int mark);
    // The list of the organisation's collection with the organisation picked. Autoreleased;
    // e::Assertion "record" without one, "record->collection()" for an organisation of no
    // collection.
    static AvetmissViewLocationsPage* createForOrganisation(AvetmissOrganisation* organisation, int mark);

private:
    AvetmissViewLocationsPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedLocationsPage : public AvetmissChangedListPage<AvetmissLocation, AvetmissViewLocationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedLocationsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedLocationsPage(AvetmissCollection* collection, int field);
};
