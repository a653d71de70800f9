#include "AvetmissBrowse/AvetmissBrowsePages.h"

#include "Application/PageFactories.h"
#include "AvetmissBrowse/AvetmissCoursePages.h"
#include "AvetmissBrowse/AvetmissLocationPages.h"
#include "AvetmissBrowse/AvetmissModulePages.h"
#include "AvetmissBrowse/AvetmissOrganisationPages.h"

namespace {

// The page of a record kind's file, made for the record the arguments carry (a wrong object
// reads as none, which the factory refuses).
template <class Page, class Kind>
void addRecordPage(int file)
{
    PageFactories::addPage(avetmisspages::Files[file].recordPage, [](const PageArguments& given) {
        return Page::create(dynamic_cast<Kind*>(given.object), given.number);
    });
}

template <class Page>
void addCollectionPage(const char* name)
{
    PageFactories::addPage(name, [](const PageArguments& given) {
        return Page::create(dynamic_cast<AvetmissCollection*>(given.object), given.number);
    });
}

}  // namespace

void registerAvetmissBrowsePages()
{
    addRecordPage<AvetmissViewOrganisationPage, AvetmissOrganisation>(0);
    addCollectionPage<AvetmissViewOrganisationsPage>(avetmisspages::Files[0].listPage);
    addCollectionPage<AvetmissChangedOrganisationsPage>(avetmisspages::Files[0].changedPage);

    addRecordPage<AvetmissViewLocationPage, AvetmissLocation>(1);
    addCollectionPage<AvetmissViewLocationsPage>(avetmisspages::Files[1].listPage);
    addCollectionPage<AvetmissChangedLocationsPage>(avetmisspages::Files[1].changedPage);
    PageFactories::addPage("AvetmissViewLocationsPage.forOrganisation", [](const PageArguments& given) {
        return AvetmissViewLocationsPage::createForOrganisation(dynamic_cast<AvetmissOrganisation*>(given.object),
                                                                given.number);
    });

    addRecordPage<AvetmissViewCoursePage, AvetmissCourse>(2);
    addCollectionPage<AvetmissViewCoursesPage>(avetmisspages::Files[2].listPage);
    addCollectionPage<AvetmissChangedCoursesPage>(avetmisspages::Files[2].changedPage);

    addRecordPage<AvetmissViewModulePage, AvetmissModule>(3);
    addCollectionPage<AvetmissViewModulesPage>(avetmisspages::Files[3].listPage);
    addCollectionPage<AvetmissChangedModulesPage>(avetmisspages::Files[3].changedPage);
}
