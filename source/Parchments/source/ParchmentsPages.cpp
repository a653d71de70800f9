#include "Parchments/ParchmentsPages.h"

#include "Application/PageFactories.h"
#include "Parchments/ExecuteParchmentRulePage.h"
#include "Parchments/ModuleRefresherPages.h"
#include "Parchments/ParchmentRulePages.h"

namespace parchmentspages {

qv::Page* rulesPage(const PageArguments& given)
{
    const Parchment* kind = Parchment::forKind(given.number);
    return kind != nullptr ? createManageParchmentRulesPage(*kind) : nullptr;
}

}  // namespace parchmentspages

void registerParchmentsPages()
{
    PageFactories::addPage("ManageParchmentRulesPage", &parchmentspages::rulesPage);
    PageFactories::addPage("ManageParchmentRulesPageWithType", &parchmentspages::rulesPage);
    // The event; the kind's table name; the three report requests the page fills.
    PageFactories::addPage("ExecuteParchmentRulePage", [](const PageArguments& given) -> qv::Page* {
        auto* runs = dynamic_cast<ExecuteReports*>(given.object);
        if (given.number == 0 || runs == nullptr)
            return nullptr;
        return ExecuteParchmentRulePage::createForTable(given.text, runs, given.number);
    });
    registerModuleRefresherPages();
}
