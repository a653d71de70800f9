/*
 * Searches placements by state, dates and employer or employer group, shows them in a grid and
 * writes them to a workbook. The entries fill searchRecord, and applyConditions() turns that
 * record into query conditions. It runs on the page's own query each time the list is written, and
 * on a separate query for the workbook, so both follow the same rules. One column table serves
 * both outputs, each column saying where it is shown. A chosen group takes precedence over a
 * chosen employer throughout.
 */
#include "People/SearchPlacementsPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "People/ViewPlacementPage.h"
#include "Shared/WorkbookTableWriter.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WorkbookColumns.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "values/varVariable.h"

namespace {

using fabrication::Comparison;
// Both bounds are inclusive: with a from date of 1 March, a placement dated 1 March is kept.
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

}  // namespace

// ---- The query ----------------------------------------------------------------------------------

SearchPlacementsPage::EmployerWithGroup::EmployerWithGroup(fabrication::ValueContainer& container,
                                                           framework::ModelOfTableRefer* column)
    : EmployerRefer(container, column), group(*this, schema::column::Employer_group)
{}

SearchPlacementsPage::PlacementRows::PlacementRows()
    : Query(schema::table::Placement), at(*this, schema::column::Placement_at),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate),
      enrolment(*this, schema::column::Placement_enrolment),
      byIdentifier(*this, com::String("{Student.identifier}"), com::Atom::intern("identifier")),
      byName(*this, com::String("{Person.name}"), com::Atom::intern("name")),
      byCommencement(*this, com::String("{Enrolment.commencementDate}"), com::Atom::intern("commencementDate")),
      byCompletion(*this, com::String("{Enrolment.completionDate}"), com::Atom::intern("completionDate")),
      _identifierTerm(byIdentifier, enrolment.student.identifier),
      _identifierCommencement(byIdentifier, commencementDate),
      _nameTerm(byName, enrolment.student.person.name.family, enrolment.student.person.name.given,
                enrolment.student.person.name.middle),
      _nameIdentifier(byName, enrolment.student.identifier), _nameCommencement(byName, commencementDate),
      _commencementTerm(byCommencement, commencementDate),
      _commencementName(byCommencement, enrolment.student.person.name.family, enrolment.student.person.name.given,
                        enrolment.student.person.name.middle),
      _commencementIdentifier(byCommencement, enrolment.student.identifier),
      _completionTerm(byCompletion, completionDate, commencementDate),
      _completionName(byCompletion, enrolment.student.person.name.family, enrolment.student.person.name.given,
                      enrolment.student.person.name.middle),
      _completionIdentifier(byCompletion, enrolment.student.identifier)
{}

SearchPlacementsPage::PlacementRows::~PlacementRows() = default;

SearchPlacementsPage::PlacementQuery::PlacementQuery()
    : totalHours(*this, schema::column::PlacementHours_placement, schema::column::PlacementHours_hours)
{}

SearchPlacementsPage::PlacementQuery::~PlacementQuery() = default;

// ---- The grid -----------------------------------------------------------------------------------

namespace searchplacements {

using Rows = SearchPlacementsPage::PlacementRows;
using Column = fabrication::TableColumn<Rows>;
using fabrication::TableWriter;
using fabrication::Value;

// The grid heads the dates by their fields' short captions and writes them as their text, the
// workbook as date cells under captions of their own; the grid shows the student's names as one
// value, the employer before the dates, and the hours, which only its query sums (a placement
// without hours rows has no total, which is not a total of 0).
constexpr Column Columns[] = {
    {.caption = "Identifier",
     .value = [](Rows& q) -> Value& { return q.enrolment.student.identifier; },
     .format = {10}},
    {.value = [](Rows& q) -> Value& { return q.enrolment.student.person.name; }, .shown = TableWriter::Screen},
    fabrication::workbookColumn<Rows>("Surname", 20,
                                      [](Rows& q) -> Value& { return q.enrolment.student.person.name.family; }),
    {.caption = "Given Names",
     .cell = [](Rows& q, TableWriter& out) { out.text(q.enrolment.student.person.name.givenNames()); },
     .format = {25},
     .shown = TableWriter::Workbook},
    {.value = [](Rows& q) -> Value& { return q.at; }, .shown = TableWriter::Screen, .wrap = 20},
    {.caption = "Commencement Date",
     .value = [](Rows& q) -> Value& { return q.commencementDate; },
     .cell = [](Rows& q, TableWriter& out) { out.date(q.commencementDate.storage().clock()); },
     .format = {10},
     .isShort = true},
    {.caption = "Completion Date",
     .value = [](Rows& q) -> Value& { return q.completionDate; },
     .cell = [](Rows& q, TableWriter& out) { out.date(q.completionDate.storage().clock()); },
     .format = {10},
     .isShort = true},
    {.caption = "{PlacementHours.hours}",
     .cell =
         [](Rows& q, TableWriter& out) {
             // The column table is typed for PlacementRows, but the sum exists only in
             // PlacementQuery. A cast to a reference throws when the type does not fit, so this
             // column must stay screen-only: writeTo() passes plain PlacementRows.
             fabrication::NumberSum& hours = dynamic_cast<SearchPlacementsPage::PlacementQuery&>(q).totalHours;
             if (hours.isNull())
                 out.text(com::String());
             else
                 out.value(hours);
         },
     .format = {10, 30, TableWriter::Align::Right},
     .shown = TableWriter::Screen},
    fabrication::workbookColumn<Rows>("Employer", 20, [](Rows& q) -> Value& { return q.at.name; }),
};

}  // namespace searchplacements

// The page hands in its own query, so the conditions that applyConditions() sets on it are the
// ones this grid lists by. The link rights come from the enrolment entry, not from one for
// placements.
SearchPlacementsPage::PlacementGrid::PlacementGrid(SearchPlacementsPage& page, PlacementQuery& query)
    : ListGrid(page, com::String("{Placement}"), query, searchplacements::Columns,
               entryLinkRights(schema::item::Entry_enrolment), 1, 0)
{
    setShowRecordCount(true);
}

void SearchPlacementsPage::PlacementGrid::viewRecord(var::Identity* identity)
{
    // A null identity or one holding 0 names no placement, so nothing is opened.
    if (identity == nullptr || identity->identity() == 0)
        return;
    ViewPlacementPage::startInProcess(*this, var::Identity::create(identity->identity()), nullptr);
}

// Gives the row's enrolment as its object, where viewRecord() works with the placement. A row
// whose enrolment is null yields an identity holding 0 and still returns true, so whoever uses the
// object must test for 0, as viewEnrolment() does.
bool SearchPlacementsPage::PlacementGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(list().enrolment.isNull() ? 0 : list().enrolment.identity());
    return true;
}

void SearchPlacementsPage::PlacementGrid::writeLinks(fabrication::MenuWriter& writer,
                                                     const fabrication::GridLinkRights& rights, bool focused,
                                                     int selectionState)
{
    // The rows are the enrolments' placements: the enrolment's rights decide, as they are now.
    writeViewLink(writer, rights.view, focused, selectionState, true);
    // A second view link under the same right as the first, leading to the enrolment instead of
    // the placement.
    writer.writeLink(rights.view, true, true, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &PlacementGrid::viewEnrolment);
    // Applies to the link just written, so it has to stay ahead of writeSortMenu(), which adds
    // more.
    writer.setLinkEnabled({fabrication::aRowHighlighted(focused)});
    writeSortMenu(writer);
}

void SearchPlacementsPage::PlacementGrid::viewEnrolment(qv::Link*)
{
    // The right is checked again at the click, because the link was written earlier.
    refuseDenied(fabrication::GridLinkRights::View, "View {Enrolment}");
    com::Object* object = nullptr;
    // Goes on only with exactly one row selected and an object obtained for it.
    if (selectionState() != 1 || !selectedObject(object))
        return;
    auto* enrolment = dynamic_cast<var::Identity*>(object);
    // The cast gives null for an object of another type, and 0 is what rowObject() supplies for a
    // row without an enrolment. Neither has a page to open.
    if (enrolment == nullptr || enrolment->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = enrolment->identity();
    // The page is made by its registered name, so this code does not depend on its class. The name
    // must match the registration exactly.
    startPageInProcess(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

// ---- The page -----------------------------------------------------------------------------------

SearchPlacementsPage* SearchPlacementsPage::create()
{
    SearchPlacementsPage* page = com::autorelease(new SearchPlacementsPage());
    // A new page starts with the active state. With no dates entered, its first list therefore
    // holds the placements that have no completion date.
    page->searchRecord.placementIs.setItemNumber(
        static_cast<std::uint32_t>(schema::item::PlacementIs_active->identity()));
    return page;
}

void SearchPlacementsPage::startInProcess(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

// The workbook's file name is made from the localized Title, the same text that writeTo() puts at
// its head, so changing Title changes both.
SearchPlacementsPage::SearchPlacementsPage()
    : ListPage(com::String(Title), true,
               {.fileName = WorkbookTableWriter::searchFileName(framework::localize(com::String(Title))),
                .sheet = "Placements",
                .spaceUnderTitle = true,
                .todayInWords = true},
               fabrication::TableWriter::Workbook),
      grid(*this, placements), stateEntry(*this, searchRecord.placementIs),
      datesFromEntry(*this, searchRecord.datesFrom), datesThruEntry(*this, searchRecord.datesThru),
      employerEntry(*this, searchRecord.employer), employerGroupEntry(*this, searchRecord.employerGroup)
{}

void SearchPlacementsPage::advanceFrom(fabrication::Entry* after)
{
    // These three entries start the search when left. Leaving the state or the from date just
    // moves on, so a period can be typed in full before the list is read again.
    if (after == &datesThruEntry || after == &employerEntry || after == &employerGroupEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

bool SearchPlacementsPage::allowsNull(fabrication::Entry* entry)
{
    // Either date may be left empty, since applyConditions() reads a missing one as no limit on
    // that side. The other entries decide for themselves.
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

void SearchPlacementsPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    // The base handles the change first. After that the employer entry is open only while the
    // group's text is empty. writeList() repeats this rule for each writing of the page, so the
    // two places must be changed together.
    EntryPage::entryChanged(entry, empty, valid);
    // The entry's text decides, not the flag: clearing a chosen row reports the entry as not empty.
    if (entry == &employerGroupEntry)
        employerEntry.setEnabled(employerGroupEntry.text().isEmpty());
}

qv::Page* SearchPlacementsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    // These three are set together or not at all. An entry that matches neither branch leaves the
    // name null and is handed to the base.
    fabrication::ReferEntry* picker = nullptr;
    fabrication::ReferValue* chosen = nullptr;
    const char* name = nullptr;
    if (entry == &employerEntry) {
        picker = &employerEntry;
        chosen = &searchRecord.employer;
        name = "SelectEmployerPage";
    } else if (entry == &employerGroupEntry) {
        picker = &employerGroupEntry;
        chosen = &searchRecord.employerGroup;
        name = "SelectSimpleTypePage.EmployerGroup";
    }
    // Until the pickers are registered the entries search as the user types.
    if (name == nullptr || !PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    // The picker page receives where to send its answer, the number now chosen or 0 for none, and
    // the text typed so far, so it can open on what the user has already entered.
    PageArguments arguments;
    arguments.object = picker->selectionAnswer();
    arguments.number = chosen->isNull() ? 0 : chosen->identity();
    arguments.text = picker->text().text();
    return PageFactories::makePage(name, arguments);
}

void SearchPlacementsPage::applyConditions() { applyConditions(placements); }

// Takes the query as a parameter so that the grid and the workbook are narrowed by the same code.
// Any query derived from PlacementRows will do.
void SearchPlacementsPage::applyConditions(PlacementRows& query)
{
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    // Both days are read even when their field is null, so they may be used only under the from
    // and thru flags.
    const com::Clock fromDay = searchRecord.datesFrom.storage().clock();
    const com::Clock thruDay = searchRecord.datesThru.storage().clock();
    // The page's query is used again for each list, so the conditions of the previous search have
    // to go first.
    query.Where::clear();
    // Active with both dates means running at some time within the period. For 1 to 31 March, a
    // placement from 10 February to 5 March is kept, as 5 March is not before the 1st and 10
    // February is not after the 31st. One completed on 20 February fails the first test, and one
    // commencing on 2 April fails the second.
    if (searchRecord.placementIs.is(schema::item::PlacementIs_active)) {
        if (!from && !thru)
            query.addNull(query.completionDate);
        if (from) {
            // Still running, or completed on or after the from date. (The brackets are the
            // Where's: Query::close would end a selection.)
            query.Where::open(false);
            // The brackets keep this pair of alternatives together. Without them the either-or
            // could spread to the commencement, group and employer conditions added later.
            query.addNull(query.completionDate);
            query.addDateCompare(query.completionDate, AtLeast, fromDay);
            query.Where::close();
        }
        if (thru)
            query.addDateCompare(query.commencementDate, AtMost, thruDay);
    } else if (searchRecord.placementIs.is(schema::item::PlacementIs_commenced)) {
        // Both bounds test the commencement date here, so whether the placement has since been
        // completed makes no difference.
        if (from)
            query.addDateCompare(query.commencementDate, AtLeast, fromDay);
        if (thru)
            query.addDateCompare(query.commencementDate, AtMost, thruDay);
    } else if (searchRecord.placementIs.is(schema::item::PlacementIs_completed)) {
        // Stands outside the date tests, so that without any dates the list still holds only
        // placements that have a completion date.
        query.addNotNull(query.completionDate);
        if (from)
            query.addDateCompare(query.completionDate, AtLeast, fromDay);
        if (thru)
            query.addDateCompare(query.completionDate, AtMost, thruDay);
    }
    // Just one of the two conditions is added. An employer still held in the record while a group
    // is chosen does not narrow the list, which matches the disabled employer entry.
    if (groupChosen())
        query.addReferEquals(query.at.group, searchRecord.employerGroup.identity());
    else if (employerChosen())
        query.addReferEquals(query.at, searchRecord.employer.identity());
}

void SearchPlacementsPage::writeIntroduction(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
}

void SearchPlacementsPage::writeCriteria(fabrication::FormWriter& form)
{
    form.writeEntry(stateEntry);
    form.writeInlineEntry(datesFromEntry);
    form.writeInlineEntry(datesThruEntry);
    // The group entry appears only when the policy is on, while the employer entry is always
    // written.
    if (Policy::global().get(Policy::employerGroup))
        form.writeEntry(employerGroupEntry);
    form.writeEntry(employerEntry);
}

void SearchPlacementsPage::writeList(fabrication::SectWriter& writer)
{
    // The group takes precedence; its entry's text decides, as on a change.
    employerEntry.setEnabled(!Policy::global().get(Policy::employerGroup) || employerGroupEntry.text().isEmpty());
    writer.heading(com::String("{Placement|s}"));
    // Must come before the grid is written: the grid reads the same placements query, and the
    // record may have changed since the last writing.
    applyConditions();
    writer.writeGridEntry(grid);
}

// ---- The workbook -------------------------------------------------------------------------------

void SearchPlacementsPage::writeTo(fabrication::TableWriter& writer)
{
    // The calls from here to end() produce the sheet from top to bottom: title, criteria, rows and
    // then the count. Their order is the layout.
    writer.begin(framework::localize(com::String(Title)));
    // Without a state the dates choose nothing, so there is no state to write.
    if (!searchRecord.placementIs.isNull()) {
        // The state's title serves as the label for the period, so a title of Active is written as
        // "Active:" followed by the from and thru dates.
        writer.criterionParts(com::String::formatted("%s:", searchRecord.placementIs.itemTitle().cString()),
                              fabrication::TableWriter::periodParts(searchRecord.datesFrom.storage().clock(),
                                                                    searchRecord.datesThru.storage().clock(), "from",
                                                                    "thru", true));
    }
    // The group, when chosen, is what the list was narrowed by; the employer then played no part.
    if (groupChosen())
        writer.criterion(framework::localize(com::String("{EmployerGroup}:")),
                         searchRecord.employerGroup.name.displayText());
    else if (employerChosen())
        writer.criterion(com::String("Employer:"), searchRecord.employer.name.displayText());
    // Without the hours, which the workbook does not show: every row's sum would be worked out.
    PlacementRows listed;
    // Works on its own query, so the grid's query and conditions stay as they are. The criteria
    // are taken from searchRecord as it stands now.
    applyConditions(listed);
    // Sorted by student identifier and then by commencement date, whatever order the grid is in.
    // The returned row count feeds the closing line.
    const std::int32_t rows = fabrication::writeQuery(writer, listed, searchplacements::Columns, &listed.byIdentifier);
    writer.row(0);
    // Written even when nothing was found, in which case it reads "0 Placements".
    writer.text(com::String::formatted("%d Placements", rows));
    writer.end();
}
