#include "PreEnrolments/PreEnrolmentsPages.h"

#include "Application/PageFactories.h"
#include "PreEnrolments/PreEnrolmentPages.h"
#include "PreEnrolments/PreEventPages.h"
#include "PreEnrolments/SearchPreEnrolmentsPage.h"
#include "PreEnrolments/SearchTasksCompletePage.h"
#include "PreEnrolments/TaskPages.h"
#include "PreEnrolments/ViewPreEnrolmentPage.h"
#include "entries/EntryPage.h"

void registerPreEnrolmentsPages()
{
    // The home page's link (no student), and the student view's grid: the student as the number,
    // the answer that receives the new pre-enrolment as the object.
    PageFactories::addSteps("AddPreEnrolmentProcess", [](qv::Process& process, const PageArguments& given) {
        AddPreEnrolmentProcess::appendSteps(process, given.number != 0 ? var::Identity::create(given.number) : nullptr,
                                            dynamic_cast<var::Identity*>(given.object));
    });
    // The row as the number, its page context as the object.
    PageFactories::addPage("EditPreEnrolmentPage", [](const PageArguments& given) {
        return EditPreEnrolmentPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("DeletePreEnrolmentPage", [](const PageArguments& given) {
        return DeletePreEnrolmentPage::create(var::Identity::create(given.number),
                                              dynamic_cast<fabrication::PageContext*>(given.object));
    });
    // The student view's grid and the audit's list: the pre-enrolment as the number, the caller's
    // page context (when it has one) as the object.
    PageFactories::addPage(ViewPreEnrolmentPage::FactoryName, [](const PageArguments& given) {
        return ViewPreEnrolmentPage::create(var::Identity::create(given.number),
                                            dynamic_cast<fabrication::PageContext*>(given.object));
    });
    // A pre-event as the number; the view's page context as the object.
    PageFactories::addPage("EditPreEventPage", [](const PageArguments& given) {
        return EditPreEventPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage("ViewPreEventPage", [](const PageArguments& given) {
        return ViewPreEventPage::create(var::Identity::create(given.number),
                                        dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("DeletePreEventPage", [](const PageArguments& given) {
        return DeletePreEventPage::create(var::Identity::create(given.number));
    });
    // The home page's links.
    PageFactories::addPage(SearchPreEnrolmentsPage::FactoryName,
                           [](const PageArguments&) { return SearchPreEnrolmentsPage::create(); });
    PageFactories::addPage(SearchTasksCompletePage::FactoryName,
                           [](const PageArguments&) { return SearchTasksCompletePage::create(); });
    // The management page's links.
    PageFactories::addPage("ManageTasksPage", [](const PageArguments&) { return ManageTasksPage::create(); });
    PageFactories::addPage("ManagePreTasksPage", [](const PageArguments&) { return ManagePreTasksPage::create(); });
    // The task as the number (the task-complete event editor's link), or the holder as the object.
    PageFactories::addPage("EditTaskPage",
                           [](const PageArguments& given) { return EditTaskPage::create(rowHolder(given)); });
    PageFactories::addPage("ViewTaskPage",
                           [](const PageArguments& given) { return ViewTaskPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteTaskPage",
                           [](const PageArguments& given) { return DeleteTaskPage::create(rowHolder(given)); });
    PageFactories::addPage("EditPreTaskPage",
                           [](const PageArguments& given) { return EditPreTaskPage::create(rowHolder(given)); });
    PageFactories::addPage("ViewPreTaskPage",
                           [](const PageArguments& given) { return ViewPreTaskPage::create(rowHolder(given)); });
    PageFactories::addPage("DeletePreTaskPage",
                           [](const PageArguments& given) { return DeletePreTaskPage::create(rowHolder(given)); });
}
