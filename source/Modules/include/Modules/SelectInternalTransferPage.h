// The page that marks one module enrolment as an internal transfer of another module enrolment of
// the same student in the same module. It shows the student and the module and lists the
// student's other module enrolments in that module under their enrolments; applying one stores it
// as the page's module enrolment's internal transfer with the status internalTransfer. Rows that
// are internal transfers themselves are shown "Nested" and cannot be chosen.
//
// The grid is ordered by enrolment (enrolment date, then identity) and then module date, so that
// each enrolment's line is written once above all of its rows. Applying loads, checks and saves
// the page's module enrolment in one transaction on an alter command; the chosen module enrolment
// is not changed. A page whose module enrolment was linked meanwhile saves nothing. GUI thread
// only.
#pragma once

#include <cstdint>

#include "entries/EntryPage.h"
#include "entries/GridEntry.h"
#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Query.h"
#include "records/ScalarValues.h"

namespace qv {
class Link;
}

class SelectInternalTransferPage : public fabrication::EntryPage {
public:
    // By name: the number is the module enrolment's identity.
    static constexpr const char* FactoryName = "SelectInternalTransferPage";

    // The enrolment of a module enrolment with its student.
    class EnrolmentOfRow : public fabrication::ReferValue {
    public:
        EnrolmentOfRow(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        StudentRefer student;
    };

    class EnrolmentQuery : public fabrication::Query {
    public:
        EnrolmentQuery();
        EnrolmentOfRow enrolment;
        ModuleRefer module;
    };

    // The enrolment as the grid's rows carry it.
    class EnrolmentOfItem : public fabrication::ReferValue {
    public:
        EnrolmentOfItem(fabrication::ValueContainer& container, framework::ModelOfTableRefer* column);
        fabrication::DateValue commencementDate;
        fabrication::DateValue completionDate;
        CourseRefer course;
        fabrication::DateValue enrolmentDate;
        fabrication::ChoiceValue status;
        fabrication::ReferValue student;
    };

    class ItemQuery : public fabrication::Query {
    public:
        ItemQuery();
        fabrication::DateValue actualEndDate;
        fabrication::DateValue actualStartDate;
        EnrolmentOfItem enrolment;
        fabrication::ReferValue internalTransfer;
        MarkRefer mark;
        ModuleRefer module;
        fabrication::DateValue moduleDate;
        fabrication::DateValue proposedEndDate;
        fabrication::DateValue proposedStartDate;
        fabrication::ChoiceValue status;
        fabrication::Sort byEnrolment;

    private:
        fabrication::SortBy _enrolmentDate, _enrolmentIdentity, _moduleDate;
    };

    class ModuleGrid : public fabrication::GridEntry {
    public:
        explicit ModuleGrid(SelectInternalTransferPage& page);
        // Enter applies the selected row.
        void activate() override;
        // The right the link applies by: editing the enrolment the module enrolment joins.
        static fabrication::Right applyRight();
        void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
        void writeGrid(fabrication::GridWriter& writer) override;
        // The single selected row becomes the page's module enrolment's internal transfer; nothing
        // without a selection or with several rows selected.
        virtual void apply();

        ItemQuery query;

    private:
        void applyClicked(qv::Link*) { apply(); }

        SelectInternalTransferPage& _page;
    };

    static SelectInternalTransferPage* create(std::int32_t moduleEnrolment);
    static void start(fabrication::EntryStart& start, std::int32_t moduleEnrolment);

    void writeBody(fabrication::SectWriter& writer) override;
    void writeActionMenu(fabrication::MenuWriter& writer) override;

    std::int32_t moduleEnrolment() const { return _moduleEnrolment; }
    ModuleGrid& grid() { return _grid; }

private:
    explicit SelectInternalTransferPage(std::int32_t moduleEnrolment);
    void cancelClicked(qv::Link*) { previousStep(); }

    std::int32_t _moduleEnrolment;
    std::int32_t _enrolment = 0;
    std::int32_t _module = 0;
    std::int32_t _student = 0;
    ModuleGrid _grid;
};
