// The module rows and grids of the fee block (EditEventFees.h) and its other fees. The event's
// module rows are shown in three grids, one per fee module type (normal, RPL, credit transfer),
// each with the amounts that matter for its type; the fee kinds fill the amounts and the rows make
// them editable only while the kind's method is manual. Rows move between the grids with "Move
// To"; the normal grid sets hours and manual amounts of many rows at once through the bulk fee
// lightbox (FeePricing.h). The other fees of the event are a fourth grid over the fee part's
// other-fee children: deleting one only marks it, and the save removes it.
//
// The owner delegate makes the rows (its own subclasses, bound to its Local); the grids and rows
// keep plain references to the fee block, which lives as long as they do. GUI thread only.
#pragma once

#include <vector>

#include "Events/EditEventBulk.h"
#include "Events/EditEventModules.h"
#include "Fees/EditEventFees.h"
#include "Shared/SimpleType.h"
#include "entries/EntryRecord.h"
#include "entries/GridEntry.h"
#include "entries/NumberEntries.h"
#include "entries/ReferEntries.h"

namespace fabrication {
class GridWriter;
class MenuWriter;
class SectWriter;
}  // namespace fabrication

// One module row of the fee grids: the seven amounts of its fee part.
class EditEventFees::Module : public EditEventDelegate::Module {
public:
    Module(EditEventPage& page, EventAlter::Module& record, Local& local);

    // Only the amounts of the row's own type must be given.
    bool allowsNull(fabrication::Entry* entry) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;
    // The enabled columns of the bulk fee lightbox whose change box is on.
    void applyBulk(EditEventBulk& bulk);
    // The hours (and " of " the scheduled hours) and the amounts of each grid; empty cells for a
    // row deleted from the event.
    void writeNormalCells(fabrication::GridWriter& writer, bool included);
    void writeRPLCells(fabrication::GridWriter& writer, bool included);
    void writeCreditTransferCells(fabrication::GridWriter& writer, bool included);
    // The amounts editable exactly while their kind is manual; the hours by "Edit Hours", never
    // on a credit transfer row.
    void updateEnabled();

    EditEventFees* block() const;
    Local& local() const { return _local; }

    fabrication::MoneyEntry creditTransferFee;
    fabrication::NumberEntry hours;
    fabrication::MoneyEntry otherFee;
    fabrication::MoneyEntry resourceFee;
    fabrication::MoneyEntry rplFee;
    fabrication::MoneyEntry svtsComplianceFee;
    fabrication::MoneyEntry tuitionFee;

private:
    void writeHours(fabrication::GridWriter& writer);
    // The hours, the amount and, for normal and RPL rows, the resource fee.
    void writeCells(fabrication::GridWriter& writer, bool included, fabrication::MoneyEntry& amount, bool withResource);

    Local& _local;
};

// A module grid of one fee module type, over the rows of the referenced module event type.
class EditEventFees::ModuleGrid : public EditEventDelegate::ModuleGrid {
public:
    ModuleGrid(EditEventFees& block, Item* feeType);

    bool acceptsRow(EditEventDelegate::Module& row) override;
    void rowAdded(EventAlter::Module& record) override;
    void rowsChanged() override { _block.recalculate(); }
    void writeMoveChoices(qv::Elect& elect) override;
    // The row takes the type; hours 0 for credit transfer, else the scheduled hours for a row
    // that has none.
    void moveRow(EditEventDelegate::Module& row, Item* type) override;
    void writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row, bool present) override;

    Item* feeType() const { return _feeType; }
    EditEventFees& block() const { return _block; }

protected:
    static EditEventFees::Module& feeRow(EditEventDelegate::Module& row);
    virtual void writeRowCells(fabrication::GridWriter& writer, EditEventFees::Module& row, bool included) = 0;

    EditEventFees& _block;
    Item* _feeType;
};

class EditEventFees::NormalGrid : public ModuleGrid {
public:
    explicit NormalGrid(EditEventFees& block);
    bool offersBulkEntry() override { return true; }
    EditEventBulk* makeBulkLightbox() override;
    void applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk) override;
    void afterBulk(EditEventBulk& bulk) override;
    void writeHeaders(fabrication::GridWriter& writer) override;

protected:
    void writeRowCells(fabrication::GridWriter& writer, EditEventFees::Module& row, bool included) override
    {
        row.writeNormalCells(writer, included);
    }
};

class EditEventFees::RPLGrid : public ModuleGrid {
public:
    explicit RPLGrid(EditEventFees& block);
    void writeHeaders(fabrication::GridWriter& writer) override;

protected:
    void writeRowCells(fabrication::GridWriter& writer, EditEventFees::Module& row, bool included) override
    {
        row.writeRPLCells(writer, included);
    }
};

class EditEventFees::CreditTransferGrid : public ModuleGrid {
public:
    explicit CreditTransferGrid(EditEventFees& block);
    void rowAdded(EventAlter::Module& record) override;
    void writeHeaders(fabrication::GridWriter& writer) override;

protected:
    void writeRowCells(fabrication::GridWriter& writer, EditEventFees::Module& row, bool included) override
    {
        row.writeCreditTransferCells(writer, included);
    }
};

// One other fee of the event: its type from the OtherFee list and its amount.
class EditEventFees::OtherFee : public fabrication::EntryRecord<EditEventPage> {
public:
    OtherFee(EditEventPage& page, fabrication::RecordChild_& child, fabrication::MoneyValue& amount,
             OtherFeeRefer& type);

    // The OtherFee list's picker for the type.
    qv::Page* pageFor(fabrication::Entry* entry, int action, int argument) override;
    void entryChanged(fabrication::Entry* entry, bool empty, bool valid) override;

    bool active() const { return record().record().isPresent(); }
    void setActive(bool active) { record().record().setPresent(active); }
    EditEventFees* block() const;

    fabrication::MoneyEntry amountEntry;
    fabrication::ReferEntryWithName typeEntry;
    fabrication::MoneyValue& amount;
    OtherFeeRefer& type;
    // Set while a pricing is applied: the pricing has a fee of this type.
    bool matched = false;
};

// The other fees of the event; nothing reaches the database before the event is saved.
class EditEventFees::OtherFeeGrid : public fabrication::GridEntry {
public:
    explicit OtherFeeGrid(EditEventFees& block);

    // "{%sOtherFee-|s}", then the grid.
    void writeSection(fabrication::SectWriter& writer);
    void writeGrid(fabrication::GridWriter& writer) override;
    void writeGridMenu(fabrication::MenuWriter& writer, bool focused) override;
    // A row for a new child, the grid written anew with it.
    void appendRow(fabrication::RecordChild_& child);
    void deleteRow(OtherFee& row);
    void undeleteRow(OtherFee& row);
    std::vector<OtherFee*> selectedRows() const;
    void selectRows(const std::vector<OtherFee*>& rows);

    void addClicked(qv::Link*);
    void deleteClicked(qv::Link*);
    void undeleteClicked(qv::Link*);

private:
    void writeRow(fabrication::GridWriter& writer, OtherFee& row);

    EditEventFees& _block;
};

// The three module grids and the other-fee grid of a block, built in this order.
struct EditEventFees::Grids {
    explicit Grids(EditEventFees& block) : normal(block), rpl(block), creditTransfer(block), otherFees(block) {}

    NormalGrid normal;
    RPLGrid rpl;
    CreditTransferGrid creditTransfer;
    OtherFeeGrid otherFees;
};

// The kinds of other fees (materials, uniform...), a simple lookup list whose pages follow the
// user's event permission for invoices.
class OtherFee : public SimpleType {
public:
    static OtherFee* instance();

private:
    OtherFee();
};
