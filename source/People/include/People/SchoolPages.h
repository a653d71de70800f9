// The school pages: the list with its name search, the picker that the school entries of other
// pages open, the view, the editor and the delete. A school's name is unique; the editor refuses a
// second one of the same name as a duplicate.
//
// The editor's mailing address can follow the address ("As Above?", `MailingAsAbove`).
//
// Every link, grid and action follows the signed-in user's rights on the "school" entry, and each
// action asks them again when it runs (e::AccessDenied). Pages are made autoreleased by their
// create functions and own their records, entries and grids as members; identities and holders are
// retained. GUI thread only.
#pragma once

#include "Shared/MailingAsAbove.h"
#include "Shared/SelectRowPage.h"
#include "ViewPage/ViewPage.h"
#include "entries/AddressEntry.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SchoolAlter.h"
#include "recordclasses/alter/SearchAlter.h"

class EditSchoolPage : public fabrication::EditPage {
public:
    // An identity without a value adds a school, and holds the new one's after the save.
    static EditSchoolPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    static void push(qv::Page& page, var::Identity* identity);

    void dealloc() override;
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

class DeleteSchoolPage : public fabrication::DeletePage {
public:
    static DeleteSchoolPage* create(var::Identity* identity);
    // In a new process of its own.
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // Through the page's own way of starting a page, so that it steps back after the delete.
    static void push(fabrication::EntryStart& from, var::Identity* identity);

    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    SchoolAlter row;

private:
    DeleteSchoolPage();
};

class ViewSchoolPage : public ViewPage {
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

    static ViewSchoolPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    static void push(qv::Page& page, var::Identity* identity);

    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    // The name, as the last build read it.
    void detail(com::String& out) override { out = _name; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewSchoolPage(var::Identity* shown);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _name;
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

class ManageSchoolsPage : public fabrication::EntryPage {
public:
    class SchoolGrid : public fabrication::SimpleGridEntry {
    public:
        explicit SchoolGrid(ManageSchoolsPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        SchoolListQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    static ManageSchoolsPage* create();
    static void push(qv::Page& page);

    // Enter in the search entry: the school named there opens, typed text filters the grid.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    SchoolEntry& picker() { return _picker; }
    SchoolGrid& grid() { return _grid; }

private:
    ManageSchoolsPage();
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    SchoolEntry _picker;
    SchoolGrid _grid;
};

// The page the school pickers open.
class SelectSchoolPage : public SelectRowPage {
public:
    class SchoolGrid : public RowGrid {
    public:
        explicit SchoolGrid(SelectSchoolPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        SchoolListQuery query;

    private:
        fabrication::GridLinkRights _rights;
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
