#include "Enrolments/EnrolmentsPages.h"

#include "Application/PageFactories.h"
#include "Enrolments/AddEnrolmentProcess.h"
#include "Enrolments/ArchiveEnrolmentsPage.h"
#include "Enrolments/BulkEnrolmentPage.h"
#include "Enrolments/DeleteEnrolmentPage.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "Enrolments/EnrolmentStatisticsPage.h"
#include "Enrolments/SelectEnrolmentsPage.h"
#include "Enrolments/SelectFundingPage.h"
#include "Enrolments/SelectIntakePage.h"
#include "Enrolments/ViewArchiveBoxPage.h"
#include "Enrolments/ViewEnrolmentPage.h"
#include "values/varVariable.h"

void registerEnrolmentsPages()
{
    registerAddEnrolmentProcess();
    registerSelectEnrolmentsPage();
    registerSelectIntakePage();
    registerSelectFundingPage();
    registerBulkEnrolmentPage();
    registerArchiveEnrolmentsPage();
    registerDeleteEnrolmentPage();
    registerViewArchiveBoxPage();
    registerEnrolmentStatisticsPage();
    // The enrolment's identity.
    PageFactories::addPage("EditEnrolmentPage", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return EditEnrolmentPage::create(var::Identity::create(given.number));
    });
    // The add-enrolment detail as the object: the editor of the new enrolment.
    PageFactories::addPage("EditEnrolmentPage.createForAdd", [](const PageArguments& given) -> qv::Page* {
        auto* detail = dynamic_cast<AddEnrolmentDetail*>(given.object);
        if (detail == nullptr)
            return nullptr;
        return EditEnrolmentPage::createForAdd(detail);
    });
    // The enrolment's identity; the object, when given, is the page context the view stays in.
    PageFactories::addPage("ViewEnrolmentPage", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return ViewEnrolmentPage::create(var::Identity::create(given.number), false, given.object);
    });
    // The enrolment's identity and the course template's as the object: the view of an enrolment
    // just added, which starts the template's event pages.
    PageFactories::addPage("ViewEnrolmentPage.createForCourseTemplate", [](const PageArguments& given) -> qv::Page* {
        auto* courseTemplate = dynamic_cast<var::Identity*>(given.object);
        if (given.number == 0)
            return nullptr;
        return ViewEnrolmentPage::createForCourseTemplate(var::Identity::create(given.number), courseTemplate);
    });
    PageFactories::addPage("ViewEnrolmentPage.invoices", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return ViewEnrolmentPage::create(var::Identity::create(given.number), true, given.object);
    });
}
