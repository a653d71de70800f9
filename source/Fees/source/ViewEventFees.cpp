/*
 * Writes the fee part of an event's view for invoices and statements of fees, two tables whose
 * shared columns are looked up by name so that one set of methods serves both. A Local holds what
 * differs between them: the tables, the referring fields and the captions. Each write loads the
 * fee row by the event's identity, puts the fee lines and the total on the form, then writes a
 * module grid for each fee module type and a grid of other fees. The current module type is shared
 * state: it is set before each module grid, and the heading, filter and cell methods read it.
 */
#include "Fees/ViewEventFees.h"

#include <string>

#include "Application/Policy.h"
#include "Fees/ViewEventPayment.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comApplication.h"
#include "values/varVariable.h"

namespace vieweventfees {

// Schema fields are looked up by atom, so the plain names used in the constructors below are
// interned first.
com::Atom* named(const char* name) { return com::Atom::intern(name); }

framework::ModelOfTableMoney* money(framework::ModelOfTable* table, const char* name)
{
    return table->fieldMoney(named(name));
}

framework::ModelOfTableNumber* number(framework::ModelOfTable* table, const char* name)
{
    return table->fieldNumber(named(name));
}

framework::ModelOfTableChoice* choice(framework::ModelOfTable* table, const char* name)
{
    return table->fieldChoice(named(name));
}

// A fee line is shown from one cent: a zero or missing total leaves it out.
bool fromOneCent(const fabrication::MoneyValue& total)
{
    // The null test comes before the value is read. Amounts are in cents, so 1 passes, while 0 and
    // a negative total such as -500 both leave the line out.
    return !total.storage().isNull() && total.storage().value() >= 1;
}

// Null-aware equality: two missing numbers are the same, and a missing one differs from any
// number, 0 included. Neither value is read until both are known to be there.
bool sameNumber(const fabrication::NumberValue& a, const fabrication::NumberValue& b)
{
    if (a.storage().isNull() || b.storage().isNull())
        return a.storage().isNull() == b.storage().isNull();
    return a.storage().value() == b.storage().value();
}

}  // namespace vieweventfees

// ---- Local --------------------------------------------------------------------------------------

ViewEventFees::Local& ViewEventFees::Local::bind(framework::ModelOfTable* feeTable,
                                                 framework::ModelOfTableRefer* moduleField,
                                                 framework::ModelOfTableRefer* otherFeeParent)
{
    // The accessors below call bind on each use, so a Local already bound to the same three
    // pointers returns at once and keeps its captions. A change in any one of them rebuilds the
    // lot.
    if (_feeTable == feeTable && _moduleField == moduleField && _otherFeeParent == otherFeeParent)
        return *this;
    _feeTable = feeTable;
    _moduleField = moduleField;
    _otherFeeParent = otherFeeParent;
    // The captions are templates made from the fee table's name, to be localized when written. For
    // a table named Invoice, the hours caption becomes {InvoiceModule.hours} and the other fees'
    // {InvoiceOtherFee-|s}. This relies on the module and other fee tables being named after the
    // fee table.
    const char* name = feeTable->name()->text();
    hoursCaption = com::String::formatted("{%sModule.hours}", name);
    creditTransferFeeCaption = com::String::formatted("{%sModule.creditTransferFee}", name);
    resourceFeeCaption = com::String::formatted("{%sModule.resourceFee}", name);
    rplFeeCaption = com::String::formatted("{%sModule.rplFee}", name);
    tuitionFeeCaption = com::String::formatted("{%sModule.tuitionFee}", name);
    otherFeesCaption = com::String::formatted("{%sOtherFee-|s}", name);
    return *this;
}

// The line tables are not stored: each is the table that owns the referring field, so field and
// table cannot disagree. Both calls need bind to have run first, as the fields are dereferenced
// without a test.
framework::ModelOfTable* ViewEventFees::Local::moduleTable() const { return _moduleField->table(); }

framework::ModelOfTable* ViewEventFees::Local::otherFeeTable() const { return _otherFeeParent->table(); }

// One an application: the tables are its schema's.
ViewEventFees::Local& invoiceViewLocal()
{
    static com::ApplicationLocal<ViewEventFees::Local> local;
    // Binding here rather than once at start-up means that whoever asks for the Local gets it
    // bound, whatever the order of calls.
    return local.get().bind(schema::table::Invoice, schema::column::InvoiceModule_module,
                            schema::column::InvoiceOtherFee_invoice);
}

ViewEventFees::Local& statementOfFeesViewLocal()
{
    static com::ApplicationLocal<ViewEventFees::Local> local;
    return local.get().bind(schema::table::StatementOfFees, schema::column::StatementOfFeesModule_module,
                            schema::column::StatementOfFeesOtherFee_statementOfFees);
}

// ---- Queries ------------------------------------------------------------------------------------

using vieweventfees::choice;
using vieweventfees::money;
using vieweventfees::number;

// The table is a parameter, so the columns cannot be named through the schema's own handles. Both
// fee tables must therefore have each column named here, with the kind asked for; renaming one in
// a single table breaks the lookup for that table.
ViewEventFees::BaseQuery::BaseQuery(framework::ModelOfTable* t)
    : Query(t), creditTransferFeeModules(*this, number(t, "creditTransferFeeModules")),
      creditTransferFeeTotal(*this, money(t, "creditTransferFeeTotal")),
      event(*this, t->fieldRefer(vieweventfees::named("event"))), otherFeeRounding(*this, money(t, "otherFeeRounding")),
      otherFeeTotal(*this, money(t, "otherFeeTotal")), resourceFeeHours(*this, number(t, "resourceFeeHours")),
      resourceFeeMethod(*this, choice(t, "resourceFeeMethod")),
      resourceFeeModules(*this, number(t, "resourceFeeModules")), resourceFeeRate(*this, money(t, "resourceFeeRate")),
      resourceFeeRounding(*this, money(t, "resourceFeeRounding")),
      resourceFeeTotal(*this, money(t, "resourceFeeTotal")), rplFeeHours(*this, number(t, "rplFeeHours")),
      rplFeeMethod(*this, choice(t, "rplFeeMethod")), rplFeeModules(*this, number(t, "rplFeeModules")),
      rplFeeRate(*this, money(t, "rplFeeRate")), rplFeeRounding(*this, money(t, "rplFeeRounding")),
      rplFeeTotal(*this, money(t, "rplFeeTotal")),
      svtsCompliance(*this, t->fieldBoolean(vieweventfees::named("svtsCompliance"))), total(*this, money(t, "total")),
      totalHours(*this, number(t, "totalHours")), totalModules(*this, number(t, "totalModules")),
      tuitionFeeHours(*this, number(t, "tuitionFeeHours")), tuitionFeeMethod(*this, choice(t, "tuitionFeeMethod")),
      tuitionFeeModules(*this, number(t, "tuitionFeeModules")), tuitionFeeRate(*this, money(t, "tuitionFeeRate")),
      tuitionFeeRounding(*this, money(t, "tuitionFeeRounding")), tuitionFeeTotal(*this, money(t, "tuitionFeeTotal"))
{}

ViewEventFees::BaseQuery::~BaseQuery() = default;

// Hangs the fee line's columns on the page's module query through the field that refers to the
// module, so that a module row and its fee are read together. The field's own table supplies the
// columns, which must have the same names for both kinds of fee.
ViewEventFees::ModulesQuery::ModulesQuery(fabrication::ValueContainer& moduleLines,
                                          framework::ModelOfTableRefer* moduleField)
    : ReverseValue(moduleLines, moduleField), hours(*this, number(moduleField->table(), "hours")),
      creditTransferFee(*this, money(moduleField->table(), "creditTransferFee")),
      resourceFee(*this, money(moduleField->table(), "resourceFee")),
      rplFee(*this, money(moduleField->table(), "rplFee")),
      tuitionFee(*this, money(moduleField->table(), "tuitionFee")), type(*this, choice(moduleField->table(), "type"))
{}

ViewEventFees::ModulesQuery::~ModulesQuery() = default;

// The parent field differs by table, the invoice for one and the statement of fees for the other,
// so it comes from the Local. The remaining columns go by the same names in both tables.
ViewEventFees::OtherFeeQuery::OtherFeeQuery(const Local& local)
    : Query(local.otherFeeTable()), amount(*this, money(local.otherFeeTable(), "amount")),
      parent(*this, local.otherFeeParent()),
      type(*this, local.otherFeeTable()->fieldRefer(vieweventfees::named("type")))
{}

ViewEventFees::OtherFeeQuery::~OtherFeeQuery() = default;

// ---- The fee view -------------------------------------------------------------------------------

ViewEventFees::ViewEventFees(ViewEventPage& page, Item* type, BaseQuery& fees, const Local& local)
    : ViewEventDelegate(page, type), _fees(fees), _local(local), _normalGrid(page), _rplGrid(page),
      _creditTransferGrid(page), _moduleFees(page.moduleQuery(), local.moduleField()),
      _otherFeeGrid(page, local.otherFeesCaption)
{}

// Decides the resource column for the titles, the cells and the sub-total alike. They must all ask
// this same question, or a row would have more cells than its header. The answer comes from the
// loaded fee row, so it holds only after write has loaded it.
bool ViewEventFees::withResource() const { return vieweventfees::fromOneCent(_fees.resourceFeeTotal); }

void ViewEventFees::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // A row deleted since the last build must not leave that build's amounts behind.
    _fees.reset();
    // The fee row is found by its event, so the identity must be stored after the reset and before
    // the load that searches by it.
    _fees.event.storeIdentity(eventIdentity()->identity());
    _fees.loadByValue(_fees.event);

    writeHeader(form);
    writeNumber(form);
    // Shown only when set: a null and a stored 0 both leave the row out.
    if (!_fees.svtsCompliance.storage().isNull() && _fees.svtsCompliance.storage().value() != 0)
        form.writeValueWithLabel(_fees.svtsCompliance);
    // The tuition, RPL and resource fees follow one pattern: the amount, then how it was worked
    // out. The credit transfer and other fees have no method columns and show the amount alone.
    if (vieweventfees::fromOneCent(_fees.tuitionFeeTotal)) {
        writeFeeLine(form, _local.tuitionFeeCaption, _fees.tuitionFeeTotal);
        writeMethod(form, _fees.tuitionFeeMethod, _fees.tuitionFeeHours, _fees.tuitionFeeModules, _fees.tuitionFeeRate,
                    _fees.tuitionFeeRounding);
    }
    if (vieweventfees::fromOneCent(_fees.rplFeeTotal)) {
        writeFeeLine(form, _local.rplFeeCaption, _fees.rplFeeTotal);
        writeMethod(form, _fees.rplFeeMethod, _fees.rplFeeHours, _fees.rplFeeModules, _fees.rplFeeRate,
                    _fees.rplFeeRounding);
    }
    if (withResource()) {
        writeFeeLine(form, _local.resourceFeeCaption, _fees.resourceFeeTotal);
        writeMethod(form, _fees.resourceFeeMethod, _fees.resourceFeeHours, _fees.resourceFeeModules,
                    _fees.resourceFeeRate, _fees.resourceFeeRounding);
    }
    if (vieweventfees::fromOneCent(_fees.creditTransferFeeTotal))
        writeFeeLine(form, _local.creditTransferFeeCaption, _fees.creditTransferFeeTotal);
    if (vieweventfees::fromOneCent(_fees.otherFeeTotal))
        writeFeeLine(form, _local.otherFeesCaption, _fees.otherFeeTotal);
    // Money reads a missing amount as 0; without a fee row the total's value stays empty.
    if (_fees.total.isNull())
        form.writeLabelOf(_fees.total);
    else
        form.writeValueWithLabel(_fees.total);
    writeFooter(form);

    // The type must be set before its grid is written, since the methods that fill the grid take
    // no type argument and read this field instead. It keeps the last type afterwards; the other
    // fees do not use it.
    _current = CHOICE(FeeModuleType, normal);
    writeFeeModuleGrid(section, _normalGrid, true);
    _current = CHOICE(FeeModuleType, rpl);
    writeFeeModuleGrid(section, _rplGrid, false);
    _current = CHOICE(FeeModuleType, creditTransfer);
    writeFeeModuleGrid(section, _creditTransferGrid, false);
    writeOtherFees(section);
}

// The label is the caption from the Local, not the title of the total's own column.
void ViewEventFees::writeFeeLine(fabrication::FormWriter& form, const com::String& caption,
                                 fabrication::MoneyValue& total)
{
    form.writeFieldLabel(caption, true);
    form.writeValue(total);
}

void ViewEventFees::writeMethod(fabrication::FormWriter& form, fabrication::ChoiceValue& method,
                                fabrication::NumberValue& hours, fabrication::NumberValue& modules,
                                fabrication::MoneyValue& rate, fabrication::MoneyValue& rounding)
{
    if (method.isNull())
        return;
    if (method.is(CHOICE(FeeMethod, manual))) {
        form.writeText(com::String(" manual"));
        return;
    }
    // The rate and total methods read alike on the page; what matters here is whether the quantity
    // is hours or modules. A method that is neither adds nothing, and the amount stands alone.
    const bool perHour = method.is(CHOICE(FeeMethod, ratePerHour)) || method.is(CHOICE(FeeMethod, totalPerHour));
    const bool perModule = method.is(CHOICE(FeeMethod, ratePerModule)) || method.is(CHOICE(FeeMethod, totalPerModule));
    if (!perHour && !perModule)
        return;
    form.writeText(com::String(" = "));
    form.writeValue(perHour ? hours : modules);
    form.writeText(com::String(perHour ? " hours @ " : " {Module|s} @ "));
    form.writeValue(rate);
    form.writeText(com::String(" + "));
    form.writeValue(rounding);
    form.writeText(com::String(" rounding"));
}

void ViewEventFees::writeFeeModuleGrid(fabrication::SectWriter& section, ViewEventPage::ModuleGrid& grid, bool none)
{
    // The page writes the grid; what is particular to fees is supplied by the methods that follow.
    page().writeReferencedModules(section, grid, none);
}

void ViewEventFees::writeModulesHeading(fabrication::SectWriter& section)
{
    // The title is the item's own text; only the template around it is localized.
    const std::string title = _current != nullptr ? _current->title().text() : "";
    section.subheading(com::String((title + " {Module|s}").c_str()));
}

void ViewEventFees::prepareModuleQuery()
{
    // Keeps each grid to the fee lines of its own type. Without a current type no condition is
    // added.
    if (_current != nullptr)
        _moduleFees.type.whereEquals(_current);
}

void ViewEventFees::writeModuleColumnTitles(fabrication::GridWriter& writer)
{
    // The order set here is hours, fee, then resource fee where there is one. writeModuleCells and
    // afterModuleRows must keep to it, including the early return for credit transfers, which have
    // no resource column.
    writer.writeRightTextCell(_local.hoursCaption);
    if (_current == CHOICE(FeeModuleType, creditTransfer)) {
        writer.writeRightTextCell(_local.creditTransferFeeCaption);
        return;
    }
    writer.writeRightTextCell(_current == CHOICE(FeeModuleType, rpl) ? _local.rplFeeCaption : _local.tuitionFeeCaption);
    if (withResource())
        writer.writeRightTextCell(_local.resourceFeeCaption);
}

void ViewEventFees::writeModuleCells(fabrication::GridWriter& writer)
{
    // The cell is opened apart from its value so that the " of " text below can join the same
    // cell.
    writer.newRightCell();
    writer.writeValue(_moduleFees.hours);
    if (_current == CHOICE(FeeModuleType, creditTransfer)) {
        writer.writeRightValueCell(_moduleFees.creditTransferFee);
        return;
    }
    // The scheduled hours belong to the module's enrolment, not to the fee line. When the two
    // differ both are shown: 30 charged hours against 40 scheduled read "30 of 40", while 40
    // against 40 read just "40".
    fabrication::NumberValue& scheduled = moduleQuery().moduleEnrolment.scheduledHours;
    if (!vieweventfees::sameNumber(_moduleFees.hours, scheduled)) {
        writer.writeText(com::String(" of "));
        writer.writeValue(scheduled);
    }
    writer.writeRightValueCell(_current == CHOICE(FeeModuleType, rpl) ? _moduleFees.rplFee : _moduleFees.tuitionFee);
    if (withResource())
        writer.writeRightValueCell(_moduleFees.resourceFee);
}

void ViewEventFees::afterModuleRows(fabrication::GridWriter& writer)
{
    writer.addRow();
    // The label spans two columns, so that the figures after it start in the hours column.
    writer.writeRightTextCellSpan(2, com::String("Sub-total:"));
    if (_current == CHOICE(FeeModuleType, creditTransfer)) {
        // The fee row has no hours total for credit transfers, so the hours cell is a fixed 0 that
        // keeps the fee in its own column.
        writer.writeRightTextCell(com::String("0"));
        writer.writeRightValueCell(_fees.creditTransferFeeTotal);
        return;
    }
    const bool rpl = _current == CHOICE(FeeModuleType, rpl);
    // The sub-totals are the figures stored in the fee row, not a sum of the rows above.
    writer.writeRightValueCell(rpl ? _fees.rplFeeHours : _fees.tuitionFeeHours);
    writer.writeRightValueCell(rpl ? _fees.rplFeeTotal : _fees.tuitionFeeTotal);
    if (withResource())
        writer.writeRightValueCell(_fees.resourceFeeTotal);
}

void ViewEventFees::writeOtherFees(fabrication::SectWriter& section)
{
    // Without a fee row there are no other fees to look for.
    if (_fees.identity() == 0)
        return;
    OtherFeeQuery query(_local);
    query.parent.whereEquals(_fees.identity());
    query.select();
    fabrication::GridWriter writer(_otherFeeGrid);
    // The heading and header row wait for the first row fetched, so a fee with no other fees
    // leaves nothing on the page. The flag also makes sure that the grid is opened just once, and
    // that the sub-total is written only to a grid that was opened.
    bool placed = false;
    while (query.fetch()) {
        if (!placed) {
            section.subheading(_local.otherFeesCaption);
            section.openGridWriter(writer);
            writer.addHeaderRow();
            writer.newCell();
            writer.writeValueTitle(query.type);
            writer.newRightCell();
            writer.writeValueTitle(query.amount);
            placed = true;
        }
        writer.addRowForIdentity(query.identity(), 0);
        writer.writeValueCell(query.type.name);
        writer.writeRightValueCell(query.amount);
    }
    query.close();
    if (placed) {
        writer.addRow();
        // This grid has two columns, type and amount, so the label takes a single cell here where
        // the module grids need a span of two.
        writer.writeRightTextCell(com::String("Sub-total:"));
        writer.writeRightValueCell(_fees.otherFeeTotal);
    }
}

// ---- The invoice and the statement of fees ------------------------------------------------------

ViewEventDelegate_invoice::InvoiceQuery::InvoiceQuery()
    : BaseQuery(schema::table::Invoice), employerInvoiced(*this, schema::column::Invoice_employerInvoiced),
      invoiceNumber(*this, schema::column::InvoiceNumber_invoice),
      number(invoiceNumber, schema::column::InvoiceNumber_number)
{}

ViewEventDelegate_invoice::InvoiceQuery::~InvoiceQuery() = default;

// The base class is constructed before _query, so the ViewEventFees constructor may keep the
// reference it is given but must not read through it. The query is first used in write.
ViewEventDelegate_invoice::ViewEventDelegate_invoice(ViewEventPage& page, Item* type)
    : ViewEventFees(page, type, _query, invoiceViewLocal())
{}

void ViewEventDelegate_invoice::create(ViewEventPage& page, Item* type)
{
    feeviews::attachNew<ViewEventDelegate_invoice>(page, type);
}

void ViewEventDelegate_invoice::writeNumber(fabrication::FormWriter& form)
{
    // An invoice that already has a number shows it even when the policy is off. "Not numbered"
    // appears only with the policy off and no number; with the policy on, a missing number is
    // written as an ordinary empty value.
    if (Policy::global().get(Policy::invoiceNumbers) || !_query.number.isNull()) {
        form.writeValueWithLabel(_query.number);
    } else {
        form.writeLabelOf(_query.number);
        form.writeText(com::String("Not numbered"));
    }
    form.writeValueWithLabel(_query.employerInvoiced);
    form.writeText(com::String(" WA RAPT"));
}

// As with the invoice, the base gets a reference to a query that is constructed after it. Here the
// table is passed in, where InvoiceQuery names its own.
ViewEventDelegate_statementOfFees::ViewEventDelegate_statementOfFees(ViewEventPage& page, Item* type)
    : ViewEventFees(page, type, _query, statementOfFeesViewLocal()), _query(schema::table::StatementOfFees)
{}

void ViewEventDelegate_statementOfFees::create(ViewEventPage& page, Item* type)
{
    feeviews::attachNew<ViewEventDelegate_statementOfFees>(page, type);
}

// ---- Registration -------------------------------------------------------------------------------

void registerFeeViews()
{
    // Called for their effect, not their result: both Locals are bound before a factory that
    // depends on them can be registered, let alone run.
    invoiceViewLocal();
    statementOfFeesViewLocal();
    ViewEventDelegate::registerFactory(CHOICE(EventType, invoice), &ViewEventDelegate_invoice::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, statementOfFees), &ViewEventDelegate_statementOfFees::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, receivePayment), &ViewEventDelegate_receivePayment::create);
    ViewEventDelegate::registerFactory(CHOICE(EventType, studentContributionFee),
                                       &ViewEventDelegate_studentContributionFee::create);
}
