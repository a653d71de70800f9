#include "Import/ImportPages.h"

#include "Application/PageFactories.h"
#include "Import/ImportAvetmissPages.h"
#include "Import/ImportPellam.h"
#include "Import/ImportPellamSettingsPage.h"
#include "Import/ImportTovikPage.h"
#include "Import/ImportVettrakPage.h"
#include "Import/RegisterImportPages.h"

namespace {

var::Identity* answerOf(const PageArguments& given) { return dynamic_cast<var::Identity*>(given.object); }

}  // namespace

void registerImportPages()
{
    PageFactories::addPage("ImportQualificationPage",
                           [](const PageArguments& given) { return ImportQualificationPage::create(answerOf(given)); });
    PageFactories::addPage("ImportSkillSetPage",
                           [](const PageArguments& given) { return ImportSkillSetPage::create(answerOf(given)); });
    PageFactories::addPage("ImportAccreditedCoursePage", [](const PageArguments& given) {
        return ImportAccreditedCoursePage::create(answerOf(given));
    });
    PageFactories::addPage("ImportAccreditedModulePage", [](const PageArguments& given) {
        return ImportAccreditedModulePage::create(answerOf(given));
    });
    PageFactories::addPage("ImportUnitsPage", [](const PageArguments& given) {
        return ImportUnitsPage::create(dynamic_cast<adt::Set<unsigned int>*>(given.object));
    });
    PageFactories::addPage("ImportPellamSettingsPage",
                           [](const PageArguments&) { return ImportPellamSettingsPage::create(); });
    PageFactories::addPage(ImportPellamPage::FactoryName,
                           [](const PageArguments&) { return ImportPellamPage::create(); });
    registerImportAvetmissPages();
    registerImportTovikPages();
    registerImportVettrakPages();
}
