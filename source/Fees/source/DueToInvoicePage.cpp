#include "Fees/DueToInvoicePage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Events/EditEventPage.h"
#include "Fees/EditEventInvoice.h"
#include "FeesExports.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableField.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "values/varVariable.h"

namespace duetoinvoice {

constexpr fabrication::Comparison AtLeast = 2;

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

com::String abbreviationOf(const fabrication::ChoiceValue& value)
{
    const framework::ModelOfChoiceItem* item = value.item();
    return item == nullptr ? com::String() : framework::localize(item->abbreviation());
}

}  // namespace duetoinvoice

// ---- The queries --------------------------------------------------------------------------------

DueToInvoicePage::Invoiced::Invoiced(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), type(event, schema::column::Event_type)
{}

DueToInvoicePage::Invoiced::~Invoiced() = default;

DueToInvoicePage::Fundings::Fundings(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::Funding_enrolment), type(*this, schema::column::Funding_type)
{}

DueToInvoicePage::Fundings::~Fundings() = default;

DueToInvoicePage::Due::Due(fabrication::ValueContainer& enrolments)
    : SubQuery(enrolments, schema::column::ModuleEnrolment_enrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      status(*this, schema::column::ModuleEnrolment_status), invoiced(*this)
{}

DueToInvoicePage::Due::~Due() = default;

DueToInvoicePage::Enrolments::Enrolments()
    : Query(schema::table::Enrolment), due(*this), assessments(due, due.actualEndDate),
      course(*this, schema::column::Enrolment_course), enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), fundings(*this),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _identifier(byIdentifier, student.identifier), _identifierDate(byIdentifier, enrolmentDate),
      _names(byName, student.person.name.family, student.person.name.given, student.person.name.middle),
      _namesIdentifier(byName, student.identifier), _namesDate(byName, enrolmentDate),
      _date(byEnrolmentDate, enrolmentDate),
      _dateNames(byEnrolmentDate, student.person.name.family, student.person.name.given, student.person.name.middle),
      _dateIdentifier(byEnrolmentDate, student.identifier)
{}

DueToInvoicePage::Enrolments::~Enrolments() = default;

DueToInvoicePage::EnrolmentsWithEmployment::EnrolmentsWithEmployment()
    : avetmiss(student, schema::column::StudentAvetmiss_student),
      employmentStatus(avetmiss, schema::column::StudentAvetmiss_employmentStatus)
{}

DueToInvoicePage::EnrolmentsWithEmployment::~EnrolmentsWithEmployment() = default;

DueToInvoicePage::Modules::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), course(*this, schema::column::Enrolment_course),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      reportTo(*this, schema::column::Enrolment_reportTo), status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student), fundings(*this)
{}

DueToInvoicePage::Modules::Enrolment::~Enrolment() = default;

DueToInvoicePage::Modules::Modules()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      enrolment(*this), funding(*this, schema::column::ModuleEnrolment_funding), invoiced(*this),
      mark(*this, schema::column::ModuleEnrolment_mark), module(*this, schema::column::ModuleEnrolment_module),
      status(*this, schema::column::ModuleEnrolment_status),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byEnrolmentDate(*this, com::String("{Enrolment.enrolmentDate}"), com::Atom::intern("enrolmentDate")),
      _identifier(byIdentifier, enrolment.student.identifier), _identifierDate(byIdentifier, enrolment.enrolmentDate),
      _identifierModule(byIdentifier, module.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier), _namesDate(byName, enrolment.enrolmentDate),
      _namesModule(byName, module.identifier), _date(byEnrolmentDate, enrolment.enrolmentDate),
      _dateNames(byEnrolmentDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                 enrolment.student.person.name.middle),
      _dateIdentifier(byEnrolmentDate, enrolment.student.identifier), _dateModule(byEnrolmentDate, module.identifier)
{}

DueToInvoicePage::Modules::~Modules() = default;

// ---- The grid -----------------------------------------------------------------------------------

DueToInvoicePage::Grid::Grid(DueToInvoicePage& page)
    : SimpleGridEntry(page, com::String("{Enrolment}"), query, fabrication::GridLinkRights::allLinks, 1, 0)
{
    addColumn(query.student.identifier);
    addColumn(query.student.person);
    addShortColumn(query.status);
    setColumnWrap(query.status, 10);
    addColumn(query.enrolmentDate);
    addColumn(query.course);
    setColumnWrap(query.course, 40);
    addCustomColumn(assessmentsColumn);
    setShowRecordCount(true);
}

const fabrication::GridLinkRights& DueToInvoicePage::Grid::linkRights()
{
    _rights = gridLinkRights(entryPermission(CHOICE(Entry, enrolment)));
    return _rights;
}

void DueToInvoicePage::Grid::openRecord(var::Identity*) { addInvoiceClicked(); }

void DueToInvoicePage::Grid::viewRecord(var::Identity* identity)
{
    fees::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

void DueToInvoicePage::Grid::writeLinks(fabrication::MenuWriter& writer, const fabrication::GridLinkRights& rights,
                                        bool focused, int selectionState)
{
    writeViewLink(writer, rights.view != 0, focused, selectionState, false);
    writer.link(eventTypeRights(CHOICE(EventType, invoice)).add != 0, com::String("Add {a Invoice}"));
    writer.linkAction().bind(this, &Grid::addInvoiceClicked);
    writer.setLinkEnabled(focused);
    writeSortMenu(writer);
    writer.tick(com::String("Export {StudentAvetmiss.employmentStatus}"), exportEmployment);
}

void DueToInvoicePage::Grid::addInvoiceClicked(qv::Link*)
{
    // Enter and a double click come here too: the right is checked, not only the link greyed.
    if (eventTypeRights(CHOICE(EventType, invoice)).add != 0 || selectionState() != 1)
        return;
    com::Retained<var::Identity> enrolment = var::Identity::create(0);
    if (!selectedIdentity(enrolment) || enrolment->identity() == 0)
        return;
    startPageInProcess(EditEventDelegate_invoice::createInvoiceFor(nullptr, enrolment));
}

void DueToInvoicePage::Grid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(com::String("Assessments"));
}

void DueToInvoicePage::Grid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn&)
{
    writer.writeText(query.assessments.displayText());
}

// ---- The page -----------------------------------------------------------------------------------

DueToInvoicePage* DueToInvoicePage::create()
{
    DueToInvoicePage* page = com::autorelease(new DueToInvoicePage());
    std::int32_t identity = 0;
    avetmiss::AvetmissState state;
    if (Application::singleton()->singleReportTo(identity, state)) {
        page->search.reportTo.storeIdentity(identity);
        page->search.reportTo.state.set(state);
        page->reportToEntry.refresh();
        page->followReportTo();
    }
    return page;
}

void DueToInvoicePage::open(qv::Page& home) { home.pushPage(create()); }

DueToInvoicePage::DueToInvoicePage()
    : EntryPage(com::String(Title)), courseEntry(*this, search.course), reportToEntry(*this, search.reportTo),
      fundingTypeEntry(*this, search.fundingType), dueCountEntry(*this, search.dueCount),
      dueTypeEntry(*this, search.dueType), grid(*this)
{
    search.dueCount.storage().set(6);
    search.dueType.setItem(CHOICE(DueType, months));
    sinceMarker.writer().bind(this, &DueToInvoicePage::writeSinceMarker);
    prepareEntries();
    followReportTo();
}

com::Clock DueToInvoicePage::sinceDateFrom(const com::Calendar& today, std::int32_t count,
                                           const framework::ModelOfChoiceItem* unit)
{
    com::Calendar since = today;
    if (unit == CHOICE(DueType, days))
        since.addDays(-count);
    else if (unit == CHOICE(DueType, weeks))
        since.addDays(-7 * count);
    else if (unit == CHOICE(DueType, months))
        since.addMonths(-count);
    else if (unit == CHOICE(DueType, years))
        since.addYears(-count);
    return com::Clock(since);
}

com::Clock DueToInvoicePage::sinceDate() const
{
    com::Calendar today;
    today.setToday();
    return sinceDateFrom(today, search.dueCount.isNull() ? 0 : search.dueCount.storage().value(),
                         search.dueType.item());
}

void DueToInvoicePage::writeSinceMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    writer.text(com::String::formatted(" Since %s", sinceDate().relativeDateText(true)));
}

void DueToInvoicePage::followReportTo()
{
    const bool any = !reportToChosen();
    if (any && !search.fundingType.isNull()) {
        search.fundingType.setNull();
        fundingTypeEntry.refresh();
    }
    fundingTypeEntry.setEnabled(!any);
}

bool DueToInvoicePage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &courseEntry || entry == &reportToEntry || entry == &fundingTypeEntry || entry == &dueCountEntry)
        return true;
    return entry->allowsNull();
}

void DueToInvoicePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &courseEntry || after == &reportToEntry || after == &fundingTypeEntry || after == &dueTypeEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void DueToInvoicePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueCountEntry || entry == &dueTypeEntry)
        sinceMarker.rewrite(this);
    else if (entry == &reportToEntry)
        followReportTo();
}

qv::Page* DueToInvoicePage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    const char* name = entry == &courseEntry ? "SelectCoursePage"
        : entry == &fundingTypeEntry         ? "SelectFundingTypePage"
                                             : nullptr;
    // The funding type picker lists one report-to's types: never asked for without one.
    if (entry == &fundingTypeEntry && !reportToChosen())
        return nullptr;
    if (name != nullptr && PageFactories::has(name)) {
        auto& refer = static_cast<fabrication::ReferEntry&>(*entry);
        PageArguments arguments;
        arguments.object = refer.selectionAnswer();
        arguments.number = entry == &fundingTypeEntry ? search.reportTo.identity() : 0;
        arguments.text = "Select {}";
        return PageFactories::makePage(name, arguments);
    }
    return EntryPage::pageFor(entry, action, argument);
}

void DueToInvoicePage::applyConditions(Enrolments& enrolments)
{
    Due& due = enrolments.due;
    due.invoiced.Where::clear();
    due.invoiced.addChoiceEquals(due.invoiced.type, CHOICE(EventType, invoice));
    due.Where::clear();
    // No end date is never on or after the since date: the comparison leaves nulls out.
    due.addDateCompare(due.actualEndDate, duetoinvoice::AtLeast, sinceDate());
    due.addSubQueryNotExists(due.invoiced);
    due.addChoiceEquals(due.status, CHOICE(ModuleEnrolmentStatus, assessed));
    enrolments.Where::clear();
    enrolments.fundings.Where::clear();
    enrolments.addSubQueryExists(due);
    courseEntry.fillReferValue(enrolments, enrolments.course);
    if (reportToChosen()) {
        enrolments.addReferEquals(enrolments.reportTo, search.reportTo.identity());
        if (duetoinvoice::chosen(search.fundingType)) {
            enrolments.fundings.addReferEquals(enrolments.fundings.type, search.fundingType.identity());
            enrolments.addSubQueryExists(enrolments.fundings);
        }
    }
}

void DueToInvoicePage::applyConditions(Modules& modules)
{
    modules.invoiced.Where::clear();
    modules.invoiced.addChoiceEquals(modules.invoiced.type, CHOICE(EventType, invoice));
    modules.enrolment.fundings.Where::clear();
    modules.Where::clear();
    modules.addDateCompare(modules.actualEndDate, duetoinvoice::AtLeast, sinceDate());
    modules.addSubQueryNotExists(modules.invoiced);
    modules.addChoiceEquals(modules.status, CHOICE(ModuleEnrolmentStatus, assessed));
    courseEntry.fillReferValue(modules, modules.enrolment.course);
    if (reportToChosen()) {
        modules.addReferEquals(modules.enrolment.reportTo, search.reportTo.identity());
        if (duetoinvoice::chosen(search.fundingType)) {
            Fundings& fundings = modules.enrolment.fundings;
            fundings.addReferEquals(fundings.type, search.fundingType.identity());
            modules.addSubQueryExists(fundings);
        }
    }
}

void DueToInvoicePage::writeBody(fabrication::SectWriter& writer)
{
    writer.writeText(com::String("{Invoice} {Module|s} as they are assessed."));
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntryAs(courseEntry, true);
        form.writeEntryAs(reportToEntry, true);
        form.writeEntryAs(fundingTypeEntry, true);
        form.writeSubheading(com::String("Invoice for Assessments"));
        form.writeFieldLabel(com::String("Within last"), true);
        form.makeDocument(dueCountEntry);
        form.writeText(com::String(" "));
        form.makeDocument(dueTypeEntry);
        form.writeMarker(sinceMarker);
    }
    writer.heading(com::String("{Enrolment|s}"));
    applyConditions(grid.query);
    writer.writeGridEntry(grid);
}

void DueToInvoicePage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &DueToInvoicePage::searchClicked);
    writer.link(false, com::String("Export {Enrolment|s} to Excel"));
    writer.linkAction().bind(this, &DueToInvoicePage::exportEnrolmentsClicked);
    writer.link(false, com::String("Export {ModuleEnrolment|s} to Excel"));
    writer.linkAction().bind(this, &DueToInvoicePage::exportModuleEnrolmentsClicked);
}

void DueToInvoicePage::searchClicked(qv::Link*) { refresh(); }

void DueToInvoicePage::exportEnrolmentsClicked(qv::Link*)
{
    fees::openWritten(*this, [this](file::Path& written) { writeEnrolmentsWorkbook(written); });
}

void DueToInvoicePage::exportModuleEnrolmentsClicked(qv::Link*)
{
    fees::openWritten(*this, [this](file::Path& written) { writeModuleEnrolmentsWorkbook(written); });
}

void DueToInvoicePage::writeHeader(excel::ExcelWriter& writer, const com::String& title)
{
    writer.beginBook();
    writer.addSheet(excel::Sheet::fittingName(writer.book(), title));
    writer.nextTitleRow();
    writer.writeString(title);
    writer.nextRow();
    auto label = [&](const char* text) {
        writer.nextRow();
        writer.skipCell();
        writer.writeHeadingRight(com::String(text));
    };
    if (duetoinvoice::chosen(search.course)) {
        label("Course:");
        writer.clearRuns();
        writer.addRunAlternate(search.course.identifier.displayText());
        writer.addRun(com::String::formatted(" %s", search.course.name.displayText().cString()));
        writer.writeRuns();
    } else if (!courseEntry.text().isEmpty()) {
        label("Course:");
        writer.writeString(courseEntry.text());
    }
    // Whenever a report-to narrowed the list, whether the organisation has one or several.
    if (reportToChosen()) {
        label("Report To:");
        writer.writeString(com::String(search.reportTo.state.get().title()));
    }
    if (reportToChosen() && duetoinvoice::chosen(search.fundingType)) {
        label("Funding Type:");
        writer.writeString(search.fundingType.name.displayText());
    }
    label("Printed on:");
    com::Clock today;
    today.setToday();
    writer.writeString(com::String(today.relativeDateText(true)));
    writer.nextRow();
}

namespace duetoinvoice {

struct Heading {
    const char* text;
    int width;
};

void writeHeadings(excel::ExcelWriter& writer, const Heading* headings, std::size_t count)
{
    writer.nextHeadingRow();
    for (std::size_t each = 0; each < count; ++each) {
        writer.writeHeading(com::String(headings[each].text));
        writer.setColumnWidth(headings[each].width);
    }
}

void cell(excel::ExcelWriter& writer, const com::String& content)
{
    if (content.isEmpty())
        writer.skipCell();
    else
        writer.writeString(content);
}

// The student's and the enrolment's cells that both workbooks begin with.
void writeStudentCells(excel::ExcelWriter& writer, StudentRefer& student, fabrication::ChoiceValue& status,
                       fabrication::DateValue& enrolmentDate, CourseRefer& course)
{
    cell(writer, student.identifier.displayText());
    cell(writer, student.person.name.family.displayText());
    cell(writer, student.person.name.givenNames());
    cell(writer, abbreviationOf(status));
    writer.writeClock(enrolmentDate.storage().clock());
    cell(writer, course.identifier.displayText());
    cell(writer, course.name.displayText());
}

}  // namespace duetoinvoice

void DueToInvoicePage::writeEnrolmentsWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String title = framework::localize(com::String(Title));
    const bool employment = grid.exportEmployment.isTicked();
    fees::workbookPath(written, title);
    excel::ExcelWriter writer;
    writeHeader(writer, title);
    static const duetoinvoice::Heading headings[] = {
        {"Identifier", 10},  {"Surname", 20},     {"Given Names", 25}, {"Status", 12},  {"Enrolment Date", 10},
        {"Course Code", 10}, {"Course Name", 40}, {"Assessments", 10}, {"Funding", 40}, {"Employment Status", 40}};
    duetoinvoice::writeHeadings(writer, headings, std::size(headings) - (employment ? 0 : 1));

    EnrolmentsWithEmployment query;
    applyConditions(query);
    const std::int32_t headingRow = writer.rowIndex();
    fabrication::Sort* sort = grid.currentSort();
    query.selectSorted(sort == nullptr || sort->key() == query.byIdentifier.key() ? &query.byIdentifier
                           : sort->key() == query.byName.key()                    ? &query.byName
                                                                                  : &query.byEnrolmentDate);
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.nextRow();
            duetoinvoice::writeStudentCells(writer, query.student, query.status, query.enrolmentDate, query.course);
            writer.writeInteger(query.assessments.isNull() ? 0 : query.assessments.storage().value());
            duetoinvoice::cell(writer, query.defaultFunding.type.name.displayText());
            if (employment)
                duetoinvoice::cell(
                    writer, query.employmentStatus.isNull() ? com::String() : query.employmentStatus.lookupTitle());
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    writer.saveAs(written);
}

void DueToInvoicePage::writeModuleEnrolmentsWorkbook(file::Path& written)
{
    com::AutoreleaseScope scope;
    Modules query;
    fabrication::Sort* sort = grid.currentSort();
    fabrication::Sort* modulesSort = nullptr;
    if (sort == nullptr || sort == &grid.query.byIdentifier)
        modulesSort = &query.byIdentifier;
    else if (sort == &grid.query.byName)
        modulesSort = &query.byName;
    else if (sort == &grid.query.byEnrolmentDate)
        modulesSort = &query.byEnrolmentDate;
    else
        throw e::ShouldNotGetHere(__FILE__, __LINE__);

    const com::String title = framework::localize(com::String(Title));
    fees::workbookPath(written, title);
    excel::ExcelWriter writer;
    writeHeader(writer, title);
    static const duetoinvoice::Heading headings[] = {{"Identifier", 10},  {"Surname", 20},        {"Given Names", 25},
                                                     {"Status", 12},      {"Enrolment Date", 10}, {"Course Code", 10},
                                                     {"Course Name", 40}, {"Module Code", 10},    {"Module Name", 40},
                                                     {"Date", 10},        {"Mark", 20},           {"Funding", 40}};
    duetoinvoice::writeHeadings(writer, headings, std::size(headings));

    applyConditions(query);
    const std::int32_t headingRow = writer.rowIndex();
    query.selectSorted(modulesSort);
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.nextRow();
            Modules::Enrolment& enrolment = query.enrolment;
            duetoinvoice::writeStudentCells(writer, enrolment.student, enrolment.status, enrolment.enrolmentDate,
                                            enrolment.course);
            duetoinvoice::cell(writer, query.module.identifier.displayText());
            duetoinvoice::cell(writer, query.module.name.displayText());
            writer.writeClock(query.actualEndDate.storage().clock());
            duetoinvoice::cell(writer, query.mark.name.displayText());
            duetoinvoice::cell(writer, query.funding.type.name.displayText());
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    writer.saveAs(written);
}
