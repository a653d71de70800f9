#include "Fees/SearchInvoicesPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/Policy.h"
#include "Events/ViewEventPage.h"
#include "FeesExports.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"
#include "values/comClock.h"
#include "values/comMoney.h"
#include "values/varVariable.h"

namespace searchinvoices {

constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison Below = 3;
constexpr fabrication::Comparison AtMost = 4;

// "%02d/%02d/%04d" of a date.
com::String dayText(const com::Clock& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    return com::String::formatted("%02d/%02d/%04d", int(calendar.day), int(calendar.month), int(calendar.year));
}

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

void SearchInvoicesPage::Invoices::applyCriteria(const SearchAlter& criteria)
{
    Where::clear();
    installments.Where::clear();
    if (!criteria.datesFrom.isNull())
        addDateCompare(event.date, searchinvoices::AtLeast, criteria.datesFrom.storage().clock());
    if (!criteria.datesThru.isNull())
        addDateCompare(event.date, searchinvoices::AtMost, criteria.datesThru.storage().clock());
    if (!criteria.invoiceDue.isNull() && criteria.invoiceDue.storage().value() != 0) {
        // No instalment and a total other than 0, or instalments summing to less than the total
        // (the brackets are the Where's: a query's own close ends its selection).
        Where::open(false);
        Where::open(true);
        addMoneyNotEquals(total, 0);
        addSubQueryNotExists(installments);
        Where::close();
        addMoneySumOfCompare(paid, searchinvoices::Below, total);
        Where::close();
    }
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

SearchInvoicesPage::Grid::Grid(SearchInvoicesPage& page)
    : SimpleGridEntry(page, com::String("{Invoice}"), query, fabrication::GridLinkRights::allLinks, 1, 0), _page(page)
{
    Invoices::Enrolment& enrolment = query.event.enrolment;
    addColumn(enrolment.student.identifier);
    addColumn(enrolment.student.person);
    setColumnWrap(enrolment.student.person, 25);
    addColumn(query.event.date);
    addColumn(query.number);
    addColumn(query.event.subject);
    setColumnWrap(query.event.subject, 30);
    addCustomColumnAligned(totalColumn, 2);
    addCustomColumnAligned(paidColumn, 2);
    addCustomColumnAligned(dueColumn, 2);
    addColumn(enrolment.course);
    setColumnWrap(enrolment.course, 40);
    addCustomColumn(concessionColumn);
    setCustomColumnWrap(concessionColumn, 20);
    // The page count shows at once.
    setShowRecordCount(true);
    applyColumns();
}

const fabrication::GridLinkRights& SearchInvoicesPage::Grid::linkRights()
{
    _rights = gridLinkRights(eventTypeRights(CHOICE(EventType, invoice)));
    return _rights;
}

void SearchInvoicesPage::Grid::loadSettings()
{
    showSubject.setTicked(settingOr("showSubject", false));
    applyColumns();
}

void SearchInvoicesPage::Grid::applyColumns()
{
    setColumnVisible(query.number, Policy::global().get(Policy::invoiceNumbers));
    setColumnVisible(query.event.subject, showSubject.isTicked());
}

void SearchInvoicesPage::Grid::subjectTicked(qv::Tick*)
{
    setSetting("showSubject", showSubject.isTicked());
    applyColumns();
    _page.refresh();
}

void SearchInvoicesPage::Grid::openRecord(var::Identity*)
{
    if (_page.dueTicked())
        receivePaymentClicked();
    else
        viewEnrolmentClicked();
}

void SearchInvoicesPage::Grid::viewRecord(var::Identity* identity)
{
    if (identity != nullptr && identity->identity() != 0)
        ViewEventPage::open(*this, identity, nullptr);
}

std::int32_t SearchInvoicesPage::Grid::rowIdentity() { return query.event.identity(); }

bool SearchInvoicesPage::Grid::rowObject(com::Object*& out)
{
    out = com::autorelease(new SearchInvoicesItem(query.event.enrolment.identity(), query.event.identity(),
                                                  query.event.enrolment.student.identity()));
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
    if (SearchInvoicesItem* item = selectedItem())
        fees::startByName(*this, "ViewStudentPage", item->student);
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
    const PermissionTables& tables = Application::singleton()->permissions();
    const bool due = _page.dueTicked();
    writeViewLink(writer, rights.view != 0, focused, selectionState, false);
    // What a double click does is the link in bold: the payment with "Due?", else the enrolment.
    writer.linkStyled(tables.entryPermission(CHOICE(Entry, enrolment)).view != 0, due, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &Grid::viewEnrolmentClicked);
    writer.setLinkEnabled(focused);
    writer.link(tables.entryPermission(CHOICE(Entry, student)).view != 0, com::String("View {Student}"));
    writer.linkAction().bind(this, &Grid::viewStudentClicked);
    writer.setLinkEnabled(focused);
    writer.linkStyled(eventTypeRights(CHOICE(EventType, receivePayment)).add != 0, !due,
                      com::String("{ReceivePayment}"));
    writer.linkAction().bind(this, &Grid::receivePaymentClicked);
    writer.setLinkEnabled(focused);
    writeSortMenu(writer);
    writer.tick(com::String("Show {Event.subject}"), showSubject);
    writer.tickAction().bind(this, &Grid::subjectTicked);
}

void SearchInvoicesPage::Grid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &totalColumn)
        writer.writeText(framework::localize(com::String("{Invoice.total}")));
    else if (&key == &paidColumn)
        writer.writeText(com::String("Paid"));
    else if (&key == &dueColumn)
        writer.writeText(com::String("Due"));
    else
        writer.writeText(com::String("Concession"));
}

void SearchInvoicesPage::Grid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &totalColumn) {
        if (!query.total.isNull())
            writer.writeText(query.total.displayText());
    } else if (&key == &paidColumn) {
        if (!query.paid.isNull())
            writer.writeText(query.paid.displayText());
    } else if (&key == &dueColumn) {
        writer.writeText(com::String(com::formatMoney(query.dueCents())));
    } else if (!query.event.enrolment.defaultConcessionType.isNull() &&
               !query.event.enrolment.defaultConcessionType.code().isEmpty()) {
        writer.writeValue(query.event.enrolment.defaultConcessionType);
    }
}

// ---- The page -----------------------------------------------------------------------------------

SearchInvoicesPage* SearchInvoicesPage::create() { return com::autorelease(new SearchInvoicesPage()); }

void SearchInvoicesPage::open(qv::Page& home) { home.pushPage(create()); }

SearchInvoicesPage::SearchInvoicesPage()
    : EntryPage(com::String(Title)), dueEntry(*this, search.invoiceDue), fromEntry(*this, search.datesFrom),
      thruEntry(*this, search.datesThru), grid(*this)
{
    search.invoiceDue.storage().setBoolean(false);
    prepareEntries();
}

bool SearchInvoicesPage::mayExportDetails() { return entryPermission(CHOICE(Entry, student)).view == 0; }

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

void SearchInvoicesPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntryAutoLabel(dueEntry);
        form.writeEntryAs(fromEntry, true);
        form.writeText(com::String(" "));
        form.writeInlineEntry(thruEntry);
    }
    writer.heading(com::String("{Invoice|s}"));
    grid.applyColumns();
    grid.query.applyCriteria(search);
    writer.writeGridEntry(grid);
}

void SearchInvoicesPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &SearchInvoicesPage::searchClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &SearchInvoicesPage::exportClicked);
    // The postal details are the students': greyed without the view right on them.
    writer.link(!mayExportDetails(), com::String("Export to Excel with Extra details"));
    writer.linkAction().bind(this, &SearchInvoicesPage::exportWithDetailsClicked);
}

void SearchInvoicesPage::searchClicked(qv::Link*) { refresh(); }

void SearchInvoicesPage::exportClicked(qv::Link*)
{
    fees::openWritten(*this, [this](file::Path& written) { writeWorkbook(written, false); });
}

void SearchInvoicesPage::exportWithDetailsClicked(qv::Link*)
{
    if (!mayExportDetails())
        return;
    fees::openWritten(*this, [this](file::Path& written) { writeWorkbook(written, true); });
}

void SearchInvoicesPage::writeWorkbook(file::Path& written, bool details)
{
    com::AutoreleaseScope scope;
    if (details && !mayExportDetails())
        throw e::Failure(com::String("You may not see the details of students"));
    const com::String title = framework::localize(com::String(Title));
    fees::workbookPath(written, title);

    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(com::String("Invoices"));
    writer.nextTitleRow();
    writer.writeString(title);

    writer.nextRow();
    writer.skipCell();
    writer.writeHeadingRight(com::String("Dates:"));
    const bool from = !search.datesFrom.isNull(), thru = !search.datesThru.isNull();
    if (from || thru) {
        writer.clearRuns();
        if (from) {
            writer.addRunAlternate(com::String("from "));
            writer.addRun(searchinvoices::dayText(search.datesFrom.storage().clock()));
        }
        if (thru) {
            writer.addRunAlternate(com::String(from ? " thru " : "thru "));
            writer.addRun(searchinvoices::dayText(search.datesThru.storage().clock()));
        }
        writer.writeRuns();
    }
    writer.nextRow();
    writer.skipCell();
    writer.writeHeadingRight(com::String("Printed on:"));
    com::Clock today;
    today.setToday();
    writer.writeString(com::String(today.relativeDateText(true)));

    writer.nextHeadingRow();
    struct Heading {
        const char* text;
        int width;
    };
    static const Heading headings[] = {{"Identifier", 10},  {"Surname", 20},     {"Given Names", 25}, {"Date", 10},
                                       {"Number", 10},      {"Total", 10},       {"Paid", 10},        {"Due", 10},
                                       {"Course Code", 10}, {"Course Name", 40}, {"Concession", 20}};
    static const Heading extra[] = {{"Postal Line 1", 20}, {"Postal Line 2", 20},  {"Postal Suburb", 20},
                                    {"Postal State", 5},   {"Postal Postcode", 5}, {"Default Delivery Location", 30},
                                    {"Comment", 50}};
    for (const Heading& each : headings) {
        writer.writeHeading(com::String(each.text));
        writer.setColumnWidth(each.width);
    }
    if (details)
        for (const Heading& each : extra) {
            writer.writeHeading(com::String(each.text));
            writer.setColumnWidth(each.width);
        }

    auto cell = [&](const com::String& content) {
        if (content.isEmpty())
            writer.skipCell();
        else
            writer.writeString(content);
    };
    // The conditions of the entries as they are now, not of the last search.
    InvoicesWithDetails withDetails;
    Invoices& query = details ? static_cast<Invoices&>(withDetails) : static_cast<Invoices&>(grid.query);
    query.applyCriteria(search);
    const std::int32_t headingRow = writer.rowIndex();
    query.selectSorted(query.sortNamed(grid.currentSort()));
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.nextRow();
            Invoices::Enrolment& enrolment = query.event.enrolment;
            cell(enrolment.student.identifier.displayText());
            cell(enrolment.student.person.name.family.displayText());
            cell(enrolment.student.person.name.givenNames());
            writer.writeClock(query.event.date.storage().clock());
            cell(query.number.displayText());
            writer.writeMoney(query.totalCents());
            writer.writeMoney(query.paidCents());
            writer.writeMoney(query.dueCents());
            cell(enrolment.course.identifier.displayText());
            cell(enrolment.course.name.displayText());
            if (enrolment.defaultConcessionType.isNull() || enrolment.defaultConcessionType.code().isEmpty()) {
                writer.skipCell();
            } else {
                writer.clearRuns();
                writer.addRunAlternate(enrolment.defaultConcessionType.code());
                writer.addRun(com::String::formatted(" %s", enrolment.defaultConcessionType.lookupTitle().cString()));
                writer.writeRuns();
            }
            if (details) {
                fabrication::AddressValue& address = withDetails.postal;
                cell(address.street1.displayText());
                cell(address.street2.displayText());
                cell(address.suburb.displayText());
                cell(address.state.isNull() ? com::String() : com::String(address.state.get().code()));
                cell(address.postcode.displayText());
                cell(withDetails.deliveryLocation.name.displayText());
                cell(withDetails.comment.displayText());
            }
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    writer.saveAs(written);
}
