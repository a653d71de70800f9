/*
 * Two pages list module enrolments, one for those due for assessment and one for those contacted
 * before they start, and both can also be exported as a workbook. The frame they share turns the
 * search entries into conditions on a query, which the screen list and the export both read.
 * writeList and writeTo therefore both go through applyConditions, which clears the old conditions
 * and calls addConditions, where the pages derived from the frame add their own. The concrete page
 * supplies the query and its grid, and must hand the grid over through setGrid before the page
 * loads, lists or exports. The column tables join captions to the cell functions in the bysheet
 * namespace, with separate screen and workbook entries where the two differ.
 */
#include "Modules/ModuleEnrolmentsBySheetPages.h"

#include "Application/DueType.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "BySheetCells.h"
#include "ModulesPickers.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "records/SqlSelect.h"
#include "schema/Localize.h"
#include "values/varVariable.h"

namespace bysheet {

constexpr fabrication::Comparison Before = 3;

// An identity of 0 counts as no choice, just like null, so neither adds a condition nor a
// criterion row.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

// Writes the first date plainly if it is set, else the first set date of the list in grey, so the
// order of the list is the order of preference. Every path makes exactly one call on the writer, a
// skip when no date is set, which keeps the cells in step with their columns.
void dateCell(TableWriter& out, fabrication::DateValue& first, std::initializer_list<fabrication::DateValue*> greyed)
{
    if (!first.isNull()) {
        out.date(first.storage().clock());
        return;
    }
    for (fabrication::DateValue* each : greyed)
        if (!each->isNull()) {
            out.greyedDate(each->storage().clock());
            return;
        }
    out.skip();
}

// "Unknown" for none, else the days from today to the date.
void daysCell(TableWriter& out, fabrication::DateValue& date)
{
    if (date.isNull()) {
        out.text(com::String("Unknown"));
        return;
    }
    com::Calendar today;
    today.setToday();
    // The difference is the date less today, so a past date gives a negative count: three days ago
    // is -3. The cast and division drop any part of a day.
    out.days(static_cast<std::int32_t>((date.storage().clock().value() - com::Clock(today).value()) / com::Clock::Day));
}

void daysToEndCell(Rows& row, TableWriter& out) { daysCell(out, row.proposedEndDate); }

void daysToStartCell(Rows& row, TableWriter& out) { daysCell(out, row.proposedStartDate); }

// The grid goes from the proposed start straight to the enrolment date, while startCell tries the
// proposed commencement in between. With no actual or proposed start, a commencement of 1 March
// and an enrolment of 1 February, the grid greys 1 February and the workbook 1 March.
void gridStartCell(Rows& row, TableWriter& out)
{
    dateCell(out, row.actualStartDate, {&row.proposedStartDate, &row.enrolment.enrolmentDate});
}

void startCell(Rows& row, TableWriter& out)
{
    dateCell(out, row.actualStartDate,
             {&row.proposedStartDate, &row.enrolment.proposedCommencementDate, &row.enrolment.enrolmentDate});
}

void endCell(Rows& row, TableWriter& out) { dateCell(out, row.actualEndDate, {&row.proposedEndDate}); }

void dueCell(Rows& row, TableWriter& out) { dateCell(out, row.proposedEndDate, {}); }

// The proposed start is the plain date here, so an actual start is not considered even when there
// is one.
void proposedStartCell(Rows& row, TableWriter& out)
{
    dateCell(out, row.proposedStartDate, {&row.enrolment.proposedCommencementDate, &row.enrolment.enrolmentDate});
}

// These accessors return references into the row itself, not copies, so what is read through them
// changes with the next fetch.
fabrication::Value& identifierOf(Rows& row) { return row.enrolment.student.identifier; }
fabrication::Value& personOf(Rows& row) { return row.enrolment.student.person; }
fabrication::Value& emailOf(Rows& row) { return row.enrolment.email; }
fabrication::Value& moduleOf(Rows& row) { return row.module; }
fabrication::Value& hoursOf(Rows& row) { return row.scheduledHours; }
fabrication::Value& fundingTypeOf(Rows& row) { return row.funding.type.name; }
fabrication::Value& trainerOf(Rows& row) { return row.trainer; }

void studentCell(Rows& row, TableWriter& out) { out.text(row.enrolment.student.person.name.surnameFirst()); }

// The code in bold before the name.
void codedCell(TableWriter& out, fabrication::Value& code, fabrication::Value& name)
{
    const TableWriter::Part parts[] = {{TableWriter::Part::Bold, code.displayText()},
                                       {TableWriter::Part::Plain, name.displayText()}};
    out.textParts(parts);
}

void moduleCell(Rows& row, TableWriter& out) { codedCell(out, row.module.identifier, row.module.name); }

// The intake is optional, and the null test comes first so that no code and name are formatted for
// an enrolment without one.
void intakeCell(Rows& row, TableWriter& out)
{
    IntakeRefer& intake = row.enrolment.intake;
    if (intake.isNull())
        out.skip();
    else
        codedCell(out, intake.identifier, intake.name);
}

// Null and zero differ: missing hours skip the cell, while a stored 0 is written as a count.
void hoursCell(Rows& row, TableWriter& out)
{
    if (row.scheduledHours.isNull())
        out.skip();
    else
        out.count(row.scheduledHours.storage().value());
}

// The workbook's file is named by the title, its first "/", which no file name may hold, a blank.
com::String fileNameOf(const com::String& title)
{
    std::string name = title.text();
    // The test against npos guards the write, as a title without a slash has no position to
    // replace. "Due/Late" becomes "Due Late.xls".
    if (const auto slash = name.find('/'); slash != std::string::npos)
        name[slash] = ' ';
    return com::String::formatted("%s.xls", name.c_str());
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

// The funding hangs off the module enrolment itself, not off the enrolment as the student,
// employer and intake do, so modules of one enrolment can differ in funding.
ModuleEnrolmentsBySheetPage::Rows::Funding::Funding(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type)
{}

// Stands in an order as a placeholder for another order, whose terms it writes in its own place.
// The parameter number and the first flag are passed on by reference, so the terms carry on the
// same list. With no order set it adds nothing.
void ModuleEnrolmentsBySheetPage::Rows::CurrentOrder::write(fabrication::SqlSelect& select, odbc::Command& command,
                                                            std::uint16_t& parameter, bool& first)
{
    if (then != nullptr)
        then->writeTerms(select, command, parameter, first);
}

// Builds two orders for the user, by identifier and by name, and one for the sheets. The name
// order ends with the student's identifier, so namesakes have a fixed sequence. The sheet order
// has the trainer's names, then the trainer's identity, then the grid's order: the identity keeps
// two trainers of the same name from interleaving, which writeSheets relies on when it starts a
// part at each change of trainer.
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
    // writeSheets passes this order to the query directly, so it need not be shown. It must not
    // become the grid's current sort either, as currentOrder would then point back at the very
    // order that contains it.
    bySheet.setShown(false);
}

ModuleEnrolmentsBySheetPage::Rows::~Rows() = default;

// ---- The grid -----------------------------------------------------------------------------------

ModuleEnrolmentsBySheetPage::BySheetGrid::BySheetGrid(ModuleEnrolmentsBySheetPage& page, Rows& query, Columns columns)
    : ListGrid(page, com::String("{ModuleEnrolment}"), query, columns, fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{}

// The rights are those on enrolments, since that is the record a row opens. They are worked out
// again at each call and kept in a member, because the caller receives a reference that has to
// outlive the call.
const fabrication::GridLinkRights& ModuleEnrolmentsBySheetPage::BySheetGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, enrolment));
    return _rights;
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::loadSettings() { exportEmail.setShown(settingOr("exportEmail", false)); }

// The tick alone is not enough, because it is restored from a stored setting and may date from
// when the user could still view students. The right is therefore tested again here, with the same
// comparison to 0 that enables the tick in writeLinks.
bool ModuleEnrolmentsBySheetPage::BySheetGrid::exportsEmail() const
{
    return exportEmail.isTicked() && entryLinkRights(CHOICE(Entry, student)).view == 0;
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::exportEmailTicked(qv::Tick*)
{
    setSetting("exportEmail", exportEmail.isTicked());
}

// A missing identity is passed on as 0 instead of being dereferenced.
void ModuleEnrolmentsBySheetPage::BySheetGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

// A row is known by its enrolment, not its module enrolment, so two modules of one enrolment give
// the same identity. viewRecord depends on this, as it opens the enrolment page.
std::int32_t ModuleEnrolmentsBySheetPage::BySheetGrid::rowIdentity() { return list().enrolment.identity(); }

bool ModuleEnrolmentsBySheetPage::BySheetGrid::rowObject(com::Object*& out)
{
    // The row also carries the student's identity, as its own identity is that of the enrolment
    // and would not lead to the student.
    out = var::Identity::create(list().enrolment.student.identity());
    return true;
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::writeLinks(fabrication::MenuWriter& writer,
                                                          const fabrication::GridLinkRights& rights, bool focused,
                                                          int selectionState)
{
    // The calls that bind an action or set the enabled state name no link or tick, so each must
    // directly follow the one it belongs to. Moving a link between them would attach the action to
    // the wrong entry.
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writer.link(entryRight(CHOICE(Entry, student), fabrication::Right::View), com::String("View {Student}"));
    writer.linkAction().bind(this, &BySheetGrid::viewStudentClicked);
    writer.setLinkEnabled({fabrication::oneRowHighlighted(focused, selectionState)});
    writeSortMenu(writer);
    // The addresses are the students' own: only for who may view students.
    writer.tick(com::String("Export Email"), exportEmail);
    writer.tickAction().bind(this, &BySheetGrid::exportEmailTicked);
    writer.setTickEnabled(entryLinkRights(CHOICE(Entry, student)).view == 0);
    // No action is bound and no setting is kept for this tick: sheetOptions simply reads it when
    // the workbook is written.
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
}

void ModuleEnrolmentsBySheetPage::BySheetGrid::viewStudentClicked(qv::Link*) { modules::viewSelectedStudent(*this); }

// ---- The frame ----------------------------------------------------------------------------------

ModuleEnrolmentsBySheetPage::ModuleEnrolmentsBySheetPage(const char* title)
    : ListPage(com::String(title), true,
               {.fileName = bysheet::fileNameOf(framework::localize(com::String(title))),
                .labelsFirst = true,
                .boldCellParts = true},
               fabrication::TableWriter::Workbook),
      deliveryLocationEntry(*this, search.deliveryLocation), employerEntry(*this, search.employer),
      trainerEntry(*this, search.trainer), _pageTitle(title)
{}

// The grid is a member of the derived page and does not exist yet while this base is being
// constructed, so the derived constructor passes it in from its body. Only the address is kept;
// the page goes on owning the grid.
void ModuleEnrolmentsBySheetPage::setGrid(BySheetGrid& grid)
{
    _grid = &grid;
    prepareEntries();
}

void ModuleEnrolmentsBySheetPage::load()
{
    EntryPage::load();
    // This goes through the grid pointer, so setGrid must have run by now.
    _grid->loadSettings();
}

// The three search entries may be left empty whatever their fields say, because empty means no
// restriction. Other entries, such as those of the due page, answer for themselves.
bool ModuleEnrolmentsBySheetPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &deliveryLocationEntry || entry == &employerEntry || entry == &trainerEntry)
        return true;
    return entry->allowsNull();
}

void ModuleEnrolmentsBySheetPage::advanceFrom(fabrication::Entry* after)
{
    // Leaving one of these entries brings the list up to date with the new criterion, and the
    // return keeps the base from also moving on to another entry.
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
    // An entry that is not one of the three, or one for which no picker came back, gets the base's
    // page.
    return picker != nullptr ? picker : EntryPage::pageFor(entry, action, argument);
}

void ModuleEnrolmentsBySheetPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(deliveryLocationEntry);
    form.writeEntry(employerEntry);
    form.writeEntry(trainerEntry);
}

// An entry without a choice adds no condition at all, so with no trainer chosen the list also
// holds rows that have no trainer.
void ModuleEnrolmentsBySheetPage::addConditions()
{
    Rows& query = _grid->list();
    if (bysheet::chosen(search.deliveryLocation))
        query.addReferEquals(query.deliveryLocation, search.deliveryLocation.identity());
    if (bysheet::chosen(search.employer))
        query.addReferEquals(query.enrolment.employer, search.employer.identity());
    if (bysheet::chosen(search.trainer))
        query.addReferEquals(query.trainer, search.trainer.identity());
}

// Rebuilds the whole set of conditions from the current entries. The screen list and the export
// share one query object, so this has to run before either reads it.
void ModuleEnrolmentsBySheetPage::applyConditions()
{
    Rows& query = _grid->list();
    // Without the clearing, conditions would pile up from one drawing to the next: after trainer 7
    // and then trainer 9, a row would have to match both and the list would be empty.
    query.Where::clear();
    // Rows marked as internal transfers are left out on both pages, whatever the search says.
    query.addNull(query.internalTransfer);
    addConditions();
}

void ModuleEnrolmentsBySheetPage::writeList(fabrication::SectWriter& writer)
{
    writer.heading(com::String("{Enrolment|s}"));
    applyConditions();
    writer.writeGridEntry(*_grid);
}

// Packs the optional columns into one set of bits. For instance, with the funding type ticked,
// intakes disabled and no email export, only FundingTypeOption is set.
unsigned ModuleEnrolmentsBySheetPage::sheetOptions() const
{
    return (_grid->exportsEmail() ? bysheet::EmailOption : 0) |
        (Policy::global().intakesEnabled() ? bysheet::IntakeOption : 0) |
        (_grid->exportFundingType.isTicked() ? bysheet::FundingTypeOption : 0);
}

// The criteria come above the table, and the conditions are applied again because the entries may
// have changed since the list was last drawn.
void ModuleEnrolmentsBySheetPage::writeTo(fabrication::TableWriter& writer)
{
    writer.begin(framework::localize(_pageTitle));
    writeCriteriaRows(writer);
    applyConditions();
    writeSheets(writer);
    writer.end();
}

// Uses the same test as addConditions, so the workbook names exactly those criteria that narrowed
// its rows.
void ModuleEnrolmentsBySheetPage::writeCriteriaRows(fabrication::TableWriter& writer)
{
    if (bysheet::chosen(search.deliveryLocation))
        writer.criterion(com::String("Delivery Location:"),
                         com::String::formatted("%s %s", search.deliveryLocation.identifier.displayText().cString(),
                                                search.deliveryLocation.name.displayText().cString()));
    if (bysheet::chosen(search.employer))
        writer.criterion(com::String("Employer:"), search.employer.name.displayText());
    if (bysheet::chosen(search.trainer))
        writer.criterion(com::String("Trainer:"), search.trainer.person.name.surnameFirst());
}

void ModuleEnrolmentsBySheetPage::writeSheets(fabrication::TableWriter& writer)
{
    // The options are read once and given to both the headings and the cells; if the two differed,
    // cells would land under the wrong headings.
    const unsigned options = sheetOptions();
    fabrication::writeHeadings(writer, _grid->described(), options);
    Rows& query = _grid->list();
    // The trainer's names first, then the grid's order: set for each export.
    query.currentOrder.then = _grid->currentSort();
    query.selectSorted(&query.bySheet);
    fabrication::QueryClosing closing(query);
    // The flag is needed because 0 stands for no trainer and is also the starting value: without
    // it, leading rows with no trainer would get no part heading. Trainers running none, none, 7,
    // 7, 9 give three parts: Unknown, 7 and 9.
    bool first = true;
    std::int32_t trainer = 0;
    while (query.fetch()) {
        // Temporary objects made for a row are released at the end of its turn, so a long export
        // does not hold them all until it finishes.
        com::AutoreleaseScope row;
        const std::int32_t current = query.trainer.isNull() ? 0 : query.trainer.identity();
        // Comparing only with the previous row works because the sheet order keeps a trainer's
        // rows together.
        if (first || current != trainer) {
            writer.part(com::String("Trainer:"),
                        current == 0 ? com::String("Unknown") : query.trainer.person.name.surnameFirst());
            trainer = current;
            first = false;
        }
        writer.row(_grid->rowIdentity());
        fabrication::writeCells(writer, query, _grid->described(), options);
    }
}

// ---- The due frame ------------------------------------------------------------------------------

ModuleEnrolmentsBySheetDuePage::ModuleEnrolmentsBySheetDuePage(const char* title)
    : ModuleEnrolmentsBySheetPage(title), dueEntry(*this, search.due), dueCountEntry(*this, search.dueCount),
      dueTypeEntry(*this, search.dueType)
{
    // The starting values are set before the page is shown, so dueDate has a count and a unit to
    // work with from the first drawing.
    search.due.storage().setBoolean(false);
    search.dueCount.storage().set(1);
    search.dueType.setItem(CHOICE(DueType, months));
    dueMarker.writer().bind(this, &ModuleEnrolmentsBySheetDuePage::writeDueMarker);
}

// Works out the date from today and the three entries at each call, so nothing needs to be kept in
// step when an entry changes. Storage is read only after the null test; an empty tick counts as
// false and an empty count as 0.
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

// A change to any of the three parts rewrites only the marker's text, so the user sees the
// resulting date at once. The list itself waits for advanceFrom.
void ModuleEnrolmentsBySheetDuePage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &dueEntry || entry == &dueCountEntry || entry == &dueTypeEntry)
        dueMarker.rewrite(this);
}

void ModuleEnrolmentsBySheetDuePage::advanceFrom(fabrication::Entry* after)
{
    // Only leaving the unit, the last of the three due entries, refreshes the list, so the user
    // can set the tick, the count and the unit without a new query after each.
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

// addDueConditions comes from the concrete page, which decides what being due means; the frame's
// own criteria then narrow the result.
void ModuleEnrolmentsBySheetDuePage::addConditions()
{
    addDueConditions(dueDate());
    ModuleEnrolmentsBySheetPage::addConditions();
}

void ModuleEnrolmentsBySheetDuePage::writeCriteriaRows(fabrication::TableWriter& writer)
{
    using Part = fabrication::TableWriter::Part;
    // The date is handed over as a clock value in a day part, not as ready text as in the marker.
    const Part due[] = {{Part::Day, com::String(), dueDate()}};
    writer.criterionParts(com::String("Due by:"), due);
    ModuleEnrolmentsBySheetPage::writeCriteriaRows(writer);
}

// ---- Due for assessment -------------------------------------------------------------------------

namespace dueforassessment {

using namespace bysheet;

// The days to the proposed end, the sheets' start and the proposed end as the due date.
constexpr Column Columns[] = {
    Identifier,
    Student,
    Email,
    Module,
    DaysToEnd,
    {.caption = "Start", .cell = gridStartCell, .shown = TableWriter::Screen},
    {.caption = "Start", .cell = startCell, .format = {10}, .shown = TableWriter::Workbook},
    {.caption = "Due", .cell = dueCell, .format = {10}},
    Hours,
    Intake,
    FundingType,
    Trainer,
};

}  // namespace dueforassessment

// Rows with the same proposed end are ordered by the student's names and then by identifier, so
// ties keep a fixed sequence.
ModuleEnrolmentsDueForAssessmentPage::Grid::Grid(ModuleEnrolmentsDueForAssessmentPage& page, Rows& query)
    : BySheetGrid(page, query, dueforassessment::Columns),
      byDue(query, com::String("{ModuleEnrolment.proposedEndDate}"), com::Atom::intern("proposedEndDate")),
      _due(byDue, query.proposedEndDate),
      _dueNames(byDue, query.enrolment.student.person.name.family, query.enrolment.student.person.name.given,
                query.enrolment.student.person.name.middle),
      _dueIdentifier(byDue, query.enrolment.student.identifier)
{
    // The query has already built its identifier and name orders by now, so the new one has to be
    // moved ahead of them.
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
    // The setting is stored before the refresh. Unlike the export ticks, this one changes which
    // rows match, so the list has to be read again.
    setSetting("showNotStarted", showNotStarted.isTicked());
    _page.refresh();
}

ModuleEnrolmentsDueForAssessmentPage* ModuleEnrolmentsDueForAssessmentPage::create()
{
    // The page is returned autoreleased, so a caller that wants to keep it past the current pool
    // must retain it.
    return com::autorelease(new ModuleEnrolmentsDueForAssessmentPage());
}

void ModuleEnrolmentsDueForAssessmentPage::open(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

ModuleEnrolmentsDueForAssessmentPage::ModuleEnrolmentsDueForAssessmentPage()
    : ModuleEnrolmentsBySheetDuePage(Title), grid(*this, rows)
{
    setGrid(grid);
}

// Joins two groups: the status must fit, and the proposed end must be missing or before the due
// date. With a due date of 1 April, a module in training that ends on 15 March is listed and one
// that ends on 1 May is not.
void ModuleEnrolmentsDueForAssessmentPage::addDueConditions(const com::Clock& due)
{
    if (grid.showNotStarted.isTicked()) {
        // The two statuses need a group of alternatives, since no row can have both at once.
        rows.Where::open(false);
        rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, proposed));
        rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, training));
        rows.Where::close();
    } else {
        rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, training));
    }
    rows.Where::open(false);
    // A row without a proposed end is listed too, and shows as "Unknown" in the days column,
    // instead of dropping out unnoticed.
    rows.addNull(rows.proposedEndDate);
    rows.addDateCompare(rows.proposedEndDate, bysheet::Before, due);
    // The group must be closed here, because the frame adds its location, employer and trainer
    // conditions next and they would otherwise join the alternatives.
    rows.Where::close();
}

// ---- Early contact ------------------------------------------------------------------------------

ModuleEnrolmentsContactEarlyPage::Contacts::Contacts(fabrication::ValueContainer& moduleEnrolments)
    : SubQuery(moduleEnrolments, schema::column::ModuleEvent_moduleEnrolment),
      event(*this, schema::column::ModuleEvent_event), date(event, schema::column::Event_date),
      type(event, schema::column::Event_type)
{
    // The restriction sits in the subquery, so the earliest and recent dates and the existence
    // test in addConditions all look at contact events alone.
    addChoiceEquals(type, CHOICE(EventType, contact));
}

// Both dates are drawn from the one contacts subquery. The contact order sorts by the recent one,
// then by the student's names and identifier.
ModuleEnrolmentsContactEarlyPage::ContactRows::ContactRows()
    : contacts(*this), earliest(contacts, contacts.date), recent(contacts, contacts.date),
      byContact(*this, com::String("{Event.date}"), com::Atom::intern("date")), _recent(byContact, recent, true),
      _names(byContact, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _identifier(byContact, enrolment.student.identifier)
{
    byContact.moveToFront();
}

namespace contactearly {

using namespace bysheet;

// The grid of the page is over its contact rows.
ModuleEnrolmentsContactEarlyPage::ContactRows& contacts(Rows& row)
{
    // The cast is unchecked and holds only because the grid that uses these columns takes
    // ContactRows in its constructor. Using the columns over a plain Rows would be undefined
    // behaviour.
    return static_cast<ModuleEnrolmentsContactEarlyPage::ContactRows&>(row);
}

void contactCell(TableWriter& out, fabrication::DateOf& date)
{
    if (date.isNull())
        out.skip();
    else
        out.date(date.storage().clock());
}

void earliestCell(Rows& row, TableWriter& out) { contactCell(out, contacts(row).earliest); }

void recentCell(Rows& row, TableWriter& out) { contactCell(out, contacts(row).recent); }

// The contacts follow the frame's dates in the sheets, the trainer in the grid.
constexpr Column Columns[] = {
    Identifier,
    Student,
    Email,
    Module,
    StartShown,
    StartWritten,
    EndShown,
    EndWritten,
    {.caption = "Earliest", .cell = earliestCell, .format = {10}, .shown = TableWriter::Workbook},
    {.caption = "Recent", .cell = recentCell, .format = {10}, .shown = TableWriter::Workbook},
    Hours,
    Intake,
    FundingType,
    Trainer,
    {.caption = "Earliest", .cell = earliestCell, .shown = TableWriter::Screen},
    {.caption = "Recent", .cell = recentCell, .shown = TableWriter::Screen},
};

}  // namespace contactearly

// The parameter is ContactRows and not the base Rows, which is what makes the cast in contacts
// valid.
ModuleEnrolmentsContactEarlyPage::Grid::Grid(ModuleEnrolmentsContactEarlyPage& page, ContactRows& query)
    : BySheetGrid(page, query, contactearly::Columns)
{}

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

// Lists modules that are still proposed but already have at least one contact event. A proposed
// module with no contact is left out, as is one in training.
void ModuleEnrolmentsContactEarlyPage::addConditions()
{
    rows.addChoiceEquals(rows.status, CHOICE(ModuleEnrolmentStatus, proposed));
    rows.addSubQueryExists(rows.contacts);
    // The criteria the page shows narrow its list too.
    ModuleEnrolmentsBySheetPage::addConditions();
}

// Replaces the parts by trainer with a single table in the grid's current order, or the first
// order when none is chosen. writeTo has already applied the conditions when this runs.
void ModuleEnrolmentsContactEarlyPage::writeSheets(fabrication::TableWriter& writer)
{
    grid.writeTable(writer, rows.sortOrFirst(grid.currentSort()), sheetOptions());
}
