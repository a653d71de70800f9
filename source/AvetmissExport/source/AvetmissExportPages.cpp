#include "AvetmissExport/AvetmissExportPages.h"

#include "Application/PageFactories.h"
#include "AvetmissExport/ManageAvetmissPage.h"

void registerAvetmissExportPages()
{
    // The history pages: the home page's links and the APL history.
    ManageAvetmissPage::registerFactories();
}
