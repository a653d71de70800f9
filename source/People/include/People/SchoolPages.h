// The school pages: the list with its name search, the picker that the school entries of other
// pages open, the view, the editor and the delete. They are a family of `Shared/RowFamily.h` over
// the table `School` (`schoolFamily`), whose rights are the user's on the "school" entry: every
// link and grid follows them and every action asks them again. A school's name is unique; the
// editor refuses a second one of the same name as a duplicate.
//
// The list writes its search form and grid with no headings, where the family's list writes
// "Search for" and "{School|s}" above them; the editor's mailing address can follow the address
// ("As Above?", `MailingAsAbove`).
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/MailingAsAbove.h"
#include "Shared/RowFamily.h"
#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SchoolAlter.h"
#include "recordclasses/alter/SearchAlter.h"

// The schools as a family: the "school" entry's rights and the pages below.
const RowFamily& schoolFamily();

class EditSchoolPage : public EditRowPage {
public:
    // An identity without a value adds a school, and holds the new one's after the save.
    static EditSchoolPage* create(var::Identity* identity);

    // Leaving the address's suburb fills an empty mailing suburb, whatever the tick.
    void advanceFrom(fabrication::Entry* entry) override;
    // The tick from the equality of the two addresses.
    void afterLoad() override;
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;

    SchoolAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::ClassificationEntry typeEntry;
    fabrication::AddressEntry addressEntry;
    fabrication::BooleanEntry mailingAsAboveEntry;
    fabrication::AddressEntry mailingEntry;
    fabrication::StringEntry phoneEntry;
    fabrication::StringEntry facsimileEntry;
    fabrication::StringEntry emailEntry;
    fabrication::StringEntry waSchoolNumberEntry;

private:
    explicit EditSchoolPage(var::Identity* identity);

    MailingAsAbove _asAbove;
};

class DeleteSchoolPage : public DeleteRowPage {
public:
    static DeleteSchoolPage* create(var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    SchoolAlter row;

private:
    DeleteSchoolPage();
};

class ViewSchoolPage : public ViewRowPage {
public:
    class SchoolQuery : public ViewPage::ArchivedQuery {
    public:
        SchoolQuery();
        ~SchoolQuery() override;
        fabrication::AddressValue address;
        fabrication::StringValue email;
        fabrication::StringValue facsimile;
        fabrication::AddressValue mailingAddress;
        fabrication::StringValue name;
        fabrication::StringValue phone;
        fabrication::ClassificationValue type;
        fabrication::StringValue waSchoolNumber;
    };

    // A holder is made when none is given.
    static ViewSchoolPage* create(var::Identity* identity);
    // On the page's own process (the pre-enrolment view's school link).
    static void push(qv::Page& page, var::Identity* identity);

    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewSchoolPage(var::Identity* shown);
};

// The schools by name.
class SchoolListQuery : public fabrication::Query {
public:
    SchoolListQuery();
    ~SchoolListQuery() override;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageSchoolsPage : public ManageRowsPage {
public:
    class SchoolGrid : public FamilyGrid {
    public:
        explicit SchoolGrid(ManageSchoolsPage& page);
        SchoolListQuery query;
    };

    static ManageSchoolsPage* create();

    // The search entry and the grid, with no headings.
    void writeBody(fabrication::SectWriter& writer) override { writeSearch(writer); }

    SchoolEntry& picker() override { return _picker; }
    SchoolGrid& grid() override { return _grid; }

private:
    ManageSchoolsPage();

    SearchAlter _search;
    SchoolEntry _picker;
    SchoolGrid _grid;
};

// The page the school pickers open.
class SelectSchoolPage : public PickRowPage {
public:
    class SchoolGrid : public FamilyPickerGrid {
    public:
        explicit SchoolGrid(SelectSchoolPage& page);
        SchoolListQuery query;
    };

    // The holder is required (assertion "holder"); a text is put into the search entry as typed.
    static SelectSchoolPage* create(var::Identity* holder, const com::String& typed);

    SchoolEntry& picker() override { return _picker; }
    SchoolGrid& grid() override { return _grid; }

private:
    explicit SelectSchoolPage(var::Identity* holder);

    SchoolEntry _picker;
    SchoolGrid _grid;
};
