#include "Searches/SearchEnrolmentsApprenticeshipPage.h"

#include "Application/Policy.h"
#include "SearchPageMaking.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"

SearchEnrolmentsApprenticeshipPage::Rows::Rows()
    : apprenticeshipCommencementDate(funding, schema::column::Funding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(funding, schema::column::Funding_apprenticeshipCompletionDate)
{}

SearchEnrolmentsApprenticeshipPage::Rows::~Rows() = default;

SearchEnrolmentsApprenticeshipPage::Grid::Grid(SearchEnrolmentsApprenticeshipPage& page, Rows& query)
    : BaseGrid(page, query)
{
    setShowRecordCount(true);
}

void SearchEnrolmentsApprenticeshipPage::Grid::writeLinks(fabrication::MenuWriter& writer,
                                                          const fabrication::GridLinkRights& rights, bool focused,
                                                          int selectionState)
{
    BaseGrid::writeLinks(writer, rights, focused, selectionState);
    if (Policy::global().get(Policy::apprenticeshipCentre))
        writer.tick(com::String("Export {ApprenticeshipCentre}"), exportApprenticeshipCentre);
}

SearchEnrolmentsApprenticeshipPage::SearchEnrolmentsApprenticeshipPage()
    : SearchEnrolmentsBasePage(_grid, com::String(Title)),
      apprenticeshipCentreEntry(*this, searchRecord.apprenticeshipCentre), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsApprenticeshipPage::~SearchEnrolmentsApprenticeshipPage() = default;

SearchEnrolmentsApprenticeshipPage* SearchEnrolmentsApprenticeshipPage::create()
{
    return searchmaking::made(new SearchEnrolmentsApprenticeshipPage());
}

void SearchEnrolmentsApprenticeshipPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void SearchEnrolmentsApprenticeshipPage::advanceFrom(fabrication::Entry* after)
{
    if (after == &apprenticeshipCentreEntry) {
        refresh();
        return;
    }
    SearchEnrolmentsBasePage::advanceFrom(after);
}

qv::Page* SearchEnrolmentsApprenticeshipPage::pageFor(fabrication::Entry* entry, int action, int argument)
{
    if (entry == &apprenticeshipCentreEntry) {
        const std::int32_t chosen =
            searchRecord.apprenticeshipCentre.isNull() ? 0 : searchRecord.apprenticeshipCentre.identity();
        if (qv::Page* page =
                registeredPicker("SelectApprenticeshipCentrePage", apprenticeshipCentreEntry, chosen, nullptr))
            return page;
    }
    return SearchEnrolmentsBasePage::pageFor(entry, action, argument);
}

void SearchEnrolmentsApprenticeshipPage::writeCriteria(fabrication::FormWriter& form)
{
    // The fixed condition, shown as a criterion that cannot be changed.
    searchmaking::fixedLine(form, "{FundingType.isApprenticeship}", com::String("Yes"));
    if (Policy::global().get(Policy::apprenticeshipCentre))
        form.writeEntry(apprenticeshipCentreEntry);
    SearchEnrolmentsBasePage::writeCriteria(form);
}

void SearchEnrolmentsApprenticeshipPage::restrictQuery()
{
    SearchEnrolmentsBasePage::restrictQuery();
    // Without a default funding, or with one of another type, an enrolment is no apprenticeship.
    _rows.addBooleanEquals(_rows.funding.type.isApprenticeship, true);
    if (chosen(searchRecord.apprenticeshipCentre))
        _rows.addReferEquals(_rows.funding.apprenticeshipCentre, searchRecord.apprenticeshipCentre.identity());
}

void SearchEnrolmentsApprenticeshipPage::writeExcelCriteria(fabrication::TableWriter& writer)
{
    if (chosen(searchRecord.apprenticeshipCentre))
        writer.criterion(framework::localize(com::String("{ApprenticeshipCentre}:")),
                         searchRecord.apprenticeshipCentre.name.displayText());
    SearchEnrolmentsBasePage::writeExcelCriteria(writer);
}

void SearchEnrolmentsApprenticeshipPage::writeExcelHeadings(ExcelColumns& columns)
{
    SearchEnrolmentsBasePage::writeExcelHeadings(columns);
    if (_grid.exportApprenticeshipCentre.isTicked())
        columns.add(schema::table::ApprenticeshipCentre->title(), 20);
}

void SearchEnrolmentsApprenticeshipPage::writeExcelDateHeadings(ExcelColumns& columns)
{
    SearchEnrolmentsBasePage::writeExcelDateHeadings(columns);
    if (Policy::global().get(Policy::apprenticeshipDates)) {
        columns.add(com::String("AAC Commencement"), 10);
        columns.add(com::String("AAC Completion"), 10);
    }
}

void SearchEnrolmentsApprenticeshipPage::writeExcelRow(fabrication::TableWriter& writer)
{
    SearchEnrolmentsBasePage::writeExcelRow(writer);
    if (_grid.exportApprenticeshipCentre.isTicked())
        writer.text(_rows.funding.apprenticeshipCentre.name.displayText());
}

void SearchEnrolmentsApprenticeshipPage::writeExcelDateCells(fabrication::TableWriter& writer)
{
    SearchEnrolmentsBasePage::writeExcelDateCells(writer);
    if (!Policy::global().get(Policy::apprenticeshipDates))
        return;
    searchmaking::dateCell(writer, _rows.apprenticeshipCommencementDate);
    searchmaking::dateCell(writer, _rows.apprenticeshipCompletionDate);
}
