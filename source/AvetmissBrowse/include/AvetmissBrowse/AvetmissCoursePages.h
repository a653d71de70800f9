// The programs of a collection (NAT00030): the record page, the list and the changed-field list.
// The WA code is Western Australia's only.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewCoursePage : public AvetmissKindPage<AvetmissCourse> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewCoursePage* create(AvetmissCourse* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewCoursePage(AvetmissCourse* record, int mark);
};

class AvetmissViewCoursesPage : public AvetmissRecordListPage<AvetmissCourse, AvetmissViewCoursePage> {
public:
    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewCoursesPage* create(AvetmissCollection* collection, int mark);

private:
    AvetmissViewCoursesPage(AvetmissCollection* collection, int mark);
};

class AvetmissChangedCoursesPage : public AvetmissChangedListPage<AvetmissCourse, AvetmissViewCoursePage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedCoursesPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedCoursesPage(AvetmissCollection* collection, int field);
};
