// The intakes' pages: the list of intakes kept on their own (a group's intakes are kept through the
// group), the view, the editor and the delete page. They are the reference family of `RowFamily.h`
// over the table `Intake` (`intakeFamily`), whose rights are the user's on the "intake" entry. The
// picker stands in the enrolments' module (`SelectIntakePage`) and opens these by name.
//
// An intake's code is never typed: the editor builds it from the start date and the slot on every
// save, and shows the code that saving will give as the slot is typed.
//
// Pages are made autoreleased by their create functions and own their records, entries and grids as
// members; identities are retained. GUI thread only.
#pragma once

#include "Shared/RowFamily.h"
#include "entries/DateEntries.h"
#include "entries/Marker.h"
#include "entries/ReferOptionEntries.h"
#include "entries/TextEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/alter/IntakeAlter.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

namespace fabrication {
class MarkerWriter;
}

// The intakes as a family: the "intake" entry's rights and the pages below.
const RowFamily& intakeFamily();

// The intake's code for a start date and a slot: "07/03/2025", "07/03/2025@3000"; the date part is
// empty for no date.
com::String intakeCode(const fabrication::DateValue& startDate, const com::String& slot);

class ManageIntakesPage : public fabrication::EntryPage {
public:
    class Grid : public FamilyGrid {
    public:
        explicit Grid(ManageIntakesPage& page);

        class Intakes : public fabrication::Query {
        public:
            Intakes();
            ~Intakes() override;
            CourseRefer course;
            fabrication::DateValue finishDate;
            fabrication::ReferValue group;
            fabrication::StringValue identifier;
            fabrication::StringValue name;
            fabrication::DateValue startDate;
            fabrication::Sort byStartDate;
            fabrication::SortBy byStartDateTerm;
            fabrication::SortBy byStartDateCourseTerm;
            fabrication::Sort byCourse;
            fabrication::SortBy byCourseTerm;
            fabrication::SortBy byCourseStartDateTerm;
        } query;
    };

    static ManageIntakesPage* create();
    static void start(fabrication::EntryStart& starter);

    Grid& grid() { return _grid; }
    CourseEntry& courseEntry() { return _course; }
    fabrication::DateEntry& fromEntry() { return _from; }
    fabrication::DateEntry& thruEntry() { return _thru; }

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    // The course and "Thru" list anew; Enter in "From" moves on to "Thru".
    void advanceFrom(fabrication::Entry* entry) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

private:
    ManageIntakesPage();
    void searchClicked(qv::Link*) { refresh(); }

    SearchAlter _search;
    CourseEntry _course;
    fabrication::DateEntry _from;
    fabrication::DateEntry _thru;
    Grid _grid;
};

class ViewIntakePage : public ViewRowPage {
public:
    class IntakeQuery : public ViewPage::ArchivedQuery {
    public:
        IntakeQuery();
        ~IntakeQuery() override;
        CourseRefer course;
        fabrication::DateValue finishDate;
        fabrication::StringValue identifier;
        fabrication::StringValue name;
        fabrication::DateValue startDate;
        CourseStudyModeRefer studyMode;
    };

    // A holder is made when none is given.
    static ViewIntakePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    void writeBody(fabrication::SectWriter& section) override;
    // The family's links, then the "Intake" reports.
    void writeActionMenu(fabrication::MenuWriter& menu) override;

private:
    explicit ViewIntakePage(var::Identity* row);
    void courseClicked(qv::Link*);

    std::int32_t _course = 0;
};

class EditIntakePage : public EditRowPage {
public:
    // An identity without a value adds an intake, and holds the new one's after the save.
    static EditIntakePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The code, built anew inside the save's transaction.
    void beforeSave(odbc::Transaction& transaction) override;
    // The start date and the slot rewrite the code row.
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    // The start date may not stay empty.
    bool allowsNull(fabrication::Entry* entry) override;
    // A finish date before the start date is refused at the finish date, as it is accepted and
    // as the page saves.
    bool accepts(fabrication::Entry* entry) override;

    IntakeAlter row;
    CourseEntry courseEntry;
    fabrication::DateEntry startDateEntry;
    fabrication::DateEntry finishDateEntry;
    fabrication::StringEntry slotEntry;
    fabrication::StringEntry nameEntry;
    CourseTemplateEntry courseTemplateEntry;
    DeliveryLocationEntry deliveryLocationEntry;
    fabrication::ReferEntryAsOption studyModeEntry;
    fabrication::Marker identifierMarker;

private:
    explicit EditIntakePage(var::Identity* identity);
    void writeIdentifierMarker(fabrication::Marker*, fabrication::MarkerWriter& writer);
};

class DeleteIntakePage : public DeleteRowPage {
public:
    static DeleteIntakePage* create(var::Identity* identity);
    static void start(fabrication::EntryStart& starter, var::Identity* identity);
    // Through the starter's own way of starting a page, so that a view page steps back after the
    // delete.
    static void startFromPage(fabrication::EntryStart& starter, var::Identity* identity);

    void dealloc() override;
    void writeQuestion(fabrication::SectWriter& section, fabrication::FormWriter& form) override;
    // The question's rows, then the enrolments, pre-enrolments and course templates that hold it.
    void writeInUse(fabrication::SectWriter& section, fabrication::FormWriter& form,
                    const com::String& constraint) override;

    IntakeAlter row;

private:
    DeleteIntakePage();

    com::Retained<var::Identity> _shown;
};
