#include "AvetmissBrowse/AvetmissBrowsePages.h"

#include "Application/PageFactories.h"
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
}
