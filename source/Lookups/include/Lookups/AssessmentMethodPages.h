// The assessment methods' pages: the list searching by name with no headings, the picker that the
// module editor and the enrolment view's module grid open (titled by the opener's pattern, opened on
// the held method), the view, the editor and the delete. They are the reference family of
// `RowFamily.h` over the table `AssessmentMethod` (`assessmentMethodFamily`), whose rights are the
// user's on the "fundingType" entry: the methods have no entry item of their own.
//
// A method's printing text (`key`) is optional and kept as an empty text when left empty.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities and holders are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/AssessmentMethodAlter.h"
#include "recordclasses/alter/SearchAlter.h"

// The assessment methods as a family: the "fundingType" entry's rights and the pages below.
const RowFamily& assessmentMethodFamily();

// The methods by name.
class AssessmentMethodListQuery : public fabrication::Query {
public:
    AssessmentMethodListQuery();
    ~AssessmentMethodListQuery() override;

    fabrication::StringValue name;
    fabrication::Sort byName;
    fabrication::SortBy byNameTerm;
};

class ManageAssessmentMethodsPage : public ManageRowsPage {
public:
    class AssessmentMethodGrid : public FamilyGrid {
    public:
        explicit AssessmentMethodGrid(ManageAssessmentMethodsPage& page);
        AssessmentMethodListQuery query;
    };

    static ManageAssessmentMethodsPage* create();
    static void start(fabrication::EntryStart& starter);

    AssessmentMethodEntry& picker() override { return _method; }
    AssessmentMethodGrid& grid() override { return _grid; }
    // The picker's row and the grid, with no heading over either.
    void writeBody(fabrication::SectWriter& writer) override;

private:
    ManageAssessmentMethodsPage();

    SearchAlter _search;
    AssessmentMethodEntry _method;
    AssessmentMethodGrid _grid;
};

class SelectAssessmentMethodPage : public PatternPickRowPage {
public:
    class AssessmentMethodGrid : public PatternPickerGrid {
    public:
        explicit AssessmentMethodGrid(SelectAssessmentMethodPage& page);
        AssessmentMethodListQuery query;
    };

    // The holder is required (assertion "holder"). Opened on the method it holds (highlighted,
    // listed even when archived, the keyboard on the grid); else a typed text (not empty) is the
    // picker's search text. The pattern's "{}" takes the plural caption in the title.
    static SelectAssessmentMethodPage* create(var::Identity* holder, const com::String& typed,
                                              const com::String& pattern, bool ownTitle);

    AssessmentMethodEntry& picker() override { return _method; }
    AssessmentMethodGrid& grid() override { return _grid; }

private:
    SelectAssessmentMethodPage(var::Identity* holder, const com::String& pattern, bool ownTitle);

    AssessmentMethodEntry _method;
    AssessmentMethodGrid _grid;
};

class ViewAssessmentMethodPage : public ViewRowPage {
public:
    class AssessmentMethodQuery : public ViewPage::ArchivedQuery {
    public:
        AssessmentMethodQuery();
        ~AssessmentMethodQuery() override;
        fabrication::StringValue key;
        fabrication::StringValue name;
    };

    // A holder is made when none is given.
    static ViewAssessmentMethodPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then under "Printing" the printing text.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewAssessmentMethodPage(var::Identity* row);
};

class EditAssessmentMethodPage : public EditRowPage {
public:
    // An identity without a value adds a method, and holds the new one's after the save.
    static EditAssessmentMethodPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    AssessmentMethodAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::StringEntry keyEntry;

private:
    explicit EditAssessmentMethodPage(var::Identity* identity);
};

class DeleteAssessmentMethodPage : public DeleteRowPage {
public:
    static DeleteAssessmentMethodPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then under "Printing" the printing text.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    AssessmentMethodAlter row;

private:
    DeleteAssessmentMethodPage();
};
