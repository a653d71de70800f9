/*
 * Sets up the plain enrolment search page and registers the enrolment search pages by name. A page
 * is made through create, whose helper applies the default criteria after the constructor has run,
 * and start opens such a page in its process.
 */
#include "Searches/SearchEnrolmentsPage.h"

#include "Application/PageFactories.h"
#include "SearchPageMaking.h"
#include "Searches/SearchEnrolmentsApprenticeshipPage.h"
#include "Searches/SearchEnrolmentsAttributePages.h"
#include "Searches/SearchEnrolmentsByReferencePages.h"
#include "Searches/SearchEnrolmentsDuePages.h"
#include "Searches/SearchEnrolmentsFollowUpPages.h"
#include "Searches/SearchEnrolmentsWithUSIPage.h"
#include "Searches/SearchesPages.h"
#include "entries/Entry.h"

SearchEnrolmentsPage::Grid::Grid(SearchEnrolmentsPage& page, Rows& query) : BaseGrid(page, query)
{
    setShowRecordCount(true);
}

// The base constructor runs before _grid is built, so it may bind the reference but not use the
// grid; prepareEntries waits for the body, when the members exist.
SearchEnrolmentsPage::SearchEnrolmentsPage() : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsPage::~SearchEnrolmentsPage() = default;

SearchEnrolmentsPage* SearchEnrolmentsPage::create() { return searchmaking::made(new SearchEnrolmentsPage()); }

void SearchEnrolmentsPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void registerSearchesPages()
{
    searchmaking::addPage<SearchEnrolmentsPage>();
    searchmaking::addPage<SearchEnrolmentsApprenticeshipPage>();
    registerSearchesDuePages();
    registerSearchesByReferencePages();
    registerSearchesFollowUpPages();
    registerSearchesAttributePages();
    registerSearchesUSIPage();
}
