// The disabilities of a collection (NAT00090): the record page, the list filtered by client
// ("Student: ") and the changed-field list, which is always empty: both fields of a disability are
// the key the comparison pairs them by.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewDisabilityPage : public AvetmissClientPartPage<AvetmissDisability> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewDisabilityPage* create(AvetmissDisability* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewDisabilityPage(AvetmissDisability* record, int mark);
};

class AvetmissViewDisabilitiesPage : public AvetmissClientPartListPage<AvetmissDisability, AvetmissViewDisabilityPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewDisabilitiesPage* create(AvetmissCollection* collection, int mark);
    // The list of the client's collection with the client picked. Autoreleased; e::Assertion
    // "record" without one, "record->collection()" for a client of no collection.
    static AvetmissViewDisabilitiesPage* createForStudent(AvetmissStudent* student, int mark);

private:
    AvetmissViewDisabilitiesPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedDisabilitiesPage : public AvetmissChangedListPage<AvetmissDisability, AvetmissViewDisabilityPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedDisabilitiesPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedDisabilitiesPage(AvetmissCollection* collection, int field);
};
