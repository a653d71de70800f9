// The letter types' pages: the list searching by name, the picker that the letter event editor and
// the letter document kind open, the view, the editor and the delete. They are the reference family
// of `RowFamily.h` over the table `LetterType` (`letterTypeFamily`), whose rights are the user's on
// the "letterType" entry on every page: the list and the view follow the same rights as the picker.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/DateEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/LetterTypeAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableNumber.h"

// The letter types as a family: the "letterType" entry's rights and the pages below.
const RowFamily& letterTypeFamily();

// The letter types by name.
class LetterTypeListQuery : public fabrication::Query {
public:
    LetterTypeListQuery();
    ~LetterTypeListQuery() override;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageLetterTypesPage : public ManageRowsPage {
public:
    class Grid : public FamilyGrid {
    public:
        explicit Grid(ManageLetterTypesPage& page);
        LetterTypeListQuery query;
    };

    static ManageLetterTypesPage* create();
    static void start(fabrication::EntryStart& starter);

    LetterTypeEntry& picker() override { return _type; }
    Grid& grid() override { return _grid; }

private:
    ManageLetterTypesPage();

    SearchAlter _search;
    LetterTypeEntry _type;
    Grid _grid;
};

class SelectLetterTypePage : public PickRowPage {
public:
    class Grid : public FamilyPickerGrid {
    public:
        explicit Grid(SelectLetterTypePage& page);
        LetterTypeListQuery query;
    };

    // The answer is required (assertion "holder"); a text (not empty) is the picker's typed search.
    static SelectLetterTypePage* create(var::Identity* answer, const com::String& typed);

    LetterTypeEntry& picker() override { return _type; }
    Grid& grid() override { return _grid; }

private:
    explicit SelectLetterTypePage(var::Identity* answer);

    LetterTypeEntry _type;
    Grid _grid;
};

class ViewLetterTypePage : public ViewRowPage {
public:
    class LetterTypeQuery : public ViewPage::ArchivedQuery {
    public:
        LetterTypeQuery();
        ~LetterTypeQuery() override;
        fabrication::StringValue name;
        fabrication::DateValue notSentSince;
    };

    // A holder is made when none is given.
    static ViewLetterTypePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then "Not sent since" (an empty row when there is no date).
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewLetterTypePage(var::Identity* row);
};

class EditLetterTypePage : public EditRowPage {
public:
    // An identity without a value adds a letter type, and holds the new one's after the save.
    static EditLetterTypePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then "Not sent since".
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    LetterTypeAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::DateEntry notSentSinceEntry;

private:
    explicit EditLetterTypePage(var::Identity* identity);
};

class DeleteLetterTypePage : public DeleteRowPage {
public:
    static DeleteLetterTypePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    LetterTypeAlter row;

private:
    DeleteLetterTypePage();
};
