// The prior educational achievements of a collection (NAT00100): the record page, the list
// filtered by client ("Student: ") and the changed-field list. The recognition is Victoria's from
// Release 7.0.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewPriorEducationPage : public AvetmissClientPartPage<AvetmissPriorEducation> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewPriorEducationPage* create(AvetmissPriorEducation* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewPriorEducationPage(AvetmissPriorEducation* record, int mark);
};

class AvetmissViewPriorEducationsPage
    : public AvetmissClientPartListPage<AvetmissPriorEducation, AvetmissViewPriorEducationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewPriorEducationsPage* create(AvetmissCollection* collection, int mark);
    // The list of the client's collection with the client picked. Autoreleased; e::Assertion
    // "record" without one, "record->collection()" for a client of no collection.
    static AvetmissViewPriorEducationsPage* createForStudent(AvetmissStudent* student, int mark);

private:
    AvetmissViewPriorEducationsPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedPriorEducationsPage
    : public AvetmissChangedListPage<AvetmissPriorEducation, AvetmissViewPriorEducationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedPriorEducationsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedPriorEducationsPage(AvetmissCollection* collection, int field);
};
