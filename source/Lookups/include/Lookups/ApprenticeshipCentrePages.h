// The apprenticeship centres' pages: the list searching by name alone, with no headings, the
// picker that the enrolment and pre-enrolment editors' funding rows open, the view, the editor and
// the delete. They are the reference family of `RowFamily.h` over the table `ApprenticeshipCentre`
// (`apprenticeshipCentreFamily`), whose rights are the user's on the "apprenticeshipCentre" entry:
// every grid and view link is greyed by them and every action asks them again.
//
// The editor's mailing address can follow the street address ("As Above?", `MailingAsAbove` of the
// shared room), as the agents' does.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/MailingAsAbove.h"
#include "Shared/RowFamily.h"
#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/ApprenticeshipCentreAlter.h"
#include "recordclasses/alter/SearchAlter.h"

// The apprenticeship centres as a family: the "apprenticeshipCentre" entry's rights and the pages
// below.
const RowFamily& apprenticeshipCentreFamily();

// The centres by name.
class ApprenticeshipCentreListQuery : public fabrication::Query {
public:
    ApprenticeshipCentreListQuery();
    ~ApprenticeshipCentreListQuery() override;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageApprenticeshipCentresPage : public ManageRowsPage {
public:
    class ApprenticeshipCentreGrid : public FamilyGrid {
    public:
        explicit ApprenticeshipCentreGrid(ManageApprenticeshipCentresPage& page);
        ApprenticeshipCentreListQuery query;
    };

    static ManageApprenticeshipCentresPage* create();
    static void start(fabrication::EntryStart& starter);

    ApprenticeshipCentreEntry& picker() override { return _centre; }
    ApprenticeshipCentreGrid& grid() override { return _grid; }
    // The picker's row and the grid, with no heading over either.
    void writeBody(fabrication::SectWriter& writer) override;

private:
    ManageApprenticeshipCentresPage();

    SearchAlter _search;
    ApprenticeshipCentreEntry _centre;
    ApprenticeshipCentreGrid _grid;
};

class SelectApprenticeshipCentrePage : public PickRowPage {
public:
    class ApprenticeshipCentreGrid : public FamilyPickerGrid {
    public:
        explicit ApprenticeshipCentreGrid(SelectApprenticeshipCentrePage& page);
        ApprenticeshipCentreListQuery query;
    };

    // The holder is required (assertion "holder"); a text (not empty) is the picker's typed search.
    static SelectApprenticeshipCentrePage* create(var::Identity* holder, const com::String& typed);

    ApprenticeshipCentreEntry& picker() override { return _centre; }
    ApprenticeshipCentreGrid& grid() override { return _grid; }

private:
    explicit SelectApprenticeshipCentrePage(var::Identity* holder);

    ApprenticeshipCentreEntry _centre;
    ApprenticeshipCentreGrid _grid;
};

class ViewApprenticeshipCentrePage : public ViewRowPage {
public:
    class ApprenticeshipCentreQuery : public ViewPage::ArchivedQuery {
    public:
        ApprenticeshipCentreQuery();
        ~ApprenticeshipCentreQuery() override;
        fabrication::AddressValue address;
        fabrication::StringValue email;
        fabrication::StringValue facsimile;
        fabrication::AddressValue mailingAddress;
        fabrication::StringValue name;
        fabrication::StringValue phone;
    };

    // A holder is made when none is given.
    static ViewApprenticeshipCentrePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // Name, street address, mailing address, phone, facsimile, email.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewApprenticeshipCentrePage(var::Identity* row);
};

class EditApprenticeshipCentrePage : public EditRowPage {
public:
    // An identity without a value adds a centre, and holds the new one's after the save.
    static EditApprenticeshipCentrePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    void afterLoad() override;
    void advanceFrom(fabrication::Entry* entry) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ApprenticeshipCentreAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::AddressEntry addressEntry;
    fabrication::BooleanEntry mailingAsAboveEntry;
    fabrication::AddressEntry mailingEntry;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry facsimileEntry;
    fabrication::StringEntry emailEntry;

private:
    explicit EditApprenticeshipCentrePage(var::Identity* identity);

    MailingAsAbove _asAbove;
};

class DeleteApprenticeshipCentrePage : public DeleteRowPage {
public:
    static DeleteApprenticeshipCentrePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    ApprenticeshipCentreAlter row;

private:
    DeleteApprenticeshipCentrePage();
};
