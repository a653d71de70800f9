#include "Modules/ModuleEnrolmentsDueForContactPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Modules/ModuleEnrolmentsBySheetPages.h"
#include "ModulesPickers.h"
#include "Shared/Documents.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace dueforcontact {

constexpr fabrication::Comparison Before = 3;
constexpr const char* ListTitle = "Module Enrolments due for Contact";

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

}  // namespace dueforcontact

// ---- The query ----------------------------------------------------------------------------------

ModuleEnrolmentsDueForContactPage::Events::Events(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), date(event, schema::column::Event_date),
      type(event, schema::column::Event_type)
{}

ModuleEnrolmentsDueForContactPage::Contacts::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), course(*this, schema::column::Enrolment_course),
      employer(*this, schema::column::Enrolment_employer), student(*this, schema::column::Enrolment_student)
{}

ModuleEnrolmentsDueForContactPage::Contacts::Contacts()
    : Query(schema::table::ModuleEnrolment), enrolment(*this), module(*this, schema::column::ModuleEnrolment_module),
      events(*this), latest(events, events.date), status(*this, schema::column::ModuleEnrolment_status),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      byDate(*this, com::String("Date"), com::Atom::intern("date")),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), _date(byDate, latest),
      _dateNames(byDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                 enrolment.student.person.name.middle),
      _dateIdentifier(byDate, enrolment.student.identifier), _identifier(byIdentifier, enrolment.student.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier)
{
    // The latest event is shown, tested against the since date and sorted by.
    latest.joinGrouped();
}

ModuleEnrolmentsDueForContactPage::Contacts::~Contacts() = default;

// ---- The grid -----------------------------------------------------------------------------------

ModuleEnrolmentsDueForContactPage::EnrolmentGrid::EnrolmentGrid(ModuleEnrolmentsDueForContactPage& page,
                                                                Contacts& query)
    : SimpleGridEntry(page, com::String("{ModuleEnrolment}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      _contacts(query)
{
    addColumn(query.enrolment.student.identifier);
    addColumn(query.enrolment.student.person);
    setColumnWrap(query.enrolment.student.person, 20);
    addCustomColumn(recentColumn);
    addColumn(query.enrolment.course);
    setColumnWrap(query.enrolment.course, 30);
    addColumn(query.module);
    setColumnWrap(query.module, 40);
    addColumn(query.trainer);
    setColumnWrap(query.trainer, 20);
}

const fabrication::GridLinkRights& ModuleEnrolmentsDueForContactPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

std::int32_t ModuleEnrolmentsDueForContactPage::EnrolmentGrid::rowIdentity() { return _contacts.enrolment.identity(); }

bool ModuleEnrolmentsDueForContactPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(_contacts.enrolment.student.identity());
    return true;
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                                  const fabrication::GridLinkRights& rights,
                                                                  bool focused, int selectionState)
{
    writeViewLink(writer, rights.view != 0, focused, selectionState, false);
    writer.link(entryLinkRights(CHOICE(Entry, student)).view != 0, com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudentClicked);
    writer.setLinkEnabled(focused);
    writeSortMenu(writer);
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::viewStudentClicked(qv::Link*)
{
    modules::viewSelectedStudent(*this);
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                         const CustomColumn&)
{
    writer.writeText(com::String("Recent"));
}

void ModuleEnrolmentsDueForContactPage::EnrolmentGrid::writeCustomCell(fabrication::GridWriter& writer,
                                                                       const CustomColumn&)
{
    writer.writeText(_contacts.latest.displayText());
}

// ---- The page -----------------------------------------------------------------------------------

ModuleEnrolmentsDueForContactPage* ModuleEnrolmentsDueForContactPage::create()
{
    return com::autorelease(new ModuleEnrolmentsDueForContactPage());
}

void ModuleEnrolmentsDueForContactPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsDueForContactPage::ModuleEnrolmentsDueForContactPage()
    : EntryPage(com::String(Title)), dueCountEntry(*this, search.dueCount), dueTypeEntry(*this, search.dueType),
      employerEntry(*this, search.employer), trainerEntry(*this, search.trainer), grid(*this, query)
{
    search.dueCount.storage().set(1);
    search.dueType.setItem(CHOICE(DueType, months));
    sinceMarker.writer().bind(this, &ModuleEnrolmentsDueForContactPage::writeSinceMarker);
    prepareEntries();
}

com::Clock ModuleEnrolmentsDueForContactPage::sinceDateFrom(const com::Calendar& today, std::int32_t count,
                                                            const framework::ModelOfChoiceItem* unit)
{
    // Back as the due pages count overdue: weeks of seven days, months and years day-clamped.
    return ModuleEnrolmentsBySheetDuePage::dueDateFrom(today, false, count, unit);
}

std::int32_t ModuleEnrolmentsDueForContactPage::count() const
{
    return search.dueCount.isNull() ? 0 : search.dueCount.storage().value();
}

com::Clock ModuleEnrolmentsDueForContactPage::sinceDate() const
{
    com::Calendar today;
    today.setToday();
    return sinceDateFrom(today, count(), search.dueType.item());
}

void ModuleEnrolmentsDueForContactPage::writeSinceMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    writer.text(com::String::formatted(" since %s", sinceDate().relativeDateText(true)));
}

bool ModuleEnrolmentsDueForContactPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &employerEntry || entry == &trainerEntry)
        return true;
    return entry->allowsNull();
}

void ModuleEnrolmentsDueForContactPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &trainerEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

void ModuleEnrolmentsDueForContactPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueCountEntry || entry == &dueTypeEntry)
        sinceMarker.rewrite(this);
}

qv::Page* ModuleEnrolmentsDueForContactPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &trainerEntry)
        picker = modules::pickerPage("SelectTrainerPage", trainerEntry, search.trainer);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

void ModuleEnrolmentsDueForContactPage::applyConditions()
{
    query.events.Where::clear();
    query.events.addChoiceIn2(query.events.type, CHOICE(EventType, training), CHOICE(EventType, contact));
    query.Where::clear();
    query.addChoiceEquals(query.status, CHOICE(ModuleEnrolmentStatus, training));
    // No such event at all gives no latest date, which is never before the since date.
    query.addDateMaxOfCompare(query.latest, dueforcontact::Before, sinceDate());
    if (dueforcontact::chosen(search.employer))
        query.addReferEquals(query.enrolment.employer, search.employer.identity());
    if (dueforcontact::chosen(search.trainer))
        query.addReferEquals(query.trainer, search.trainer.identity());
}

void ModuleEnrolmentsDueForContactPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        form.writeFieldLabel(com::String("No contact"), true);
        form.writeText(com::String("for "));
        form.makeDocument(dueCountEntry);
        form.writeText(com::String(" "));
        form.makeDocument(dueTypeEntry);
        form.writeMarker(sinceMarker);
        form.writeEntry(employerEntry);
        form.writeEntry(trainerEntry);
    }
    applyConditions();
    writer.writeGridEntry(grid);
}

void ModuleEnrolmentsDueForContactPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ModuleEnrolmentsDueForContactPage::searchClicked);
    writer.link(false, com::String("Print"));
    writer.linkAction().bind(this, &ModuleEnrolmentsDueForContactPage::printClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &ModuleEnrolmentsDueForContactPage::exportToExcelClicked);
}

void ModuleEnrolmentsDueForContactPage::searchClicked(qv::Link*)
{
    if (!check())
        return;
    refresh();
}

void ModuleEnrolmentsDueForContactPage::printClicked(qv::Link*)
{
    shared::openChecked(*this, [this](file::Path& written) { writeRtf(written); });
}

void ModuleEnrolmentsDueForContactPage::exportToExcelClicked(qv::Link*)
{
    shared::openChecked(*this, [this](file::Path& written) { writeExcel(written); });
}

void ModuleEnrolmentsDueForContactPage::writeExcel(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String title(dueforcontact::ListTitle);
    Application::singleton()->temporaryFilePath(written, com::String::formatted("%s.xls", title.cString()));
    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(excel::Sheet::fittingName(writer.book(), title));
    writer.nextTitleRow();
    writer.writeString(title);
    auto criterion = [&](const char* label, const com::String& text) {
        writer.newRow();
        writer.skipCell();
        writer.writeHeadingRight(com::String(label));
        writer.writeString(text);
    };
    if (dueforcontact::chosen(search.employer))
        criterion("Employer:", search.employer.name.displayText());
    if (dueforcontact::chosen(search.trainer))
        criterion("Trainer:", search.trainer.person.name.surnameFirst());
    com::Calendar today;
    today.setToday();
    writer.newRow();
    writer.skipCell();
    writer.writeHeadingRight(com::String("Printed on:"));
    writer.writeCalendar(today);
    writer.newRow();
    writer.nextHeadingRow();
    const struct {
        const char* text;
        int width;
    } headings[] = {{"Identifier", 10}, {"Student", 20}, {"Recent", 10},   {"Course", 10}, {"", 30},
                    {"Module", 10},     {"", 30},        {"Employer", 30}, {"Trainer", 20}};
    for (const auto& each : headings) {
        if (*each.text == 0)
            writer.skipCell();
        else
            writer.writeHeading(com::String(each.text));
        writer.setColumnWidth(each.width);
    }

    auto cell = [&](const com::String& content) {
        if (content.isEmpty())
            writer.skipCell();
        else
            writer.writeString(content);
    };
    const std::int32_t headingRow = writer.rowIndex();
    applyConditions();
    query.selectSorted(&query.byDate);
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.newRow();
            cell(query.enrolment.student.identifier.displayText());
            cell(query.enrolment.student.person.name.surnameFirst());
            writer.writeClock(query.latest.storage().clock());
            cell(query.enrolment.course.identifier.displayText());
            cell(query.enrolment.course.name.displayText());
            cell(query.module.identifier.displayText());
            cell(query.module.name.displayText());
            cell(query.enrolment.employer.name.displayText());
            cell(query.trainer.isNull() ? com::String() : query.trainer.person.name.surnameFirst());
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    writer.saveAs(written);
}

void ModuleEnrolmentsDueForContactPage::writeRtf(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String title(dueforcontact::ListTitle);
    shared::LandscapeRtf document(com::String::formatted("%s.rtf", title.cString()));
    rtf::RtfPrinter* printer = document.printer;
    printer->beginParagraphWithSize(40);
    printer->writeRawText("\\qc\\b ");
    printer->writeData(title);
    printer->endParagraph();

    // "1 month", "2 months": a single one without the unit's plural "s".
    com::String unit;
    if (const framework::ModelOfChoiceItem* item = search.dueType.item()) {
        unit = framework::localize(item->title());
        if (count() == 1 && unit.length() > 0 && unit.characterAtIndex(unit.length() - 1) == 's') {
            com::String single;
            single.setLeft(unit, unit.length() - 1);
            unit = single;
        }
    }
    printer->beginDefaultParagraph();
    printer->writeRawText("\\qc{\\b No contact for");
    printer->writeFormat(" %d ", count());
    printer->writeData(unit);
    printer->writeRawText("} ");
    printer->writeFormat("(Since %s)", sinceDate().relativeDateText(false));
    printer->endParagraph();
    auto line = [&](const char* label, const com::String& text) {
        printer->beginDefaultParagraph();
        printer->writeRawFormatDirect("{\\b %s} ", label);
        printer->writeData(text);
        printer->endParagraph();
    };
    if (dueforcontact::chosen(search.employer))
        line("Employer:", search.employer.name.displayText());
    if (dueforcontact::chosen(search.trainer))
        line("Trainer:", search.trainer.person.name.surnameFirst());
    com::Calendar today;
    today.setToday();
    printer->beginDefaultParagraph();
    printer->writeFormat("Printed on %s", today.relativeDateText(false));
    printer->endParagraph();
    printer->beginDefaultParagraph();
    printer->endParagraph();

    printer->resetColumns();
    printer->setTopBorder(1);
    printer->setLeftBorder(1);
    for (int millimetres : {30, 80, 30, 60, 77})
        printer->addColumn(millimetres, 1000, 1);
    printer->beginHeaderRow(3, false);
    printer->writeRawText("\\b ");
    for (const char* heading : {"Identifier", "Student", "Recent", "Course", "Module"})
        printer->dataCell(com::String(heading));
    printer->endRow();
    printer->setColumnsShading(0);

    applyConditions();
    query.selectSorted(&query.byDate);
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            com::Calendar latest;
            latest.setClock(query.latest.storage().clock());
            printer->beginRow(1, false);
            printer->dataCell(query.enrolment.student.identifier.displayText());
            printer->dataCell(query.enrolment.student.person.name.surnameFirst());
            printer->dataCell(com::String(latest.dateText()));
            printer->dataCell(query.enrolment.course.identifier.displayText());
            printer->dataCell(query.module.identifier.displayText());
            printer->endRow();
        }
    } catch (...) {
        query.close();
        throw;
    }
    query.close();
    document.end(written);
}
