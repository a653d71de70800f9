// The client postal details of a collection (NAT00085): the record page, the list filtered by
// client ("Student: ") and the changed-field list. Release 6.1 has the two address lines, the later
// releases the building to the delivery box; only Release 8.0 the alternative e-mail.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewPostalPage : public AvetmissClientPartPage<AvetmissPostal> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewPostalPage* create(AvetmissPostal* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewPostalPage(AvetmissPostal* record, int mark);
};

class AvetmissViewPostalsPage : public AvetmissClientPartListPage<AvetmissPostal, AvetmissViewPostalPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewPostalsPage* create(AvetmissCollection* collection, int mark);
    // The list of the client's collection with the client picked. Autoreleased; e::Assertion
    // "record" without one, "record->collection()" for a client of no collection.
    static AvetmissViewPostalsPage* createForStudent(AvetmissStudent* student, int mark);

private:
    AvetmissViewPostalsPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedPostalsPage : public AvetmissChangedListPage<AvetmissPostal, AvetmissViewPostalPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedPostalsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedPostalsPage(AvetmissCollection* collection, int field);
};
