// The subcontractor pages: the list, the picker that the enrolment searches open, the editor of a
// subcontractor's name and ABN, its view and its delete. A subcontractor is an organisation a
// module enrolment can name; its name is unique, and a second one of the same name is refused as a
// duplicate by the editor.
//
// There is no entry of the rights for subcontractors: every link, grid and action follows the
// signed-in user's rights on the "trainingOrganisation" entry, and each action asks them again
// when it runs (e::AccessDenied). Pages are made autoreleased by their create functions and own
// their records, entries and grids as members; identities and holders are retained. GUI thread
// only.
#pragma once

#include <cstdint>

#include "Shared/SelectRowPage.h"
#include "ViewPage/ViewPage.h"
#include "entries/DeletePage.h"
#include "entries/EditPage.h"
#include "entries/EntryPage.h"
#include "entries/GridLinkRights.h"
#include "entries/SimpleGridEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/SubcontractorAlter.h"

class EditSubcontractorPage : public fabrication::EditPage {
public:
    // An identity without a value adds a subcontractor, and holds the new one's after the save.
    static EditSubcontractorPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);

    void dealloc() override;
    // The name, then the ABN with the remark on its use after the field.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    SubcontractorAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::StringEntry abnEntry;

private:
    explicit EditSubcontractorPage(var::Identity* identity);
};

class DeleteSubcontractorPage : public fabrication::DeletePage {
public:
    static DeleteSubcontractorPage* create(var::Identity* identity);
    // In a new process of its own.
    static void open(fabrication::EntryStart& start, var::Identity* identity);
    // Through the start's own way of starting a page (a page steps back after the delete).
    static void start(fabrication::EntryStart& from, var::Identity* identity);

    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    SubcontractorAlter row;

private:
    DeleteSubcontractorPage();
};

class ViewSubcontractorPage : public ViewPage {
public:
    // The schema keeps no archived flag for subcontractors: the query reads the created and
    // modified facts only, and the "Archived?" tick writes nothing.
    class SubcontractorQuery : public ViewPage::ModifiedQuery {
    public:
        SubcontractorQuery();
        ~SubcontractorQuery() override;
        fabrication::StringValue abn;
        fabrication::StringValue name;
    };

    static ViewSubcontractorPage* create(var::Identity* identity);
    static void open(fabrication::EntryStart& start, var::Identity* identity);

    void dealloc() override;
    com::Object* pageIdentity() override { return _identity; }
    // The name, as the last build read it.
    void detail(com::String& out) override { out = _name; }
    void writeBody(fabrication::SectWriter& section) override;
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewSubcontractorPage(var::Identity* shown);
    void editClicked(qv::Link*);
    void deleteClicked(qv::Link*);

    com::Retained<var::Identity> _identity;
    com::String _name;
};

// The subcontractors by name, with their ABN.
class SubcontractorListQuery : public fabrication::Query {
public:
    SubcontractorListQuery();
    ~SubcontractorListQuery() override;

    fabrication::StringValue abn;
    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageSubcontractoresPage : public fabrication::EntryPage {
public:
    class SubcontractorGrid : public fabrication::SimpleGridEntry {
    public:
        explicit SubcontractorGrid(ManageSubcontractoresPage& page);
        void addRecord(var::Identity* identity) override;
        // The grid takes the focus again, its returned row selected.
        void recordReturned(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        SubcontractorListQuery query;

    private:
        ManageSubcontractoresPage& _page;
        fabrication::GridLinkRights _rights;
    };

    static ManageSubcontractoresPage* create();
    static void open(fabrication::EntryStart& start);

    // Enter in the picker: the subcontractor chosen there opens, typed text filters the grid.
    void advanceFrom(fabrication::Entry* entry) override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    SubcontractorEntry& picker() { return _picker; }
    SubcontractorGrid& grid() { return _grid; }

private:
    ManageSubcontractoresPage();
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    SubcontractorEntry _picker;
    SubcontractorGrid _grid;
};

// The page the subcontractor pickers open.
class SelectSubcontractorPage : public SelectRowPage {
public:
    class SubcontractorGrid : public RowGrid {
    public:
        explicit SubcontractorGrid(SelectSubcontractorPage& page);
        void addRecord(var::Identity* identity) override;
        void deleteRecord(var::Identity* identity) override;
        void editRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        const fabrication::GridLinkRights& linkRights() override;

        SubcontractorListQuery query;

    private:
        fabrication::GridLinkRights _rights;
    };

    // The holder is required (assertion "holder"); a text is put into the picker as typed.
    static SelectSubcontractorPage* create(var::Identity* holder, const com::String& typed);

    SubcontractorEntry& picker() override { return _picker; }
    SubcontractorGrid& grid() override { return _grid; }

private:
    explicit SelectSubcontractorPage(var::Identity* holder);

    SubcontractorEntry _picker;
    SubcontractorGrid _grid;
};
