/*
 * Reports invoices that have fallen due and are not fully paid, split into those billed to
 * employers and those billed to students. One query over enrolment, invoice event, invoice and
 * instalments serves both, with a byEmployer flag choosing the half and its cutoff date. run
 * queues the two counts in a collecting pass, reads them in the same order later, and puts the
 * flag in each line's link; open turns it back into the page's variant. The page shares one query
 * between its grid and the Excel export, so applyConditions has to run before either of them reads
 * rows.
 */
#include "Audit/AuditInvoiceNotPaid.h"

#include <iterator>
#include <vector>

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "AuditSchema.h"
#include "Shared/WorkbookTableWriter.h"
#include "core/comObject.h"
#include "entries/LinkNumber.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "entries/WrittenDocument.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "toolkit/qvPage.h"
#include "values/varVariable.h"

namespace {

// The policy's date as a clock at midnight.
com::Clock dueSince()
{
    com::Clock clock;
    clock.setDays(Policy::global().get(Policy::invoiceDueSince));
    return clock;
}

// A policy date of 0 means that no start date is set and switches the whole check off.
bool checkIsOn() { return Policy::global().get(Policy::invoiceDueSince) != 0; }

}  // namespace

// Tied to the invoice rather than the enrolment, so amounts paid on another invoice of the same
// enrolment are not counted in.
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
    // Employer invoices get invoiceDueDays of grace, student invoices none. With 30 days and today
    // 31 March, the cutoff is 1 March for employers and 31 March for students.
    com::Clock cutoff = audit::today();
    if (byEmployer)
        cutoff.subtractDays(Policy::global().invoiceDueDays());
    clear();
    // The subquery has conditions of its own and is cleared separately.
    installments.clear();
    addDateCompare(date, 2, dueSince());
    addDateCompare(date, 4, cutoff);
    addChoiceEquals(type, CHOICE(EventType, invoice));
    addBooleanEquals(employerInvoiced, byEmployer);
    addMoneyCompare(total, 1, 0);
    // Nothing paid yet, or less than the total (the brackets are the Where's: a query's own close
    // ends its selection).
    Where::open(false);
    // An invoice without instalments needs a term of its own: in SQL a sum over no rows is null,
    // and a comparison with null does not hold.
    addSubQueryNotExists(installments);
    addMoneySumOfCompare(paid, 3, total);
    Where::close();
}

// What is still to pay, in the units of total. Null counts as 0 on both sides: a total of 50000
// with 20000 paid leaves 30000, and with no instalments it leaves 50000.
std::int32_t AuditInvoiceNotPaidQuery::due() const
{
    std::int32_t owed = total.isNull() ? 0 : total.storage().value();
    return owed - (paid.isNull() ? 0 : paid.storage().value());
}

// Undoes the shift made in applyConditions: an employer's invoice dated 1 March with 30 days is
// due by 31 March. A student's invoice, or one whose flag is null, is due on its own date.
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
    // Tested in both passes, so the policy has to stay the same between them: a count that was not
    // queued must not be read.
    if (!checkIsOn())
        return;
    if (writer.isCollecting()) {
        _employer.applyConditions(true);
        _employer.writeCount(writer, false);
        _student.applyConditions(false);
        _student.writeCount(writer, false);
        return;
    }
    // Both counts are read before the early return, in the order they were queued, which leaves
    // the writer at the next check's results.
    std::int32_t byEmployer = _employer.readCount(writer);
    std::int32_t byStudent = _student.readCount(writer);
    if (byEmployer <= 0 && byStudent <= 0)
        return;
    framework::ModelOfChoiceItem* const enrolments = CHOICE(Entry, enrolment);
    writer.heading(com::String(Heading));
    if (byEmployer > 0) {
        writer.label(com::String("{Invoice|s}"));
        writer.lineFormat(enrolments, "%d by {Employer|s}", byEmployer);
        // 1 stands for employer and 0, below, for student; open compares the number with 0 to get
        // byEmployer.
        writer.setLinkInteger(1);
    }
    if (byStudent > 0) {
        writer.label(com::String("{Invoice|s}"));
        writer.lineFormat(enrolments, "%d by {Student|s}", byStudent);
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

namespace auditinvoicenotpaid {

using Invoices = AuditInvoiceNotPaidPage::EnrolmentQuery;
using Column = fabrication::TableColumn<Invoices>;
using fabrication::TableWriter;
using fabrication::Value;

// A null flag counts as not billed to an employer, as in dueBy.
bool employerInvoiced(const Invoices& q)
{
    return !q.employerInvoiced.isNull() && q.employerInvoiced.storage().value() != 0;
}

std::int32_t totalCents(const Invoices& q) { return q.total.isNull() ? 0 : q.total.storage().value(); }

constexpr TableWriter::Column Amount{10, 30, TableWriter::Align::Right};

// The grid shows the student and the course as one value each; the workbook the student's
// identifier, surname and given names, the course's code and name, and what was paid. Due By is
// the grid's text of the day an employer's invoice fell due, or the invoice's date as the grid
// writes dates; the workbook's a date either way.
constexpr Column Columns[] = {
    {.value = [](Invoices& q) -> Value& { return q.student; }, .shown = TableWriter::Screen},
    fabrication::workbookColumn<Invoices>("Identifier", 10, [](Invoices& q) -> Value& { return q.student.identifier; }),
    fabrication::workbookColumn<Invoices>("Surname", 20,
                                          [](Invoices& q) -> Value& { return q.student.person.name.family; }),
    {.caption = "Given Names",
     .cell = [](Invoices& q, TableWriter& out) { out.text(q.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.value = [](Invoices& q) -> Value& { return q.course; }, .shown = TableWriter::Screen},
    fabrication::workbookColumn<Invoices>("Course Code", 10, [](Invoices& q) -> Value& { return q.course.identifier; }),
    fabrication::workbookColumn<Invoices>("Course Name", 40, [](Invoices& q) -> Value& { return q.course.name; }),
    {.caption = "Invoice Date",
     .value = [](Invoices& q) -> Value& { return q.date; },
     .cell = [](Invoices& q, TableWriter& out) { out.date(q.date.storage().clock()); },
     .format = {10}},
    {.caption = "Number", .value = [](Invoices& q) -> Value& { return q.number; }, .format = {10}},
    {.caption = "Reference", .value = [](Invoices& q) -> Value& { return q.reference; }, .format = {10}},
    {.caption = "Total",
     .value = [](Invoices& q) -> Value& { return q.total; },
     .cell = [](Invoices& q, TableWriter& out) { out.money(totalCents(q)); },
     .format = Amount},
    {.caption = "Paid",
     .cell = [](Invoices& q, TableWriter& out) { out.money(totalCents(q) - q.due()); },
     .format = Amount,
     .shown = TableWriter::Workbook},
    {.caption = "Due", .cell = [](Invoices& q, TableWriter& out) { out.money(q.due()); }, .format = Amount},
    {.caption = "Due By",
     .cell =
         [](Invoices& q, TableWriter& out) {
             if (out.output() != TableWriter::Screen)
                 out.date(q.dueBy());
             else if (employerInvoiced(q))
                 out.text(com::String(q.dueBy().dateText()));
             else
                 out.value(q.date);
         },
     .format = {10}},
};
// Zero-based positions of Number and Reference in Columns. Adding, removing or moving an entry
// ahead of them means changing these too, or switchedColumns would drop the wrong columns.
constexpr std::size_t NumberColumn = 8, ReferenceColumn = 9;

// The columns as the switches are now.
std::vector<Column> switchedColumns()
{
    // With invoiceNumbers off the entry at 8 is left out, and with invoiceReferences off the one
    // at 9. This is read at each export, while the grid fixes its visible columns in its
    // constructor, so the two can differ if a switch changes while the page is open.
    std::vector<Column> shown;
    for (std::size_t at = 0; at < std::size(Columns); ++at)
        if ((at != NumberColumn || Policy::global().get(Policy::invoiceNumbers)) &&
            (at != ReferenceColumn || Policy::global().get(Policy::invoiceReferences)))
            shown.push_back(Columns[at]);
    return shown;
}

}  // namespace auditinvoicenotpaid

AuditInvoiceNotPaidPage::EnrolmentGrid::EnrolmentGrid(fabrication::EntryContainer& page, EnrolmentQuery& query)
    : ListGrid(page, com::String("{Enrolment}"), query, auditinvoicenotpaid::Columns,
               audit::gridRights(CHOICE(Entry, enrolment)), 1, 0)
{
    // The switches as they are when the page is made.
    setColumnVisible(query.number, Policy::global().get(Policy::invoiceNumbers));
    setColumnVisible(query.reference, Policy::global().get(Policy::invoiceReferences));
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                        const fabrication::GridLinkRights& rights, bool focused,
                                                        int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // Offered by the right to add a receivePayment event and enabled only with a row highlighted,
    // since receivePaymentClicked works on the selection.
    writer.link(eventRight(CHOICE(EventType, receivePayment), fabrication::Right::Add),
                com::String("{EventType.receivePayment}"));
    writer.linkAction().bind(this, &EnrolmentGrid::receivePaymentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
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
    // The row's identity is the enrolment, which several rows can share. If enrolment 7 has
    // invoice events 21 and 22, both rows carry 7, and this object tells which invoice was chosen.
    out = var::Identity::create(list().event.identity());
    return true;
}

void AuditInvoiceNotPaidPage::EnrolmentGrid::receivePaymentClicked(qv::Link*)
{
    com::Retained<var::Identity> enrolment = var::Identity::create(0);
    com::Object* selected = nullptr;
    if (!selectedIdentity(enrolment) || !selectedObject(selected))
        return;
    auto* invoiceEvent = dynamic_cast<var::Identity*>(selected);
    // Covers a row object of another type, for which the cast gives null, and a row without an
    // event.
    if (invoiceEvent == nullptr || invoiceEvent->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = enrolment->identity();
    arguments.object = invoiceEvent;
    startPageForIdentity(enrolment, PageFactories::makePage("EditEventPage.openReceivePayment", arguments));
}

// The grid's constructor reaches into query's members, so query has to be constructed before grid.
AuditInvoiceNotPaidPage::AuditInvoiceNotPaidPage(bool byEmployer)
    : EntryPage(com::String(AuditInvoiceNotPaid::Heading)), grid(*this, query), _byEmployer(byEmployer)
{}

AuditInvoiceNotPaidPage* AuditInvoiceNotPaidPage::create(bool byEmployer)
{
    return com::autorelease(new AuditInvoiceNotPaidPage(byEmployer));
}

// Returns localized text for the workbook's title; writeBody passes the same wording to its writer
// with the braces still in it.
com::String AuditInvoiceNotPaidPage::variantHeading() const
{
    return framework::localize(
        com::String(_byEmployer ? "{Invoice|s} not paid by {Employer|s}" : "{Invoice|s} not paid by {Student|s}"));
}

void AuditInvoiceNotPaidPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(
        com::String(_byEmployer ? "{Invoice|s} not paid by {Employer|s}" : "{Invoice|s} not paid by {Student|s}"));
    query.applyConditions(_byEmployer);
    writer.writeGridEntry(grid);
}

void AuditInvoiceNotPaidPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(fabrication::noRight(), com::String("Export to Excel"));
    writer.linkAction().bind(this, &AuditInvoiceNotPaidPage::exportClicked);
}

void AuditInvoiceNotPaidPage::exportClicked(qv::Link*)
{
    fabrication::openWritten(*this, [this](file::Path& written) { writeWorkbook(written); });
}

void AuditInvoiceNotPaidPage::writeWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    WorkbookTableWriter writer(written, {.sheet = "Invoices", .todayInWords = true});
    writeTo(writer);
}

void AuditInvoiceNotPaidPage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(variantHeading());
    // Applied afresh, so that today's date and the policy values are those of the export, not
    // those of the last time the page was drawn.
    query.applyConditions(_byEmployer);
    const std::vector<auditinvoicenotpaid::Column> columns = auditinvoicenotpaid::switchedColumns();
    // Hands on the grid's current sort, so the workbook's rows follow the order on screen.
    fabrication::writeQuery(writer, query, columns, query.sortOrFirst(grid.currentSort()));
    writer.end();
}
