/*
 * Lets the user record one payment against the invoices of an enrolment. Writing the grid queries
 * the invoices, finds or adds an installment child for each one listed, and ties it to a row with
 * a tick and an amount; the ticks decide what the payment covers. canSave() then compares the
 * ticked amounts with the total entry, which is why the grid must be written before the rows are
 * walked. When the page is opened for one invoice, the first writeForm() ticks that invoice's row
 * once the grid exists. Amounts are handled as whole cents.
 */
#include "Fees/EditEventReceivePayment.h"

#include "Application/Application.h"
#include "Application/Policy.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "system/comApplication.h"
#include "values/comMoney.h"
#include "values/varVariable.h"

namespace {

bool numbered() { return Policy::global().get(Policy::receiptNumbers); }

// A null amount counts as 0, so an installment without an amount adds nothing to a sum.
std::int32_t centsOrZero(const fabrication::MoneyValue& value) { return value.isNull() ? 0 : value.storage().value(); }

// A sum over no rows is null in SQL, which is the case for an invoice that no other payment
// touches; it then reads as 0 paid.
std::int32_t centsOrZero(const fabrication::MoneySumOf& value) { return value.isNull() ? 0 : value.storage().value(); }

}  // namespace

// ---- The PaymentMethod list ----------------------------------------------------------------------

PaymentMethod::PaymentMethod()
    : SimpleType(schema::table::PaymentMethod, schema::column::PaymentMethod_name, schema::column::Search_paymentMethod)
{}

PaymentMethod* PaymentMethod::instance()
{
    // One an application, as every list's descriptor: it points into the application's schema.
    static com::ApplicationLocal<com::Retained<PaymentMethod>> shared(
        [](com::Retained<PaymentMethod>& made) { made.adopt(new PaymentMethod()); });
    // The application's holder keeps the reference, so callers use the pointer without releasing
    // it.
    return shared.get().get();
}

// ---- The invoices ----------------------------------------------------------------------------------

EditEventDelegate_receivePayment::InvoiceQuery::PaidElsewhere::PaidElsewhere(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::ReceivePaymentInstallment_invoice),
      amount(*this, schema::column::ReceivePaymentInstallment_amount),
      receivePayment(*this, schema::column::ReceivePaymentInstallment_receivePayment)
{}

// Invoices are sorted by event date first and then by number. Several members take an earlier one
// as an argument, such as date taking event and paidElsewhere taking elsewhere, so the class must
// declare them in this order.
EditEventDelegate_receivePayment::InvoiceQuery::InvoiceQuery()
    : Query(schema::table::Invoice), event(*this, schema::column::Invoice_event),
      date(event, schema::column::Event_date), enrolment(event, schema::column::Event_enrolment),
      number(*this, schema::column::InvoiceNumber_invoice, schema::unique::InvoiceNumber_invoice),
      numberText(number, schema::column::InvoiceNumber_number), total(*this, schema::column::Invoice_total),
      elsewhere(*this), paidElsewhere(elsewhere, elsewhere.amount), sort(*this, fabrication::Sort::Identity),
      byDate(sort, date), byNumber(sort, numberText)
{}

void EditEventDelegate_receivePayment::InvoiceQuery::whereFor(std::int32_t enrolmentIdentity, std::int32_t payment)
{
    clear();
    // The subquery has conditions of its own, so it is cleared separately; otherwise a second call
    // would add to the payment condition of the first.
    elsewhere.clear();
    enrolment.whereEquals(enrolmentIdentity);
    // Leaving out this payment's own installments makes the sum mean "paid by others". With a
    // total of 50000 cents, 20000 paid by another payment and 10000 by this one, outstanding()
    // gives 30000, the most this payment can cover. An identity of 0 leaves nothing to exclude.
    if (payment != 0)
        elsewhere.receivePayment.whereNotEquals(payment);
}

std::int32_t EditEventDelegate_receivePayment::InvoiceQuery::paid() const { return centsOrZero(paidElsewhere); }

// The result is negative when other payments exceed the total; writeGrid() skips an invoice on
// exactly 0, so such a row is still listed.
std::int32_t EditEventDelegate_receivePayment::InvoiceQuery::outstanding() const { return centsOrZero(total) - paid(); }

// ---- Rows and grid -------------------------------------------------------------------------------

EditEventDelegate_receivePayment::Installment::Installment(EditEventPage& page,
                                                           EventAlter::ReceivePayment::Installment& child)
    : EntryRecord(page, child), tick(*this, child.record()), amountEntry(*this, child.amount), _child(child)
{}

EditEventDelegate_receivePayment* EditEventDelegate_receivePayment::Installment::delegate() const
{
    // Gives null when the page's delegate is of another class, so callers have to check the
    // result.
    return dynamic_cast<EditEventDelegate_receivePayment*>(ownerPage().delegate());
}

bool EditEventDelegate_receivePayment::Installment::allowsNull(fabrication::Entry* entry)
{
    // An unticked row normally has no amount, so an empty one is allowed here; accepts() demands
    // an amount once the row is ticked.
    if (entry == &amountEntry)
        return true;
    return EntryRecord::allowsNull(entry);
}

bool EditEventDelegate_receivePayment::Installment::accepts(fabrication::Entry* entry)
{
    if (!EntryRecord::accepts(entry))
        return false;
    // The amount matters for a ticked row alone; whatever stands in an unticked one is accepted
    // and later ignored by canSave().
    if (entry != &amountEntry || !ticked())
        return true;
    std::int32_t cents;
    // cents has a value only when amountIfSet() returns true, so that test must come first. An
    // empty amount and one of 0 or less are refused with the same message.
    if (amountEntry.amountIfSet(cents) && cents > 0)
        return true;
    showAttention(com::String("Amount must be positive!"));
    return false;
}

void EditEventDelegate_receivePayment::Installment::entryChanged(fabrication::Entry* entry, bool, bool)
{
    if (entry == &tick)
        tickChanged();
}

void EditEventDelegate_receivePayment::Installment::tickChanged()
{
    const bool on = tick.isTicked();
    // Unticking disables the amount but does not clear it, so ticking the row again brings back
    // what was entered.
    amountEntry.setEnabled(on);
    if (!on)
        return;
    std::int32_t cents;
    // An amount already entered is kept. Here cents only receives the output and is not used.
    if (!amountEntry.amountIfSet(cents))
        amountEntry.setAmount(defaultAmount);
    // An empty total is filled from the row just ticked, and a total already there is not raised.
    // Ticking rows of 30000 and then 20000 cents leaves the total at 30000, and canSave() refuses
    // the payment until the user enters 50000.
    if (EditEventDelegate_receivePayment* payment = delegate())
        if (!payment->totalEntry.amountIfSet(cents))
            payment->totalEntry.setAmount(defaultAmount);
}

// The grid refers to the delegate and its rows without owning them, so it must not outlive the
// delegate.
EditEventDelegate_receivePayment::InstallmentGrid::InstallmentGrid(EditEventDelegate_receivePayment& delegate,
                                                                   InstallmentRows& rows)
    : GridEntry(delegate.page(), com::String("{ReceivePaymentInstallment-}"), 1), _delegate(delegate), _rows(rows)
{}

void EditEventDelegate_receivePayment::InstallmentGrid::writeSection(fabrication::SectWriter& writer)
{
    writer.subheading(com::String("{ReceivePaymentInstallment-|s}"));
    writer.writeGridEntry(*this);
}

void EditEventDelegate_receivePayment::InstallmentGrid::writeGrid(fabrication::GridWriter& writer)
{
    EventAlter& event = _delegate.record();
    EventAlter::ReceivePayment& payment = event.receivePayment;
    InvoiceQuery query;
    // A record without an enrolment searches for identity 0. The payment's own identity is passed
    // so that its installments do not count as paid by others.
    query.whereFor(event.enrolment.isNull() ? 0 : event.enrolment.identity(), payment.identity());
    writer.addHeaderRow();
    for (const char* header : {"Payment of", "{Event.date}", "{InvoiceNumber.number}", "Total", "Paid", "Outstanding"})
        writer.writeTextCell(com::String(header));
    query.select();
    while (query.fetch()) {
        EventAlter::ReceivePayment::Installment* child = nullptr;
        {
            decltype(payment.installments)::Iterate each(payment.installments);
            // Matching by invoice identity also finds the children added by an earlier drawing, so
            // redrawing the grid does not add a second installment for the same invoice. Children
            // without an invoice are passed over.
            while (EventAlter::ReceivePayment::Installment* one = each.next())
                if (!one->invoice.isNull() && one->invoice.identity() == query.identity()) {
                    child = one;
                    break;
                }
        }
        // An invoice others paid in full is not offered, unless this payment pays it already:
        // skipping that row would leave its stored amount out of the total check.
        const std::int32_t outstanding = query.outstanding();
        // An invoice of 50000 cents with 50000 paid elsewhere is left out. With 20000 elsewhere
        // and 30000 from this payment, outstanding is 30000 and the row stays.
        if (outstanding == 0 && (child == nullptr || !child->record().isPresent()))
            continue;
        if (child == nullptr) {
            // Linked unticked: only the user's tick (or the opened invoice's) makes it paid.
            payment.installments.addNew(child);
            child->record().setPresent(false);
            // Only the identity is written; the invoice's own values are not shown from the child.
            child->invoice.storeIdentity(query.identity());
        }
        // A redraw gets the existing row back, with its tick and amount.
        Installment* row = _delegate.rowFor(*child);
        // Refreshed on each drawing, since the amount depends on what other payments have covered
        // by then. tickChanged() uses it as the proposed amount.
        row->defaultAmount = outstanding;
        // This is the identity of the invoice's event, not of the invoice row that the child
        // stores; writeForm() compares it with the bound invoice.
        row->invoiceEvent = query.event.isNull() ? 0 : query.event.identity();
        writer.addRowForObject(row, 0);
        writer.newCell();
        writer.writeField(row->tick);
        writer.writeText(com::String(" "));
        writer.writeField(row->amountEntry);
        // Brings the amount field in line with the tick when drawn; tickChanged() keeps it so
        // afterwards.
        row->amountEntry.setEnabled(row->ticked());
        writer.writeValueCell(query.date);
        writer.setPlainFont();
        writer.writeValueCell(query.numberText);
        writer.writeRightValueCell(query.total);
        writer.writeRightValueCell(query.paidElsewhere);
        writer.newRightCell();
        // Formatted here because outstanding is calculated in this code and is not a value of the
        // query.
        writer.write()->textString(com::String(com::formatMoney(outstanding)));
    }
    query.close();
}

// ---- The delegate ----------------------------------------------------------------------------------

EditEventDelegate_receivePayment::EditEventDelegate_receivePayment(EditEventPage& page, Item* type)
    : EditEventDelegate(page, type), numberEntry(page, page.record.receivePayment.number.number),
      methodEntry(page, page.record.receivePayment.method, page.record.receivePayment.method.name),
      totalEntry(page, page.record.receivePayment.total),
      installmentRows(page, page.record.receivePayment.installments), installmentGrid(*this, installmentRows)
{}

EditEventDelegate_receivePayment::~EditEventDelegate_receivePayment() = default;

void EditEventDelegate_receivePayment::create(EditEventPage& page, Item* type)
{
    // The local holder owns the delegate until attach() has handed it to the page.
    com::Retained<EditEventDelegate_receivePayment> made;
    made.adopt(new EditEventDelegate_receivePayment(page, type));
    made->attach();
}

void EditEventDelegate_receivePayment::createForInvoice(EditEventPage& page, var::Identity* invoice)
{
    com::Retained<EditEventDelegate_receivePayment> made;
    made.adopt(new EditEventDelegate_receivePayment(page, CHOICE(EventType, receivePayment)));
    // Set before attach(), so the binding is already in place when the form is first written.
    made->boundInvoice = invoice;
    made->attach();
}

// The invoice is given by its event's identity, because that is what the rows are compared with in
// writeForm(). A null event identity is passed on to the page, together with the enrolment.
EditEventPage* EditEventDelegate_receivePayment::openReceivePayment(var::Identity* enrolment, var::Identity* invoice)
{
    EditEventPage* page = EditEventPage::createWithDelegate(nullptr, enrolment);
    createForInvoice(*page, invoice);
    return page;
}

std::vector<EditEventDelegate_receivePayment::Installment*> EditEventDelegate_receivePayment::rows() const
{
    // The vector is a typed snapshot of plain pointers owned by the row list, so it should be used
    // at once and not kept. A row of another class is a programming error and throws rather than
    // being skipped.
    std::vector<Installment*> out;
    fabrication::EntryRecords_::Rows::Iterate walk(&installmentRows);
    while (fabrication::EntryRecord_* each = walk.next()) {
        auto* row = dynamic_cast<Installment*>(each);
        if (row == nullptr)
            throw e::Assertion("child!=0", __FILE__, __LINE__);
        out.push_back(row);
    }
    return out;
}

EditEventDelegate_receivePayment::Installment*
EditEventDelegate_receivePayment::rowFor(EventAlter::ReceivePayment::Installment& child)
{
    fabrication::EntryRecord_* entry = nullptr;
    // A row is added and its entries prepared the first time a child is seen; later calls return
    // the same row unprepared, so entered values are not disturbed.
    if (!installmentRows.findRecord(entry, &child)) {
        Installment* made = installmentRows.add(child);
        made->prepareEntries();
        return made;
    }
    auto* row = dynamic_cast<Installment*>(entry);
    if (row == nullptr)
        throw e::Assertion("child!=0", __FILE__, __LINE__);
    return row;
}

qv::Page* EditEventDelegate_receivePayment::selectPageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry != &methodEntry)
        return EditEventDelegate::selectPageFor(entry, action, argument);
    const fabrication::ReferValue& method = record().receivePayment.method;
    // The current method is passed so the page can start from it; 0 stands for none chosen.
    return PaymentMethod::instance()->createSelectPage(var::Identity::create(method.isNull() ? 0 : method.identity()),
                                                       nullptr);
}

com::String EditEventDelegate_receivePayment::numberText()
{
    // The field's text takes precedence over the record, so afterStore() and writeReceiptFields()
    // see a number as soon as it is typed.
    if (numberEntry.field() != nullptr)
        return numberEntry.text();
    const fabrication::IdentifierValue& number = record().receivePayment.number.number;
    return number.isNull() ? com::String("") : number.displayText();
}

void EditEventDelegate_receivePayment::afterStore()
{
    EditEventDelegate::afterStore();
    // Without the numbering policy, the number's record exists only while there is text for it.
    // writeReceiptFields() tests the same condition, so keep the two in step.
    record().receivePayment.number.setPresent(numbered() || !numberText().isEmpty());
}

bool EditEventDelegate_receivePayment::entryAllowsNull(fabrication::Entry* entry)
{
    if (entry == &numberEntry)
        // An automatic numbering gives an empty number one when the payment is saved.
        return !numbered() || record().receivePayment.number.number.isAutomatic();
    return EditEventDelegate::entryAllowsNull(entry);
}

std::int32_t EditEventDelegate_receivePayment::totalOrZero() const
{
    std::int32_t cents;
    // An empty total counts as 0, so canSave() reports a mismatch once the ticked amounts add up
    // to anything else.
    return totalEntry.amountIfSet(cents) ? cents : 0;
}

bool EditEventDelegate_receivePayment::validateEntry(fabrication::Entry* entry)
{
    if (entry != &totalEntry)
        return EditEventDelegate::validateEntry(entry);
    std::int32_t cents;
    // An empty total passes this check and is left to canSave(). A total of 0 cents is refused,
    // and 1 cent is accepted.
    if (totalEntry.amountIfSet(cents) && cents <= 0) {
        showAttention(com::String("Total must be more than zero"));
        return false;
    }
    return true;
}

void EditEventDelegate_receivePayment::afterLoad()
{
    EventAlter::ReceivePayment& payment = record().receivePayment;
    payment.setPresent(true);
    if (numbered())
        payment.number.setPresent(true);
    // The total is worked out again from the installments: 30000 and 20000 cents give 50000. The
    // sum is 64 bits wide, so adding up many 32-bit amounts does not overflow on the way.
    std::int64_t sum = 0;
    decltype(payment.installments)::Iterate each(payment.installments);
    while (EventAlter::ReceivePayment::Installment* one = each.next())
        sum += centsOrZero(one->amount);
    // A sum of 0 becomes null rather than 0, so a new payment starts with an empty total.
    // tickChanged() depends on this, because it fills the total only when none is set.
    if (sum != 0)
        payment.total.storage().set(static_cast<std::int32_t>(sum));
    else
        payment.total.setNull();
}

bool EditEventDelegate_receivePayment::canSave()
{
    std::int64_t sum = 0;
    int ticked = 0;
    for (Installment* row : rows()) {
        if (!row->ticked())
            continue;
        // A ticked row counts even without an amount, so the message about missing installments is
        // kept for a payment with no tick at all.
        ++ticked;
        std::int32_t cents;
        if (row->amountEntry.amountIfSet(cents))
            sum += cents;
    }
    if (ticked == 0) {
        showAttention(com::String("{EventType.receivePayment} has no {ReceivePaymentInstallment-|s}"));
        return false;
    }
    // The match must be exact to the cent: ticked rows of 30000 and 20000 need a total of 50000,
    // and 49999 is refused.
    if (sum != totalOrZero()) {
        showAttention(com::String("{ReceivePaymentInstallment-|s} and {ReceivePayment.total} do not match"));
        return false;
    }
    return true;
}

void EditEventDelegate_receivePayment::writeReceiptFields(fabrication::FormWriter& form)
{
    // An existing number is still shown and can be edited after the policy is switched off;
    // otherwise a fixed text takes the entry's place.
    if (numbered() || !numberText().isEmpty()) {
        form.writeEntryAs(numberEntry, entryAllowsNull(&numberEntry));
    } else {
        form.writeLabelOf(record().receivePayment.number.number);
        form.writeText(com::String("Not numbered"));
    }
    form.writeEntry(methodEntry);
}

void EditEventDelegate_receivePayment::writeForm(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeDate(form);
    writeReceiptFields(form);
    form.writeEntry(totalEntry);
    writeSubjectAndComment(form);
    form.closeBlock();
    // Writing the grid creates the rows, so it has to come before the loop below that looks for
    // the bound invoice.
    installmentGrid.writeSection(section);
    if (!boundInvoice)
        return;
    const std::int32_t bound = boundInvoice->identity();
    // The binding serves the first build only.
    boundInvoice = nullptr;
    for (Installment* row : rows())
        if (row->invoiceEvent == bound && !row->ticked()) {
            // The row is ticked from code, so tickChanged() is called directly, and after
            // setTicked(), because it reads the tick. For a bound invoice with 30000 cents
            // outstanding, it puts 30000 in the amount and in the total if both are still empty.
            row->tick.setTicked(true);
            row->tick.store();
            row->tickChanged();
        }
}
