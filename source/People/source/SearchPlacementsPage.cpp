#include "People/SearchPlacementsPage.h"

#include "Application/Application.h"
#include "Application/LinkRights.h"
#include "Application/PageFactories.h"
#include "Application/Permissions.h"
#include "Application/Policy.h"
#include "People/ViewPlacementPage.h"
#include "definition/schemaHandles.h"
#include "entries/FormWriter.h"
#include "entries/GridWriter.h"
#include "entries/MenuWriter.h"
#include "entries/SectWriter.h"
#include "entries/WrittenDocument.h"
#include "io/filePath.h"
#include "schema/Localize.h"
#include "schema/ModelOfChoiceItem.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "spreadsheets/ExcelWriter.h"
#include "values/comCalendar.h"
#include "values/varVariable.h"

namespace {

using fabrication::Comparison;
constexpr Comparison AtLeast = 2;
constexpr Comparison AtMost = 4;

void calendarOf(const fabrication::DateValue& value, com::Calendar& calendar)
{
    calendar.clear();
    value.storage().toCalendar(calendar);
}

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

SearchPlacementsPage::PlacementGrid::PlacementGrid(SearchPlacementsPage& page, PlacementQuery& query)
    : SimpleGridEntry(page, com::String("{Placement}"), query, fabrication::GridLinkRights(), 1, 0), _placements(query)
{
    addColumn(query.enrolment.student.identifier);
    addColumn(query.enrolment.student.person.name);
    addColumn(query.at);
    setColumnWrap(query.at, 20);
    addCustomColumn(commencement);
    addCustomColumn(completion);
    addCustomColumnAligned(hours, 2);
    setShowRecordCount(true);
}

void SearchPlacementsPage::PlacementGrid::viewRecord(var::Identity* identity)
{
    // The link is greyed without the right; a click that still arrives is refused.
    refuseUnlessAllowed(entryPermission(schema::item::Entry_enrolment).view, "View", "Placement");
    if (identity == nullptr || identity->identity() == 0)
        return;
    ViewPlacementPage::startInProcess(*this, var::Identity::create(identity->identity()), nullptr);
}

bool SearchPlacementsPage::PlacementGrid::rowObject(com::Object*& out)
{
    out = var::Identity::create(_placements.enrolment.isNull() ? 0 : _placements.enrolment.identity());
    return true;
}

void SearchPlacementsPage::PlacementGrid::writeLinks(fabrication::MenuWriter& writer,
                                                     const fabrication::GridLinkRights&, bool focused,
                                                     int selectionState)
{
    // The rows are the enrolments' placements: the enrolment's rights decide, as they are now.
    fabrication::GridLinkRights rights;
    rights = entryLinkRights(schema::item::Entry_enrolment);
    writeViewLink(writer, rights.view != 0, focused, selectionState, true);
    writer.writeLink(rights.view != 0, true, true, com::String("View {Enrolment}"));
    writer.linkAction().bind(this, &PlacementGrid::viewEnrolment);
    writer.setLinkEnabled(focused);
    writeSortMenu(writer);
}

void SearchPlacementsPage::PlacementGrid::viewEnrolment(qv::Link*)
{
    refuseUnlessAllowed(entryPermission(schema::item::Entry_enrolment).view, "View", "Enrolment");
    com::Object* object = nullptr;
    if (selectionState() != 1 || !selectedObject(object))
        return;
    auto* enrolment = dynamic_cast<var::Identity*>(object);
    if (enrolment == nullptr || enrolment->identity() == 0)
        return;
    PageArguments arguments;
    arguments.number = enrolment->identity();
    startPageInProcess(PageFactories::makePage("ViewEnrolmentPage", arguments));
}

void SearchPlacementsPage::PlacementGrid::writeCustomHeader(fabrication::GridWriter& writer, const CustomColumn& key)
{
    if (&key == &hours)
        writer.writeValueTitle(_placements.totalHours);
    else
        writer.writeValueAbbreviation(&key == &commencement ? _placements.commencementDate
                                                            : _placements.completionDate);
}

void SearchPlacementsPage::PlacementGrid::writeCustomCell(fabrication::GridWriter& writer, const CustomColumn& key)
{
    // A placement without hours rows has no total (its sum is null), which is not a total of 0.
    if (&key == &hours) {
        if (!_placements.totalHours.isNull())
            writer.writeValue(_placements.totalHours);
        return;
    }
    const fabrication::DateValue& date =
        &key == &commencement ? _placements.commencementDate : _placements.completionDate;
    writer.writeText(date.isNull() ? com::String() : date.storage().toText());
}

// ---- The page -----------------------------------------------------------------------------------

SearchPlacementsPage* SearchPlacementsPage::create()
{
    SearchPlacementsPage* page = com::autorelease(new SearchPlacementsPage());
    page->searchRecord.placementIs.setItemNumber(
        static_cast<std::uint32_t>(schema::item::PlacementIs_active->identity()));
    return page;
}

void SearchPlacementsPage::startInProcess(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

SearchPlacementsPage::SearchPlacementsPage()
    : EntryPage(com::String(Title)), grid(*this, placements), stateEntry(*this, searchRecord.placementIs),
      datesFromEntry(*this, searchRecord.datesFrom), datesThruEntry(*this, searchRecord.datesThru),
      employerEntry(*this, searchRecord.employer), employerGroupEntry(*this, searchRecord.employerGroup)
{}

void SearchPlacementsPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &datesThruEntry || after == &employerEntry || after == &employerGroupEntry) {
        refresh();
        return;
    }
    EntryPage::advanceFrom(after);
}

bool SearchPlacementsPage::allowsNull(fabrication::Entry* entry)
{
    if (entry == &datesFromEntry || entry == &datesThruEntry)
        return true;
    return entry->allowsNull();
}

void SearchPlacementsPage::entryChanged(fabrication::Entry* entry, bool empty, bool valid)
{
    EntryPage::entryChanged(entry, empty, valid);
    // The entry's text decides, not the flag: clearing a chosen row reports the entry as not empty.
    if (entry == &employerGroupEntry)
        employerEntry.setEnabled(employerGroupEntry.text().isEmpty());
}

qv::Page* SearchPlacementsPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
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
        name = "EmployerGroup.selectPage";
    }
    // Until the pickers are registered the entries search as the user types.
    if (name == nullptr || !PageFactories::has(name))
        return EntryPage::pageFor(entry, action, argument);
    PageArguments arguments;
    arguments.object = picker->selectionAnswer();
    arguments.number = chosen->isNull() ? 0 : chosen->identity();
    arguments.text = picker->text().text();
    return PageFactories::makePage(name, arguments);
}

void SearchPlacementsPage::applyConditions() { applyConditions(placements); }

void SearchPlacementsPage::applyConditions(PlacementRows& query)
{
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    const com::Clock fromDay = searchRecord.datesFrom.storage().clock();
    const com::Clock thruDay = searchRecord.datesThru.storage().clock();
    query.Where::clear();
    if (searchRecord.placementIs.is(schema::item::PlacementIs_active)) {
        if (!from && !thru)
            query.addNull(query.completionDate);
        if (from) {
            // Still running, or completed on or after the from date. (The brackets are the
            // Where's: Query::close would end a selection.)
            query.Where::open(false);
            query.addNull(query.completionDate);
            query.addDateCompare(query.completionDate, AtLeast, fromDay);
            query.Where::close();
        }
        if (thru)
            query.addDateCompare(query.commencementDate, AtMost, thruDay);
    } else if (searchRecord.placementIs.is(schema::item::PlacementIs_commenced)) {
        if (from)
            query.addDateCompare(query.commencementDate, AtLeast, fromDay);
        if (thru)
            query.addDateCompare(query.commencementDate, AtMost, thruDay);
    } else if (searchRecord.placementIs.is(schema::item::PlacementIs_completed)) {
        query.addNotNull(query.completionDate);
        if (from)
            query.addDateCompare(query.completionDate, AtLeast, fromDay);
        if (thru)
            query.addDateCompare(query.completionDate, AtMost, thruDay);
    }
    if (groupChosen())
        query.addReferEquals(query.at.group, searchRecord.employerGroup.identity());
    else if (employerChosen())
        query.addReferEquals(query.at, searchRecord.employer.identity());
}

void SearchPlacementsPage::writeBody(fabrication::SectWriter& writer)
{
    writer.heading(com::String("Search for"));
    {
        fabrication::FormWriter form(writer, false);
        form.writeEntry(stateEntry);
        form.writeInlineEntry(datesFromEntry);
        form.writeInlineEntry(datesThruEntry);
        if (Policy::global().get(Policy::employerGroup))
            form.writeEntry(employerGroupEntry);
        form.writeEntry(employerEntry);
    }
    // The group takes precedence; its entry's text decides, as on a change.
    employerEntry.setEnabled(!Policy::global().get(Policy::employerGroup) || employerGroupEntry.text().isEmpty());
    writer.heading(com::String("{Placement|s}"));
    applyConditions();
    writer.writeGridEntry(grid);
}

void SearchPlacementsPage::writeActionMenu(fabrication::MenuWriter& writer)
{
    writer.link(false, com::String("Search"));
    writer.linkAction().bind(this, &SearchPlacementsPage::searchClicked);
    writer.link(false, com::String("Export to Excel"));
    writer.linkAction().bind(this, &SearchPlacementsPage::exportClicked);
}

// ---- The workbook -------------------------------------------------------------------------------

void SearchPlacementsPage::exportClicked(qv::Link*)
{
    file::Path written;
    try {
        exportToExcel(written);
    } catch (const fabrication::DocumentNotOpened& failure) {
        pushPageOnFore(fabrication::DocumentNotOpenedPage::create(failure));
    }
}

void SearchPlacementsPage::exportToExcel(file::Path& written)
{
    writeExcel(written);
    fabrication::openWrittenList(written);
}

com::String SearchPlacementsPage::excelFileName(const com::String& title)
{
    std::string name = title.text();
    if (name.rfind("Search ", 0) == 0)
        name.erase(0, 7);
    // A caption may hold any number of "/" (and a control character): each would name a folder or
    // fail the save, so every one becomes a space.
    for (char& c : name)
        if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    name += ".xls";
    return com::String(name.c_str());
}

void SearchPlacementsPage::writeExcelStateRow(excel::ExcelWriter& writer)
{
    // Without a state the dates choose nothing, so there is no state row to write.
    if (searchRecord.placementIs.isNull())
        return;
    writer.newRow();
    writer.skipCell();
    writer.writeHeadingRight(com::String::formatted("%s:", searchRecord.placementIs.itemTitle().cString()));
    const bool from = !searchRecord.datesFrom.isNull();
    const bool thru = !searchRecord.datesThru.isNull();
    if (!from && !thru)
        return;
    writer.clearRuns();
    if (from) {
        writer.addRunAlternate(com::String("from "));
        writer.addRun(searchRecord.datesFrom.storage().toText());
    }
    if (thru) {
        writer.addRunAlternate(com::String(from ? " thru " : "thru "));
        writer.addRun(searchRecord.datesThru.storage().toText());
    }
    writer.writeRuns();
}

void SearchPlacementsPage::writeExcelCriteria(excel::ExcelWriter& writer)
{
    writeExcelStateRow(writer);
    // The group, when chosen, is what the list was narrowed by; the employer then played no part.
    if (groupChosen()) {
        writer.newRow();
        writer.skipCell();
        writer.writeHeadingRight(framework::localize(com::String("{EmployerGroup}:")));
        writer.writeString(searchRecord.employerGroup.name.displayText());
    } else if (employerChosen()) {
        writer.newRow();
        writer.skipCell();
        writer.writeHeadingRight(com::String("Employer:"));
        writer.writeString(searchRecord.employer.name.displayText());
    }
}

void SearchPlacementsPage::writeExcelHeaders(excel::ExcelWriter& writer)
{
    const struct {
        const char* text;
        int width;
    } headings[] = {{"Identifier", 10},        {"Surname", 20},         {"Given Names", 25},
                    {"Commencement Date", 10}, {"Completion Date", 10}, {"Employer", 20}};
    for (const auto& each : headings) {
        writer.writeHeading(com::String(each.text));
        writer.setColumnWidth(each.width);
    }
}

void SearchPlacementsPage::writeExcelRow(excel::ExcelWriter& writer, PlacementRows& row)
{
    writer.writeString(row.enrolment.student.identifier.displayText());
    writer.writeString(row.enrolment.student.person.name.family.displayText());
    writer.writeString(row.enrolment.student.person.name.givenNames());
    com::Calendar day;
    calendarOf(row.commencementDate, day);
    writer.writeCalendar(day);
    if (row.completionDate.isNull()) {
        writer.skipCell();
    } else {
        calendarOf(row.completionDate, day);
        writer.writeCalendar(day);
    }
    writer.writeString(row.at.name.displayText());
}

void SearchPlacementsPage::writeExcel(file::Path& written)
{
    com::AutoreleaseScope scope;
    const com::String title = framework::localize(com::String(Title));
    excel::ExcelWriter writer;
    writer.beginBook();
    writer.addSheet(com::String("Placements"));
    writer.nextTitleRow();
    writer.writeString(title);
    writer.newRow();
    writeExcelCriteria(writer);
    writer.newRow();
    writer.skipCell();
    writer.writeHeadingRight(com::String("Printed on:"));
    com::Calendar today;
    today.setToday();
    writer.writeString(com::String(today.relativeDateText(true)));
    writer.newRow();
    writer.nextHeadingRow();
    writeExcelHeaders(writer);

    // Without the hours, which the workbook does not show: every row's sum would be worked out.
    PlacementRows listed;
    applyConditions(listed);
    const std::int32_t headingRow = writer.rowIndex();
    int rows = 0;
    listed.selectSorted(&listed.byIdentifier);
    while (listed.fetch()) {
        com::AutoreleaseScope row;
        if (writer.sheetIsFull()) {
            listed.close();
            throw excel::ExcelWriter::sheetFullFailure("list", headingRow);
        }
        ++rows;
        writer.newRow();
        writeExcelRow(writer, listed);
    }
    listed.close();
    writer.newRow();
    writer.writeFormat("%d Placements", rows);
    Application::singleton()->temporaryFilePath(written, excelFileName(title));
    writer.saveAs(written);
}
