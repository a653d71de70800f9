// The module enrolment search: sixteen criteria over the module enrolments (student, course,
// module, report-to and its funding type, enrolment state, what the module enrolment is between
// two dates, mark, subcontractor, employer, delivery location, school, trainer and assessor), a
// paged grid with its record count, and three outputs of every matching row: a print (RTF), a
// workbook and, where the installation switches it on, a workbook laid out for SLIMS.
//
// The grid's conditions are made anew from the entries each time the page is drawn and, after
// the entries' checks, before each output, so what is written is what the form shows. Nested
// module enrolments (an internal transfer) are never listed. The funding type narrows only
// together with a report-to: without one its entry is greyed and cleared. The SLIMS workbook
// carries the students' dates of birth, genders and learner identifiers, so it is offered only to
// who may view students; its extra values join the grid's query for that export alone.
//
// The grid, the workbook and the print are one column table, each column shown in the outputs it
// names; the SLIMS workbook has a record layout of its own. The page owns its criteria record,
// entries, query and grid (members); made autoreleased by its create functions. GUI thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "entries/ReferOptionEntries.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class EntryStart;
}

class SearchModuleEnrolmentsPage : public ListPage {
public:
    static constexpr const char* FactoryName = "SearchModuleEnrolmentsPage";
    static constexpr const char* Title = "Search {ModuleEnrolment|s}";

    // The module enrolments with what the grid, the conditions and the outputs read of them.
    class Rows : public fabrication::Query {
    public:
        class Enrolment : public fabrication::ReferValue {
        public:
            explicit Enrolment(fabrication::ValueContainer& container);
            fabrication::ChoiceValue status;
            CourseRefer course;
            EmployerRefer employer;
            fabrication::ReferValue reportTo;
            SchoolRefer school;
            StudentRefer student;
        };
        class Funding : public fabrication::ReferValue {
        public:
            explicit Funding(fabrication::ValueContainer& container);
            FundingTypeRefer type;
        };

        Rows();
        ~Rows() override;

        fabrication::DateValue actualEndDate;
        fabrication::DateValue actualStartDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        TrainerRefer assessor;
        fabrication::NumberValue attendedHours;
        fabrication::NumberValue scheduledHours;
        DeliveryLocationRefer deliveryLocation;
        fabrication::ReferValue internalTransfer;
        MarkRefer mark;
        ModuleRefer module;
        fabrication::ChoiceValue status;
        SubcontractorRefer subcontractor;
        TrainerRefer trainer;
        Enrolment enrolment;
        Funding funding;
        fabrication::Sort byIdentifier, byName, byStartDate, byEndDate;

    private:
        // Each sort's terms in their order.
        fabrication::SortBy _identifier;
        fabrication::SortByCoalesce2 _identifierStart;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier;
        fabrication::SortByCoalesce2 _namesStart;
        fabrication::SortByCoalesce2 _start;
        fabrication::SortByNames _startNames;
        fabrication::SortBy _startIdentifier;
        fabrication::SortByCoalesce2 _end;
        fabrication::SortByNames _endNames;
        fabrication::SortBy _endIdentifier;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Rows> {
    public:
        EnrolmentGrid(SearchModuleEnrolmentsPage& page, Rows& query);

        // The described columns as the ticks choose them: the trainer's with "Show {Trainer}", in
        // the workbook as on the screen, and the funding type's with "Export {FundingType}".
        std::vector<fabrication::TableColumn<Rows>> tickedColumns() const;

        // The row's enrolment; several module enrolments of one enrolment share it.
        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        // The student of the row.
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        void viewStudentClicked(qv::Link* link = nullptr);
        void showEmployerChanged(qv::Tick* tick = nullptr);
        void showTrainerChanged(qv::Tick* tick = nullptr);

        // Unticked whenever the page is made; "Export {FundingType}" changes only the workbook.
        qv::TickValue showEmployer, showTrainer, exportFundingType;

    private:
        SearchModuleEnrolmentsPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // Autoreleased: "enrolled" between no dates; for a module, "active" and the module whose
    // identifier it is (none when no single module has it); without a trainer assigned.
    static SearchModuleEnrolmentsPage* create();
    static SearchModuleEnrolmentsPage* createForModule(const com::String& identifier);
    static SearchModuleEnrolmentsPage* createUnassigned();
    static void start(fabrication::EntryStart& start);
    static void startForModule(fabrication::EntryStart& start, const com::String& identifier);
    static void startUnassigned(fabrication::EntryStart& start);

    // The list page's links, then "Export to SLIMS" where the installation offers it.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void advanceFrom(fabrication::Entry* after) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    // The report-to the organisation's only body, and the entries' lists filled.
    void presetDefaults();
    // The grid's conditions from the entries as they are now.
    void applyCriteria();

    // "Module Enrolments": the criteria set, every matching row without the grid's paging (the
    // print by student identifier, the workbook in the grid's order) and how many there were.
    void writeTo(fabrication::TableWriter& writer) override;
    void exportToSlimsClicked(qv::Link* link = nullptr);
    // The SLIMS workbook into a new file of the temporary folders, every matching row; its path.
    void writeSlimsExcel(file::Path& written);
    // The SLIMS workbook is offered by the installation, and only to who may view students.
    static bool slimsOffered();
    // The right the student links follow: viewing students.
    static fabrication::Right studentsRight();

    bool unassigned() const { return _unassigned; }

    SearchAlter search;
    Rows rows;
    StudentEntry studentEntry;
    CourseEntry courseEntry;
    ModuleEntry moduleEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    fabrication::ChoiceEntry enrolmentStatusEntry;
    fabrication::ChoiceEntry moduleEnrolmentIsEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    fabrication::ReferEntryAsOption markEntry;
    SubcontractorEntry subcontractorEntry;
    EmployerEntry employerEntry;
    DeliveryLocationEntry deliveryLocationEntry;
    SchoolEntry schoolEntry;
    TrainerEntry trainerEntry;
    TrainerEntry assessorEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    SearchModuleEnrolmentsPage(framework::ModelOfChoiceItem* is, bool unassigned);
    bool reportToChosen() const { return !search.reportTo.isNull() && search.reportTo.identity() != 0; }
    // The funding type entry follows the report-to: greyed and cleared without one.
    void followReportTo();
    // The module-enrolment-is item's status and date rules.
    void addStateRules();
    // The criteria the documents name, the print and the workbook each in a layout of its own.
    void writeDocumentCriteria(fabrication::TableWriter& writer);

    bool _unassigned;
};
