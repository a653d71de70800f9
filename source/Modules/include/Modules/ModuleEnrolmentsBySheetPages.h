// Module enrolments that need attention, listed with their students and exported to a workbook,
// as a rule with one sheet per trainer so that each trainer can be handed a sheet.
// ModuleEnrolmentsBySheetPage is the frame: criteria for delivery location, employer and trainer,
// the grid, "Search" and "Export to Excel", and the hooks through which each page adds its own
// criteria and conditions; each page gives its grid one column table for the grid and the
// sheets, the frame's columns (BySheetCells.h) around its own dates.
// ModuleEnrolmentsBySheetDuePage adds a due date counted from today ("Due within" or "Overdue by"
// a number of days, weeks, months or years).
//
// The grid's conditions are made anew from the entries on every draw and, after the entries'
// checks, before every export, so a workbook lists what its criteria rows name. Nested module
// enrolments (an internal transfer) are never listed. The sheets are the parts of the list, a
// trainer's rows each, named through the workbook's fitting-name rule (refused characters
// replaced, cut to 31, " (2)" for a name taken). The students' e-mail addresses are exported only
// for a user who may view students.
//
// Pages own their criteria record, entries, query and grid (members); made autoreleased by their
// create functions. GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/ListGrid.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "toolkit/qvTick.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
class FormWriter;
}  // namespace fabrication

class ModuleEnrolmentsBySheetPage : public ListPage {
public:
    // The module enrolments with what the grid and the sheets show of them.
    class Rows : public fabrication::Query {
    public:
        class Enrolment : public fabrication::ReferValue {
        public:
            explicit Enrolment(fabrication::ValueContainer& container);
            fabrication::DateValue enrolmentDate;
            fabrication::DateValue proposedCommencementDate;
            fabrication::ReferValue course;
            fabrication::ReferValue employer;
            IntakeRefer intake;
            StudentRefer student;
            fabrication::StringValue email;
        };
        class Funding : public fabrication::ReferValue {
        public:
            explicit Funding(fabrication::ValueContainer& container);
            FundingTypeRefer type;
        };
        // A term that writes another sort's terms: the grid's current order after the trainer.
        class CurrentOrder : public fabrication::SortBy {
        public:
            CurrentOrder(fabrication::Sort& sort, fabrication::Value& value) : SortBy(sort, value) {}
            void write(fabrication::SqlSelect& select, odbc::Command& command, std::uint16_t& parameter,
                       bool& first) override;
            fabrication::Sort* then = nullptr;
        };

        Rows();
        ~Rows() override;

        fabrication::DateValue actualEndDate;
        fabrication::DateValue actualStartDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::NumberValue scheduledHours;
        fabrication::ChoiceValue status;
        fabrication::ReferValue internalTransfer;
        DeliveryLocationRefer deliveryLocation;
        ModuleRefer module;
        TrainerRefer trainer;
        Enrolment enrolment;
        Funding funding;
        fabrication::Sort byIdentifier, byName;
        // Not offered in the menu: by trainer (names, then which trainer), then the current order.
        fabrication::Sort bySheet;

    private:
        fabrication::SortBy _identifier;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier;
        fabrication::SortByNames _trainerNames;
        fabrication::SortBy _trainerIdentity;

    public:
        CurrentOrder currentOrder;
    };

    class BySheetGrid : public fabrication::ListGrid<Rows> {
    public:
        // The page's columns, for the grid and the sheets.
        BySheetGrid(ModuleEnrolmentsBySheetPage& page, Rows& query, Columns columns);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;
        // The remembered ticks from the grid settings.
        virtual void loadSettings();
        // "Export Email" changed: stored.
        void exportEmailTicked(qv::Tick* tick = nullptr);
        // Whether the e-mail column is written: ticked, and the user may view students.
        bool exportsEmail() const;

        qv::TickValue exportEmail, exportFundingType;

    protected:
        ModuleEnrolmentsBySheetPage& _page;

    private:
        void viewStudentClicked(qv::Link*);
        fabrication::GridLinkRights _rights;
    };

    void advanceFrom(fabrication::Entry* after) override;
    void load() override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // The workbook: the title and the criteria rows over every sheet, then the sheets
    // (writeSheets), under the conditions the entries make now.
    void writeTo(fabrication::TableWriter& writer) override;

    // ---- Hooks ------------------------------------------------------------------------------------
    // A row for each criterion set.
    virtual void writeCriteriaRows(fabrication::TableWriter& writer);
    // The headings and the rows: a sheet a trainer, each in the grid's order.
    virtual void writeSheets(fabrication::TableWriter& writer);
    void writeCriteria(fabrication::FormWriter& form) override;
    virtual void addConditions();

    // The columns the sheets have besides the table's own: the e-mail, the intake and the funding
    // type, as the ticks, the right and the policy ask.
    unsigned sheetOptions() const;
    // The grid's conditions from the entries as they are now.
    void applyConditions();

    BySheetGrid& grid() const { return *_grid; }
    const com::String& pageTitle() const { return _pageTitle; }

    SearchAlter search;
    DeliveryLocationEntry deliveryLocationEntry;
    EmployerEntry employerEntry;
    TrainerEntry trainerEntry;

protected:
    explicit ModuleEnrolmentsBySheetPage(const char* title);
    // The grid is the subclass's member; set once it is made.
    void setGrid(BySheetGrid& grid);
    // The heading "{Enrolment|s}" and the grid.
    void writeList(fabrication::SectWriter& writer) override;

private:
    BySheetGrid* _grid = nullptr;
    com::String _pageTitle;
};

class ModuleEnrolmentsBySheetDuePage : public ModuleEnrolmentsBySheetPage {
public:
    com::Clock dueDate() const;

    void advanceFrom(fabrication::Entry* after) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    // "Due by:" and the due date, then the frame's rows.
    void writeCriteriaRows(fabrication::TableWriter& writer) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void addConditions() override;
    virtual void addDueConditions(const com::Clock& due) {}
    void writeDueMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);

    fabrication::BooleanEntry dueEntry;
    fabrication::NumberEntry dueCountEntry;
    fabrication::ChoiceEntry dueTypeEntry;
    fabrication::Marker dueMarker;

protected:
    explicit ModuleEnrolmentsBySheetDuePage(const char* title);
};

class ModuleEnrolmentsDueForAssessmentPage : public ModuleEnrolmentsBySheetDuePage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsDueForAssessmentPage";
    static constexpr const char* Title = "{ModuleEnrolment|s} Due for Assessment";

    class Grid : public BySheetGrid {
    public:
        Grid(ModuleEnrolmentsDueForAssessmentPage& page, Rows& query);
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void loadSettings() override;
        // "Show Not Started" changed: stored and the page drawn again.
        void showNotStartedTicked(qv::Tick* tick = nullptr);

        qv::TickValue showNotStarted;
        fabrication::Sort byDue;

    private:
        fabrication::SortBy _due;
        fabrication::SortByNames _dueNames;
        fabrication::SortBy _dueIdentifier;
    };

    static ModuleEnrolmentsDueForAssessmentPage* create();
    static void open(fabrication::EntryStart& start);

    void addDueConditions(const com::Clock& due) override;

    Rows rows;
    Grid grid;

private:
    ModuleEnrolmentsDueForAssessmentPage();
};

class ModuleEnrolmentsContactEarlyPage : public ModuleEnrolmentsBySheetPage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsContactEarlyPage";
    static constexpr const char* Title = "{ModuleEnrolment|s} with early Contact";

    // The module's events of a module enrolment, with their event's date and type.
    class Contacts : public fabrication::SubQuery {
    public:
        explicit Contacts(fabrication::ValueContainer& moduleEnrolments);
        fabrication::ReferValue event;
        fabrication::DateValue date;
        fabrication::ChoiceValue type;
    };
    class ContactRows : public Rows {
    public:
        ContactRows();
        Contacts contacts;
        fabrication::DateMinOf earliest;
        fabrication::DateMaxOf recent;
        fabrication::Sort byContact;

    private:
        fabrication::SortBy _recent;
        fabrication::SortByNames _names;
        fabrication::SortBy _identifier;
    };

    // The frame's columns with the earliest and latest contact dates.
    class Grid : public BySheetGrid {
    public:
        Grid(ModuleEnrolmentsContactEarlyPage& page, ContactRows& query);
    };

    static ModuleEnrolmentsContactEarlyPage* create();
    static void open(fabrication::EntryStart& start);

    void addConditions() override;
    // One sheet named by the title, in the grid's order.
    void writeSheets(fabrication::TableWriter& writer) override;

    ContactRows rows;
    Grid grid;

private:
    ModuleEnrolmentsContactEarlyPage();
};
