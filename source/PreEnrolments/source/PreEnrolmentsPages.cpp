#include "PreEnrolments/PreEnrolmentsPages.h"

#include "Application/PageFactories.h"
#include "PreEnrolments/TaskPages.h"

void registerPreEnrolmentsPages()
{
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
