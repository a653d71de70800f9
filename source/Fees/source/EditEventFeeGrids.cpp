/*
 * Shows and edits the fee side of an event: its modules, split into grids by fee type, and a
 * separate list of other fees. The module grids share one set of rows, and a row's stored fee type
 * decides which grid takes it, so moving a row means changing that type. Edits reach the owning
 * EditEventFees block through entryChanged, which sums manual amounts again or recalculates. Bulk
 * edits write straight to storage and leave totals to a single pass afterwards. Other fees are
 * switched between active and inactive, so a deleted row stays listed and can be restored.
 */
#include "Fees/EditEventFeeGrids.h"

#include "Application/Application.h"
#include "Events/EditEventPage.h"
#include "Fees/EditEventFeeKinds.h"
#include "Fees/FeePricing.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "system/comApplication.h"
#include "toolkit/qvElect.h"
#include "toolkit/qvGrid.h"
#include "toolkit/qvLink.h"

namespace {

using Item = framework::ModelOfChoiceItem;

// Carries null across as null, so a value that was never entered does not turn into a number such
// as 0.
void copyStored(odbc::Integer& into, const odbc::Integer& from)
{
    if (from.isNull())
        into.setNull();
    else
        into.set(from.value());
}

bool isManual(const EditEventFees::Fee& fee) { return fee.method() == static_cast<int>(fees::Method::Manual); }

// Narrows the general bulk object to the fees one. Any other type raises an assertion instead of
// being skipped, so callers can use the reference without a check.
EditEventBulk_fees& feesBulk(EditEventBulk& bulk)
{
    auto* fees = dynamic_cast<EditEventBulk_fees*>(&bulk);
    if (fees == nullptr)
        throw e::Assertion("bulk->as<EditEventBulk_fees>(lightbox)", __FILE__, __LINE__);
    return *fees;
}

}  // namespace

// ---- Module rows -------------------------------------------------------------------------------

EditEventFees::Module::Module(EditEventPage& page, EventAlter::Module& record, Local& local)
    : EditEventDelegate::Module(page, record), creditTransferFee(*this, local.module_creditTransferFee(record)),
      hours(*this, local.module_hours(record)), otherFee(*this, local.module_otherFee(record)),
      resourceFee(*this, local.module_resourceFee(record)), rplFee(*this, local.module_rplFee(record)),
      svtsComplianceFee(*this, local.module_svtsComplianceFee(record)),
      tuitionFee(*this, local.module_tuitionFee(record)), _local(local)
{}

// The block is reached through the page's current delegate, and the result is null when that
// delegate is not an EditEventFees. Callers test for this before using it.
EditEventFees* EditEventFees::Module::block() const { return dynamic_cast<EditEventFees*>(ownerPage().delegate()); }

// Which amounts may be left empty depends on the row's fee type. A normal row must have a tuition
// fee but may omit the RPL fee, an RPL row is the reverse, and only a credit transfer row may omit
// the resource fee. Other entries follow the base rule.
bool EditEventFees::Module::allowsNull(fabrication::Entry* entry)
{
    fabrication::ChoiceValue& type = _local.module_type(child());
    if (entry == &resourceFee)
        return type.is(CHOICE(FeeModuleType, creditTransfer));
    if (entry == &rplFee)
        return !type.is(CHOICE(FeeModuleType, rpl));
    if (entry == &tuitionFee)
        return !type.is(CHOICE(FeeModuleType, normal));
    return EditEventDelegate::Module::allowsNull(entry);
}

// A changed amount affects only its own fee, so just that fee's manual sum is redone. Changed
// hours go through recalculate on the whole block instead.
void EditEventFees::Module::entryChanged(fabrication::Entry* entry, bool, bool)
{
    EditEventFees* fees = block();
    if (fees == nullptr)
        return;
    if (entry == &creditTransferFee)
        fees->creditTransfer().sumManual();
    else if (entry == &resourceFee)
        fees->resource().sumManual();
    else if (entry == &rplFee)
        fees->rpl().sumManual();
    else if (entry == &tuitionFee)
        fees->tuition().sumManual();
    else if (entry == &hours)
        fees->recalculate();
}

// Copies each bulk value that is both enabled and marked as applying, then refreshes its entry so
// the screen matches storage. No totals are touched here: NormalGrid::afterBulk tests the same
// pairs of conditions and updates them once, so the two methods must stay in step.
void EditEventFees::Module::applyBulk(EditEventBulk& bulk)
{
    EditEventBulk_fees& fees = feesBulk(bulk);
    if (fees.hoursEnabled && fees.hours.applies()) {
        copyStored(_local.module_hours(child()).storage(), fees.values.hours.storage());
        hours.refresh();
    }
    if (fees.resourceEnabled && fees.resourceFee.applies()) {
        copyStored(_local.module_resourceFee(child()).storage(), fees.values.resourceFee.storage());
        resourceFee.refresh();
    }
    if (fees.tuitionEnabled && fees.tuitionFee.applies()) {
        copyStored(_local.module_tuitionFee(child()).storage(), fees.values.tuitionFee.storage());
        tuitionFee.refresh();
    }
}

// Puts entered and scheduled hours in a single cell, for example "30 of 40", where only the first
// number is a field.
void EditEventFees::Module::writeHours(fabrication::GridWriter& writer)
{
    writer.newCell();
    writer.writeField(hours);
    writer.writeText(com::String(" of "));
    writer.writeValue(child().moduleEnrolment.scheduledHours);
}

// Shared by the three fee types, which differ in the amount shown and in whether there is a
// resource column. The order is hours, amount, resource, and each grid's writeHeaders has to list
// its captions in that same order.
void EditEventFees::Module::writeCells(fabrication::GridWriter& writer, bool included, fabrication::MoneyEntry& amount,
                                       bool withResource)
{
    if (!included) {
        // A row that is not included still fills its columns with blanks: three for hours, amount
        // and resource, or two without the resource fee.
        for (int cell = withResource ? 3 : 2; cell > 0; --cell)
            writer.newCell();
        return;
    }
    writeHours(writer);
    writer.writeFieldCell(amount);
    if (withResource)
        writer.writeFieldCell(resourceFee);
    // Enabled states are set again on each write, so they follow the current fee methods and the
    // hours tick box.
    updateEnabled();
}

void EditEventFees::Module::writeNormalCells(fabrication::GridWriter& writer, bool included)
{
    writeCells(writer, included, tuitionFee, true);
}

void EditEventFees::Module::writeRPLCells(fabrication::GridWriter& writer, bool included)
{
    writeCells(writer, included, rplFee, true);
}

void EditEventFees::Module::writeCreditTransferCells(fabrication::GridWriter& writer, bool included)
{
    writeCells(writer, included, creditTransferFee, false);
}

// An amount can be typed only while its fee uses the manual method. The test is per fee, so
// tuition can be open while resource is locked.
void EditEventFees::Module::updateEnabled()
{
    EditEventFees* fees = block();
    if (fees == nullptr)
        return;
    const bool creditTransferRow = _local.module_type(child()).is(CHOICE(FeeModuleType, creditTransfer));
    // Credit transfer rows keep their hours locked even when the tick box is on, since rowAdded
    // and moveRow set those hours to 0.
    hours.setEnabled(!creditTransferRow && fees->editHours.isTicked());
    creditTransferFee.setEnabled(isManual(fees->creditTransfer()));
    resourceFee.setEnabled(isManual(fees->resource()));
    rplFee.setEnabled(isManual(fees->rpl()));
    tuitionFee.setEnabled(isManual(fees->tuition()));
    // These two amounts are never editable in a module row, whatever the fee methods are.
    otherFee.setEnabled(false);
    svtsComplianceFee.setEnabled(false);
}

// ---- Module grids ------------------------------------------------------------------------------

EditEventFees::ModuleGrid::ModuleGrid(EditEventFees& block, Item* feeType)
    : EditEventDelegate::ModuleGrid(block, block.folders, block.moduleRows(), CHOICE(ModuleEventType, referenced)),
      _block(block), _feeType(feeType)
{
    retitle(feeType);
}

EditEventFees::Module& EditEventFees::ModuleGrid::feeRow(EditEventDelegate::Module& row)
{
    auto* module = dynamic_cast<EditEventFees::Module*>(&row);
    if (module == nullptr)
        throw e::Assertion("module!=0", __FILE__, __LINE__);
    return *module;
}

// All the module grids are built over the same rows, so this type test is what keeps a row out of
// the grids for other types. The base test comes first and can reject the row by itself.
bool EditEventFees::ModuleGrid::acceptsRow(EditEventDelegate::Module& row)
{
    return EditEventDelegate::ModuleGrid::acceptsRow(row) && _block.local().module_type(row.child()).is(_feeType);
}

// Stamps the new record with this grid's type; without it acceptsRow would not match the record
// here.
void EditEventFees::ModuleGrid::rowAdded(EventAlter::Module& record)
{
    _block.local().module_type(record).setItem(_feeType);
}

void EditEventFees::ModuleGrid::writeMoveChoices(qv::Elect& elect)
{
    for (Item* item :
         {CHOICE(FeeModuleType, normal), CHOICE(FeeModuleType, rpl), CHOICE(FeeModuleType, creditTransfer)})
        writeMoveChoice(elect, item, _feeType);
}

// Changes the type, then makes the hours fit it. Credit transfer forces 0, while the other types
// fill in the scheduled hours only if the row has null or 0. With 40 scheduled, a row at 25 keeps
// 25 when moved from normal to RPL, but after a move to credit transfer and back it holds 40,
// because the 25 was overwritten.
void EditEventFees::ModuleGrid::moveRow(EditEventDelegate::Module& row, Item* type)
{
    Local& local = _block.local();
    EventAlter::Module& record = row.child();
    local.module_type(record).setItem(type);
    odbc::Integer& hours = local.module_hours(record).storage();
    if (type == CHOICE(FeeModuleType, creditTransfer))
        hours.set(0);
    else if (hours.isNull() || hours.value() == 0)
        copyStored(hours, record.moduleEnrolment.scheduledHours.storage());
    feeRow(row).hours.refresh();
}

void EditEventFees::ModuleGrid::writeCells(fabrication::GridWriter& writer, EditEventDelegate::Module& row,
                                           bool present)
{
    writeRowCells(writer, feeRow(row), present);
}

EditEventFees::NormalGrid::NormalGrid(EditEventFees& block) : ModuleGrid(block, CHOICE(FeeModuleType, normal)) {}

// The three flags are the conditions updateEnabled applies to a normal row's hours, resource fee
// and tuition fee, so bulk editing is told about the same limits as single edits.
EditEventBulk* EditEventFees::NormalGrid::makeBulkLightbox()
{
    return EditEventBulk_fees::create(_block.local(), _block.eventType(), _block.editHours.isTicked(),
                                      isManual(_block.resource()), isManual(_block.tuition()));
}

void EditEventFees::NormalGrid::applyBulk(EditEventDelegate::Module& row, EditEventBulk& bulk)
{
    feeRow(row).applyBulk(bulk);
}

// Brings the block up to date from values already stored in the rows, so it has to run after
// applyBulk has handled them. Doing it here costs one pass for the whole selection instead of one
// per row.
void EditEventFees::NormalGrid::afterBulk(EditEventBulk& bulk)
{
    EditEventBulk_fees& fees = feesBulk(bulk);
    if (fees.hoursEnabled && fees.hours.applies())
        _block.recalculate();
    if (fees.resourceEnabled && fees.resourceFee.applies())
        _block.resource().sumManual();
    if (fees.tuitionEnabled && fees.tuitionFee.applies())
        _block.tuition().sumManual();
    page().requestRefresh();
}

void EditEventFees::NormalGrid::writeHeaders(fabrication::GridWriter& writer)
{
    Local& local = _block.local();
    writer.writeTextCell(local.hoursCaption);
    writer.writeTextCell(local.tuitionFeeCaption);
    writer.writeTextCell(local.resourceFeeCaption);
}

EditEventFees::RPLGrid::RPLGrid(EditEventFees& block) : ModuleGrid(block, CHOICE(FeeModuleType, rpl)) {}

void EditEventFees::RPLGrid::writeHeaders(fabrication::GridWriter& writer)
{
    Local& local = _block.local();
    writer.writeTextCell(local.hoursCaption);
    writer.writeTextCell(local.rplFeeCaption);
    writer.writeTextCell(local.resourceFeeCaption);
}

EditEventFees::CreditTransferGrid::CreditTransferGrid(EditEventFees& block)
    : ModuleGrid(block, CHOICE(FeeModuleType, creditTransfer))
{}

// The base call sets the type; the hours then start at 0, matching what moveRow does for a row
// that becomes a credit transfer.
void EditEventFees::CreditTransferGrid::rowAdded(EventAlter::Module& record)
{
    ModuleGrid::rowAdded(record);
    _block.local().module_hours(record).storage().set(0);
}

void EditEventFees::CreditTransferGrid::writeHeaders(fabrication::GridWriter& writer)
{
    Local& local = _block.local();
    writer.writeTextCell(local.hoursCaption);
    writer.writeTextCell(local.creditTransferFeeCaption);
}

// ---- Other fees --------------------------------------------------------------------------------

EditEventFees::OtherFee::OtherFee(EditEventPage& page, fabrication::RecordChild_& child,
                                  fabrication::MoneyValue& amountValue, OtherFeeRefer& typeValue)
    : EntryRecord(page, child), amountEntry(*this, amountValue), typeEntry(*this, typeValue, typeValue.name),
      amount(amountValue), type(typeValue)
{}

EditEventFees* EditEventFees::OtherFee::block() const { return dynamic_cast<EditEventFees*>(ownerPage().delegate()); }

// The leading :: matters: inside this class OtherFee means the row, while the select page comes
// from the global list type of the same name.
qv::Page* EditEventFees::OtherFee::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &typeEntry)
        return ::OtherFee::instance()->createSelectPage(typeEntry.selectionAnswer(), nullptr);
    return EntryRecord::pageFor(entry, action, argument);
}

// Only the amount feeds the block's figures, so choosing another type does not notify it.
void EditEventFees::OtherFee::entryChanged(fabrication::Entry* entry, bool, bool)
{
    if (entry != &amountEntry)
        return;
    if (EditEventFees* fees = block())
        fees->otherFeesChanged();
}

EditEventFees::OtherFeeGrid::OtherFeeGrid(EditEventFees& block)
    : GridEntry(block.editor(), block.local().captions().otherFeeCaption, 0), _block(block)
{}

void EditEventFees::OtherFeeGrid::writeSection(fabrication::SectWriter& writer)
{
    writer.subheading(_block.local().otherFeesCaption);
    writer.writeGridEntry(*this);
}

// With no rows, a single message row replaces the header and the list. Otherwise each row is
// written with its OtherFee attached as the row's object, which selectedRows later reads back.
void EditEventFees::OtherFeeGrid::writeGrid(fabrication::GridWriter& writer)
{
    Local& local = _block.local();
    const std::vector<OtherFee*> rows = _block.otherFees();
    if (rows.empty()) {
        writer.addRow();
        writer.writeTextCell(local.noOtherFees);
        return;
    }
    writer.addHeaderRow();
    writer.writeTextCell(local.otherFeeTypeCaption);
    writer.writeTextCell(local.otherFeeAmountCaption);
    for (OtherFee* row : rows) {
        writer.addRowForObject(row, 0);
        writeRow(writer, *row);
    }
}

// An inactive row shows its type greyed and without fields. The empty cell stands in for the
// amount, so the row keeps two columns.
void EditEventFees::OtherFeeGrid::writeRow(fabrication::GridWriter& writer, OtherFee& row)
{
    if (row.active()) {
        writer.writeFieldCell(row.typeEntry);
        writer.writeFieldCell(row.amountEntry);
        return;
    }
    writer.writeGreyedValueCell(row.type);
    writer.newCell();
}

// Walks the grid's blocks and keeps selected rows that carry an OtherFee, so rows with no such
// object are passed over. The result is empty when there is no grid yet. It is a separate vector,
// so callers can alter rows and refresh the page while looping over it.
std::vector<EditEventFees::OtherFee*> EditEventFees::OtherFeeGrid::selectedRows() const
{
    std::vector<OtherFee*> rows;
    if (grid() == nullptr)
        return rows;
    for (qv::Block* block = grid()->firstBlock(); block != nullptr; block = block->nextBlock())
        if (block->isRow() && block->selected())
            if (auto* row = dynamic_cast<OtherFee*>(block->parameterObject()))
                rows.push_back(row);
    return rows;
}

void EditEventFees::OtherFeeGrid::selectRows(const std::vector<OtherFee*>& rows)
{
    com::Retained<qv::GridSelection::Items> items = qv::GridSelection::Items::create();
    for (OtherFee* row : rows)
        items->addObject(row, 0);
    setSelectionItems(items);
    if (qv::Page* shown = page())
        shown->refresh();
}

// The links depend on how many selected rows are active. With three selected and one active, the
// menu offers the singular delete and the plural undelete, as two rows are inactive.
void EditEventFees::OtherFeeGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    Local& local = _block.local();
    writer.setTitle(local.otherFeesCaption);
    int selected = 0;
    int active = 0;
    for (OtherFee* row : selectedRows()) {
        ++selected;
        active += row->active() ? 1 : 0;
    }
    writer.link(fabrication::noRight(), local.addOtherFee);
    writer.linkAction().bind(this, &OtherFeeGrid::addClicked);
    // Delete is also listed when nothing is selected, and is left out only when every selected row
    // is already inactive.
    if (selected == 0 || active > 0) {
        writer.link(fabrication::noRight(), active >= 2 ? local.deleteOtherFees : local.deleteOtherFee);
        writer.linkAction().bind(this, &OtherFeeGrid::deleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused, active)});
    }
    if (selected > active) {
        writer.link(fabrication::noRight(), selected - active == 1 ? local.undeleteOtherFee : local.undeleteOtherFees);
        writer.linkAction().bind(this, &OtherFeeGrid::undeleteClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
}

// The block creates the row and hands it back through the reference, which must not still be null.
// Entries are prepared before the refresh, and focus then goes to the type, the first thing to
// fill in.
void EditEventFees::OtherFeeGrid::appendRow(fabrication::RecordChild_& child)
{
    OtherFee* row = nullptr;
    _block.addOtherFeeRow(row, child);
    if (row == nullptr)
        throw e::Assertion("otherFee!=0", __FILE__, __LINE__);
    row->prepareEntries();
    if (qv::Page* shown = page())
        shown->refresh();
    _block.editor().setFocusEntry(&row->typeEntry, false);
}

// Only clears the active flag, leaving the row in place for undeleteRow. A row that is already
// inactive is skipped, so a mixed selection is fine.
void EditEventFees::OtherFeeGrid::deleteRow(OtherFee& row)
{
    if (!row.active())
        return;
    row.setActive(false);
    if (qv::Page* shown = page())
        shown->refresh();
}

void EditEventFees::OtherFeeGrid::undeleteRow(OtherFee& row)
{
    if (row.active())
        return;
    row.setActive(true);
    if (qv::Page* shown = page())
        shown->refresh();
}

// Appends a record to the event first, then builds the row on it. A false result or a null child
// raises an assertion before any row is made.
void EditEventFees::OtherFeeGrid::addClicked(qv::Link*)
{
    fabrication::RecordChild_* child = nullptr;
    if (!_block.local().otherFees_append(child, _block.event()) || child == nullptr)
        throw e::Assertion("_local.otherFees_append(value, _record)", __FILE__, __LINE__);
    appendRow(*child);
}

// Rows are changed first and the block is told once at the end, so its figures are worked out from
// the final state. The selection is cleared before refreshMenu, so the menu is rebuilt for no
// selected rows.
void EditEventFees::OtherFeeGrid::deleteClicked(qv::Link*)
{
    for (OtherFee* row : selectedRows())
        deleteRow(*row);
    selectRows({});
    refreshMenu();
    _block.otherFeesChanged();
}

// Unlike deletion this keeps the selection, so the menu refresh sees the same rows as active and
// can offer delete for them.
void EditEventFees::OtherFeeGrid::undeleteClicked(qv::Link*)
{
    for (OtherFee* row : selectedRows())
        undeleteRow(*row);
    refreshMenu();
    _block.otherFeesChanged();
}

// ---- The OtherFee list -------------------------------------------------------------------------

OtherFee::OtherFee()
    : SimpleType(schema::table::OtherFee, schema::column::OtherFee_name, schema::column::Search_otherFee)
{}

// Hands out a plain pointer to an object that the static holder keeps, so callers must not delete
// it.
OtherFee* OtherFee::instance()
{
    // One an application, as every list's descriptor: it points into the application's schema.
    static com::ApplicationLocal<com::Retained<OtherFee>> shared(
        [](com::Retained<OtherFee>& made) { made.adopt(new OtherFee()); });
    return shared.get().get();
}
