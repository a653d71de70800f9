#include "Modules/ModuleEnrolmentsBySheetPages.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "BySheetCells.h"
#include "ModulesPickers.h"
#include "Shared/Documents.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "spreadsheets/ExcelWriter.h"
#include "spreadsheets/excelSheet.h"
#include "values/varVariable.h"

namespace bysheet {

constexpr fabrication::Comparison Before = 3;

bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// A date in the date style, else the first of the others set in the grey date style, else an
// empty cell.
void dateCell(excel::ExcelWriter& writer, fabrication::DateValue& first,
              std::initializer_list<fabrication::DateValue*> greyed)
{
    if (!first.isNull()) {
        writer.writeClock(first.storage().clock());
        return;
    }
    for (fabrication::DateValue* each : greyed)
        if (!each->isNull()) {
            writer.writeClockGrey(each->storage().clock());
            return;
        }
    writer.skipCell();
}

void gridDate(fabrication::GridWriter& writer, fabrication::DateValue& first,
              std::initializer_list<fabrication::DateValue*> greyed)
{
    if (!first.isNull()) {
        writer.writeText(first.displayText());
        return;
    }
    for (fabrication::DateValue* each : greyed)
        if (!each->isNull()) {
            writer.writeGreyedText(each->displayText());
            return;
        }
    writer.writeText(com::String());
}

}  // namespace bysheet

// ---- The query ----------------------------------------------------------------------------------

ModuleEnrolmentsBySheetPage::Rows::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      course(*this, schema::column::Enrolment_course), employer(*this, schema::column::Enrolment_employer),
      intake(*this, schema::column::Enrolment_intake), student(*this, schema::column::Enrolment_student),
      email(student.person, schema::column::Person_email)
{}

ModuleEnrolmentsBySheetPage::Rows::Funding::Funding(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type)
{}

void ModuleEnrolmentsBySheetPage::Rows::CurrentOrder::write(fabrication::SqlSelect& select, odbc::Command& command,
                                                            std::uint16_t& parameter, bool& first)
{
    if (then != nullptr)
        then->writeTerms(select, command, parameter, first);
}

ModuleEnrolmentsBySheetPage::Rows::Rows()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      status(*this, schema::column::ModuleEnrolment_status),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
      module(*this, schema::column::ModuleEnrolment_module), trainer(*this, schema::column::ModuleEnrolment_trainer),
      enrolment(*this), funding(*this),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")), bySheet(*this),
      _identifier(byIdentifier, enrolment.student.identifier),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier),
      _trainerNames(bySheet, trainer.person.name.family, trainer.person.name.given, trainer.person.name.middle),
      _trainerIdentity(bySheet, trainer), currentOrder(bySheet, trainer)
{
    bySheet.setShown(false);
}

ModuleEnrolmentsBySheetPage::Rows::~Rows() = default;

// ---- The grid -----------------------------------------------------------------------------------

ModuleEnrolmentsBySheetPage::BySheetGrid::BySheetGrid(ModuleEnrolmentsBySheetPage& page, Rows& query)
    : SimpleGridEntry(page, com::String("{ModuleEnrolment}"), query, fabrication::GridLinkRights::allLinks, 1, 0),
      rows(query), _page(page)
{
    addColumn(query.enrolment.student.identifier);
    addColumn(query.enrolment.student.person);
    setColumnWrap(query.enrolment.student.person, 20);
    addColumn(query.module);
    setColumnWrap(query.module, 30);
    addCustomColumn(startColumn);
    addCustomColumn(endColumn);
    addColumn(query.scheduledHours);
    addColumn(query.trainer);
    setColumnWrap(query.trainer, 20);
}

const fabrication::GridLinkRights& ModuleEnrolmentsBySheetPage::BySheetGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::loadSettings() { exportEmail.setShown(settingOr("exportEmail", false)); }

bool ModuleEnrolmentsBySheetPage::BySheetGrid::exportsEmail() const
{
    return exportEmail.isTicked() && entryLinkRights(CHOICE(Entry, student)).view == 0;
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::exportEmailTicked(qv::Tick*)
{
    setSetting("exportEmail", exportEmail.isTicked());
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

std::int32_t ModuleEnrolmentsBySheetPage::BySheetGrid::rowIdentity() { return rows.enrolment.identity(); }

bool ModuleEnrolmentsBySheetPage::BySheetGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(rows.enrolment.student.identity());
    return true;
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::writeLinks(fabrication::MenuWriter& writer,
                                                          const fabrication::GridLinkRights& rights, bool focused,
                                                          int selectionState)
{
    writeViewLink(writer, rights.view != 0, focused, selectionState, false);
    const bool mayViewStudents = entryLinkRights(CHOICE(Entry, student)).view == 0;
    writer.link(!mayViewStudents, com::String("View {Student}"));
    writer.linkAction().bind(this, &BySheetGrid::viewStudentClicked);
    writer.setLinkEnabled(focused && selectionState == 1);
    writeSortMenu(writer);
    // The addresses are the students' own: only for who may view students.
    writer.tick(com::String("Export Email"), exportEmail);
    writer.tickAction().bind(this, &BySheetGrid::exportEmailTicked);
    writer.setTickEnabled(mayViewStudents);
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::viewStudentClicked(qv::Link*) { modules::viewSelectedStudent(*this); }

void ModuleEnrolmentsBySheetPage::BySheetGrid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                 const CustomColumn& key)
{
    writer.writeText(com::String(&key == &startColumn ? "Start Date" : "End Date"));
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &startColumn)
        bysheet::gridDate(writer, rows.actualStartDate, {&rows.proposedStartDate, &rows.enrolment.enrolmentDate});
    else
        bysheet::gridDate(writer, rows.actualEndDate, {&rows.proposedEndDate});
}

// ---- The frame ----------------------------------------------------------------------------------

ModuleEnrolmentsBySheetPage::ModuleEnrolmentsBySheetPage(const char* title)
    : EntryPage(com::String(title)), deliveryLocationEntry(*this, search.deliveryLocation),
      employerEntry(*this, search.employer), trainerEntry(*this, search.trainer), _pageTitle(title)
{
    _today.setToday();
}

void ModuleEnrolmentsBySheetPage::setGrid(BySheetGrid& grid)
{
    _grid = &grid;
    prepareEntries();
}

void ModuleEnrolmentsBySheetPage::load()
{
    EntryPage::load();
    _grid->loadSettings();
}

bool ModuleEnrolmentsBySheetPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &deliveryLocationEntry || entry == &employerEntry || entry == &trainerEntry)
        return true;
    return entry->allowsNull();
}

void ModuleEnrolmentsBySheetPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &deliveryLocationEntry || after == &employerEntry || after == &trainerEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

qv::Page* ModuleEnrolmentsBySheetPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &deliveryLocationEntry)
        picker = modules::pickerPage("SelectDeliveryLocationPage", deliveryLocationEntry, search.deliveryLocation);
    else if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &trainerEntry)
        picker = modules::pickerPage("SelectTrainerPage", trainerEntry, search.trainer);
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

void ModuleEnrolmentsBySheetPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(deliveryLocationEntry);
    form.writeEntry(employerEntry);
    form.writeEntry(trainerEntry);
}

void ModuleEnrolmentsBySheetPage::addConditions()
{
    Rows& query = _grid->rows;
    if (bysheet::chosen(search.deliveryLocation))
        query.addReferEquals(query.deliveryLocation, search.deliveryLocation.identity());
    if (bysheet::chosen(search.employer))
        query.addReferEquals(query.enrolment.employer, search.employer.identity());
    if (bysheet::chosen(search.trainer))
        query.addReferEquals(query.trainer, search.trainer.identity());
}

void ModuleEnrolmentsBySheetPage::applyConditions()
{
    Rows& query = _grid->rows;
    query.Where::clear();
    query.addNull(query.internalTransfer);
    addConditions();
}

void ModuleEnrolmentsBySheetPage::writeBody(fabrication::SectWriter& writer)
{
    {
        fabrication::FormWriter form(writer, false);
        writeCriteria(form);
    }
    writer.heading(com::String("{Enrolment|s}"));
    applyConditions();
    writer.writeGridEntry(*_grid);
}

void ModuleEnrolmentsBySheetPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &ModuleEnrolmentsBySheetPage::searchClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &ModuleEnrolmentsBySheetPage::exportClicked);
}

void ModuleEnrolmentsBySheetPage::searchClicked(qv::Link*)
{
    if (!check())
        return;
    refresh();
}

void ModuleEnrolmentsBySheetPage::exportClicked(qv::Link*)
{
    shared::openChecked(*this, [this](file::Path& written) { exportToExcel(written); });
}

void ModuleEnrolmentsBySheetPage::exportToExcel(file::Path& written)
{
    com::AutoreleaseScope scope;
    _today.setToday();
    const com::String title = framework::localize(_pageTitle);
    com::String fileName = title;
    std::string name = fileName.text();
    if (const auto slash = name.find('/'); slash != std::string::npos)
        name[slash] = ' ';
    Application::singleton()->temporaryFilePath(written, com::String::formatted("%s.xls", name.c_str()));
    excel::ExcelWriter writer;
    writer.beginBook();
    applyConditions();
    writeSheets(writer, title);
    writer.saveAs(written);
}

void ModuleEnrolmentsBySheetPage::heading(excel::ExcelWriter& writer, const char* text, int width)
{
    writer.writeHeading(com::String(text));
    writer.setColumnWidth(width);
}

void ModuleEnrolmentsBySheetPage::writeSheetHeader(excel::ExcelWriter& writer, const com::String& title,
                                                   const com::String* trainer)
{
    writer.addSheet(excel::Sheet::fittingName(writer.book(), trainer != nullptr ? *trainer : title));
    writer.nextTitleRow();
    writer.writeString(title);
    if (trainer != nullptr) {
        writer.newRow();
        writer.writeHeadingRight(com::String("Trainer:"));
        writer.writeHeading(*trainer);
    }
    writeExcelCriteria(writer);
    writer.newRow();
    writer.writeHeadingRight(com::String("Printed on:"));
    writer.writeCalendar(_today);
    writer.newRow();
    writer.nextHeadingRow();
    writeExcelHeadings(writer);
}

void ModuleEnrolmentsBySheetPage::writeExcelCriteria(excel::ExcelWriter& writer)
{
    if (bysheet::chosen(search.deliveryLocation)) {
        writer.newRow();
        writer.writeHeadingRight(com::String("Delivery Location:"));
        writer.writeFormat("%s %s", search.deliveryLocation.identifier.displayText().cString(),
                           search.deliveryLocation.name.displayText().cString());
    }
    if (bysheet::chosen(search.employer)) {
        writer.newRow();
        writer.writeHeadingRight(com::String("Employer:"));
        writer.writeString(search.employer.name.displayText());
    }
    if (bysheet::chosen(search.trainer)) {
        writer.newRow();
        writer.writeHeadingRight(com::String("Trainer:"));
        writer.writeString(search.trainer.person.name.surnameFirst());
    }
}

void ModuleEnrolmentsBySheetPage::writeExcelHeadings(excel::ExcelWriter& writer)
{
    heading(writer, "Identifier", 10);
    heading(writer, "Student", 20);
    if (_grid->exportsEmail())
        heading(writer, "Email", 20);
    heading(writer, "Module", 60);
    writeExcelDateHeadings(writer);
    heading(writer, "SCH", 6);
    if (Policy::global().intakesEnabled())
        heading(writer, "Intake", 20);
    writeExcelExtraHeadings(writer);
    if (_grid->exportFundingType.isTicked())
        heading(writer, "Funding Type", 20);
}

void ModuleEnrolmentsBySheetPage::writeExcelDateHeadings(excel::ExcelWriter& writer)
{
    heading(writer, "Start", 10);
    heading(writer, "End", 10);
}

void ModuleEnrolmentsBySheetPage::writeExcelRow(excel::ExcelWriter& writer)
{
    Rows& row = _grid->rows;
    auto cell = [&](const com::String& text) {
        if (text.isEmpty())
            writer.skipCell();
        else
            writer.writeString(text);
    };
    cell(row.enrolment.student.identifier.displayText());
    cell(row.enrolment.student.person.name.surnameFirst());
    if (_grid->exportsEmail())
        cell(row.enrolment.email.displayText());
    writer.writeTwoStrings(row.module.identifier.displayText(), row.module.name.displayText());
    writeExcelDates(writer);
    if (row.scheduledHours.isNull())
        writer.skipCell();
    else
        writer.writeInteger(row.scheduledHours.storage().value());
    if (Policy::global().intakesEnabled()) {
        if (row.enrolment.intake.isNull())
            writer.skipCell();
        else
            writer.writeTwoStrings(row.enrolment.intake.identifier.displayText(),
                                   row.enrolment.intake.name.displayText());
    }
    writeExcelExtraCells(writer);
    if (_grid->exportFundingType.isTicked())
        cell(row.funding.type.name.displayText());
}

void ModuleEnrolmentsBySheetPage::writeExcelDates(excel::ExcelWriter& writer)
{
    writeStartCell(writer);
    writeEndCell(writer);
}

void ModuleEnrolmentsBySheetPage::writeStartCell(excel::ExcelWriter& writer)
{
    Rows& row = _grid->rows;
    bysheet::dateCell(writer, row.actualStartDate,
                      {&row.proposedStartDate, &row.enrolment.proposedCommencementDate, &row.enrolment.enrolmentDate});
}

void ModuleEnrolmentsBySheetPage::writeEndCell(excel::ExcelWriter& writer)
{
    Rows& row = _grid->rows;
    bysheet::dateCell(writer, row.actualEndDate, {&row.proposedEndDate});
}

void ModuleEnrolmentsBySheetPage::writeDueCell(excel::ExcelWriter& writer)
{
    bysheet::dateCell(writer, _grid->rows.proposedEndDate, {});
}

void ModuleEnrolmentsBySheetPage::writeProposedStartCell(excel::ExcelWriter& writer)
{
    Rows& row = _grid->rows;
    bysheet::dateCell(writer, row.proposedStartDate,
                      {&row.enrolment.proposedCommencementDate, &row.enrolment.enrolmentDate});
}

void ModuleEnrolmentsBySheetPage::writeDaysCell(excel::ExcelWriter& writer, fabrication::DateValue& date)
{
    if (date.isNull()) {
        writer.writeString(com::String("Unknown"));
        return;
    }
    const std::int64_t days = (date.storage().clock().value() - com::Clock(_today).value()) / com::Clock::Day;
    writer.writeDaysAway(static_cast<std::int32_t>(days));
}

void ModuleEnrolmentsBySheetPage::writeSheets(excel::ExcelWriter& writer, const com::String& title)
{
    Rows& query = _grid->rows;
    query.currentOrder.then = _grid->currentSort();
    query.selectSorted(&query.bySheet);
    bool first = true;
    std::int32_t trainer = 0;
    std::int32_t headingRow = 0;
    try {
        while (query.fetch()) {
            com::AutoreleaseScope row;
            const std::int32_t current = query.trainer.isNull() ? 0 : query.trainer.identity();
            if (first || current != trainer) {
                const com::String name =
                    current == 0 ? com::String("Unknown") : query.trainer.person.name.surnameFirst();
                writeSheetHeader(writer, title, &name);
                headingRow = writer.rowIndex();
                trainer = current;
                first = false;
            }
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.newRow();
            writeExcelRow(writer);
        }
    } catch (...) {
        query.close();
        query.currentOrder.then = nullptr;
        throw;
    }
    query.close();
    query.currentOrder.then = nullptr;
    if (first)
        writeSheetHeader(writer, title, nullptr);
}

// ---- The due frame ------------------------------------------------------------------------------

ModuleEnrolmentsBySheetDuePage::ModuleEnrolmentsBySheetDuePage(const char* title)
    : ModuleEnrolmentsBySheetPage(title), dueEntry(*this, search.due), dueCountEntry(*this, search.dueCount),
      dueTypeEntry(*this, search.dueType)
{
    search.due.storage().setBoolean(false);
    search.dueCount.storage().set(1);
    search.dueType.setItem(CHOICE(DueType, months));
    dueMarker.writer().bind(this, &ModuleEnrolmentsBySheetDuePage::writeDueMarker);
}

com::Clock ModuleEnrolmentsBySheetDuePage::dueDateFrom(const com::Calendar& today, bool within, std::int32_t count,
                                                       const framework::ModelOfChoiceItem* unit)
{
    com::Calendar due = today;
    const std::int32_t step = within ? count : -count;
    if (unit == CHOICE(DueType, days))
        due.addDays(step);
    else if (unit == CHOICE(DueType, weeks))
        due.addDays(7 * step);
    else if (unit == CHOICE(DueType, years))
        due.addMonths(12 * step);
    else if (unit == CHOICE(DueType, months))
        due.addMonths(step);
    return com::Clock(due);
}

com::Clock ModuleEnrolmentsBySheetDuePage::dueDate() const
{
    const bool within = !search.due.isNull() && search.due.storage().value() != 0;
    const std::int32_t count = search.dueCount.isNull() ? 0 : search.dueCount.storage().value();
    com::Calendar today;
    today.setToday();
    return dueDateFrom(today, within, count, search.dueType.item());
}

void ModuleEnrolmentsBySheetDuePage::writeDueMarker(fabrication::Marker*, fabrication::MarkerWriter& writer)
{
    com::Calendar due;
    due.setClock(dueDate());
    writer.text(com::String::formatted(" Due before %s", due.relativeDateText(true)));
}

void ModuleEnrolmentsBySheetDuePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueEntry || entry == &dueCountEntry || entry == &dueTypeEntry)
        dueMarker.rewrite(this);
}

void ModuleEnrolmentsBySheetDuePage::advanceFrom(fabrication::Entry* after)
{
    if (after == &dueTypeEntry) {
        refresh();
        return;
    }
    ModuleEnrolmentsBySheetPage::advanceFrom(after);
}

void ModuleEnrolmentsBySheetDuePage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeFieldLabel(com::String(""), true);
    form.makeDocument(dueEntry);
    form.writeText(com::String(" "));
    form.makeDocument(dueCountEntry);
    form.writeText(com::String(" "));
    form.makeDocument(dueTypeEntry);
    form.writeMarker(dueMarker);
    ModuleEnrolmentsBySheetPage::writeCriteria(form);
}

void ModuleEnrolmentsBySheetDuePage::addConditions()
{
    addDueConditions(dueDate());
    ModuleEnrolmentsBySheetPage::addConditions();
}

void ModuleEnrolmentsBySheetDuePage::writeExcelCriteria(excel::ExcelWriter& writer)
{
    writer.newRow();
    writer.writeHeadingRight(com::String("Due by:"));
    writer.writeClock(dueDate());
    ModuleEnrolmentsBySheetPage::writeExcelCriteria(writer);
}

// ---- Due for assessment -------------------------------------------------------------------------

ModuleEnrolmentsDueForAssessmentPage::Grid::Grid(ModuleEnrolmentsDueForAssessmentPage& page, Rows& query)
    : BySheetGrid(page, query),
      byDue(query, com::String("{ModuleEnrolment.proposedEndDate}"), com::Atom::intern("proposedEndDate")),
      _due(byDue, query.proposedEndDate),
      _dueNames(byDue, query.enrolment.student.person.name.family, query.enrolment.student.person.name.given,
                query.enrolment.student.person.name.middle),
      _dueIdentifier(byDue, query.enrolment.student.identifier)
{
    byDue.moveToFront();
}

void ModuleEnrolmentsDueForAssessmentPage::Grid::loadSettings()
{
    BySheetGrid::loadSettings();
    showNotStarted.setShown(settingOr("showNotStarted", false));
}

void ModuleEnrolmentsDueForAssessmentPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                            const fabrication::GridLinkRights& rights, bool focused,
                                                            int selectionState)
{
    BySheetGrid::writeLinks(writer, rights, focused, selectionState);
    writer.tick(com::String("Show Not Started"), showNotStarted);
    writer.tickAction().bind(this, &Grid::showNotStartedTicked);
}

void ModuleEnrolmentsDueForAssessmentPage::Grid::showNotStartedTicked(qv::Tick*)
{
    setSetting("showNotStarted", showNotStarted.isTicked());
    _page.refresh();
}

void ModuleEnrolmentsDueForAssessmentPage::Grid::writeCustomHeader(fabrication::GridWriter& writer,
                                                                   const CustomColumn& key)
{
    writer.writeText(com::String(&key == &startColumn ? "Start" : "Due"));
}

void ModuleEnrolmentsDueForAssessmentPage::Grid::writeCustomCell(fabrication::GridWriter& writer,
                                                                 const CustomColumn& key)
{
    if (&key == &startColumn)
        bysheet::gridDate(writer, rows.actualStartDate, {&rows.proposedStartDate, &rows.enrolment.enrolmentDate});
    else
        bysheet::gridDate(writer, rows.proposedEndDate, {});
}

ModuleEnrolmentsDueForAssessmentPage* ModuleEnrolmentsDueForAssessmentPage::create()
{
    return com::autorelease(new ModuleEnrolmentsDueForAssessmentPage());
}

void ModuleEnrolmentsDueForAssessmentPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsDueForAssessmentPage::ModuleEnrolmentsDueForAssessmentPage()
    : ModuleEnrolmentsBySheetDuePage(Title), grid(*this, rows)
{
    setGrid(grid);
}

void ModuleEnrolmentsDueForAssessmentPage::addDueConditions(const com::Clock& due)
{
    if (grid.showNotStarted.isTicked()) {
        rows.Where::open(false);
        rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, proposed));
        rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, training));
        rows.Where::close();
    } else {
        rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, training));
    }
    rows.Where::open(false);
    rows.addNull(rows.proposedEndDate);
    rows.addDateCompare(rows.proposedEndDate, bysheet::Before, due);
    rows.Where::close();
}

void ModuleEnrolmentsDueForAssessmentPage::writeExcelDateHeadings(excel::ExcelWriter& writer)
{
    heading(writer, "Days", 16);
    heading(writer, "Start", 10);
    heading(writer, "Due", 10);
}

void ModuleEnrolmentsDueForAssessmentPage::writeExcelDates(excel::ExcelWriter& writer)
{
    writeDaysCell(writer, rows.proposedEndDate);
    writeStartCell(writer);
    writeDueCell(writer);
}

// ---- Early contact ------------------------------------------------------------------------------

ModuleEnrolmentsContactEarlyPage::Contacts::Contacts(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), date(event, schema::column::Event_date),
      type(event, schema::column::Event_type)
{
    addChoiceEquals(type, CHOICE(EventType, contact));
}

ModuleEnrolmentsContactEarlyPage::ContactRows::ContactRows()
    : contacts(*this), earliest(contacts, contacts.date), recent(contacts, contacts.date),
      byContact(*this, com::String("{Event.date}"), com::Atom::intern("date")), _recent(byContact, recent, true),
      _names(byContact, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _identifier(byContact, enrolment.student.identifier)
{
    byContact.moveToFront();
}

ModuleEnrolmentsContactEarlyPage::Grid::Grid(ModuleEnrolmentsContactEarlyPage& page, ContactRows& query)
    : BySheetGrid(page, query), _contacts(query)
{
    addCustomColumn(earliestColumn);
    addCustomColumn(recentColumn);
}

void ModuleEnrolmentsContactEarlyPage::Grid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &earliestColumn)
        writer.writeText(com::String("Earliest"));
    else if (&key == &recentColumn)
        writer.writeText(com::String("Recent"));
    else
        BySheetGrid::writeCustomHeader(writer, key);
}

void ModuleEnrolmentsContactEarlyPage::Grid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &earliestColumn)
        writer.writeText(_contacts.earliest.displayText());
    else if (&key == &recentColumn)
        writer.writeText(_contacts.recent.displayText());
    else
        BySheetGrid::writeCustomCell(writer, key);
}

ModuleEnrolmentsContactEarlyPage* ModuleEnrolmentsContactEarlyPage::create()
{
    return com::autorelease(new ModuleEnrolmentsContactEarlyPage());
}

void ModuleEnrolmentsContactEarlyPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsContactEarlyPage::ModuleEnrolmentsContactEarlyPage()
    : ModuleEnrolmentsBySheetPage(Title), grid(*this, rows)
{
    setGrid(grid);
}

void ModuleEnrolmentsContactEarlyPage::addConditions()
{
    rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, proposed));
    rows.addSubQueryExists(rows.contacts);
    // The criteria the page shows narrow its list too.
    ModuleEnrolmentsBySheetPage::addConditions();
}

void ModuleEnrolmentsContactEarlyPage::writeExcelDateHeadings(excel::ExcelWriter& writer)
{
    ModuleEnrolmentsBySheetPage::writeExcelDateHeadings(writer);
    heading(writer, "Earliest", 10);
    heading(writer, "Recent", 10);
}

void ModuleEnrolmentsContactEarlyPage::writeExcelDates(excel::ExcelWriter& writer)
{
    writeStartCell(writer);
    writeEndCell(writer);
    for (fabrication::DateOf* date :
         {static_cast<fabrication::DateOf*>(&rows.earliest), static_cast<fabrication::DateOf*>(&rows.recent)}) {
        if (date->isNull())
            writer.skipCell();
        else
            writer.writeClock(date->storage().clock());
    }
}

void ModuleEnrolmentsContactEarlyPage::writeSheets(excel::ExcelWriter& writer, const com::String& title)
{
    writeSheetHeader(writer, title, nullptr);
    const std::int32_t headingRow = writer.rowIndex();
    rows.selectSortedOrFirst(grid.currentSort());
    try {
        while (rows.fetch()) {
            com::AutoreleaseScope row;
            if (writer.sheetIsFull())
                throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
            writer.newRow();
            writeExcelRow(writer);
        }
    } catch (...) {
        rows.close();
        throw;
    }
    rows.close();
}
