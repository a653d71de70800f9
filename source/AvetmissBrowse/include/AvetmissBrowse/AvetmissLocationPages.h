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

// Besides the search, the list filters by organisation: a picked one (a suggestion chosen, or the
// organisation the list was made for) by that very record, else the "RTO #: " text by the
// organisations' names and identifiers. Editing the text forgets the pick.
class AvetmissViewLocationsPage : public AvetmissRecordListPage<AvetmissLocation, AvetmissViewLocationPage> {
public:
    static constexpr int OrganisationTextLength = 100;

    // Autoreleased; e::Assertion "collection" without one.
    static AvetmissViewLocationsPage* create(AvetmissCollection* collection, int mark);
    // The list of the organisation's collection with the organisation picked, its name the
    // "RTO #: " text and its identifier the text's message. Autoreleased; e::Assertion "record"
    // without one, "record->collection()" for an organisation of no collection.
    static AvetmissViewLocationsPage* createForOrganisation(AvetmissOrganisation* organisation, int mark);

    void dealloc() override;

    com::EditText& organisationText() { return _organisationText; }
    qv::Edit* organisationEdit() const { return _organisationEdit; }
    AvetmissOrganisation* picked() const { return _picked; }

    void organisationChanged(qv::Edit* edit);
    void organisationEntered(qv::Edit*) { filterEntered(); }
    // From two characters typed: the organisations of the collection in file order whose name,
    // or else identifier, holds the text (the stretch highlighted), ten at most.
    void suggestOrganisation(qv::Edit* edit, qv::Edit::Suggestions& list);
    void organisationChosen(qv::Edit* edit, qv::Edit::Suggestions& list, int value, com::Object* object);

protected:
    void writeFilterRows() override;
    bool passesFilter(const AvetmissLocation& record) const override;
    qv::Edit* filterEdit() const override { return _organisationEdit; }

private:
    AvetmissViewLocationsPage(AvetmissCollection* collection, int mark);

    com::EditText _organisationText{OrganisationTextLength};
    com::Retained<qv::Edit> _organisationEdit;
    com::Retained<AvetmissOrganisation> _picked;
};

class AvetmissChangedLocationsPage : public AvetmissChangedListPage<AvetmissLocation, AvetmissViewLocationPage> {
public:
    // Autoreleased; e::Assertion "collection" without one, e::OutOfBounds
    // "AvetmissCollection::field" for a field the file does not have.
    static AvetmissChangedLocationsPage* create(AvetmissCollection* collection, int field);

private:
    AvetmissChangedLocationsPage(AvetmissCollection* collection, int field);
};
