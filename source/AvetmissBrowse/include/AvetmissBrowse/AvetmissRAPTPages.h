// The RAPT files of a Western Australian collection: the students (record page, list, changed-field
// list; no search, the same fields for every release) and the enrolments (record page, the list
// filtered by "Student: " or made for a student or a funding contract, changed-field list; the
// delivery modes, completion date, employer, funding and survey fields from Release 8.0).
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewRAPTStudentPage : public AvetmissKindPage<AvetmissRAPTStudent> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewRAPTStudentPage* create(AvetmissRAPTStudent* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewRAPTStudentPage(AvetmissRAPTStudent* record, int mark);
};

class AvetmissViewRAPTStudentsPage : public AvetmissRecordListPage<AvetmissRAPTStudent, AvetmissViewRAPTStudentPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewRAPTStudentsPage* create(AvetmissCollection* collection, int mark);

private:
    AvetmissViewRAPTStudentsPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedRAPTStudentsPage
    : public AvetmissChangedListPage<AvetmissRAPTStudent, AvetmissViewRAPTStudentPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedRAPTStudentsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedRAPTStudentsPage(AvetmissCollection* collection, int field);
};

class AvetmissViewRAPTEnrolmentPage : public AvetmissKindPage<AvetmissRAPTEnrolment> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewRAPTEnrolmentPage* create(AvetmissRAPTEnrolment* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewRAPTEnrolmentPage(AvetmissRAPTEnrolment* record, int mark);
};

class AvetmissViewRAPTEnrolmentsPage
    : public AvetmissFilterRowsListPage<AvetmissRAPTEnrolment, AvetmissViewRAPTEnrolmentPage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewRAPTEnrolmentsPage* create(AvetmissCollection* collection, int mark);
    // The list of the student's collection with the student picked. Autoreleased; e::Assertion
    // "record" without one, "record->collection()" for a student of no collection.
    static AvetmissViewRAPTEnrolmentsPage* createForStudent(AvetmissRAPTStudent* student, int mark);
    // The enrolments of one funding contract; the same assertions for the contract.
    static AvetmissViewRAPTEnrolmentsPage* createForFunding(AvetmissRAPTFunding* funding, int mark);

    void dealloc() override;

protected:
    void writeLeadingLines() override;
    bool passesOwnFilter(const AvetmissRAPTEnrolment& record) const override;

private:
    AvetmissViewRAPTEnrolmentsPage(AvetmissCollection* collection, int mark);

    com::Retained<AvetmissRAPTFunding> _funding;
};

class AvetmissChangedRAPTEnrolmentsPage
    : public AvetmissChangedListPage<AvetmissRAPTEnrolment, AvetmissViewRAPTEnrolmentPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedRAPTEnrolmentsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedRAPTEnrolmentsPage(AvetmissCollection* collection, int field);
};
