/*
 * Finds the enrolments whose default funding is of an apprenticeship type, at one apprenticeship
 * centre if the user picks one. The constructor hands the base page its grid and adds the export
 * columns, restrictQuery turns the criteria into conditions on the default funding, and
 * columnOptions decides which optional columns an export carries. The chosen centre sits in the
 * search record, which the picker, the conditions and the export heading all read. The centre
 * entry and its export tick are offered only where the policy for centres is on.
 */
#include "Searches/SearchEnrolmentsApprenticeshipPage.h"

#include "Application/Policy.h"
#include "SearchPageMaking.h"
#include "definition/schemaHandles.h"
#include "entries/Entry.h"
#include "entries/FormWriter.h"
#include "entries/MenuWriter.h"
#include "schema/Localize.h"
#include "schema/ModelOfTable.h"

namespace apprenticeshipsearch {

using fabrication::TableWriter;

// One bit above the dates option, so columnOptions can combine the two and neither group of
// columns switches the other on.
constexpr unsigned CentreOption = searchmaking::ApprenticeshipDatesOption << 1;

constexpr searchmaking::Column Centre[] = {
    {.caption = "{ApprenticeshipCentre}",
     .cell = [](SearchEnrolmentsBasePage::Rows& q,
                TableWriter& out) { out.text(q.funding.apprenticeshipCentre.name.displayText()); },
     .format = {20},
     .shown = TableWriter::Workbook,
     .option = CentreOption},
};

}  // namespace apprenticeshipsearch

// Both dates hang from the base's funding, so they come from the same funding row whose type
// restrictQuery tests.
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
    // Rows here is this page's own class, which hides the base's of the same name; the two dates
    // are members of this one only.
    addColumns(Place::Dates, searchmaking::ApprenticeshipDateColumns<Rows>);
    addColumns(Place::Last, apprenticeshipsearch::Centre);
    // Has to wait until here, because the base constructor runs before the centre entry and the
    // grid exist.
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
        // Zero stands for no centre. The local name hides the chosen() test that restrictQuery
        // uses, so that test cannot be called inside this block.
        const std::int32_t chosen =
            searchRecord.apprenticeshipCentre.isNull() ? 0 : searchRecord.apprenticeshipCentre.identity();
        // With no picker registered the pointer is null and the request falls through to the base.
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
    // Tested on the same funding as the type above. With no centre chosen no condition is added,
    // so apprenticeships without a centre stay in the list.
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

unsigned SearchEnrolmentsApprenticeshipPage::columnOptions() const
{
    unsigned options = SearchEnrolmentsBasePage::columnOptions() | searchmaking::apprenticeshipDates();
    // The tick comes from the grid's writeLinks; without this bit the centre column stays out of
    // the export.
    if (_grid.exportApprenticeshipCentre.isTicked())
        options |= apprenticeshipsearch::CentreOption;
    return options;
}
