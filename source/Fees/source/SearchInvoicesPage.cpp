#include "Fees/SearchInvoicesPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Events/ViewEventPage.h"
#include "FeesExports.h"
#include "Shared/StudentLink.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcConnection.h"
#include "odbc/odbcException.h"
#include "records/BufferBinding.h"
#include "records/Numbering.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "values/comClock.h"
#include "values/varVariable.h"

namespace searchinvoices {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison Below = 3;
constexpr fabrication::Comparison AtMost = 4;

// The invoices that "Due?" lists, for a page in date order to start from. Over every due invoice
// the page's select joined each to its event, enrolment, student and person to sort them all, and
// summed every invoice's instalments first, where the page shows a hundred; that grew faster than
// the invoices did. In date order (newest first, then by name) the first rows of a page are all
// dated on or after the date of the last of that many due invoices walked newest first, so the
// page needs only those walked and the due invoices of that last date beside them: the walk reads
// the events by the index on their date, each invoice's instalments by the index on the invoice.
// The grid's pages in the other sorts go without a driver; a select of every row would get every
// invoice of the dates asked, for the query's own conditions to choose from. The count, which no
// page spares, is the invoices' and their instalments' alone: every invoice's event, enrolment,
// student and person are referred to by columns that may not be null, so the page's inner joins
// drop none of them.
class DueInvoices : public fabrication::WhereDriver {
public:
    DueInvoices(const fabrication::Sort& byDate, const SearchAlter& criteria) : _byDate(&byDate)
    {
        _hasFrom = !criteria.datesFrom.isNull();
        _hasThru = !criteria.datesThru.isNull();
        if (_hasFrom)
            _from.setClock(criteria.datesFrom.storage().clock());
        if (_hasThru)
            _thru.setClock(criteria.datesThru.storage().clock());
    }

    void write(com::String& text, odbc::Command& command, std::uint16_t& parameter) override
    {
        text.append("select [Invoice].[_identity] from [Invoice]");
        if (_hasFrom || _hasThru) {
            text.append(" inner join [Event] on [Event].[_identity] = [Invoice].[event] where 1 = 1");
            writeDates(text, command, parameter);
        }
    }

    void writeForRows(com::String& text, odbc::Command& command, std::uint16_t& parameter,
                      const fabrication::Sort* sort, int rows) override
    {
        if (sort != _byDate) {
            write(text, command, parameter);
            return;
        }
        text.append("select [_walked].[_identity] from (");
        writeWalk(text, command, parameter, rows);
        text.append(") [_walked] union select [Invoice].[_identity]");
        writeEventsFirst(text, command);
        text.append(" where [Event].[date] = (select min([_last].[date]) from (");
        writeWalk(text, command, parameter, rows);
        text.append(") [_last]) and ");
        writeDue(text);
        writeDates(text, command, parameter);
    }

    bool narrowsPagesUnder(const fabrication::Sort* sort) const override { return sort == _byDate; }

    // The due invoices of the dates asked.
    std::int32_t count(odbc::Command& command)
    {
        std::int32_t counted = 0;
        odbc::retryAfterLostConnection(&command, [&] {
            com::String text(
                "select count(*) from [Invoice] left join (select [ReceivePaymentInstallment].[invoice] as "
                "[_parent], sum([ReceivePaymentInstallment].[amount]) as [_value] from [ReceivePaymentInstallment] "
                "group by [ReceivePaymentInstallment].[invoice]) [_paid] on [_paid].[_parent] = [Invoice].[_identity]");
            if (_hasFrom || _hasThru)
                text.append(" inner join [Event] on [Event].[_identity] = [Invoice].[event]");
            text.append(" where (([Invoice].[total] <> 0 and [_paid].[_value] is null) or [_paid].[_value] < "
                        "[Invoice].[total])");
            std::uint16_t parameter = 0;
            writeDates(text, command, parameter);
            command.execute(text);
            odbc::Integer number;
            if (command.fetch())
                command.getInteger(1, number);
            command.reset();
            counted = number.isNull() ? 0 : number.value();
        });
        return counted;
    }

private:
    // The due invoices of the dates, newest first, as many as the rows: their identities and dates.
    void writeWalk(com::String& text, odbc::Command& command, std::uint16_t& parameter, int rows)
    {
        text.append("select [Invoice].[_identity], [Event].[date]");
        writeEventsFirst(text, command);
        text.append(" where ");
        writeDue(text);
        writeDates(text, command, parameter);
        text.appendFormat(" order by [Event].[date] desc limit %d", rows);
    }
    // The events and their invoices; MariaDB is held to the order written, events first: it began
    // from the invoices.
    static void writeEventsFirst(com::String& text, const odbc::Command& command)
    {
        text.appendFormat(" from [Event] %s [Invoice] on [Invoice].[event] = [Event].[_identity]",
                          command.dbmsKind() == odbc::MySql ? "straight_join" : "inner join");
    }
    // The invoice named [Invoice] where the text stands is due, as the query's own condition
    // says, its instalments summed by the index on their invoice.
    static void writeDue(com::String& text)
    {
        const char* paid = "(select sum([ReceivePaymentInstallment].[amount]) from [ReceivePaymentInstallment] where "
                           "[ReceivePaymentInstallment].[invoice] = [Invoice].[_identity])";
        text.appendFormat("(([Invoice].[total] <> 0 and %s is null) or %s < [Invoice].[total])", paid, paid);
    }
    // " and" each date asked of the event named [Event].
    void writeDates(com::String& text, odbc::Command& command, std::uint16_t& parameter)
    {
        if (_hasFrom) {
            text.append(" and [Event].[date] >= ?");
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _from);
        }
        if (_hasThru) {
            text.append(" and [Event].[date] <= ?");
            fabrication::bindParameterOf(command, fabrication::nextNumber(parameter), _thru);
        }
    }

    const fabrication::Sort* _byDate;
    bool _hasFrom = false, _hasThru = false;
    odbc::Date _from, _thru;
};

}  // namespace searchinvoices

// ---- The query ----------------------------------------------------------------------------------

SearchInvoicesPage::Invoices::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::Event_enrolment), course(*this, schema::column::Enrolment_course),
      defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
      reportTo(*this, schema::column::Enrolment_reportTo), student(*this, schema::column::Enrolment_student)
{}

SearchInvoicesPage::Invoices::InvoiceEvent::InvoiceEvent(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::Invoice_event), date(*this, schema::column::Event_date),
      subject(*this, schema::column::Event_subject), enrolment(*this)
{}

SearchInvoicesPage::Invoices::Installments::Installments(fabrication::ValueContainer& container)
    : SubQuery(container, schema::column::ReceivePaymentInstallment_invoice),
      amount(*this, schema::column::ReceivePaymentInstallment_amount)
{}

SearchInvoicesPage::Invoices::Installments::~Installments() = default;

SearchInvoicesPage::Invoices::Invoices()
    : Query(schema::table::Invoice), event(*this), numberRow(*this, schema::column::InvoiceNumber_invoice),
      number(numberRow, schema::column::InvoiceNumber_number), total(*this, schema::column::Invoice_total),
      installments(*this), paid(installments, installments.amount),
      byDate(*this, com::String("{Event.date}"), com::Atom::intern("date")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _date(byDate, event.date, true),
      _dateNames(byDate, event.enrolment.student.person.name.family, event.enrolment.student.person.name.given,
                 event.enrolment.student.person.name.middle),
      _dateIdentifier(byDate, event.enrolment.student.identifier),
      _identifier(byIdentifier, event.enrolment.student.identifier), _identifierDate(byIdentifier, event.date, true),
      _names(byName, event.enrolment.student.person.name.family, event.enrolment.student.person.name.given,
             event.enrolment.student.person.name.middle),
      _namesIdentifier(byName, event.enrolment.student.identifier), _namesDate(byName, event.date, true)
{
    // Shown and tested by "Due?" for every invoice listed and counted: the instalments are
    // summed once in all, not once an invoice at each use.
    paid.joinGrouped();
}

SearchInvoicesPage::Invoices::~Invoices() = default;

void SearchInvoicesPage::Invoices::applyCriteria(const SearchAlter& criteria, bool paged)
{
    Where::clear();
    installments.Where::clear();
    paid.joinGrouped();
    if (!criteria.datesFrom.isNull())
        addDateCompare(event.date, searchinvoices::AtLeast, criteria.datesFrom.storage().clock());
    if (!criteria.datesThru.isNull())
        addDateCompare(event.date, searchinvoices::AtMost, criteria.datesThru.storage().clock());
    if (!criteria.invoiceDue.isNull() && criteria.invoiceDue.storage().value() != 0) {
        // No instalment and a total other than 0, or instalments summing to less than the total
        // (the brackets are the Where's: a query's own close ends its selection). An instalment's
        // amount is never null, so the joined sum is null exactly when no instalment names the
        // invoice: a "not exists" beside it read the instalments a second time, once an invoice
        // on PostgreSQL when its set outgrew the server's memory for it.
        Where::open(false);
        Where::open(true);
        addMoneyNotEquals(total, 0);
        addSubQueryValueNull(paid);
        Where::close();
        addMoneySumOfCompare(paid, searchinvoices::Below, total);
        Where::close();
        if (paged) {
            driveBy(new searchinvoices::DueInvoices(byDate, criteria));
            // The page's few invoices each sum their own instalments.
            paid.joinCorrelated();
        }
    }
}

std::int32_t SearchInvoicesPage::Invoices::countOn(odbc::Command* command, bool distinct)
{
    auto* driving = dynamic_cast<searchinvoices::DueInvoices*>(driver());
    if (driving == nullptr || distinct)
        return Query::countOn(command, distinct);
    return driving->count(*command);
}

std::int32_t SearchInvoicesPage::Invoices::totalCents() const { return total.isNull() ? 0 : total.storage().value(); }

std::int32_t SearchInvoicesPage::Invoices::paidCents() const { return paid.isNull() ? 0 : paid.storage().value(); }

fabrication::Sort* SearchInvoicesPage::Invoices::sortNamed(const fabrication::Sort* like)
{
    if (like != nullptr)
        for (fabrication::Sort* each : {&byDate, &byIdentifier, &byName})
            if (each->key() == like->key())
                return each;
    return &byDate;
}

SearchInvoicesPage::InvoicesWithDetails::InvoicesWithDetails()
    : comment(event, schema::column::Event_comment),
      postal(event.enrolment.student.person, schema::column::Person_postalAddress),
      deliveryLocation(event.enrolment, schema::column::Enrolment_defaultDeliveryLocation)
{}

SearchInvoicesPage::InvoicesWithDetails::~InvoicesWithDetails() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace searchinvoices {

using Invoices = SearchInvoicesPage::Invoices;
using Column = fabrication::TableColumn<Invoices>;
using fabrication::TableWriter;
using fabrication::Value;

// The postal details' values: their columns are written only from the query that holds them.
SearchInvoicesPage::InvoicesWithDetails& detailed(Invoices& q)
{
    return dynamic_cast<SearchInvoicesPage::InvoicesWithDetails&>(q);
}

// An amount of the invoice: the grid leaves one that is not there empty, the workbook counts it 0.
void amount(TableWriter& out, const Value& value, std::int32_t cents)
{
    if (out.output() == TableWriter::Screen && value.isNull())
        out.text(com::String());
    else
        out.money(cents);
}

void total(Invoices& q, TableWriter& out) { amount(out, q.total, q.totalCents()); }

// The concession's code and title: the grid's as the value shows, the workbook's code in bold
// before its title.
void concession(Invoices& q, TableWriter& out)
{
    fabrication::ClassificationValue& type = q.event.enrolment.defaultConcessionType;
    if (type.isNull() || type.code().isEmpty()) {
        out.skip();
    } else if (out.output() == TableWriter::Screen) {
        out.value(type);
    } else {
        const TableWriter::Part parts[] = {{TableWriter::Part::Bold, type.code()},
                                           {TableWriter::Part::Plain, type.lookupTitle()}};
        out.textParts(parts);
    }
}

constexpr TableWriter::Column Amount{10, 30, TableWriter::Align::Right};

// The grid shows the student and the course as one value each, the subject by its tick and the
// number by the policy; the workbooks the surname and given names, the course's code and name, and
// the number always. The grid's total is headed by its field's caption, the workbooks' "Total".
// The postal details close the table: a list without them is the table cut short.
constexpr Column Columns[] = {
    {.caption = "Identifier",
     .value = [](Invoices& q) -> Value& { return q.event.enrolment.student.identifier; },
     .format = {10}},
    {.value = [](Invoices& q) -> Value& { return q.event.enrolment.student.person; },
     .shown = TableWriter::Screen,
     .wrap = 25},
    fabrication::workbookColumn<Invoices>(
        "Surname", 20, [](Invoices& q) -> Value& { return q.event.enrolment.student.person.name.family; }),
    {.caption = "Given Names",
     .cell = [](Invoices& q, TableWriter& out) { out.text(q.event.enrolment.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.caption = "Date",
     .value = [](Invoices& q) -> Value& { return q.event.date; },
     .cell = [](Invoices& q, TableWriter& out) { out.date(q.event.date.storage().clock()); },
     .format = {10}},
    {.caption = "Number", .value = [](Invoices& q) -> Value& { return q.number; }, .format = {10}},
    {.value = [](Invoices& q) -> Value& { return q.event.subject; }, .shown = TableWriter::Screen, .wrap = 30},
    {.caption = "{Invoice.total}", .cell = total, .format = Amount, .shown = TableWriter::Screen},
    {.caption = "Total", .cell = total, .format = Amount, .shown = TableWriter::Workbook},
    {.caption = "Paid",
     .cell = [](Invoices& q, TableWriter& out) { amount(out, q.paid, q.paidCents()); },
     .format = Amount},
    {.caption = "Due", .cell = [](Invoices& q, TableWriter& out) { out.money(q.dueCents()); }, .format = Amount},
    {.value = [](Invoices& q) -> Value& { return q.event.enrolment.course; }, .shown = TableWriter::Screen, .wrap = 40},
    fabrication::workbookColumn<Invoices>("Course Code", 10,
                                          [](Invoices& q) -> Value& { return q.event.enrolment.course.identifier; }),
    fabrication::workbookColumn<Invoices>("Course Name", 40,
                                          [](Invoices& q) -> Value& { return q.event.enrolment.course.name; }),
    {.caption = "Concession", .cell = concession, .format = {20}, .wrap = 20},
    fabrication::workbookColumn<Invoices>("Postal Line 1", 20,
                                          [](Invoices& q) -> Value& { return detailed(q).postal.street1; }),
    fabrication::workbookColumn<Invoices>("Postal Line 2", 20,
                                          [](Invoices& q) -> Value& { return detailed(q).postal.street2; }),
    fabrication::workbookColumn<Invoices>("Postal Suburb", 20,
                                          [](Invoices& q) -> Value& { return detailed(q).postal.suburb; }),
    {.caption = "Postal State",
     .cell =
         [](Invoices& q, TableWriter& out) {
             fabrication::AddressValue& address = detailed(q).postal;
             out.text(address.state.isNull() ? com::String() : com::String(address.state.get().code()));
         },
     .format = {5},
     .shown = TableWriter::Workbook},
    fabrication::workbookColumn<Invoices>("Postal Postcode", 5,
                                          [](Invoices& q) -> Value& { return detailed(q).postal.postcode; }),
    fabrication::workbookColumn<Invoices>("Default Delivery Location", 30,
                                          [](Invoices& q) -> Value& { return detailed(q).deliveryLocation.name; }),
    fabrication::workbookColumn<Invoices>("Comment", 50, [](Invoices& q) -> Value& { return detailed(q).comment; }),
};
constexpr std::size_t DetailColumns = 7;

}  // namespace searchinvoices

SearchInvoicesPage::Grid::Grid(SearchInvoicesPage& page, Invoices& query)
    : ListGrid(page, com::String("{Invoice}"), query, searchinvoices::Columns, fabrication::GridLinkRights::allLinks, 1,
               0),
      _page(page)
{
    // The page count shows at once.
    setShowRecordCount(true);
    applyColumns();
}

const fabrication::GridLinkRights& SearchInvoicesPage::Grid::linkRights()
{
    _rights = eventLinkRights(CHOICE(EventType, invoice));
    return _rights;
}

void SearchInvoicesPage::Grid::loadSettings()
{
    showSubject.setTicked(settingOr("showSubject", false));
    applyColumns();
}

void SearchInvoicesPage::Grid::applyColumns()
{
    setColumnVisible(list().number, Policy::global().get(Policy::invoiceNumbers));
    setColumnVisible(list().event.subject, showSubject.isTicked());
}

void SearchInvoicesPage::Grid::subjectTicked(qv::Tick*)
{
    setSetting("showSubject", showSubject.isTicked());
    applyColumns();
    _page.refresh();
}

void SearchInvoicesPage::Grid::openRecord(var::Identity*)
{
    // Enter and a double click follow the link in bold past it: its right first.
    if (_page.dueTicked()) {
        refuseRight(paymentRight(), "{ReceivePayment}");
        receivePaymentClicked();
    } else {
        refuseRight(enrolmentRight(), "View {Enrolment}");
        viewEnrolmentClicked();
    }
}

fabrication::Right SearchInvoicesPage::Grid::enrolmentRight()
{
    return entryRight(CHOICE(Entry, enrolment), fabrication::Right::View);
}

fabrication::Right SearchInvoicesPage::Grid::paymentRight()
{
    return eventRight(CHOICE(EventType, receivePayment), fabrication::Right::Add);
}

void SearchInvoicesPage::Grid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewEventPage::open(*this, identity, nullptr);
}

std::int32_t SearchInvoicesPage::Grid::rowIdentity() { return list().event.identity(); }

bool SearchInvoicesPage::Grid::rowObject(com::Object*& out)
{
    Invoices& invoices = list();
    out = com::autorelease(new SearchInvoicesItem(invoices.event.enrolment.identity(), invoices.event.identity(),
                                                  invoices.event.enrolment.student.identity()));
    return true;
}

SearchInvoicesItem* SearchInvoicesPage::Grid::selectedItem()
{
    com::Object* selected = nullptr;
    if (!selectedObject(selected))
        return nullptr;
    return dynamic_cast<SearchInvoicesItem*>(selected);
}

void SearchInvoicesPage::Grid::viewEnrolmentClicked(qv::Link*)
{
    if (SearchInvoicesItem* item = selectedItem())
        fees::startByName(*this, "ViewEnrolmentPage", item->enrolment);
}

void SearchInvoicesPage::Grid::viewStudentClicked(qv::Link*)
{
    SearchInvoicesItem* item = selectedItem();
    shared::openStudent(*this, item != nullptr ? item->student : 0);
}

void SearchInvoicesPage::Grid::receivePaymentClicked(qv::Link*)
{
    SearchInvoicesItem* item = selectedItem();
    if (item == nullptr || item->invoiceEvent == 0)
        return;
    fees::startByName(*this, "EditEventPage.openReceivePayment", item->enrolment,
                      var::Identity::create(item->invoiceEvent));
}

void SearchInvoicesPage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                          bool focused, int selectionState)
{
    const bool due = _page.dueTicked();
    writeViewLink(writer, rights.view, focused, selectionState, false);
    // What a double click does is the link in bold: the payment with "Due?", else the enrolment.
    writer.linkStyled(enrolmentRight(), due, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &Grid::viewEnrolmentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writer.link(entryRight(CHOICE(Entry, student), fabrication::Right::View), com::String("View {Student}"));
    writer.linkAction().bind(this, &Grid::viewStudentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writer.linkStyled(paymentRight(), !due, com::String("{ReceivePayment}"));
    writer.linkAction().bind(this, &Grid::receivePaymentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
    writer.tick(com::String("Show {Event.subject}"), showSubject);
    writer.tickAction().bind(this, &Grid::subjectTicked);
}

// ---- The page -----------------------------------------------------------------------------------

SearchInvoicesPage* SearchInvoicesPage::create() { return com::autorelease(new SearchInvoicesPage()); }

void SearchInvoicesPage::open(qv::Page& home) { home.pushPage(create()); }

SearchInvoicesPage::SearchInvoicesPage()
    : ListPage(com::String(Title), true,
               {.fileName = WorkbookTableWriter::searchFileName(framework::localize(com::String(Title))),
                .sheet = "Invoices",
                .gap = false,
                .boldCellParts = true,
                .todayInWords = true},
               fabrication::TableWriter::Workbook),
      dueEntry(*this, search.invoiceDue), fromEntry(*this, search.datesFrom), thruEntry(*this, search.datesThru),
      grid(*this, query)
{
    search.invoiceDue.storage().setBoolean(false);
    prepareEntries();
}

fabrication::Right SearchInvoicesPage::detailsRight()
{
    return entryRight(CHOICE(Entry, student), fabrication::Right::View);
}

void SearchInvoicesPage::load()
{
    EntryPage::load();
    grid.loadSettings();
}

void SearchInvoicesPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &thruEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void SearchInvoicesPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueEntry)
        refresh();
}

bool SearchInvoicesPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &fromEntry || entry == &thruEntry)
        return true;
    return entry->allowsNull();
}

void SearchInvoicesPage::writeIntroduction(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
}

void SearchInvoicesPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntryAutoLabel(dueEntry);
    form.writeEntryAs(fromEntry, true);
    form.writeText(com::String(" "));
    form.writeInlineEntry(thruEntry);
}

void SearchInvoicesPage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{Invoice|s}"));
    grid.applyColumns();
    // A change of sort or page draws the page again, and so comes here first.
    query.applyCriteria(search, grid.currentSort() == &query.byDate);
    writer.writeGridEntry(grid);
}

void SearchInvoicesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ListPage::writeActionMenu(writer);
    // The postal details are the students': greyed without the view right on them.
    writer.link(detailsRight(), com::String("Export to Excel with Extra details"));
    writer.linkAction().bind(this, &SearchInvoicesPage::exportWithDetailsClicked);
}

void SearchInvoicesPage::exportWithDetailsClicked(qv::Link*)
{
    writeAndOpen([this](file::Path& written) { writeWorkbook(written, true); });
}

void SearchInvoicesPage::writeWorkbook(file::Path& written, bool details)
{
    com::AutoreleaseScope scope;
    WorkbookTableWriter writer(written, workbookLayout());
    writeInvoices(writer, details);
}

void SearchInvoicesPage::writeInvoices(fabrication::TableWriter& writer, bool details)
{
    writer.begin(framework::localize(com::String(Title)));
    writer.criterionParts(com::String("Dates:"),
                          fabrication::TableWriter::periodParts(search.datesFrom.storage().clock(),
                                                                search.datesThru.storage().clock(), "from", "thru",
                                                                true));
    // The conditions of the entries as they are now, not of the last search.
    InvoicesWithDetails withDetails;
    Invoices& invoices = details ? static_cast<Invoices&>(withDetails) : query;
    invoices.applyCriteria(search);
    const std::span<const searchinvoices::Column> columns(searchinvoices::Columns);
    fabrication::writeQuery(writer, invoices,
                            details ? columns : columns.first(columns.size() - searchinvoices::DetailColumns),
                            invoices.sortNamed(grid.currentSort()));
    writer.end();
}
