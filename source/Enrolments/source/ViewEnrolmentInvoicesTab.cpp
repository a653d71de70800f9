#include <limits>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "Enrolments/ViewEnrolmentTabs.h"
#include "Events/DeleteEventPage.h"
#include "Events/EditEventPage.h"
#include "Events/ViewEventPage.h"
#include "containers/adtSet.h"
#include "definition/schemaHandles.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvProcess.h"
#include "values/comMoney.h"
#include "values/varVariable.h"

namespace {

std::int32_t centsOf(const fabrication::Value& value, const odbc::Integer& storage)
{
    return value.isNull() ? 0 : storage.value();
}

// A footer's sum as money; a sum past what one amount holds shows at the bound rather than wrapping.
com::String money(std::int64_t cents)
{
    constexpr std::int64_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t bottom = std::numeric_limits<std::int32_t>::min();
    return com::String(com::formatMoney(static_cast<std::int32_t>(cents > top          ? top
                                                                      : cents < bottom ? bottom
                                                                                       : cents)));
}

fabrication::GridLinkRights eventRights(framework::ModelOfChoiceItem* type) { return eventLinkRights(type); }

bool held(const var::Identity* identity) { return identity != nullptr && identity->identity() != 0; }

}  // namespace

// ---- The tab --------------------------------------------------------------------------------------

ViewEnrolment_invoices::ViewEnrolment_invoices(ViewEnrolmentPage& owner, ViewEnrolmentCommon& state)
    : ViewEnrolmentCommonTab(owner, state, "{Invoice|s}", false), invoices(owner, state), payments(owner, state),
      modules(owner, state)
{}

void ViewEnrolment_invoices::write(fabrication::SectWriter& section, fabrication::FormWriter&)
{
    const std::int32_t enrolment = common->enrolment->identity();
    section.heading(com::String("{Invoice|s}"));
    invoices.query.Where::clear();
    invoices.query.addReferEquals(invoices.query.enrolment, enrolment);
    section.writeGridEntry(invoices);
    // The payments' own caption is an action's ("Receive Payment"): its plural read as a command
    // over the grid and in its empty line ("No Receive Payments found.").
    section.heading(com::String("Payments"));
    payments.query.Where::clear();
    payments.query.addReferEquals(payments.query.enrolment, enrolment);
    section.writeGridEntry(payments);
    section.heading(com::String("Not Invoiced"));
    modules.restrict();
    section.writeGridEntry(modules);
}

// ---- Invoices -------------------------------------------------------------------------------------

ViewEnrolment_invoices::InvoiceQuery::InvoiceQuery()
    : Query(schema::table::Invoice), event(*this, schema::column::Invoice_event),
      date(&event, schema::column::Event_date), enrolment(&event, schema::column::Event_enrolment),
      subject(&event, schema::column::Event_subject), numberRow(*this, schema::column::InvoiceNumber_invoice),
      number(numberRow, schema::column::InvoiceNumber_number),
      paid(*this, schema::column::ReceivePaymentInstallment_invoice, schema::column::ReceivePaymentInstallment_amount),
      total(*this, schema::column::Invoice_total), byDate(*this), _dateTerm(byDate, date, false)
{}

ViewEnrolment_invoices::InvoiceQuery::~InvoiceQuery() = default;

std::int32_t ViewEnrolment_invoices::InvoiceQuery::totalCents() const { return centsOf(total, total.storage()); }

std::int32_t ViewEnrolment_invoices::InvoiceQuery::paidCents() const { return centsOf(paid, paid.storage()); }

std::int32_t ViewEnrolment_invoices::InvoiceQuery::due() const { return totalCents() - paidCents(); }

ViewEnrolment_invoices::EventRowsGrid::EventRowsGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state,
                                                     const char* title, fabrication::Query& rows,
                                                     framework::ModelOfChoiceItem* type, fabrication::ReferValue& event)
    : SimpleGridEntry(page, com::String(title), rows, eventRights(type), 0, 0), _common(&state), _type(type),
      _event(&event)
{
    setRowNotifications(true);
}

std::int32_t ViewEnrolment_invoices::EventRowsGrid::rowIdentity()
{
    // The event's identity, not the extension row's: every link acts on the event.
    return _event->isNull() ? 0 : _event->identity();
}

void ViewEnrolment_invoices::EventRowsGrid::addRecord(var::Identity* identity)
{
    EditEventPage::openAddOfType(*this, identity, _common->enrolment, _type);
}

void ViewEnrolment_invoices::EventRowsGrid::editRecord(var::Identity* identity)
{
    if (held(identity))
        EditEventPage::open(*this, identity);
}

void ViewEnrolment_invoices::EventRowsGrid::deleteRecord(var::Identity* identity)
{
    if (held(identity))
        DeleteEventPage::open(*this, identity);
}

void ViewEnrolment_invoices::EventRowsGrid::viewRecord(var::Identity* identity)
{
    if (held(identity))
        ViewEventPage::open(*this, identity, nullptr);
}

ViewEnrolment_invoices::InvoicesGrid::InvoicesGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : EventRowsGrid(page, state, "{Invoice}", query, CHOICE(EventType, invoice), query.event)
{
    addColumn(query.date);
    addColumn(query.number);
    addCustomColumnAligned(totalColumn, 2);
    addCustomColumnAligned(paidColumn, 2);
    addCustomColumnAligned(dueColumn, 2);
    addColumn(query.subject);
}

void ViewEnrolment_invoices::InvoicesGrid::openRecord(var::Identity* identity)
{
    // Enter and a double click receive a payment past the link.
    refuseRight(paymentRight(), "{ReceivePayment}");
    if (held(identity))
        receivePayment(identity->identity());
}

fabrication::Right ViewEnrolment_invoices::InvoicesGrid::paymentRight()
{
    return eventRight(CHOICE(EventType, receivePayment), fabrication::Right::Add);
}

void ViewEnrolment_invoices::InvoicesGrid::receivePaymentClicked(qv::Link*)
{
    int selected = 0;
    if (selectedIdentityNumber(selected))
        receivePayment(selected);
}

void ViewEnrolment_invoices::InvoicesGrid::receivePayment(std::int32_t invoiceEvent)
{
    if (invoiceEvent == 0)
        return;
    com::Retained<var::Identity> invoice = var::Identity::create(invoiceEvent);
    PageArguments arguments;
    arguments.number = _common->enrolment->identity();
    arguments.object = invoice.get();
    startProcess(PageFactories::makeProcess("EditEventPage.openReceivePayment", arguments));
}

void ViewEnrolment_invoices::InvoicesGrid::writeLinks(fabrication::MenuWriter& writer,
                                                      const fabrication::GridLinkRights& rights, bool focused,
                                                      int selectionState)
{
    if (hasPageContext()) {
        writeViewLink(writer, rights.view, focused, selectionState, false);
        writeSortMenu(writer);
        return;
    }
    // The add right, not the edit right: a user who may only edit invoices adds none.
    writeAddLink(writer, rights.add);
    writer.link(paymentRight(), com::String("{ReceivePayment}"));
    writer.linkAction().bind(this, &InvoicesGrid::receivePaymentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writeEditLink(writer, rights.edit, focused, selectionState, false);
    writeDeleteLink(writer, rights.remove, focused, selectionState);
    writeSortMenu(writer);
}

void ViewEnrolment_invoices::InvoicesGrid::willWriteRows()
{
    totals = 0;
    paidTotals = 0;
}

void ViewEnrolment_invoices::InvoicesGrid::didWriteRow()
{
    totals += query.totalCents();
    paidTotals += query.paidCents();
}

void ViewEnrolment_invoices::InvoicesGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &totalColumn)
        writer.writeValueTitle(query.total);
    else
        writer.writeText(com::String(&key == &paidColumn ? "Paid" : "Due"));
}

void ViewEnrolment_invoices::InvoicesGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    const std::int32_t cents = &key == &totalColumn ? query.totalCents()
        : &key == &paidColumn                       ? query.paidCents()
                                                    : query.due();
    writer.writeText(money(cents));
}

void ViewEnrolment_invoices::InvoicesGrid::writeFooterCell(fabrication::GridWriter& writer,
                                                           fabrication::SimpleGridEntryColumn& column)
{
    if (column.customKey == &totalColumn)
        writer.writeText(money(totals));
    else if (column.customKey == &paidColumn)
        writer.writeText(money(paidTotals));
    else if (column.customKey == &dueColumn)
        writer.writeText(money(totals - paidTotals));
}

// ---- Payments -------------------------------------------------------------------------------------

ViewEnrolment_invoices::PaymentQuery::PaymentQuery()
    : Query(schema::table::ReceivePayment), event(*this, schema::column::ReceivePayment_event),
      date(&event, schema::column::Event_date), enrolment(&event, schema::column::Event_enrolment),
      numberRow(*this, schema::column::ReceiptNumber_receivePayment),
      number(numberRow, schema::column::ReceiptNumber_number), total(*this, schema::column::ReceivePayment_total),
      byDate(*this), _dateTerm(byDate, date, false)
{}

ViewEnrolment_invoices::PaymentQuery::~PaymentQuery() = default;

ViewEnrolment_invoices::PaymentsGrid::PaymentsGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : EventRowsGrid(page, state, "Payment", query, CHOICE(EventType, receivePayment), query.event)
{
    addColumn(query.date);
    addColumn(query.number);
    addCustomColumnAligned(totalColumn, 2);
    // Ctrl+A adds an invoice; a payment is mostly received against one.
    setAddShortcut(false);
    setAddText(com::String("{ReceivePayment}"));
}

void ViewEnrolment_invoices::PaymentsGrid::willWriteRows() { totals = 0; }

void ViewEnrolment_invoices::PaymentsGrid::didWriteRow() { totals += centsOf(query.total, query.total.storage()); }

void ViewEnrolment_invoices::PaymentsGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeValueTitle(query.total);
}

void ViewEnrolment_invoices::PaymentsGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(money(centsOf(query.total, query.total.storage())));
}

void ViewEnrolment_invoices::PaymentsGrid::writeFooterCell(fabrication::GridWriter& writer,
                                                           fabrication::SimpleGridEntryColumn& column)
{
    if (column.customKey == &totalColumn)
        writer.writeText(money(totals));
}

// ---- Not invoiced ---------------------------------------------------------------------------------

ViewEnrolment_invoices::ModuleGrid::Invoiced::Invoiced(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::ModuleEvent_moduleEnrolment), event(*this, schema::column::ModuleEvent_event),
      eventType(&event, schema::column::Event_type)
{}

ViewEnrolment_invoices::ModuleGrid::Invoiced::~Invoiced() = default;

ViewEnrolment_invoices::ModuleGrid::ModuleGrid(ViewEnrolmentPage& page, ViewEnrolmentCommon& state)
    : ViewEnrolmentNestedLinkGrid(page, 0), folderCourse(&items.folder, schema::column::CourseFolder_course),
      invoiced(items), _common(&state)
{}

void ViewEnrolment_invoices::ModuleGrid::restrict()
{
    folders.Where::clear();
    folders.course.whereEquals(_common->course);
    items.Where::clear();
    items.enrolment.whereEquals(_common->enrolment->identity());
    items.addReferEquals(folderCourse, _common->course);
    invoiced.Where::clear();
    invoiced.addChoiceEquals(invoiced.eventType, CHOICE(EventType, invoice));
    items.addSubQueryNotExists(invoiced);
}

qv::Menu* ViewEnrolment_invoices::ModuleGrid::makeGridMenu(bool focused)
{
    fabrication::MenuWriter writer(com::String("Not Invoiced"));
    writeGridMenu(writer, focused);
    return writer.finish();
}

void ViewEnrolment_invoices::ModuleGrid::writeGridMenu(fabrication::MenuWriter& writer, bool focused)
{
    if (pageContext() == nullptr) {
        writer.link(eventRight(CHOICE(EventType, invoice), fabrication::Right::Add), com::String("Add {a Invoice}"));
        writer.linkAction().bind(this, &ModuleGrid::addInvoiceClicked);
        writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    }
    writeViewLink(writer, focused, false);
    writeSortMenus(writer);
}

void ViewEnrolment_invoices::ModuleGrid::addInvoiceClicked(qv::Link*)
{
    if (pageContext() != nullptr)
        return;
    com::Retained<adt::Set<unsigned int>> selected;
    selected.adopt(new adt::Set<unsigned int>);
    if (!selectedItems(selected.get()))
        return;
    EditEventPage::openAddForSelection(*this, _common->enrolment, CHOICE(EventType, invoice), selected.get());
}
