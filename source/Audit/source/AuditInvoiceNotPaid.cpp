#include "Audit/AuditInvoiceNotPaid.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "AuditSchema.h"
#include "core/comObject.h"
#include "entries/GridWriter.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "spreadsheets/ExcelWriter.h"
#include "toolkit/qvPage.h"
#include "values/comMoney.h"
#include "values/varVariable.h"

namespace {

// The policy's date as a clock at midnight.
com::Clock dueSince()
{
    com::Clock clock;
    clock.setDays(Policy::global().get(Policy::invoiceDueSince));
    return clock;
}

bool checkIsOn() { return Policy::global().get(Policy::invoiceDueSince) != 0; }

}  // namespace

AuditInvoiceNotPaidQuery::Installments::Installments(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::ReceivePaymentInstallment_invoice),
      amount(*this, schema::column::ReceivePaymentInstallment_amount)
{}

AuditInvoiceNotPaidQuery::Installments::~Installments() = default;

AuditInvoiceNotPaidQuery::AuditInvoiceNotPaidQuery()
    : Query(schema::table::Enrolment), event(*this, schema::column::Event_enrolment),
      date(event, schema::column::Event_date), type(event, schema::column::Event_type),
      invoice(event, schema::column::Invoice_event),
      employerInvoiced(invoice, schema::column::Invoice_employerInvoiced),
      total(invoice, schema::column::Invoice_total), installments(invoice), paid(installments, installments.amount)
{
    // A row for each invoice event of an enrolment.
    event.outer = false;
    invoice.outer = false;
}

AuditInvoiceNotPaidQuery::~AuditInvoiceNotPaidQuery() = default;

void AuditInvoiceNotPaidQuery::applyConditions(bool byEmployer)
{
    com::Clock cutoff = audit::today();
    if (byEmployer)
        cutoff.subtractDays(Policy::global().invoiceDueDays());
    clear();
    installments.clear();
    addDateCompare(date, 2, dueSince());
    addDateCompare(date, 4, cutoff);
    addChoiceEquals(type, CHOICE(EventType, invoice));
    addBooleanEquals(employerInvoiced, byEmployer);
    addMoneyCompare(total, 1, 0);
    // Nothing paid yet, or less than the total (the brackets are the Where's: a query's own close
    // ends its selection).
    Where::open(false);
    addSubQueryNotExists(installments);
    addMoneySumOfCompare(paid, 3, total);
    Where::close();
}

std::int32_t AuditInvoiceNotPaidQuery::due() const
{
    std::int32_t owed = total.isNull() ? 0 : total.storage().value();
    return owed - (paid.isNull() ? 0 : paid.storage().value());
}

com::Clock AuditInvoiceNotPaidQuery::dueBy() const
{
    com::Clock clock = date.storage().clock();
    if (!employerInvoiced.isNull() && employerInvoiced.storage().value() != 0)
        clock.addDays(Policy::global().invoiceDueDays());
    return clock;
}

AuditInvoiceNotPaid::AuditInvoiceNotPaid(qv::Page* page) : Audit(page) {}

void AuditInvoiceNotPaid::run(AuditWriter& writer)
{
    if (!checkIsOn())
        return;
    if (writer.isCollecting()) {
        _employer.applyConditions(true);
        _employer.writeCount(writer, false);
        _student.applyConditions(false);
        _student.writeCount(writer, false);
        return;
    }
    std::int32_t byEmployer = _employer.readCount(writer);
    std::int32_t byStudent = _student.readCount(writer);
    if (byEmployer <= 0 && byStudent <= 0)
        return;
    int disabled = entryPermission(CHOICE(Entry, enrolment)).view;
    writer.heading(com::String(Heading));
    if (byEmployer > 0) {
        writer.label(com::String("{Invoice|s}"));
        writer.lineFormat(disabled, "%d by {Employer|s}", byEmployer);
        writer.setLinkInteger(1);
    }
    if (byStudent > 0) {
        writer.label(com::String("{Invoice|s}"));
        writer.lineFormat(disabled, "%d by {Student|s}", byStudent);
        writer.setLinkInteger(0);
    }
}

void AuditInvoiceNotPaid::open(qv::Page* page, qv::Link* link)
{
    page->pushPage(AuditInvoiceNotPaidPage::create(fabrication::linkNumber(link) != 0));
}

AuditInvoiceNotPaidPage::EnrolmentQuery::EnrolmentQuery()
    : course(*this, schema::column::Enrolment_course), numberRow(invoice, schema::column::InvoiceNumber_invoice),
      number(numberRow, schema::column::InvoiceNumber_number), reference(invoice, schema::column::Invoice_reference),
      student(*this, schema::column::Enrolment_student), sorts(*this, date, "{Event.date}", "date", student)
{}

AuditInvoiceNotPaidPage::EnrolmentQuery::~EnrolmentQuery() = default;

AuditInvoiceNotPaidPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), query, audit::gridRights(CHOICE(Entry, enrolment)), 1, 0)
{
    addColumn(query.student);
    addColumn(query.course);
    addColumn(query.date);
    // The switches as they are when the page is made.
    if (Policy::global().get(Policy::invoiceNumbers))
        addColumn(query.number);
    if (Policy::global().get(Policy::invoiceReferences))
        addColumn(query.reference);
    addColumnAligned(query.total, 2);
    addCustomColumnAligned(dueColumn, 2);
    addCustomColumn(dueByColumn);
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    writeViewLink(writer, rights.view != 0, focused, selectionState, false);
    writer.link(audit::eventRights(CHOICE(EventType, receivePayment)).add != 0,
                com::String("{EventType.receivePayment}"));
    writer.linkAction().bind(this, &EnrolmentGrid::receivePaymentClicked);
    writer.setLinkEnabled(focused);
    writeSortMenu(writer);
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    PageArguments arguments;
    arguments.number = identity->identity();
    startPageForIdentity(identity, PageFactories::makePage("ViewEnrolmentPage.invoices", arguments));
}

bool AuditInvoiceNotPaidPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(query.event.identity());
    return true;
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    writer.writeText(com::String(&key == &dueColumn ? "Due" : "Due By"));
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &dueColumn)
        writer.writeText(com::String(com::formatMoney(query.due())));
    else if (!query.employerInvoiced.isNull() && query.employerInvoiced.storage().value() != 0)
        writer.writeText(com::String(query.dueBy().dateText()));
    else
        writer.writeValue(query.date);
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::receivePaymentClicked(qv::Link*)
{
    com::Retained<var::Identity> enrolment = var::Identity::create(0);
    com::Object* selected = nullptr;
    if (!selectedIdentity(enrolment) || !selectedObject(selected))
        return;
    auto* invoiceEvent = dynamic_cast<var::Identity*>(selected);
    if (invoiceEvent == nullptr || invoiceEvent->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = enrolment->identity();
    arguments.object = invoiceEvent;
    startPageForIdentity(enrolment, PageFactories::makePage("EditEventPage.openReceivePayment", arguments));
}

AuditInvoiceNotPaidPage::AuditInvoiceNotPaidPage(bool byEmployer)
    : EntryPage(com::String(AuditInvoiceNotPaid::Heading)), grid(*this), _byEmployer(byEmployer)
{}

AuditInvoiceNotPaidPage* AuditInvoiceNotPaidPage::create(bool byEmployer)
{
    return com::autorelease(new AuditInvoiceNotPaidPage(byEmployer));
}

com::String AuditInvoiceNotPaidPage::variantHeading() const
{
    return framework::localize(
        com::String(_byEmployer ? "{Invoice|s} not paid by {Employer|s}" : "{Invoice|s} not paid by {Student|s}"));
}

void AuditInvoiceNotPaidPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(
        com::String(_byEmployer ? "{Invoice|s} not paid by {Employer|s}" : "{Invoice|s} not paid by {Student|s}"));
    grid.query.applyConditions(_byEmployer);
    writer.writeGridEntry(grid);
}

void AuditInvoiceNotPaidPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &AuditInvoiceNotPaidPage::exportClicked);
}

void AuditInvoiceNotPaidPage::exportClicked(qv::Link*)
{
    com::AutoreleaseScope scope;
    file::Path path;
    Application::singleton()->temporaryFilePath(path, com::String::formatted("%s.xls", variantHeading().text()));
    exportTo(path);
    path.openDocument();
}

void AuditInvoiceNotPaidPage::exportTo(const file::Path& path)
{
    com::AutoreleaseScope scope;
    const bool numbers = Policy::global().get(Policy::invoiceNumbers);
    const bool references = Policy::global().get(Policy::invoiceReferences);
    excel::ExcelWriter excel;
    excel.beginBook();
    excel.addSheet(com::String("Invoices"));
    excel.nextTitleRow();
    excel.writeString(variantHeading());
    excel.nextRow();
    excel.skipCell();
    excel.writeHeadingRight(com::String("Printed on:"));
    excel.writeString(com::String(audit::today().relativeDateText(true)));
    excel.nextRow();
    excel.nextHeadingRow();
    struct Heading {
        const char* text;
        int width;
        bool shown;
    };
    const Heading headings[] = {
        {"Identifier", 10, true},  {"Surname", 20, true},      {"Given Names", 25, true}, {"Course Code", 10, true},
        {"Course Name", 40, true}, {"Invoice Date", 10, true}, {"Number", 10, numbers},   {"Reference", 10, references},
        {"Total", 10, true},       {"Paid", 10, true},         {"Due", 10, true},         {"Due By", 10, true}};
    for (const Heading& heading : headings)
        if (heading.shown) {
            excel.writeHeading(com::String(heading.text));
            excel.setColumnWidth(heading.width);
        }

    EnrolmentQuery& query = grid.query;
    query.applyConditions(_byEmployer);
    query.selectSortedOrFirst(grid.currentSort(), 0, 0);
    while (query.fetch()) {
        excel.nextRow();
        excel.writeString(query.student.identifier.displayText());
        excel.writeString(query.student.person.name.family.displayText());
        excel.writeString(query.student.person.name.givenNames());
        excel.writeString(query.course.identifier.displayText());
        excel.writeString(query.course.name.displayText());
        excel.writeClock(query.date.storage().clock());
        if (numbers)
            excel.writeString(query.number.displayText());
        if (references)
            excel.writeString(query.reference.displayText());
        std::int32_t total = query.total.isNull() ? 0 : query.total.storage().value();
        excel.writeMoney(total);
        excel.writeMoney(total - query.due());
        excel.writeMoney(query.due());
        excel.writeClock(query.dueBy());
    }
    excel.saveAs(path);
}
