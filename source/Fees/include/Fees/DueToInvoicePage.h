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
// The conditions are made anew from the entries on every draw and before every export. The page
// owns its criteria record, entries, marker, grid and the grid's query (members); made
// autoreleased by create(). GUI thread only.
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

namespace excel {
class ExcelWriter;
}

class DueToInvoicePage : public fabrication::EntryPage {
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

    class Grid : public fabrication::SimpleGridEntry {
    public:
        explicit Grid(DueToInvoicePage& page);

        void openRecord(var::Identity* identity) override;
        void viewRecord(var::Identity* identity) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        void writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key) override;
        void writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key) override;
        const fabrication::GridLinkRights& linkRights() override;

        // A new invoice of the selected enrolment's due modules; nothing unless exactly one row
        // is selected.
        void addInvoiceClicked(qv::Link* link = nullptr);

        Enrolments query;
        CustomColumn assessmentsColumn;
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
    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;

    void writeSinceMarker(fabrication::Marker* marker, fabrication::MarkerWriter& writer);
    // The conditions of the entries as they are now, on the grid's query or another of its kind.
    void applyConditions(Enrolments& enrolments);
    void applyConditions(Modules& modules);
    void searchClicked(qv::Link* link = nullptr);
    void exportEnrolmentsClicked(qv::Link* link = nullptr);
    void exportModuleEnrolmentsClicked(qv::Link* link = nullptr);
    // The workbooks into new files of the temporary folders; their paths.
    void writeEnrolmentsWorkbook(file::Path& written);
    void writeModuleEnrolmentsWorkbook(file::Path& written);

    SearchAlter search;
    CourseEntry courseEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    fabrication::NumberEntry dueCountEntry;
    fabrication::ChoiceEntry dueTypeEntry;
    fabrication::Marker sinceMarker;
    Grid grid;

private:
    DueToInvoicePage();
    bool reportToChosen() const { return !search.reportTo.isNull() && search.reportTo.identity() != 0; }
    // The funding type entry follows the report-to: greyed and cleared without one.
    void followReportTo();
    // The title rows and the criteria lines of both workbooks.
    void writeHeader(excel::ExcelWriter& writer, const com::String& title);
};
