// The training activities of a collection (NAT00120): the record page, the list with its six
// filters by related record and its two group filters, and the changed activities of one field.
// One field table (AvetmissActivityPages.cpp) gives the rows, columns, ticks and their release
// and system conditions; every other browse page's "View Training Activities" opens the list made
// for its record or group.
#pragma once

#include "AvetmissBrowse/AvetmissBrowseFrames.h"

class AvetmissViewActivityPage : public AvetmissClientPartPage<AvetmissActivity> {
public:
    // Autoreleased; e::Assertion "record" without one, "record->collection()" for a record of no
    // collection.
    static AvetmissViewActivityPage* create(AvetmissActivity* record, int mark);

protected:
    void writeRows() override;

private:
    AvetmissViewActivityPage(AvetmissActivity* record, int mark);
};

// Six filter rows, "RTO #: " to "Qualification: ": each a picked record of its kind (a suggestion
// chosen, or the record the list was made for) or a text matched against the names and
// identifiers of the activities' records of that kind (the program completed's identifier only).
// The "RTO #: " row is an edit from Release 8.0 only and "Qualification: " for Victoria's Release
// 8.0 only; elsewhere a picked record shows as a fixed line. A list made for a funding contract
// or outcome group keeps to the group's activities.
class AvetmissViewActivitiesPage : public AvetmissFilterRowsListPage<AvetmissActivity, AvetmissViewActivityPage> {
public:
    static constexpr int FilterRows = 6;

    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewActivitiesPage* create(AvetmissCollection* collection, int mark);
    // The list of the record's collection with the record picked in its row. Autoreleased;
    // e::Assertion "record" without one, "record->collection()" for a record of no collection.
    static AvetmissViewActivitiesPage* createForOrganisation(AvetmissOrganisation* organisation, int mark);
    static AvetmissViewActivitiesPage* createForLocation(AvetmissLocation* location, int mark);
    static AvetmissViewActivitiesPage* createForStudent(AvetmissStudent* student, int mark);
    static AvetmissViewActivitiesPage* createForModule(AvetmissModule* module, int mark);
    static AvetmissViewActivitiesPage* createForCourse(AvetmissCourse* course, int mark);
    static AvetmissViewActivitiesPage* createForQualification(AvetmissQualification* qualification, int mark);
    // The list of the group's activities; the same assertions for the group.
    static AvetmissViewActivitiesPage* createForFunding(AvetmissFunding* funding, int mark);
    static AvetmissViewActivitiesPage* createForOutcome(AvetmissOutcome* outcome, int mark);

    void dealloc() override;

protected:
    void writeLeadingLines() override;
    bool passesOwnFilter(const AvetmissActivity& record) const override;

private:
    AvetmissViewActivitiesPage(AvetmissCollection* collection, int mark);
    static AvetmissViewActivitiesPage* presetFor(int row, AvetmissRecord* record, int mark);

    com::Retained<AvetmissFunding> _funding;
    com::Retained<AvetmissOutcome> _outcome;
};

class AvetmissChangedActivitiesPage : public AvetmissChangedListPage<AvetmissActivity, AvetmissViewActivityPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedActivitiesPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedActivitiesPage(AvetmissCollection* collection, int field);
};
