/*
 * Registers the pages that the program can open. One function runs the registration calls of the
 * program's areas in turn, then adds two further pages itself, each as a name paired with a lambda
 * that creates the page. The other function hands the first to Application as a pointer, which
 * leaves the moment of registration to Application.
 */
#include "application/ProgramPages.h"

#include "Accounting/XeroIntegration.h"
#include "Analyses/AnalysesPages.h"
#include "Application/Application.h"
#include "Application/BuiltinReportsPage.h"
#include "Application/CalculateDatabasePage.h"
#include "Application/MissingLightbox.h"
#include "Application/PageFactories.h"
#include "AvetmissBrowse/AvetmissBrowsePages.h"
#include "AvetmissExport/AvetmissExportPages.h"
#include "Compliance/CompliancePages.h"
#include "Courses/CoursesPages.h"
#include "Email/EmailPages.h"
#include "Enrolments/EnrolmentsPages.h"
#include "Events/EventsPages.h"
#include "Fees/FeesPages.h"
#include "Home/HomePage.h"
#include "Home/LocadexCacheManagePage.h"
#include "Home/ManageEnrolmentsByFundingPage.h"
#include "Import/ImportPages.h"
#include "Lookups/LookupsPages.h"
#include "Modules/ModulesPages.h"
#include "Parchments/ParchmentsPages.h"
#include "People/PeoplePages.h"
#include "PreEnrolments/PreEnrolmentsPages.h"
#include "Report/ExecutePage.h"
#include "Report/ReportPages.h"
#include "ReportTo/ReportToPages.h"
#include "Roles/RolesPages.h"
#include "SMS/SMSPages.h"
#include "Searches/SearchesPages.h"
#include "StudentLoans/StudentLoansPages.h"
#include "USI/USIPages.h"
#include "Users/UserPages.h"
#include "VSR/VSRPages.h"
#include "odbc/odbcDatabase.h"
#include "shell/FrameworkIdentifiersPage.h"

// A new area of pages needs its call in this list and its header above. The function takes nothing
// and returns nothing, because its address is passed on as a plain callback below.
void registerProgramPages()
{
    registerHomePages();
    registerCoursesPages();
    registerPeoplePages();
    registerLookupsPages();
    registerEventsPages();
    registerFeesPages();
    registerEnrolmentsPages();
    registerModulesPages();
    registerRolesPages();
    registerEmailPages();
    registerAccountingPages();
    registerSMSPages();
    registerUSIPages();
    // The report pages come from two separate functions in the reports namespace, hence the
    // qualified names.
    reports::registerReportPages();
    reports::registerReportListPages();
    registerUsersPages();
    registerReportToPages();
    registerAvetmissExportPages();
    registerSearchesPages();
    registerPreEnrolmentsPages();
    registerImportPages();
    registerStudentLoansPages();
    registerParchmentsPages();
    registerAvetmissBrowsePages();
    registerAnalysesPages();
    registerVSRPages();
    registerCompliancePages();
    // These four classes register themselves through a static member, where the areas above use a
    // free function.
    MissingLightbox::registerFactory();
    CalculateDatabasePage::registerFactory();
    LocadexCacheManagePage::registerFactory();
    ManageEnrolmentsByFundingPage::registerFactory();
    // The shell's page over the signed-in database's numbering rows.
    PageFactories::addPage("FrameworkIdentifiersPage",
                           [](const PageArguments&) { return framework::FrameworkIdentifiersPage::create(); });
    // The home page pushes it while built-in reports are pending; it downloads as it opens.
    PageFactories::addPage("BuiltinReportsPage", [](const PageArguments&) { return BuiltinReportsPage::create(); });
}

// Passes the function's address and does not call it here, so the registrations run when
// Application makes the call.
void registerProgramPagesWhenDefined() { Application::registerPagesWhenDefined(&registerProgramPages); }
