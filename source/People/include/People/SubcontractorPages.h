// The subcontractor pages: the list, the picker that the enrolment searches open, the editor of a
// subcontractor's name and ABN, its view and its delete. A subcontractor is an organisation a
// module enrolment can name; its name is unique, and a second one of the same name is refused as a
// duplicate by the editor. They are a family of `Shared/RowFamily.h` over the table `Subcontractor`
// (`subcontractorFamily`).
//
// There is no entry of the rights for subcontractors: every link, grid and action follows the
// signed-in user's rights on the "trainingOrganisation" entry, and each action asks them again
// when it runs (e::AccessDenied, naming the subcontractor). Pages are made autoreleased by their
// create functions and own their records, entries and grids as members; identities and holders are
// retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/SearchAlter.h"
#include "recordclasses/alter/SubcontractorAlter.h"

// The subcontractors as a family: the "trainingOrganisation" entry's rights and the pages below.
const RowFamily& subcontractorFamily();

class EditSubcontractorPage : public EditRowPage {
public:
    // An identity without a value adds a subcontractor, and holds the new one's after the save.
    static EditSubcontractorPage* create(var::Identity* identity);

    // The name, then the ABN with the remark on its use after the field.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    SubcontractorAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::StringEntry abnEntry;

private:
    explicit EditSubcontractorPage(var::Identity* identity);
};

class DeleteSubcontractorPage : public DeleteRowPage {
public:
    static DeleteSubcontractorPage* create(var::Identity* identity);

    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    SubcontractorAlter row;

private:
    DeleteSubcontractorPage();
};

class ViewSubcontractorPage : public ViewRowPage {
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

    // A holder is made when none is given.
    static ViewSubcontractorPage* create(var::Identity* identity);

    void writeBody(fabrication::SectWriter& section) override;
    // The family's links, then the print menu.
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewSubcontractorPage(var::Identity* shown);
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

class ManageSubcontractoresPage : public ManageRowsPage {
public:
    class SubcontractorGrid : public FamilyGrid {
    public:
        explicit SubcontractorGrid(ManageSubcontractoresPage& page);
        // The grid takes the focus again, its returned row selected.
        void recordReturned(var::Identity* identity) override;

        SubcontractorListQuery query;

    private:
        ManageSubcontractoresPage& _page;
    };

    static ManageSubcontractoresPage* create();

    SubcontractorEntry& picker() override { return _picker; }
    SubcontractorGrid& grid() override { return _grid; }

private:
    ManageSubcontractoresPage();

    SearchAlter _search;
    SubcontractorEntry _picker;
    SubcontractorGrid _grid;
};

// The page the subcontractor pickers open.
class SelectSubcontractorPage : public PickRowPage {
public:
    class SubcontractorGrid : public FamilyPickerGrid {
    public:
        explicit SubcontractorGrid(SelectSubcontractorPage& page);
        SubcontractorListQuery query;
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
