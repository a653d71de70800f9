/*
 * Implements the event page's delegates for invoices and for statements of fees. Both hand the
 * shared EditEventFees code their adapter from invoiceFeesLocal() or statementOfFeesLocal() and
 * their own row lists, then override the steps where they differ, such as filling a new event and
 * finding or adding other-fee rows. The invoice also has a number, a reference and an employer
 * flag, and policy switches decide when these are shown or required. In its due-modules mode a new
 * invoice is filled from assessed module enrolments that no invoice covers yet, instead of from
 * the page's usual fee modules.
 */
#include "Fees/EditEventInvoice.h"

#include "Application/Policy.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "values/varVariable.h"

namespace {

// Western Australia's AVETMISS state: its enrolments always ask whether the employer is invoiced.
constexpr int WesternAustralia = 5;

bool policy(Policy::Switch value) { return Policy::global().get(value); }

// A new delegate of the class, attached to its page, which keeps it.
template <class Delegate>
Delegate* attachNew(EditEventPage& page, framework::ModelOfChoiceItem* type)
{
    // The holder keeps the delegate alive through attach() and drops its own reference on return.
    // The plain pointer handed back therefore relies on the page's reference and must not be used
    // after the page lets go of the delegate.
    com::Retained<Delegate> made;
    made.adopt(new Delegate(page, type));
    made->attach();
    return made.get();
}

// The row of the other-fee list that edits the child, when it is one of the owner's rows.
template <class Row, class Rows>
bool findOtherFeeRow(EditEventFees::OtherFee*& out, Rows& rows, fabrication::RecordChild_& child)
{
    fabrication::EntryRecord_* entry = nullptr;
    // A row of another class makes the cast give null, so it counts as not found, and out is null
    // whenever the result is false.
    out = rows.findRecord(entry, &child) ? dynamic_cast<Row*>(entry) : nullptr;
    return out != nullptr;
}

template <class Child, class Rows>
void addOtherFeeRowTo(EditEventFees::OtherFee*& out, Rows& rows, fabrication::RecordChild_& child)
{
    // The shared code passes children by their base class. A child of the wrong part is a
    // programming error and throws before a row is added.
    auto* typed = dynamic_cast<Child*>(&child);
    if (typed == nullptr)
        throw e::Assertion("child", __FILE__, __LINE__);
    out = rows.add(*typed);
}

}  // namespace

// ---- The invoice ---------------------------------------------------------------------------------

EditEventDelegate_invoice::DueModules::Invoiced::Invoiced(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), type(event, schema::column::Event_type)
{
    // Without this condition, any event that lists the module enrolment would count as its
    // invoice, a statement of fees included.
    addChoiceEquals(type, CHOICE(EventType, invoice));
}

EditEventDelegate_invoice::DueModules::DueModules() : invoiced(*this) {}

void EditEventDelegate_invoice::DueModules::whereDue(const EventAlter& record)
{
    // A module enrolment is due when it belongs to the record's enrolment, is assessed and has no
    // invoice event. One that appears on a statement of fees alone is still due; one that is
    // already on an invoice is left out.
    whereEnrolment(record);
    status.whereEquals(CHOICE(ModuleEnrolmentStatus, assessed));
    invoiced.whereNotExists();
}

// The base is constructed before the members, so it receives moduleRows and otherFeeRows
// unconstructed: its constructor may keep references to them but must not use them.
EditEventDelegate_invoice::EditEventDelegate_invoice(EditEventPage& page, Item* type)
    : EditEventFees(page, type, invoiceFeesLocal(), moduleRows, otherFeeRows), moduleRows(page, page.record.modules),
      otherFeeRows(page, page.record.invoice.otherFees), numberEntry(page, page.record.invoice.number.number),
      referenceEntry(page, page.record.invoice.reference),
      employerInvoicedEntry(page, page.record.invoice.employerInvoiced)
{}

void EditEventDelegate_invoice::create(EditEventPage& page, Item* type)
{
    attachNew<EditEventDelegate_invoice>(page, type);
}

void EditEventDelegate_invoice::installForDueModules(EditEventPage& page)
{
    // The mode is set after attach() has returned, so fillNewFromEnrolment(), which reads it, has
    // to run later than this.
    attachNew<EditEventDelegate_invoice>(page, CHOICE(EventType, invoice))->_dueModulesMode = true;
}

EditEventPage* EditEventDelegate_invoice::createInvoiceFor(var::Identity* identity, var::Identity* enrolment)
{
    EditEventPage* page = EditEventPage::createWithDelegate(identity, enrolment);
    installForDueModules(*page);
    return page;
}

void EditEventDelegate_invoice::startInvoiceFor(fabrication::EntryStart& start, var::Identity* enrolment)
{
    start.startPageInProcess(createInvoiceFor(nullptr, enrolment));
}

com::String EditEventDelegate_invoice::numberText()
{
    // While the entry has a field, the text in it takes precedence over the record, so a number
    // being typed counts before it is stored. A null number reads as empty text.
    if (numberEntry.field() != nullptr)
        return numberEntry.text();
    const fabrication::IdentifierValue& number = record().invoice.number.number;
    return number.isNull() ? com::String("") : number.displayText();
}

void EditEventDelegate_invoice::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EditEventFees::entryChanged(entry, empty, valid);
    // The reference's mandatory mark follows the flag.
    if (entry == &employerInvoicedEntry && policy(Policy::invoiceReferences))
        editor().requestRefresh();
}

void EditEventDelegate_invoice::afterStore()
{
    EditEventFees::afterStore();
    EventAlter::Invoice& invoice = record().invoice;
    // With the policy off, emptying the number also drops the number's record.
    // writeLeadingFields() uses the same test to decide whether to show the entry, so the two
    // should change together.
    invoice.number.setPresent(policy(Policy::invoiceNumbers) || !numberText().isEmpty());
    // The column takes no null: an invoice without a reference keeps the empty text, whatever
    // the policy.
    if (invoice.reference.isNull())
        invoice.reference.set(com::String(""));
    // A null total becomes 0 here; one that is already set is left alone.
    if (invoice.installmentTotal.isNull())
        invoice.installmentTotal.storage().set(0);
}

bool EditEventDelegate_invoice::entryAllowsNull(fabrication::Entry* entry)
{
    if (entry == &numberEntry)
        // An automatic numbering gives an empty number one when the invoice is saved.
        return !policy(Policy::invoiceNumbers) || record().invoice.number.number.isAutomatic();
    // The reference is mandatory when the policy is on and the employer flag is set in the entry;
    // with either one off it may stay empty.
    if (entry == &referenceEntry)
        return !policy(Policy::invoiceReferences) || !employerInvoicedEntry.booleanValue();
    return EditEventFees::entryAllowsNull(entry);
}

void EditEventDelegate_invoice::afterLoad()
{
    EditEventFees::afterLoad();
    // With the policy on, the number's record is present from the start, for new and existing
    // invoices alike. With it off, an existing invoice keeps its number as loaded.
    if (policy(Policy::invoiceNumbers))
        record().invoice.number.setPresent(true);
    else if (editor().isAdding())
        // A new invoice stays unnumbered: no number is proposed for it.
        numberEntry.setUsed(false, true);
}

void EditEventDelegate_invoice::initNew()
{
    EditEventFees::initNew();
    // The column takes no null: a new invoice is the student's until the user says otherwise.
    record().invoice.employerInvoiced.storage().setBoolean(false);
}

void EditEventDelegate_invoice::initExisting()
{
    // Done before the base's initExisting(), so that the base works on the rebuilt credit
    // transfer. The statement keeps the same order.
    rebuildCreditTransfer();
    EditEventFees::initExisting();
}

void EditEventDelegate_invoice::fillNewFromEnrolment()
{
    // Due-modules mode replaces the usual filling rather than adding to it, so modules that are
    // not due stay off the invoice.
    if (_dueModulesMode) {
        fillDueModules();
        return;
    }
    // The argument is true when both SVTS and the yearly tuition rate policy are on; the statement
    // passes false in all cases.
    editor().fillFeeModules(svtsOn() && policy(Policy::tuitionFeeRateEachYear));
}

void EditEventDelegate_invoice::fillDueModules()
{
    DueModules query;
    query.whereDue(record());
    query.select();
    while (query.fetch()) {
        EventAlter::Module* row = editor().findOrAddModuleRow(query, nullptr);
        // The fee rule is applied row by row while the query stands on the module, because it
        // needs that module's outcome.
        editor().applyFeeRule(*row, query.outcome());
    }
    query.close();
    // Reached even when the query finds nothing, so an empty list is marked as filled too.
    editor().markChildrenFilled();
}

void EditEventDelegate_invoice::writeLeadingFields(fabrication::FormWriter& form)
{
    // A flag that is already set keeps the question visible even where neither the policy nor the
    // state asks for it; otherwise the user could not see or clear it.
    if (policy(Policy::invoiceToEmployer) || editor().reportToState() == WesternAustralia ||
        employerInvoicedEntry.booleanValue())
        form.writeEntryAutoLabel(employerInvoicedEntry);
    if (policy(Policy::invoiceNumbers) || !numberText().isEmpty()) {
        form.writeEntryAs(numberEntry, entryAllowsNull(&numberEntry));
    } else {
        form.writeLabelOf(record().invoice.number.number);
        form.writeText(com::String("Not numbered"));
    }
    // Both the entry and the record are checked, so a reference found in either stays visible
    // after the policy is switched off.
    if (policy(Policy::invoiceReferences) || !referenceEntry.text().isEmpty() ||
        !record().invoice.reference.displayText().isEmpty())
        form.writeEntryAs(referenceEntry, entryAllowsNull(&referenceEntry));
}

void EditEventDelegate_invoice::addOtherFeeRow(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child)
{
    addOtherFeeRowTo<EventAlter::Invoice::OtherFee>(out, otherFeeRows, child);
}

bool EditEventDelegate_invoice::otherFeesFind(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child)
{
    // OtherFee is the row class here, whereas addOtherFeeRow() names the record's child class,
    // EventAlter::Invoice::OtherFee.
    return findOtherFeeRow<OtherFee>(out, otherFeeRows, child);
}

// ---- The statement of fees -------------------------------------------------------------------------

EditEventDelegate_statementOfFees::EditEventDelegate_statementOfFees(EditEventPage& page, Item* type)
    : EditEventFees(page, type, statementOfFeesLocal(), moduleRows, otherFeeRows),
      moduleRows(page, page.record.modules), otherFeeRows(page, page.record.statementOfFees.otherFees)
{}

void EditEventDelegate_statementOfFees::create(EditEventPage& page, Item* type)
{
    // The returned pointer is not needed, as the page keeps the delegate.
    attachNew<EditEventDelegate_statementOfFees>(page, type);
}

void EditEventDelegate_statementOfFees::initExisting()
{
    rebuildCreditTransfer();
    EditEventFees::initExisting();
}

// The statement has no due-modules mode, so it is filled from the page's fee modules whatever way
// it was opened.
void EditEventDelegate_statementOfFees::fillNewFromEnrolment() { editor().fillFeeModules(false); }

void EditEventDelegate_statementOfFees::addOtherFeeRow(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child)
{
    // The child must come from the statement's own other fees; one from the invoice's list fails
    // the cast and throws.
    addOtherFeeRowTo<EventAlter::StatementOfFees::OtherFee>(out, otherFeeRows, child);
}

bool EditEventDelegate_statementOfFees::otherFeesFind(EditEventFees::OtherFee*& out, fabrication::RecordChild_& child)
{
    return findOtherFeeRow<OtherFee>(out, otherFeeRows, child);
}
