// The module enrolments assessed in a period (by their actual end date, both ends included),
// narrowed by course, employer, report-to (and then funding type) and assessor, optionally with
// the withdrawn and did-not-start ones of the period; each row with the hours it counts and its
// mark. Printed as an RTF document and exported to an Excel workbook, both in the default order
// whatever the grid shows, from one column table with the grid.
//
// The grid's conditions are made anew from the entries on every draw and before every print or
// export, after the entries' checks, so what is written is what the form shows. The funding type
// narrows only together with a report-to: without one its entry is greyed and cleared. The page
// owns its criteria record, entries, query and grid (members); made autoreleased by create().
// GUI thread only.
#pragma once

#include <cstdint>

#include "Shared/ListPage.h"
#include "entries/ChoiceEntries.h"
#include "entries/DateEntries.h"
#include "entries/ListGrid.h"
#include "pickers/Pickers.h"
#include "recordclasses/References.h"
#include "recordclasses/alter/SearchAlter.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "toolkit/qvTick.h"

namespace fabrication {
class EntryStart;
}

class ModuleEnrolmentsAssessedPage : public ListPage {
public:
    static constexpr const char* FactoryName = "ModuleEnrolmentsAssessedPage";
    static constexpr const char* Title = "{ModuleEnrolment|s} Assessed";

    class Assessed : public fabrication::Query {
    public:
        class Enrolment : public fabrication::ReferValue {
        public:
            explicit Enrolment(fabrication::ValueContainer& container);
            CourseRefer course;
            EmployerRefer employer;
            fabrication::ReferValue reportTo;
            StudentRefer student;
        };
        class Funding : public fabrication::ReferValue {
        public:
            explicit Funding(fabrication::ValueContainer& container);
            FundingTypeRefer type;
        };
        class Mark : public fabrication::ReferValue {
        public:
            explicit Mark(fabrication::ValueContainer& container);
            fabrication::StringValue name;
            fabrication::ClassificationValue outcome;
        };

        Assessed();
        ~Assessed() override;

        fabrication::DateValue actualEndDate;
        TrainerRefer assessor;
        fabrication::NumberValue attendedHours;
        fabrication::NumberValue scheduledHours;
        fabrication::ChoiceValue status;
        ModuleRefer module;
        Mark mark;
        Enrolment enrolment;
        Funding funding;
        fabrication::Sort byEndDate, byEmployer, byIdentifier, byName;

    private:
        // Each sort's terms in their order.
        fabrication::SortBy _endDate;
        fabrication::SortByNames _endNames;
        fabrication::SortBy _endIdentifier, _employerName, _employerEndDate;
        fabrication::SortByNames _employerNames;
        fabrication::SortBy _employerIdentifier, _identifier;
        fabrication::SortByNames _names;
        fabrication::SortBy _namesIdentifier;
    };

    class EnrolmentGrid : public fabrication::ListGrid<Assessed> {
    public:
        EnrolmentGrid(ModuleEnrolmentsAssessedPage& page, Assessed& query);

        void viewRecord(var::Identity* identity) override;
        std::int32_t rowIdentity() override;
        bool rowObject(com::Object*& out) override;
        void writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights, bool focused,
                        int selectionState) override;
        const fabrication::GridLinkRights& linkRights() override;

        // The ticks from the grid settings, and the columns they show.
        void loadSettings();
        void applyColumns();
        // A remembered tick changed: stored, the columns shown as it says, the page drawn again.
        void rememberedTicked(qv::Tick* tick = nullptr);

        qv::TickValue showAssessor, showEmployer, exportFundingType;

    private:
        void viewStudentClicked(qv::Link*);

        ModuleEnrolmentsAssessedPage& _page;
        fabrication::GridLinkRights _rights;
    };

    // The hours a row counts and the text of its mark column (the status label for did-not-start
    // and withdrawn rows).
    static std::int32_t hoursOf(Assessed& row);
    static com::String markTextOf(Assessed& row);

    // Autoreleased, its criteria at their defaults (last month, assessed only).
    static ModuleEnrolmentsAssessedPage* create();
    static void open(fabrication::EntryStart& start);

    void advanceFrom(fabrication::Entry* after) override;
    void load() override;
    void entryChangedOwn(fabrication::Entry* entry, bool empty, bool valid) override;
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    bool allowsNull(fabrication::Entry* entry) override;
    // The title, the period and the criteria set as the entries hold them now, and the list by
    // end date under the conditions they make.
    void writeTo(fabrication::TableWriter& writer) override;

    // The grid's conditions from the entries as they are now.
    void applyCriteria();

    SearchAlter search;
    Assessed query;
    fabrication::ChoiceEntry datesTypeEntry;
    fabrication::DateEntry datesFromEntry;
    fabrication::DateEntry datesThruEntry;
    CourseEntry courseEntry;
    EmployerEntry employerEntry;
    ReportToEntry reportToEntry;
    FundingTypeEntry fundingTypeEntry;
    TrainerEntry assessorEntry;
    fabrication::BooleanEntry showWithdrawnEntry;
    EnrolmentGrid grid;

protected:
    void writeCriteria(fabrication::FormWriter& form) override;
    void writeList(fabrication::SectWriter& writer) override;

private:
    ModuleEnrolmentsAssessedPage();
    bool withdrawnShown() const
    {
        return !search.showWithdrawn.isNull() && search.showWithdrawn.storage().value() != 0;
    }
    bool reportToChosen() const { return !search.reportTo.isNull() && search.reportTo.identity() != 0; }
    // The funding type entry follows the report-to: greyed and cleared without one.
    void followReportTo();
};
