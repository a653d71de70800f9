// The student contribution fee on the event editor: one fee per module row and a total for the
// event, by one of five methods from a rate or a total (the arithmetic of ContributionFee.h), with
// the module rows in one grid of the referenced modules. A stored event's method is worked out
// again from its fees. GUI thread only.
#pragma once

#include <vector>

#include "Events/EditEventModules.h"
#include "Events/EditEventPage.h"
#include "Fees/ContributionFee.h"
#include "entries/ChoiceEntries.h"
#include "entries/EntryRecord.h"
#include "entries/NumberEntries.h"

class EditEventDelegate_studentContributionFee : public EditEventDelegate {
public:
    class Module : public EditEventDelegate::Module {
    public:
        Module(EditEventPage& page, EventAlter::Module& record);
        // The fee may not be left empty.
        bool allowsNull(fabrication::Entry* entry) override;
        // A typed fee sums the manual total again.
        void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
        // The fee and the module enrolment's scheduled hours; two empty cells for a deleted row.
        void writeCells(fabrication::GridWriter& writer, bool included);

        fabrication::MoneyEntry fee;
    };
    class ModuleGrid : public EditEventDelegate::ModuleGrid {
    public:
        explicit ModuleGrid(EditEventDelegate_studentContributionFee& delegate);
        void rowsChanged() override;
        void writeHeaders(fabrication::GridWriter& writer) override;
        void writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool present) override;

    private:
        EditEventDelegate_studentContributionFee& _delegate;
    };
    using ModuleRows = fabrication::EntryRecords<EditEventPage, Module, EventAlter, EventAlter::Module>;

    EditEventDelegate_studentContributionFee(EditEventPage& page, Item* type);

    static void create(EditEventPage& page, Item* type);

    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // Rate per module at 0.00, total 0.00.
    void initNew() override;
    void initExisting() override;
    void fillNewFromEnrolment() override;
    // The method, rate and total rows, then the grid; the method's editable entries last.
    void writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form) override;

    void sumManual();
    void spreadRate();
    void spreadTotal();
    void recompute();
    void methodChanged();
    // The method as a fee method; an empty one or one outside the five is our own failure.
    fees::Method methodOf() const;
    // The included module rows, in the event's order.
    std::vector<EventAlter::Module*> includedRows() const;

    ModuleRows moduleRows;
    com::Retained<Folder::List> folders;
    ModuleGrid grid;
    fabrication::ChoiceEntry method;
    fabrication::MoneyEntry rate;
    fabrication::MoneyEntry total;

private:
    fees::Quantities hoursOf(const std::vector<EventAlter::Module*>& rows) const;
    void apply(const fees::Contribution& step);
};
