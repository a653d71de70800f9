#include "AvetmissBrowse/AvetmissBrowsePages.h"

#include <string>

#include "Application/PageFactories.h"
#include "AvetmissBrowse/AvetmissCoursePages.h"
#include "AvetmissBrowse/AvetmissDisabilityPages.h"
#include "AvetmissBrowse/AvetmissLocationPages.h"
#include "AvetmissBrowse/AvetmissModulePages.h"
#include "AvetmissBrowse/AvetmissOrganisationPages.h"
#include "AvetmissBrowse/AvetmissPostalPages.h"
#include "AvetmissBrowse/AvetmissPriorEducationPages.h"
#include "AvetmissBrowse/AvetmissStudentPages.h"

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

// The three pages of a kind's file.
template <class RecordPage, class Kind, class ListPage, class ChangedPage>
void addFilePages()
{
    addRecordPage<RecordPage, Kind>(Kind::File);
    addCollectionPage<ListPage>(avetmisspages::Files[Kind::File].listPage);
    addCollectionPage<ChangedPage>(avetmisspages::Files[Kind::File].changedPage);
}

// A list of a kind under a client, made for the client the arguments carry.
template <class ListPage, class Kind>
void addListForStudent()
{
    const std::string name = std::string(avetmisspages::Files[Kind::File].listPage) + ".forStudent";
    PageFactories::addPage(name, [](const PageArguments& given) {
        return ListPage::createForStudent(dynamic_cast<AvetmissStudent*>(given.object), given.number);
    });
}

}  // namespace

void registerAvetmissBrowsePages()
{
    addFilePages<AvetmissViewOrganisationPage, AvetmissOrganisation, AvetmissViewOrganisationsPage,
                 AvetmissChangedOrganisationsPage>();
    addFilePages<AvetmissViewLocationPage, AvetmissLocation, AvetmissViewLocationsPage, AvetmissChangedLocationsPage>();
    PageFactories::addPage("AvetmissViewLocationsPage.forOrganisation", [](const PageArguments& given) {
        return AvetmissViewLocationsPage::createForOrganisation(dynamic_cast<AvetmissOrganisation*>(given.object),
                                                                given.number);
    });
    addFilePages<AvetmissViewCoursePage, AvetmissCourse, AvetmissViewCoursesPage, AvetmissChangedCoursesPage>();
    addFilePages<AvetmissViewModulePage, AvetmissModule, AvetmissViewModulesPage, AvetmissChangedModulesPage>();
    addFilePages<AvetmissViewStudentPage, AvetmissStudent, AvetmissViewStudentsPage, AvetmissChangedStudentsPage>();
    addFilePages<AvetmissViewPostalPage, AvetmissPostal, AvetmissViewPostalsPage, AvetmissChangedPostalsPage>();
    addListForStudent<AvetmissViewPostalsPage, AvetmissPostal>();
    addFilePages<AvetmissViewDisabilityPage, AvetmissDisability, AvetmissViewDisabilitiesPage,
                 AvetmissChangedDisabilitiesPage>();
    addListForStudent<AvetmissViewDisabilitiesPage, AvetmissDisability>();
    addFilePages<AvetmissViewPriorEducationPage, AvetmissPriorEducation, AvetmissViewPriorEducationsPage,
                 AvetmissChangedPriorEducationsPage>();
    addListForStudent<AvetmissViewPriorEducationsPage, AvetmissPriorEducation>();
}
