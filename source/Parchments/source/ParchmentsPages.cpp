#include "Parchments/ParchmentsPages.h"

#include "Application/PageFactories.h"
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
}
