// The training organisations of a collection (NAT00010): the record page, the list and the
// changed-field list. The vendor rows and columns are Victoria's (the vendor e-mail from
// Release 7.0), the public/private flag Western Australia's.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewOrganisationPage : public AvetmissKindPage<AvetmissOrganisation> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewOrganisationPage* create(AvetmissOrganisation* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewOrganisationPage(AvetmissOrganisation* record, int mark);
};

class AvetmissViewOrganisationsPage
    : public AvetmissRecordListPage<AvetmissOrganisation, AvetmissViewOrganisationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewOrganisationsPage* create(AvetmissCollection* collection, int mark);

private:
    AvetmissViewOrganisationsPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedOrganisationsPage
    : public AvetmissChangedListPage<AvetmissOrganisation, AvetmissViewOrganisationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedOrganisationsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedOrganisationsPage(AvetmissCollection* collection, int field);
};
