#include "AvetmissExport/AvetmissExportPages.h"

#include "Application/PageFactories.h"
#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissExport/AvetmissExportBrowsePage.h"
#include "AvetmissExport/DeleteAvetmissPage.h"
#include "AvetmissExport/ManageAvetmissPage.h"
#include "AvetmissExport/ViewAvetmissPage.h"
#include "AvetmissExport/WorksafeVictoriaExport.h"

void registerAvetmissExportPages()
{
    // The history pages: the home page's links and the APL history.
    ManageAvetmissPage::registerFactories();
    // The view and delete pages of one export: its identity as the number; after an export its
    // collection as the object, whose files the run has just saved.
    PageFactories::addPage(ViewAvetmissPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        auto* collection = dynamic_cast<AvetmissCollection*>(given.object);
        return ViewAvetmissPage::create(var::Identity::create(given.number), collection, collection != nullptr);
    });
    // The browse page of an export's collection, the object (required).
    PageFactories::addPage(AvetmissExportBrowsePage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return AvetmissExportBrowsePage::create(dynamic_cast<AvetmissCollection*>(given.object));
    });
    PageFactories::addPage(DeleteAvetmissPage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return DeleteAvetmissPage::create(var::Identity::create(given.number));
    });
    // The home page's "Worksafe Victoria Export".
    PageFactories::addPage(WorksafeVictoriaExportPage::FactoryName,
                           [](const PageArguments&) -> qv::Page* { return WorksafeVictoriaExportPage::create(); });
}
