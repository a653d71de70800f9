// The programs completed of a collection (NAT00130): the record page, the list filtered by
// organisation, program and client, and the changed-field list. Release 8.0 has the completion
// and parchment dates, South Australia's earlier releases the parchment in the other order,
// Victoria from Release 7.0 the enrolment fields. Each opens the training activities of its record.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewQualificationPage : public AvetmissClientPartPage<AvetmissQualification> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewQualificationPage* create(AvetmissQualification* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewQualificationPage(AvetmissQualification* record, int mark);
};

// Three filter rows: "RTO #: ", "Course: " and "Student: ".
class AvetmissViewQualificationsPage
    : public AvetmissFilterRowsListPage<AvetmissQualification, AvetmissViewQualificationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewQualificationsPage* create(AvetmissCollection* collection, int mark);
    // The list of the record's collection with the record picked in its row. Autoreleased;
    // e::Assertion "record" without one, "record->collection()" for a record of no collection.
    static AvetmissViewQualificationsPage* createForOrganisation(AvetmissOrganisation* organisation, int mark);
    static AvetmissViewQualificationsPage* createForCourse(AvetmissCourse* course, int mark);
    static AvetmissViewQualificationsPage* createForStudent(AvetmissStudent* student, int mark);

private:
    AvetmissViewQualificationsPage(AvetmissCollection* collection, int mark);
    static AvetmissViewQualificationsPage* presetFor(int row, AvetmissRecord* record, int mark);
};

class AvetmissChangedQualificationsPage
    : public AvetmissChangedListPage<AvetmissQualification, AvetmissViewQualificationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedQualificationsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedQualificationsPage(AvetmissCollection* collection, int field);
};
