// The cancellation reasons' pages: the list with each reason's formal value, the view, the editor
// and the delete; there is no picker page (the enrolment pages' reason entries search as typed).
// They are the reference family of `RowFamily.h` over the table `CancellationReason`
// (`cancellationReasonFamily`), whose rights are the user's on the "mark" entry, as the management
// page's line to the list. The table has no archived column: no page offers to archive a reason.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/ChoiceEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/CancellationReasonAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ScalarValues.h"

// The cancellation reasons as a family: the "mark" entry's rights and the pages below.
const RowFamily& cancellationReasonFamily();

class ManageCancellationReasonsPage : public ManageRowsPage {
public:
    class Grid : public FamilyGrid {
    public:
        explicit Grid(ManageCancellationReasonsPage& page);

        // The reasons by name.
        class Reasons : public fabrication::Query {
        public:
            Reasons();
            ~Reasons() override;
            fabrication::StringValue name;
            fabrication::BooleanValue formal;
            fabrication::Sort byName;
            fabrication::SortBy byNameTerm;
        } query;
    };

    static ManageCancellationReasonsPage* create();
    static void start(fabrication::EntryStart& starter);

    CancellationReasonEntry& picker() override { return _reason; }
    Grid& grid() override { return _grid; }

private:
    ManageCancellationReasonsPage();

    SearchAlter _search;
    CancellationReasonEntry _reason;
    Grid _grid;
};

class ViewCancellationReasonPage : public ViewRowPage {
public:
    class CancellationReasonQuery : public ViewPage::ModifiedQuery {
    public:
        CancellationReasonQuery();
        ~CancellationReasonQuery() override;
        fabrication::BooleanValue formal;
        fabrication::StringValue name;
    };

    // A holder is made when none is given.
    static ViewCancellationReasonPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then the formal value.
    void writeBody(fabrication::SectWriter& section) override;

private:
    explicit ViewCancellationReasonPage(var::Identity* row);
};

class EditCancellationReasonPage : public EditRowPage {
public:
    // An identity without a value adds a reason, and holds the new one's after the save.
    static EditCancellationReasonPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then the "Formal?" tick.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    CancellationReasonAlter row;
    fabrication::StringEntry nameEntry;
    fabrication::BooleanEntry formalEntry;

private:
    explicit EditCancellationReasonPage(var::Identity* identity);
};

class DeleteCancellationReasonPage : public DeleteRowPage {
public:
    static DeleteCancellationReasonPage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    // The name, then the formal value.
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    CancellationReasonAlter row;

private:
    DeleteCancellationReasonPage();
};
