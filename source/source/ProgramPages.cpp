#include "application/ProgramPages.h"

#include "Application/BuiltinReportsPage.h"
#include "Application/MissingLightbox.h"
#include "Application/PageFactories.h"
#include "Home/HomePage.h"
#include "Home/LocadexCacheManagePage.h"
#include "Home/ManageEnrolmentsByFundingPage.h"
#include "odbc/odbcDatabase.h"

void registerProgramPages()
{
    registerHomePages();
    MissingLightbox::registerFactory();
    LocadexCacheManagePage::registerFactory();
    ManageEnrolmentsByFundingPage::registerFactory();
    // The home page pushes it while built-in reports are pending; it downloads as it opens.
    PageFactories::addPage("BuiltinReportsPage", [](const PageArguments&) { return BuiltinReportsPage::create(); });
}
