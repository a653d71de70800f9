// The marks' pages: the list searching by name with no headings, the view, the editor and the
// delete; there is no picker page (the module pages' mark entries search as typed). They are the
// reference family of `RowFamily.h` over the table `Mark` (`markFamily`), whose rights are the
// user's on the "mark" entry.
//
// A mark's type rules its other entries: only a final assessment may be successful, and an RPL
// assessment underway is reported with the outcome "52". The editor applies the rules when the type
// changes and once after the form is written, so that a loaded mark's entries match its type; the
// view shows the outcome and "Successful?" only where the type gives them a meaning. The formula
// columns (`isCredit`, `isFinalAssessment`, `isRpl`) are the schema's and are not edited here.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/ClassificationEntry.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/MarkAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ScalarValues.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"

// The marks as a family: the "mark" entry's rights and the pages below.
const RowFamily& markFamily();

class ManageMarksPage : public ManageRowsPage {
public:
    class MarkGrid : public FamilyGrid {
    public:
        explicit MarkGrid(ManageMarksPage& page);

        // The marks by name.
        class Marks : public fabrication::Query {
        public:
            Marks();
            ~Marks() override;
            fabrication::StringValue code;
            fabrication::BooleanValue isSuccess;
            fabrication::StringValue name;
            fabrication::ChoiceValue type;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
        } query;
    };

    static ManageMarksPage* create();
    static void start(fabrication::EntryStart& starter);

    MarkEntry& picker() override { return _mark; }
    MarkGrid& grid() override { return _grid; }
    // The picker's row and the grid, with no heading over either.
    void writeBody(fabrication::SectWriter& writer) override;

private:
    ManageMarksPage();

    SearchAlter _search;
    MarkEntry _mark;
    MarkGrid _grid;
};

class ViewMarkPage : public ViewRowPage {
public:
    class MarkQuery : public ViewPage::ArchivedQuery {
    public:
        MarkQuery();
        ~MarkQuery() override;
        fabrication::StringValue code;
        fabrication::BooleanValue isSuccess;
        fabrication::StringValue name;
        fabrication::ClassificationValue outcome;
        fabrication::ChoiceValue type;
    };

    // A holder is made when none is given.
    static ViewMarkPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // Name, code and type; the outcome unless an RPL assessment is underway; "Successful?" for a
    // final assessment only.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewMarkPage(var::Identity* row);
};

class EditMarkPage : public EditRowPage {
public:
    // An identity without a value adds a mark, and holds the new one's after the save.
    static EditMarkPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // Name, code, type, outcome, then the "Successful?" tick; the type's rules then applied.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;

    MarkAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::StringEntry codeEntry;
    fabrication::ChoiceEntry typeEntry;
    fabrication::ClassificationEntry outcomeEntry;
    fabrication::BooleanEntry successEntry;

private:
    explicit EditMarkPage(var::Identity* identity);
    // A final assessment: outcome and tick open. An RPL assessment underway: outcome "52" and the
    // tick clear, both greyed. Any other type, or none: the tick clear and greyed.
    void applyTypeRules();
    // On a final assessment, an outcome that says whether the unit was attained sets the tick.
    void applyOutcomeRule();
};

class DeleteMarkPage : public DeleteRowPage {
public:
    static DeleteMarkPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // Name, outcome, code and type.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    MarkAlter row;

private:
    DeleteMarkPage();
};
