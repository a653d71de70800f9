/*
 * Runs the search of module enrolments: entries bound to the search record, a query whose
 * conditions are made from them, a grid that shows the rows, and the menu with the ticks and the
 * SLIMS export. Control starts in one of the create methods, which fix the state item searched for
 * and whether only rows without a trainer are wanted. The conditions live in the one query object
 * that the list and the outputs share, so applyCriteria must run before that query is read.
 * Columns describes the cells of the screen, the workbook and the print in one table, and
 * tickedColumns picks from it what an output writes.
 */
#include "Modules/SearchModuleEnrolmentsPage.h"

#include "Application/Application.h"
#include "Application/Installation.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Policy.h"
#include "ModuleEnrolmentColumns.h"
#include "ModulesPickers.h"
#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "values/varVariable.h"

namespace searchme {

// Both comparisons take in the entered date itself: with a from date of 1 March, a row dated 1
// March still matches.
constexpr fabrication::Comparison AtLeast = 2;
constexpr fabrication::Comparison AtMost = 4;

// A reference counts as a criterion only when it is set and its identity is not zero. Code that
// takes the identity directly asks this first, so that no condition is made on identity zero.
bool chosen(const fabrication::ReferValue& value) { return !value.isNull() && value.identity() != 0; }

}  // namespace searchme

// ---- The query ----------------------------------------------------------------------------------

SearchModuleEnrolmentsPage::Rows::Enrolment::Enrolment(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_enrolment), status(*this, schema::column::Enrolment_status),
      course(*this, schema::column::Enrolment_course), employer(*this, schema::column::Enrolment_employer),
      reportTo(*this, schema::column::Enrolment_reportTo), school(*this, schema::column::Enrolment_school),
      student(*this, schema::column::Enrolment_student)
{}

// The type hangs off the funding, not off the module enrolment itself, so a condition on
// funding.type reaches through the row's funding reference.
SearchModuleEnrolmentsPage::Rows::Funding::Funding(fabrication::ValueContainer& container)
    : ReferValue(container, schema::column::ModuleEnrolment_funding), type(*this, schema::column::Funding_type)
{}

// The sorts are byIdentifier, byName, byStartDate and byEndDate; each underscore member attaches
// to the sort given as its first argument and names the values it orders by. A sort by date is
// given the actual and the proposed date together, and then names and identifier for rows that
// share a date. Members are constructed in the order the class declares them, not the order
// written here, so a sort has to be declared before the members that refer to it.
SearchModuleEnrolmentsPage::Rows::Rows()
    : Query(schema::table::ModuleEnrolment), actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      mark(*this, schema::column::ModuleEnrolment_mark), module(*this, schema::column::ModuleEnrolment_module),
      status(*this, schema::column::ModuleEnrolment_status),
      subcontractor(*this, schema::column::ModuleEnrolment_subcontractor),
      trainer(*this, schema::column::ModuleEnrolment_trainer), enrolment(*this), funding(*this),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byStartDate(*this, com::String("Start Date"), com::Atom::intern("startDate")),
      byEndDate(*this, com::String("End Date"), com::Atom::intern("endDate")),
      _identifier(byIdentifier, enrolment.student.identifier),
      _identifierStart(byIdentifier, actualStartDate, proposedStartDate),
      _names(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
             enrolment.student.person.name.middle),
      _namesIdentifier(byName, enrolment.student.identifier), _namesStart(byName, actualStartDate, proposedStartDate),
      _start(byStartDate, actualStartDate, proposedStartDate),
      _startNames(byStartDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                  enrolment.student.person.name.middle),
      _startIdentifier(byStartDate, enrolment.student.identifier), _end(byEndDate, actualEndDate, proposedEndDate),
      _endNames(byEndDate, enrolment.student.person.name.family, enrolment.student.person.name.given,
                enrolment.student.person.name.middle),
      _endIdentifier(byEndDate, enrolment.student.identifier)
{}

SearchModuleEnrolmentsPage::Rows::~Rows() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace searchcolumns {

using Rows = SearchModuleEnrolmentsPage::Rows;
using Column = fabrication::TableColumn<Rows>;
using fabrication::TableWriter;

using modulecolumns::surnameFirst;
// The null test comes first because a row without a trainer has no person whose name could be
// read.
com::String trainerName(Rows& q) { return q.trainer.isNull() ? com::String() : surnameFirst(q.trainer.person); }

// The actual date; else the proposed one, which the screen and the print mark with " ?" and a
// workbook's date cell cannot; else nothing.
void dates(TableWriter& out, fabrication::DateValue& actual, fabrication::DateValue& proposed)
{
    // Refers to the proposed date whenever the actual one is null, even if the proposed one is
    // null too, so both branches below still have to test for an empty value. With no actual date
    // and 5 March proposed, the workbook gets 5 March as a true date, while the screen and the
    // print get its text followed by " ?". Once an actual date is set, the proposed one is
    // ignored.
    fabrication::DateValue& shown = actual.isNull() ? proposed : actual;
    if (out.output() == TableWriter::Workbook) {
        if (shown.isNull())
            out.skip();
        else
            out.date(shown.storage().clock());
    } else if (&shown == &proposed && !proposed.isNull()) {
        // The temporary text lives until the whole expression ends, so the pointer from cString()
        // is still valid while formatted() reads it.
        out.text(com::String::formatted("%s ?", proposed.displayText().cString()));
    } else {
        out.text(shown.displayText());
    }
}

void startDates(Rows& q, TableWriter& out) { dates(out, q.actualStartDate, q.proposedStartDate); }
void endDates(Rows& q, TableWriter& out) { dates(out, q.actualEndDate, q.proposedEndDate); }

// A date column of the grid and the workbook, or the print's under its shorter caption.
constexpr Column dateColumn(const char* caption, void (*cell)(Rows&, TableWriter&), unsigned shown)
{
    // The mask is compared as a whole, so only a column for the print alone gets the print's
    // format. A mask that joined Print with another output would take the workbook's format, whose
    // second number is 0; that is why each date has two columns in the table.
    return {.caption = caption,
            .cell = cell,
            .format = shown == TableWriter::Print ? TableWriter::Column{0, 30} : TableWriter::Column{10, 0},
            .shown = shown};
}

// The hours the module enrolment stands for: none for one that did not start, the attended ones
// for a withdrawal, else the scheduled ones.
std::int32_t hours(Rows& q)
{
    // With 40 hours scheduled and 12 attended, a withdrawn row counts 12, one that did not start
    // counts 0, and any other status counts 40. An empty hours field counts as 0, so the cell
    // receives a number for every row.
    const framework::ModelOfChoiceItem* status = q.status.item();
    if (status == CHOICE(ModuleEnrolmentStatus, didNotStart))
        return 0;
    fabrication::NumberValue& counted =
        status == CHOICE(ModuleEnrolmentStatus, withdrawn) ? q.attendedHours : q.scheduledHours;
    return counted.isNull() ? 0 : counted.storage().value();
}

// The screen's columns, the workbook's with their names in the sheet's words (the mark of an
// assessed one for its status, the dates without the proposed mark, the codes and names apart)
// and the print's shorter set under its own captions. The trainer's and the funding type's stand
// last, for the ticks that choose them.
constexpr Column Columns[] = {
    {.caption = "Employer",
     .value = [](Rows& q) -> fabrication::Value& { return q.enrolment.employer; },
     .cell = [](Rows& q, TableWriter& out) { out.text(q.enrolment.employer.name.displayText()); },
     .format = {30, 0},
     .shown = TableWriter::Screen | TableWriter::Workbook,
     .wrap = 20},
    modulecolumns::studentIdentifier<Rows>({10, 30}),
    modulecolumns::studentName<Rows>({0, 55}, TableWriter::Screen | TableWriter::Print),
    modulecolumns::studentSurname<Rows>("Last Name", {20, 0}),
    modulecolumns::studentGivenNames<Rows>({25, 0}),
    {.caption = "Status",
     .value = [](Rows& q) -> fabrication::Value& { return q.status; },
     .cell =
         [](Rows& q, TableWriter& out) {
             // An assessed row shows the name of its mark here, while the print's State column
             // below keeps the abbreviation of the status for every row.
             out.text(q.status.item() == CHOICE(ModuleEnrolmentStatus, assessed) ? q.mark.name.displayText()
                                                                                 : q.status.abbreviation());
         },
     .format = {12, 0},
     .shown = TableWriter::Screen | TableWriter::Workbook,
     .wrap = 10},
    {.caption = "State",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.status.abbreviation()); },
     .format = {0, 30},
     .shown = TableWriter::Print},
    dateColumn("Start Date", startDates, TableWriter::Screen | TableWriter::Workbook),
    dateColumn("Comm.", startDates, TableWriter::Print),
    dateColumn("End Date", endDates, TableWriter::Screen | TableWriter::Workbook),
    dateColumn("Comp.", endDates, TableWriter::Print),
    {.caption = "Hours",
     .cell = [](Rows& q, TableWriter& out) { out.count(hours(q)); },
     .format = {10, 0},
     .shown = TableWriter::Workbook},
    modulecolumns::course<Rows>(30),
    modulecolumns::courseCode<Rows>("Course Code", {10, 0}, TableWriter::Workbook),
    modulecolumns::courseName<Rows>("Course Name", {40, 0}),
    {.caption = "Course",
     .cell =
         [](Rows& q, TableWriter& out) {
             const TableWriter::Part parts[] = {{TableWriter::Part::Bold, q.enrolment.course.identifier.displayText()},
                                                {TableWriter::Part::Plain, q.enrolment.course.name.displayText()}};
             out.textParts(parts);
         },
     .format = {0, 102},
     .shown = TableWriter::Print},
    modulecolumns::module<Rows>(30),
    modulecolumns::moduleCode<Rows>("Module Code", {10, 0}, TableWriter::Workbook),
    modulecolumns::moduleName<Rows>("Module Name", {40, 0}),
    {.caption = "Trainer",
     .value = [](Rows& q) -> fabrication::Value& { return q.trainer; },
     .cell = [](Rows& q, TableWriter& out) { out.text(trainerName(q)); },
     .format = {40, 0},
     .shown = TableWriter::Screen | TableWriter::Workbook,
     .wrap = 30},
    {.caption = "Funding Type",
     .value = [](Rows& q) -> fabrication::Value& { return q.funding.type.name; },
     .format = {20, 0},
     .shown = TableWriter::Workbook},
};
// Both positions are counted from the end of Columns. A column added after these two, or a swap of
// them, would make the ticks act on the wrong columns; new columns belong before the trainer's.
constexpr std::size_t TrainerColumn = std::size(Columns) - 2;
constexpr std::size_t FundingTypeColumn = std::size(Columns) - 1;

}  // namespace searchcolumns

// The grid keeps the page so that a changed tick can refresh it. The employer and trainer columns
// start hidden and are addressed by the query value that their description returns, so the same
// value object has to be passed here, in the tick handlers and in Columns.
SearchModuleEnrolmentsPage::EnrolmentGrid::EnrolmentGrid(SearchModuleEnrolmentsPage& page, Rows& query)
    : ListGrid(page, com::String("{ModuleEnrolment}"), query, searchcolumns::Columns,
               fabrication::GridLinkRights::allLinks, 1, 0),
      _page(page)
{
    setColumnVisible(query.enrolment.employer, false);
    setColumnVisible(query.trainer, false);
    setShowRecordCount(true);
}

// Gives the table description without the trainer and funding type columns whose ticks are off.
// The result still holds columns of all three outputs, each with its own shown mask. The employer
// tick is not asked: it changes only the visibility of the grid's column. Positions refer to
// described(), so this works only while the grid is built from Columns in unchanged order.
std::vector<fabrication::TableColumn<SearchModuleEnrolmentsPage::Rows>>
SearchModuleEnrolmentsPage::EnrolmentGrid::tickedColumns() const
{
    std::vector<fabrication::TableColumn<Rows>> columns;
    for (std::size_t at = 0; at < described().size(); ++at)
        if ((at != searchcolumns::TrainerColumn || showTrainer.isTicked()) &&
            (at != searchcolumns::FundingTypeColumn || exportFundingType.isTicked()))
            columns.push_back(described()[at]);
    return columns;
}

// The rights are worked out anew on each call but kept in a member, because the caller receives a
// reference that must outlive the call. A later call overwrites what an earlier reference shows.
const fabrication::GridLinkRights& SearchModuleEnrolmentsPage::EnrolmentGrid::linkRights()
{
    _rights = entryLinkRights(CHOICE(Entry, moduleEnrolment));
    return _rights;
}

// Opens the enrolment, not the module enrolment, which fits the identity that rowIdentity gives. A
// missing identity is passed on as 0.
void SearchModuleEnrolmentsPage::EnrolmentGrid::viewRecord(var::Identity* identity)
{
    modules::startByName(*this, "ViewEnrolmentPage", identity != nullptr ? identity->identity() : 0);
}

// The row is identified by its enrolment, so two modules of the same enrolment give two rows with
// the same identity. Code that needs to tell the rows apart cannot rely on this value.
std::int32_t SearchModuleEnrolmentsPage::EnrolmentGrid::rowIdentity() { return list().enrolment.identity(); }

// Hands out the student's identity as the row's object, beside the enrolment's identity from
// rowIdentity, so a row can lead to both records.
bool SearchModuleEnrolmentsPage::EnrolmentGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.student.identity());
    return true;
}

// The link to the enrolment follows the grid's own rights, and the link to the student follows the
// separate right to view students, so a user may be offered one without the other. The student
// link also needs a highlighted row. The employer and trainer ticks redraw the page through their
// handlers; the funding type tick has no handler, as no screen column depends on it.
void SearchModuleEnrolmentsPage::EnrolmentGrid::writeLinks(fabrication::MenuWriter& writer,
                                                           const fabrication::GridLinkRights& rights, bool focused,
                                                           int selectionState)
{
    writeViewLink(writer, rights.view, focused, selectionState, false);
    writer.link(studentsRight(), com::String("View {Student}"));
    writer.linkAction().bind(this, &EnrolmentGrid::viewStudentClicked);
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
    writer.tick(com::String("Show {Employer}"), showEmployer);
    writer.tickAction().bind(this, &EnrolmentGrid::showEmployerChanged);
    writer.tick(com::String("Show {Trainer}"), showTrainer);
    writer.tickAction().bind(this, &EnrolmentGrid::showTrainerChanged);
    // Read by the next workbook only.
    writer.tick(com::String("Export {FundingType}"), exportFundingType);
}

void SearchModuleEnrolmentsPage::EnrolmentGrid::viewStudentClicked(qv::Link*) { modules::viewSelectedStudent(*this); }

// The visibility is set before the refresh, so that the page is written again with the new set of
// columns.
void SearchModuleEnrolmentsPage::EnrolmentGrid::showEmployerChanged(qv::Tick*)
{
    setColumnVisible(list().enrolment.employer, showEmployer.isTicked());
    _page.refresh();
}

void SearchModuleEnrolmentsPage::EnrolmentGrid::showTrainerChanged(qv::Tick*)
{
    setColumnVisible(list().trainer, showTrainer.isTicked());
    _page.refresh();
}

// ---- Making the page ----------------------------------------------------------------------------

SearchModuleEnrolmentsPage::SearchModuleEnrolmentsPage(framework::ModelOfChoiceItem* is, bool unassigned)
    : ListPage(com::String(Title), true, {.spaceUnderTitle = true, .labelsFirst = true}),
      studentEntry(*this, search.student), courseEntry(*this, search.course), moduleEntry(*this, search.module),
      reportToEntry(*this, search.reportTo), fundingTypeEntry(*this, search.fundingType),
      enrolmentStatusEntry(*this, search.enrolmentStatus), moduleEnrolmentIsEntry(*this, search.moduleEnrolmentIs),
      datesFromEntry(*this, search.datesFrom), datesThruEntry(*this, search.datesThru),
      markEntry(*this, search.mark, search.mark.name), subcontractorEntry(*this, search.subcontractor),
      employerEntry(*this, search.employer), deliveryLocationEntry(*this, search.deliveryLocation),
      schoolEntry(*this, search.school), trainerEntry(*this, search.trainer), assessorEntry(*this, search.assessor),
      grid(*this, rows), _unassigned(unassigned)
{
    // Typed text that names no single student stays as typed: it matches identifiers and names.
    studentEntry.setFilter(true);
    // The state item and the defaults go into the search record before the entries are prepared,
    // so that the entries start from them. followReportTo comes last because it depends on whether
    // presetDefaults chose a report-to: without one it clears and disables the funding type.
    search.moduleEnrolmentIs.setItem(is);
    presetDefaults();
    prepareEntries();
    followReportTo();
}

SearchModuleEnrolmentsPage* SearchModuleEnrolmentsPage::create()
{
    return com::autorelease(new SearchModuleEnrolmentsPage(CHOICE(ModuleEnrolmentIs, enrolled), false));
}

// Opens the search for the module with this identifier, among active module enrolments. If the
// lookup fails, the module is set to null, so that the identifier stored for the lookup does not
// stay behind as half a criterion, and the search opens without a module. The entry was already
// prepared in the constructor and has to be refreshed to show the result.
SearchModuleEnrolmentsPage* SearchModuleEnrolmentsPage::createForModule(const com::String& identifier)
{
    auto* page = com::autorelease(new SearchModuleEnrolmentsPage(CHOICE(ModuleEnrolmentIs, active), false));
    page->search.module.identifier.set(identifier);
    // Set only when exactly one module has the identifier.
    if (!page->search.module.loadByValue(page->search.module.identifier))
        page->search.module.setNull();
    page->moduleEntry.refresh();
    return page;
}

SearchModuleEnrolmentsPage* SearchModuleEnrolmentsPage::createUnassigned()
{
    return com::autorelease(new SearchModuleEnrolmentsPage(CHOICE(ModuleEnrolmentIs, enrolled), true));
}

void SearchModuleEnrolmentsPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchModuleEnrolmentsPage::startForModule(fabrication::EntryStart& start, const com::String& identifier)
{
    start.startPageInProcess(createForModule(identifier));
}

void SearchModuleEnrolmentsPage::startUnassigned(fabrication::EntryStart& start)
{
    start.startPageInProcess(createUnassigned());
}

void SearchModuleEnrolmentsPage::presetDefaults()
{
    std::int32_t identity = 0;
    avetmiss::AvetmissState state;
    // Only when there is a single report-to is it chosen in advance. Its state is stored beside
    // the identity because the criteria heading of the documents takes its title from there.
    if (Application::singleton()->singleReportTo(identity, state)) {
        search.reportTo.storeIdentity(identity);
        search.reportTo.state.set(state);
    }
    // The lists are filled as the entries are prepared, the report-to's first.
}

bool SearchModuleEnrolmentsPage::slimsOffered() { return Installation::slimsExport(); }

fabrication::Right SearchModuleEnrolmentsPage::studentsRight()
{
    return entryRight(CHOICE(Entry, student), fabrication::Right::View);
}

// ---- The entries --------------------------------------------------------------------------------

void SearchModuleEnrolmentsPage::followReportTo()
{
    const bool any = !reportToChosen();
    if (any && !search.fundingType.isNull()) {
        search.fundingType.setNull();
        fundingTypeEntry.refresh();
    }
    fundingTypeEntry.setEnabled(!any);
}

void SearchModuleEnrolmentsPage::entryChangedOwn(fabrication::Entry* entry, bool, bool)
{
    if (entry == &reportToEntry)
        followReportTo();
}

bool SearchModuleEnrolmentsPage::allowsNull(fabrication::Entry* entry)
{
    // The dates are required in the schema; here either may stay open.
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

// Leaving the enrolment status, the state or the from date goes on in the usual way, so that the
// period can be completed first. Leaving one of the entries listed below, among them the thru
// date, starts the search at once. A new entry falls through to the usual way until it is added to
// the list.
void SearchModuleEnrolmentsPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &enrolmentStatusEntry || after == &moduleEnrolmentIsEntry || after == &datesFromEntry) {
        ListPage::advanceFrom(after);
        return;
    }
    for (fabrication::Entry* searches :
         {static_cast<fabrication::Entry*>(&studentEntry), static_cast<fabrication::Entry*>(&courseEntry),
          static_cast<fabrication::Entry*>(&moduleEntry), static_cast<fabrication::Entry*>(&reportToEntry),
          static_cast<fabrication::Entry*>(&fundingTypeEntry), static_cast<fabrication::Entry*>(&datesThruEntry),
          static_cast<fabrication::Entry*>(&markEntry), static_cast<fabrication::Entry*>(&subcontractorEntry),
          static_cast<fabrication::Entry*>(&employerEntry), static_cast<fabrication::Entry*>(&deliveryLocationEntry),
          static_cast<fabrication::Entry*>(&schoolEntry), static_cast<fabrication::Entry*>(&trainerEntry),
          static_cast<fabrication::Entry*>(&assessorEntry)})
        if (after == searches) {
            searchClicked();
            return;
        }
    ListPage::advanceFrom(after);
}

// Answers with the selection page for an entry, or leaves the choice to ListPage when there is no
// branch for the entry or the branch gave no page. The funding type's page is made only if its
// factory is registered, and it is told the report-to, with 0 for none. Trainer and assessor share
// one selection page but fill their own search fields.
qv::Page* SearchModuleEnrolmentsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    qv::Page* picker = nullptr;
    if (entry == &courseEntry)
        picker = modules::pickerPage("SelectCoursePage", courseEntry, search.course);
    else if (entry == &moduleEntry)
        picker = modules::pickerPage("SelectModulePage", moduleEntry, search.module, "Select {}");
    else if (entry == &fundingTypeEntry && PageFactories::has("SelectFundingTypePage")) {
        // The funding types of the chosen reporting body.
        PageArguments arguments;
        arguments.object = fundingTypeEntry.selectionAnswer();
        arguments.number = reportToChosen() ? search.reportTo.identity() : 0;
        arguments.text = "Select {}";
        picker = PageFactories::makePage("SelectFundingTypePage", arguments);
    } else if (entry == &subcontractorEntry)
        picker = modules::pickerPage("SelectSubcontractorPage", subcontractorEntry, search.subcontractor);
    else if (entry == &employerEntry)
        picker = modules::pickerPage("SelectEmployerPage", employerEntry, search.employer);
    else if (entry == &deliveryLocationEntry)
        picker = modules::pickerPage("SelectDeliveryLocationPage", deliveryLocationEntry, search.deliveryLocation);
    else if (entry == &schoolEntry)
        picker = modules::pickerPage("SelectSchoolPage", schoolEntry, search.school);
    else if (entry == &trainerEntry)
        picker = modules::pickerPage("SelectTrainerPage", trainerEntry, search.trainer);
    else if (entry == &assessorEntry)
        picker = modules::pickerPage("SelectTrainerPage", assessorEntry, search.assessor);
    return picker != nullptr ? picker : ListPage::pageFor(entry, action, argument);
}

// ---- The conditions -----------------------------------------------------------------------------

void SearchModuleEnrolmentsPage::applyCriteria()
{
    // The query object is reused from search to search, so the old conditions must go first;
    // otherwise they would add up with each refresh or export.
    rows.Where::clear();
    // The entry makes this condition itself, because it may hold typed text instead of one chosen
    // student.
    studentEntry.fillReferValue(rows, rows.enrolment.student);
    courseEntry.fillReferValue(rows, rows.enrolment.course);
    moduleEntry.fillReferValue(rows, rows.module);
    // Leaves out every row that has an internal transfer, whatever was entered.
    rows.addNull(rows.internalTransfer);
    // The funding type is tested only inside the report-to's branch, the same dependence that
    // followReportTo keeps on the screen.
    if (reportToChosen()) {
        rows.addReferEquals(rows.enrolment.reportTo, search.reportTo.identity());
        if (searchme::chosen(search.fundingType))
            rows.addReferEquals(rows.funding.type, search.fundingType.identity());
    }
    if (!search.enrolmentStatus.isNull())
        rows.addChoiceEquals(rows.enrolment.status, search.enrolmentStatus.item());
    addStateRules();
    if (searchme::chosen(search.mark))
        rows.addReferEquals(rows.mark, search.mark.identity());
    subcontractorEntry.fillReferValue(rows, rows.subcontractor);
    employerEntry.fillReferValue(rows, rows.enrolment.employer);
    if (searchme::chosen(search.deliveryLocation))
        rows.addReferEquals(rows.deliveryLocation, search.deliveryLocation.identity());
    schoolEntry.fillReferValue(rows, rows.enrolment.school);
    // Without a trainer assigned the trainer criterion stands for nothing.
    if (_unassigned)
        rows.addNull(rows.trainer);
    else
        trainerEntry.fillReferValue(rows, rows.trainer);
    assessorEntry.fillReferValue(rows, rows.assessor);
}

// Turns the chosen state and the period, from F through T, into conditions on status and dates.
// Groups opened with false join their parts with "or", those opened with true with "and"; each
// open needs its close, or the conditions added later would land inside the group. The date
// helpers add nothing when their bound is empty, so an open period needs no cases of its own
// except where a group would be left without a comparison.
void SearchModuleEnrolmentsPage::addStateRules()
{
    using Item = framework::ModelOfChoiceItem;
    const bool from = !search.datesFrom.isNull();
    const bool thru = !search.datesThru.isNull();
    // The statuses are alternatives and need their own "or" group, so that they do not become
    // alternatives to the other criteria.
    auto statuses = [&](std::initializer_list<const Item*> items) {
        rows.Where::open(false);
        for (const Item* each : items)
            rows.addChoiceEquals(rows.status, each);
        rows.Where::close();
    };
    auto atLeastFrom = [&](fabrication::DateValue& date) {
        if (from)
            rows.addDateCompareValue(date, searchme::AtLeast, search.datesFrom);
    };
    auto atMostThru = [&](fabrication::DateValue& date) {
        if (thru)
            rows.addDateCompareValue(date, searchme::AtMost, search.datesThru);
    };
    // (date is null or date >= F), only with F; the same with T.
    auto openOrAtLeastFrom = [&](fabrication::DateValue& date) {
        if (!from)
            return;
        rows.Where::open(false);
        rows.addNull(date);
        atLeastFrom(date);
        rows.Where::close();
    };
    auto openOrAtMostThru = [&](fabrication::DateValue& date) {
        if (!thru)
            return;
        rows.Where::open(false);
        rows.addNull(date);
        atMostThru(date);
        rows.Where::close();
    };
    // Not ended by F, and started (or, not started, proposed to start) by T.
    auto current = [&] {
        openOrAtLeastFrom(rows.actualEndDate);
        if (!thru)
            return;
        rows.Where::open(false);
        rows.Where::open(true);
        rows.addNull(rows.actualStartDate);
        atMostThru(rows.proposedStartDate);
        rows.Where::close();
        atMostThru(rows.actualStartDate);
        rows.Where::close();
    };
    auto endedBetween = [&] {
        atLeastFrom(rows.actualEndDate);
        atMostThru(rows.actualEndDate);
    };
    auto startedBetween = [&] {
        atLeastFrom(rows.actualStartDate);
        atMostThru(rows.actualStartDate);
    };
    // (date is null or (date >= F and date <= T)), the open part left out when asked.
    auto dueBetween = [&](fabrication::DateValue& date, bool open) {
        if (!from && !thru)
            return;
        rows.Where::open(false);
        if (open)
            rows.addNull(date);
        rows.Where::open(true);
        atLeastFrom(date);
        atMostThru(date);
        rows.Where::close();
        rows.Where::close();
    };

    const Item* is = search.moduleEnrolmentIs.item();
    if (is == CHOICE(ModuleEnrolmentIs, active)) {
        // The status decides only when no date is given; current() then adds nothing. As soon as F
        // or T is set, the dates alone decide, so a row that has since been assessed still counts
        // as active in a period in which it was running.
        if (!from && !thru)
            statuses({CHOICE(ModuleEnrolmentStatus, proposed), CHOICE(ModuleEnrolmentStatus, training)});
        current();
    } else if (is == CHOICE(ModuleEnrolmentIs, assessed)) {
        statuses({CHOICE(ModuleEnrolmentStatus, assessed)});
        endedBetween();
    } else if (is == CHOICE(ModuleEnrolmentIs, didNotStart)) {
        statuses({CHOICE(ModuleEnrolmentStatus, didNotStart)});
        // Rows that did not start are placed in the period by their actual end date, as the
        // assessed and withdrawn ones are.
        endedBetween();
    } else if (is == CHOICE(ModuleEnrolmentIs, dueToEnd)) {
        statuses({CHOICE(ModuleEnrolmentStatus, proposed), CHOICE(ModuleEnrolmentStatus, training)});
        // Rows without a proposed end date are kept while one bound or both are empty. Once both
        // are given the period is closed, and only rows with a date inside it match.
        dueBetween(rows.proposedEndDate, !(from && thru));
    } else if (is == CHOICE(ModuleEnrolmentIs, dueToStart)) {
        statuses({CHOICE(ModuleEnrolmentStatus, proposed)});
        dueBetween(rows.proposedStartDate, true);
    } else if (is == CHOICE(ModuleEnrolmentIs, ended)) {
        statuses({CHOICE(ModuleEnrolmentStatus, assessed), CHOICE(ModuleEnrolmentStatus, didNotStart),
                  CHOICE(ModuleEnrolmentStatus, withdrawn)});
        endedBetween();
    } else if (is == CHOICE(ModuleEnrolmentIs, enrolled)) {
        current();
    } else if (is == CHOICE(ModuleEnrolmentIs, proposed)) {
        statuses({CHOICE(ModuleEnrolmentStatus, proposed)});
        // Matches when the proposed period overlaps F to T. With March as the period, a row
        // proposed from 20 February to 5 March matches: it ends on or after 1 March and starts on
        // or before 31 March. A missing proposed date counts as open on that side.
        openOrAtLeastFrom(rows.proposedEndDate);
        openOrAtMostThru(rows.proposedStartDate);
    } else if (is == CHOICE(ModuleEnrolmentIs, started)) {
        statuses({CHOICE(ModuleEnrolmentStatus, training), CHOICE(ModuleEnrolmentStatus, assessed),
                  CHOICE(ModuleEnrolmentStatus, withdrawn)});
        startedBetween();
    } else if (is == CHOICE(ModuleEnrolmentIs, starting)) {
        // Differs from the started state above only in the statuses: rows already assessed or
        // withdrawn are left out here.
        statuses({CHOICE(ModuleEnrolmentStatus, training)});
        startedBetween();
    } else if (is == CHOICE(ModuleEnrolmentIs, trained)) {
        statuses({CHOICE(ModuleEnrolmentStatus, training), CHOICE(ModuleEnrolmentStatus, assessed),
                  CHOICE(ModuleEnrolmentStatus, withdrawn)});
        // Past training is measured by the actual end, with none counting as still going on; the
        // training state below takes the proposed end instead.
        openOrAtLeastFrom(rows.actualEndDate);
        atMostThru(rows.actualStartDate);
    } else if (is == CHOICE(ModuleEnrolmentIs, training)) {
        statuses({CHOICE(ModuleEnrolmentStatus, training)});
        openOrAtLeastFrom(rows.proposedEndDate);
        atMostThru(rows.actualStartDate);
    } else if (is == CHOICE(ModuleEnrolmentIs, withdrawn)) {
        statuses({CHOICE(ModuleEnrolmentStatus, withdrawn)});
        endedBetween();
    } else {
        // The entry offers only the thirteen items and the field takes no empty value.
        COM_SHOULD_NOT_GET_HERE();
    }
}

// ---- Writing the page ---------------------------------------------------------------------------

void SearchModuleEnrolmentsPage::writeCriteria(fabrication::FormWriter& form)
{
    const Policy& policy = Policy::global();
    form.writeEntry(studentEntry);
    form.writeEntry(courseEntry);
    form.writeEntry(moduleEntry);
    form.writeEntry(reportToEntry);
    form.writeEntry(fundingTypeEntry);
    form.writeEntry(enrolmentStatusEntry);
    form.writeEntry(moduleEnrolmentIsEntry);
    form.writeInlineEntry(datesFromEntry);
    form.writeInlineEntry(datesThruEntry);
    form.writeEntry(markEntry);
    if (policy.get(Policy::subcontractor))
        form.writeEntry(subcontractorEntry);
    if (policy.get(Policy::employer))
        form.writeEntry(employerEntry);
    form.writeEntry(deliveryLocationEntry);
    if (policy.get(Policy::school))
        form.writeEntry(schoolEntry);
    // The trainer's label stays, but fixed text takes the place of the entry, because
    // applyCriteria then asks for rows without a trainer and does not read the entry.
    if (_unassigned) {
        form.writeEntryLabel(trainerEntry);
        form.writeText(com::String("None assigned"));
    } else {
        form.writeEntry(trainerEntry);
    }
    form.writeEntry(assessorEntry);
}

void SearchModuleEnrolmentsPage::writeList(fabrication::SectWriter& writer)
{
    // The conditions are made before the grid is written, since the grid reads its rows from this
    // same query.
    applyCriteria();
    writer.writeGridEntry(grid);
}

void SearchModuleEnrolmentsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    ListPage::writeActionMenu(writer);
    if (slimsOffered()) {
        // The students' own details: only for who may view students.
        writer.link(studentsRight(), com::String("Export to SLIMS"));
        writer.linkAction().bind(this, &SearchModuleEnrolmentsPage::exportToSlimsClicked);
    }
}

void SearchModuleEnrolmentsPage::exportToSlimsClicked(qv::Link*)
{
    // Tested again on the click, because the link may have been written some time earlier. The
    // workbook's path is filled in by writeSlimsExcel through the reference that writeAndOpen
    // passes to it.
    if (!slimsOffered())
        return;
    writeAndOpen([this](file::Path& written) { writeSlimsExcel(written); });
}
