/*
 * Builds the event page's views of two kinds of event, a received payment and a student
 * contribution fee. The payment view loads the payment row by the event's identity, writes its
 * number and method into the form, then lists its instalments in a grid limited to that payment.
 * The fee view loads no row of its own: it adds a column to the page's module query and supplies
 * the titles and cells for it. Both are attached to the page through their create functions, and
 * their write functions fill the section and form.
 */
#include "Fees/ViewEventPayment.h"

#include "Application/Policy.h"
#include "Fees/EditEventReceivePayment.h"
#include "Fees/ViewEventFees.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridLinkRights.h"
#include "entries/GridWriter.h"
#include "entries/SectWriter.h"
#include "toolkit/qvLink.h"
#include "values/varVariable.h"

// ---- Queries ------------------------------------------------------------------------------------

ViewEventDelegate_receivePayment::ReceivePaymentQuery::ReceivePaymentQuery()
    : Query(schema::table::ReceivePayment), event(*this, schema::column::ReceivePayment_event),
      method(*this, schema::column::ReceivePayment_method),
      receiptNumber(*this, schema::column::ReceiptNumber_receivePayment),
      number(receiptNumber, schema::column::ReceiptNumber_number), total(*this, schema::column::ReceivePayment_total)
{}

ViewEventDelegate_receivePayment::ReceivePaymentQuery::~ReceivePaymentQuery() = default;

// Starts from the instalment and reaches the date through the invoice's event, so the date shown
// is the invoice's, not the payment's. The order byDate has the invoice number as a second term,
// which separates instalments whose invoices share a date.
ViewEventDelegate_receivePayment::InstallmentQuery::InstallmentQuery()
    : Query(schema::table::ReceivePaymentInstallment), amount(*this, schema::column::ReceivePaymentInstallment_amount),
      invoice(*this, schema::column::ReceivePaymentInstallment_invoice),
      invoiceEvent(invoice, schema::column::Invoice_event), date(invoiceEvent, schema::column::Event_date),
      invoiceNumber(invoice, schema::column::InvoiceNumber_invoice),
      number(invoiceNumber, schema::column::InvoiceNumber_number),
      receivePayment(*this, schema::column::ReceivePaymentInstallment_receivePayment),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")), _dateTerm(byDate, date),
      _numberTerm(byDate, number)
{}

ViewEventDelegate_receivePayment::InstallmentQuery::~InstallmentQuery() = default;

ViewEventDelegate_receivePayment::InstallmentGrid::InstallmentGrid(ViewEventPage& page)
    : SimpleGridEntry(page, com::String("{ReceivePaymentInstallment-}"), query, fabrication::GridLinkRights::noLinks, 1,
                      0)
{
    addColumn(query.date);
    addColumn(query.number);
    addColumnAligned(query.amount, 2);
}

// ---- The payment view ---------------------------------------------------------------------------

ViewEventDelegate_receivePayment::ViewEventDelegate_receivePayment(ViewEventPage& page, Item* type)
    : ViewEventDelegate(page, type), _installments(page)
{}

void ViewEventDelegate_receivePayment::create(ViewEventPage& page, Item* type)
{
    feeviews::attachNew<ViewEventDelegate_receivePayment>(page, type);
}

// The payment must be loaded before writeNumber and the grid, since both read _payment.
void ViewEventDelegate_receivePayment::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    // As the fee views: a payment deleted since the last build shows as none.
    _payment.reset();
    // The identity has to be in the event column first, because the load on the next line takes
    // its key from that column.
    _payment.event.storeIdentity(eventIdentity()->identity());
    _payment.loadByValue(_payment.event);

    writeHeader(form);
    writeNumber(form);
    writeFooter(form);
    section.subheading(com::String("{ReceivePaymentInstallment-|s}"));
    InstallmentQuery& query = _installments.query;
    // The query is kept with the grid between builds, so the condition of the previous build has
    // to go before the new one is added.
    query.Where::clear();
    // Without a payment row no instalment matches: the grid stays, empty.
    query.receivePayment.whereEquals(_payment.identity());
    section.writeGrid(_installments, qv::Para::Justified);
}

// A number already given is shown even when the policy is off. With the policy off, a payment
// numbered 12 shows 12 and one without a number shows "Not numbered"; with the policy on, the
// value is written even if it is null.
void ViewEventDelegate_receivePayment::writeNumber(fabrication::FormWriter& form)
{
    if (Policy::global().get(Policy::receiptNumbers) || !_payment.number.isNull()) {
        form.writeValueWithLabel(_payment.number);
    } else {
        form.writeLabelOf(_payment.number);
        form.writeText(com::String("Not numbered"));
    }
    form.writeLabelOf(_payment.method);
    // The label stays with nothing after it, and no link is made.
    if (_payment.method.isNull())
        return;
    form.writeValueLink(PaymentMethod::instance()->linkRights().view, _payment.method,
                        com::String("View {PaymentMethod}"));
    qv::Link* link = nullptr;
    // The handler is bound only if the form has a last link and it converts to a qv::Link;
    // otherwise link stays null and is not touched.
    if (form.lastLink() != nullptr && form.lastLink()->asLink(link))
        link->action().bind(this, &ViewEventDelegate_receivePayment::viewMethod);
}

// Runs on a later click, when write may have reset and reloaded _payment, so the method is tested
// for null again here.
void ViewEventDelegate_receivePayment::viewMethod(qv::Link*)
{
    if (_payment.method.isNull())
        return;
    PaymentMethod::instance()->startView(page(), var::Identity::create(_payment.method.identity()));
}

// ---- The contribution fee view ------------------------------------------------------------------

ViewEventDelegate_studentContributionFee::ViewEventDelegate_studentContributionFee(ViewEventPage& page, Item* type)
    : ViewEventDelegate(page, type), _fee(page.moduleQuery(), schema::column::ModuleEvent_studentContributionFee)
{}

void ViewEventDelegate_studentContributionFee::create(ViewEventPage& page, Item* type)
{
    feeviews::attachNew<ViewEventDelegate_studentContributionFee>(page, type);
}

// The titles must match writeModuleCells in number and order: the fee, then the scheduled hours.
void ViewEventDelegate_studentContributionFee::writeModuleColumnTitles(fabrication::GridWriter& writer)
{
    writer.writeTextCell(com::String("{ModuleEvent.studentContributionFee}"));
    writer.writeTextCell(com::String("{ModuleEnrolment.scheduledHours}"));
}

// The fee's cell is started before the null test so that the hours keep their column: with no fee
// and 40 hours the row gets an empty cell, then 40.
void ViewEventDelegate_studentContributionFee::writeModuleCells(fabrication::GridWriter& writer)
{
    // An unset fee is an empty cell, not the 0 that money reads it as.
    writer.newCell();
    if (!_fee.isNull())
        writer.writeValue(_fee);
    writer.writeValueCell(moduleQuery().moduleEnrolment.scheduledHours);
}

// The form gets only the header and footer; the fee is written per module, in writeModuleCells.
void ViewEventDelegate_studentContributionFee::write(fabrication::SectWriter& section, fabrication::FormWriter& form)
{
    writeHeader(form);
    writeFooter(form);
    writeModuleGrid(section);
}
