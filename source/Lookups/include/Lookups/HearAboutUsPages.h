// The hear-about-us sources' pages: the list searching by name, the picker, the view, the editor and
// the delete. The enrolment survey chooses its source from an option list, so no page opens the
// picker, and it is not registered by name. They are the reference family of `RowFamily.h` over
// the table `HearAboutUs` (`hearAboutUsFamily`). The sources have no entry item of their own: their
// rights are the user's on the "apprenticeshipCentre" entry, on the list as on the picker, so that a
// user kept from adding a source by the picker is kept from it by the list as well.
//
// The table has no archived column: no page offers to archive a source.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/HearAboutUsAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableNumber.h"

// The sources as a family: the "apprenticeshipCentre" entry's rights and the pages below.
const RowFamily& hearAboutUsFamily();

// The sources by name, with whether each calls for a detail.
class HearAboutUsListQuery : public fabrication::Query {
public:
    HearAboutUsListQuery();
    ~HearAboutUsListQuery() override;

    fabrication::StringValue name;
    fabrication::BooleanValue specify;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageHearAboutUssPage : public ManageRowsPage {
public:
    class Grid : public FamilyGrid {
    public:
        explicit Grid(ManageHearAboutUssPage& page);
        HearAboutUsListQuery query;
    };

    static ManageHearAboutUssPage* create();
    static void start(fabrication::EntryStart& starter);

    HearAboutUsEntry& picker() override { return _source; }
    Grid& grid() override { return _grid; }

private:
    ManageHearAboutUssPage();

    SearchAlter _search;
    HearAboutUsEntry _source;
    Grid _grid;
};

class SelectHearAboutUsPage : public PickRowPage {
public:
    class Grid : public FamilyPickerGrid {
    public:
        explicit Grid(SelectHearAboutUsPage& page);
        HearAboutUsListQuery query;
    };

    // The holder is required (assertion "holder"); a text (not empty) is the picker's typed search.
    static SelectHearAboutUsPage* create(var::Identity* holder, const com::String& typed);

    HearAboutUsEntry& picker() override { return _source; }
    Grid& grid() override { return _grid; }

private:
    explicit SelectHearAboutUsPage(var::Identity* holder);

    HearAboutUsEntry _source;
    Grid _grid;
};

class ViewHearAboutUsPage : public ViewRowPage {
public:
    class HearAboutUsQuery : public ViewPage::ModifiedQuery {
    public:
        HearAboutUsQuery();
        ~HearAboutUsQuery() override;
        fabrication::StringValue name;
        fabrication::BooleanValue specify;
    };

    // A holder is made when none is given.
    static ViewHearAboutUsPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then "Please specify?".
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewHearAboutUsPage(var::Identity* row);
};

class EditHearAboutUsPage : public EditRowPage {
public:
    // An identity without a value adds a source, and holds the new one's after the save.
    static EditHearAboutUsPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then the "Please specify?" tick.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    HearAboutUsAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::BooleanEntry specifyEntry;

private:
    explicit EditHearAboutUsPage(var::Identity* identity);
};

class DeleteHearAboutUsPage : public DeleteRowPage {
public:
    static DeleteHearAboutUsPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    HearAboutUsAlter row;

private:
    DeleteHearAboutUsPage();
};
