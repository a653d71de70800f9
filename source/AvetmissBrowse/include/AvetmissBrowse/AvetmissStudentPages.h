// The clients of a collection (NAT00080): the record page, the searched list and the changed-field
// list. The client is the hub of the browse pages: all three open the lists of its postal details,
// disabilities, prior educational achievements, training activities and programs completed. Which
// fields a page has is the collection's release and reporting system's (AvetmissStudentPages.cpp).
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewStudentPage : public AvetmissKindPage<AvetmissStudent> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewStudentPage* create(AvetmissStudent* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewStudentPage(AvetmissStudent* record, int mark);
};

class AvetmissViewStudentsPage : public AvetmissRecordListPage<AvetmissStudent, AvetmissViewStudentPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewStudentsPage* create(AvetmissCollection* collection, int mark);

private:
    AvetmissViewStudentsPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedStudentsPage : public AvetmissChangedListPage<AvetmissStudent, AvetmissViewStudentPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedStudentsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedStudentsPage(AvetmissCollection* collection, int field);
};
