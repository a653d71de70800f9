#include "Searches/SearchEnrolmentsPage.h"

#include "Application/PageFactories.h"
#include "Searches/SearchEnrolmentsByReferencePages.h"
#include "Searches/SearchEnrolmentsDuePages.h"
#include "Searches/SearchEnrolmentsFollowUpPages.h"
#include "Searches/SearchesPages.h"
#include "entries/Entry.h"

SearchEnrolmentsPage::Grid::Grid(SearchEnrolmentsPage& page, Rows& query) : BaseGrid(page, query)
{
    setShowRecordCount(true);
}

SearchEnrolmentsPage::SearchEnrolmentsPage() : SearchEnrolmentsBasePage(_grid, com::String(Title)), _grid(*this, _rows)
{
    prepareEntries();
}

SearchEnrolmentsPage::~SearchEnrolmentsPage() = default;

SearchEnrolmentsPage* SearchEnrolmentsPage::create()
{
    auto* page = com::autorelease(new SearchEnrolmentsPage());
    page->setDefaultCriteria();
    return page;
}

void SearchEnrolmentsPage::start(fabrication::EntryStart& start) { start.startPageInProcess(create()); }

void registerSearchesPages()
{
    PageFactories::addPage(SearchEnrolmentsPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return SearchEnrolmentsPage::create(); });
    registerSearchesDuePages();
    registerSearchesByReferencePages();
    registerSearchesFollowUpPages();
}
