#include "Enrolments/EnrolmentsPages.h"

#include "Application/PageFactories.h"
#include "Enrolments/EditEnrolmentPage.h"
#include "values/varVariable.h"

void registerEnrolmentsPages()
{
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
}
