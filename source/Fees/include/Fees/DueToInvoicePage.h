// The enrolments with module enrolments assessed within a recent time (a count of days, weeks,
// months or years back from today) that no invoice holds yet, so that staff invoice the modules as
// they are assessed: each enrolment with the number of such module enrolments ("Assessments").
// From a row the user adds an invoice of those modules or views the enrolment; the enrolments or
// their due module enrolments are exported to an Excel workbook.
//
// A module enrolment is due while its status is assessed, its actual end date falls on or after
// the since date and no module event of an invoice refers to it; one without an end date never
// is. The list narrows by course (a chosen one, or typed text on its code or name), report-to and,
// only with a report-to, funding type: without a report-to the funding type entry is greyed and
// cleared, so no export names a funding type that did not narrow it.
//
// The conditions are made anew from the entries on every draw and before every export, unchecked:
// text typed in the course picker narrows the list without choosing a course. The grid and the
// enrolments' workbook are one column table; the module enrolments' workbook another, beginning
// with the same student and enrolment columns. The page owns its criteria record, entries, marker,
// grid and the grid's query (members); made autoreleased by create(). GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/ListGrid.h"
#include "entries/Marker.h"
#include "entries/NumberEntries.h"
#include "io/filePath.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ReverseValue.h"
#include "records/ScalarValues.h"
#include "records/SubQueryValue.h"
#include "values/comCalendar.h"
#include "values/comClock.h"

namespace fabrication {
class EntryStart;
}

class DueToInvoicePage : public ListPage {
public:
    static constexpr const char* FactoryName = "DueToInvoicePage";
    static constexpr const char* Title = "{Invoice|s} Due";

    // The module events of a module enrolment with their event's type.
    class Invoiced : public fabrication::SubQuery {
    public:
        explicit Invoiced(fabrication::ValueContainer& moduleEnrolments);
        ~Invoiced() override;
        fabrication::ReferValue event;
        fabrication::ChoiceValue type;
    };
    // The fundings of an enrolment with their type.
    class Fundings : public fabrication::SubQuery {
    public:
        explicit Fundings(fabrication::ValueContainer& enrolments);
        ~Fundings() override;
        fabrication::ReferValue type;
    };
    // The module enrolments of an enrolment that are due.
    class Due : public fabrication::SubQuery {
    public:
        explicit Due(fabrication::ValueContainer& enrolments);
        ~Due() override;
        fabrication::DateValue actualEndDate;
        fabrication::ChoiceValue status;
        Invoiced invoiced;
    };

    class Enrolments : public fabrication::Query {
    public:
        Enrolments();
        ~Enrolments() override;
        // Where the driver (MariaDB) or the counter (PostgreSQL) holds every condition, its own
        // count.
        std::int32_t countOn(odbc::Command* command, bool distinct = false) override;
        // The count of the conditions alone, on a server whose pages the query's own statement
        // finds; the query owns it.
        void countBy(fabrication::WhereDriver* counter) { _counter.adopt(counter); }

        Due due;
        fabrication::CountOf assessments;
        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        FundingRefer defaultFunding;
        ReportToRefer reportTo;
        fabrication::ChoiceValue status;
        StudentRefer student;
        Fundings fundings;
        fabrication::Sort byIdentifier, byName, byEnrolmentDate;

    private:
        com::Retained<fabrication::WhereDriver> _counter;
        fabrication::SortBy _identifier, _identifierDate;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier, _namesDate, _date;
        fabrication::SortByNames _dateNames;
        fabrication::SortBy _dateIdentifier;
    };

    // The same with the student's employment status, for the export that writes it.
    class EnrolmentsWithEmployment : public Enrolments {
    public:
        EnrolmentsWithEmployment();
        ~EnrolmentsWithEmployment() override;
        fabrication::ReverseValue avetmiss;
        fabrication::ClassificationValue employmentStatus;
    };

    // The due module enrolments themselves, for the module export.
    class Modules : public fabrication::Query {
    public:
        class Enrolment : public fabrication::ReferValue {
        public:
            explicit Enrolment(fabrication::ValueContainer& container);
            ~Enrolment() override;
            CourseRefer course;
            fabrication::DateValue enrolmentDate;
            ReportToRefer reportTo;
            fabrication::ChoiceValue status;
            StudentRefer student;
            Fundings fundings;
        };

        Modules();
        ~Modules() override;

        fabrication::DateValue actualEndDate;
        Enrolment enrolment;
        FundingRefer funding;
        Invoiced invoiced;
        MarkRefer mark;
        ModuleRefer module;
        fabrication::ChoiceValue status;
        fabrication::Sort byIdentifier, byName, byEnrolmentDate;

    private:
        fabrication::SortBy _identifier, _identifierDate, _identifierModule;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier, _namesDate, _namesModule, _date;
        fabrication::SortByNames _dateNames;
        fabrication::SortBy _dateIdentifier, _dateModule;
    };

    class Grid : public fabrication::ListGrid<Enrolments> {
    public:
        Grid(DueToInvoicePage& page, Enrolments& query);

        void openRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // A new invoice of the selected enrolment's due modules; nothing unless exactly one row
        // is selected.
        void addInvoiceClicked(qv::Link* link = nullptr);
        // The right "Add an Invoice" is written by: adding invoice events.
        static fabrication::Right addInvoiceRight();

        qv::TickValue exportEmployment;

    private:
        fabrication::GridLinkRights _rights;
    };

    // Today moved back by the count in the unit: days, weeks of seven days, calendar months (the
    // day clamped to the month's length) or years (as the calendar adds them); 0 is today.
    static com::Clock sinceDateFrom(const com::Calendar& today, std::int32_t count,
                                    const framework::ModelOfChoiceItem* unit);
    com::Clock sinceDate() const;

    static DueToInvoicePage* create();
    static void open(qv::Page& home);

    void advanceFrom(fabrication::Entry* after) override;
    // "Search", then the two exports.
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    void writeSinceMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    // The conditions of the entries as they are now, on the grid's query or another of its kind.
    void applyConditions(Enrolments& enrolments);
    void applyConditions(Modules& modules);
    // The enrolments, the list page's workbook; the employment status last when ticked.
    void writeTo(fabrication::TableWriter& writer) override;
    // The due module enrolments themselves, in the grid's sort.
    void writeModuleEnrolments(fabrication::TableWriter& writer);
    void exportModuleEnrolmentsClicked(qv::Link* link = nullptr);
    // The module enrolments' workbook in a new file of the temporary folders; its path.
    void writeModuleEnrolmentsWorkbook(file::Path& written);

    SearchAlter search;
    CourseEntry courseEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    fabrication::NumberEntry dueCountEntry;
    fabrication::ChoiceEntry dueTypeEntry;
    fabrication::Marker sinceMarker;
    Enrolments query;
    Grid grid;

protected:
    void writeIntroduction(fabrication::SectWriter& writer) override;
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;
    // The course picker's typed text narrows the list though it chooses no record, which the
    // picker's check refuses: the search and the workbooks go ahead on the entries as they stand.
    bool checkEntries() override { return true; }

private:
    DueToInvoicePage();
    bool reportToChosen() const { return !search.reportTo.isNull() && search.reportTo.identity() != 0; }
    // The funding type entry follows the report-to: greyed and cleared without one.
    void followReportTo();
    // The title and the criteria of both workbooks.
    void beginList(fabrication::TableWriter& writer);
};
