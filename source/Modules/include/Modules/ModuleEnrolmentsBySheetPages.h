// Module enrolments that need attention, listed with their students and exported to a workbook,
// as a rule with one sheet per trainer so that each trainer can be handed a sheet.
// ModuleEnrolmentsBySheetPage is the frame: criteria for delivery location, employer and trainer,
// the grid, "Search" and "Export to Excel", and the hooks through which each page adds its own
// criteria, conditions, columns and cells. ModuleEnrolmentsBySheetDuePage adds a due date counted
// from today ("Due within" or "Overdue by" a number of days, weeks, months or years).
//
// The grid's conditions are made anew from the entries on every draw and, after the entries'
// checks, before every export, so a workbook lists what its criteria rows name. Nested module
// enrolments (an internal transfer) are never listed. Sheets are named through the workbook's
// fitting-name rule (refused characters replaced, cut to 31, " (2)" for a name taken). The
// students' e-mail addresses are exported only for a user who may view students.
//
// Pages own their criteria record, entries, query and grid (members); made autoreleased by their
// create functions. GUI thread only.
#pragma once

#include <cstdint>

#include "entries/ChoiceEntries.h"
#include "entries/EntryPage.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "entries/SimpleGridEntry.h"
#include "io/filePath.h"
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

namespace excel {
class ExcelWriter;
}
namespace fabrication {
class EntryStart;
class FormWriter;
}  // namespace fabrication

class ModuleEnrolmentsBySheetPage : public fabrication::EntryPage {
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

    class BySheetGrid : public fabrication::SimpleGridEntry {
    public:
        BySheetGrid(ModuleEnrolmentsBySheetPage& page, Rows& query);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        const fabrication::GridLinkRights& linkRights() override;
        // The remembered ticks from the grid settings.
        virtual void loadSettings();
        // "Export Email" changed: stored.
        void exportEmailTicked(qv::Tick* tick = nullptr);
        // Whether the e-mail column is written: ticked, and the user may view students.
        bool exportsEmail() const;

        Rows& rows;
        CustomColumn startColumn, endColumn;
        qv::TickValue exportEmail, exportFundingType;

    protected:
        ModuleEnrolmentsBySheetPage& _page;

    private:
        void viewStudentClicked(qv::Link*);
        fabrication::GridLinkRights _rights;
    };

    void advanceFrom(fabrication::Entry* after) override;
    void load() override;
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // ---- Hooks ------------------------------------------------------------------------------------
    virtual void writeExcelCriteria(excel::ExcelWriter& writer);
    virtual void writeExcelHeadings(excel::ExcelWriter& writer);
    virtual void writeExcelDateHeadings(excel::ExcelWriter& writer);
    virtual void writeExcelExtraHeadings(excel::ExcelWriter& writer) {}
    virtual void writeExcelRow(excel::ExcelWriter& writer);
    virtual void writeExcelDates(excel::ExcelWriter& writer);
    virtual void writeExcelExtraCells(excel::ExcelWriter& writer) {}
    virtual void writeSheets(excel::ExcelWriter& writer, const com::String& title);
    virtual void writeCriteria(fabrication::FormWriter& form);
    virtual void addConditions();

    // ---- Shared cell writers (the workbook's date and grey date styles; empty leaves the cell) ----
    void writeStartCell(excel::ExcelWriter& writer);
    void writeEndCell(excel::ExcelWriter& writer);
    void writeDueCell(excel::ExcelWriter& writer);
    void writeProposedStartCell(excel::ExcelWriter& writer);
    // "Unknown" for none, else the days from the export's today, "days away" or red "days overdue".
    void writeDaysCell(excel::ExcelWriter& writer, fabrication::DateValue& date);
    // A sheet named by the trainer (or the title for none) with the page header.
    void writeSheetHeader(excel::ExcelWriter& writer, const com::String& title, const com::String* trainer);
    // A heading with its width in characters.
    static void heading(excel::ExcelWriter& writer, const char* text, int width);

    // The grid's conditions from the entries as they are now.
    void applyConditions();
    void searchClicked(qv::Link* link = nullptr);
    void exportClicked(qv::Link* link = nullptr);
    // The workbook into a new file of the temporary folders; its path.
    void exportToExcel(file::Path& written);

    const com::Calendar& today() const { return _today; }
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

private:
    BySheetGrid* _grid = nullptr;
    com::Calendar _today;
    com::String _pageTitle;
};

class ModuleEnrolmentsBySheetDuePage : public ModuleEnrolmentsBySheetPage {
public:
    // Today moved by the count, forward when within, backward when overdue; weeks are 7 days,
    // months (and years, as twelve months) keep the day clamped to the target month's length.
    static com::Clock dueDateFrom(const com::Calendar& today, bool within, std::int32_t count,
                                  const framework::ModelOfChoiceItem* unit);
    com::Clock dueDate() const;

    void advanceFrom(fabrication::Entry* after) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    void writeExcelCriteria(excel::ExcelWriter& writer) override;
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
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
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
    void writeExcelDateHeadings(excel::ExcelWriter& writer) override;
    void writeExcelDates(excel::ExcelWriter& writer) override;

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

    class Grid : public BySheetGrid {
    public:
        Grid(ModuleEnrolmentsContactEarlyPage& page, ContactRows& query);
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;

        CustomColumn earliestColumn, recentColumn;

    private:
        ContactRows& _contacts;
    };

    static ModuleEnrolmentsContactEarlyPage* create();
    static void open(fabrication::EntryStart& start);

    void addConditions() override;
    void writeExcelDateHeadings(excel::ExcelWriter& writer) override;
    void writeExcelDates(excel::ExcelWriter& writer) override;
    // One sheet named by the title, in the grid's order.
    void writeSheets(excel::ExcelWriter& writer, const com::String& title) override;

    ContactRows rows;
    Grid grid;

private:
    ModuleEnrolmentsContactEarlyPage();
};
