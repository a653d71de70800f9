#include "Modules/ModulesPages.h"

#include "Application/PageFactories.h"
#include "Modules/ModuleEnrolmentPages.h"

void registerModulesPages()
{
    PageFactories::addPage(EditModuleEnrolmentPage::FactoryName, [](const PageArguments& given) {
        return EditModuleEnrolmentPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage(DeleteModuleEnrolmentPage::FactoryName, [](const PageArguments& given) {
        return DeleteModuleEnrolmentPage::create(var::Identity::create(given.number));
    });
    PageFactories::addPage(DeleteMultipleModuleEnrolmentsPage::FactoryName, [](const PageArguments& given) {
        return DeleteMultipleModuleEnrolmentsPage::create(var::Identity::create(given.number),
                                                          dynamic_cast<adt::Set<unsigned int>*>(given.object));
    });
}
