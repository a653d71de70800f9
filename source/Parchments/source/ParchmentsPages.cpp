#include "Parchments/ParchmentsPages.h"

#include "Application/PageFactories.h"
#include "Parchments/ExecuteParchmentRulePage.h"
#include "Parchments/ManageParchmentDeferredPage.h"
#include "Parchments/ManageParchmentNotSentPage.h"
#include "Parchments/ManageParchmentRegisterPage.h"
#include "Parchments/ModuleRefresherPages.h"
#include "Parchments/ParchmentRulePages.h"
#include "Parchments/RefresherLetterHomePage.h"
#include "Report/Execute.h"

namespace parchmentspages {

qv::Page* rulesPage(const PageArguments& given)
{
    const Parchment* kind = Parchment::forKind(given.number);
    return kind != nullptr ? createManageParchmentRulesPage(*kind) : nullptr;
}

// The register of the kind numbered, in the form the kind takes; none for a number that is no kind.
qv::Page* registerPage(const PageArguments& given)
{
    const Parchment* kind = Parchment::forKind(given.number);
    if (kind == nullptr)
        return nullptr;
    if (kind->hasTypeTable())
        return ManageParchmentRegisterPageWithType::create(*kind);
    return ManageParchmentRegisterPage::create(*kind);
}

// The not-sent list of the kind numbered, in the form the kind takes; none for a number that is
// no kind, nor for a plain kind without its not-sent-since date.
qv::Page* notSentPage(const PageArguments& given)
{
    const Parchment* kind = Parchment::forKind(given.number);
    if (kind == nullptr)
        return nullptr;
    if (kind->hasTypeTable())
        return ManageParchmentNotSentPageWithType::create(*kind);
    std::int32_t since = 0;
    if (!kind->notSentSince(since))
        return nullptr;
    return ManageParchmentNotSentPage::create(*kind, since);
}

// The parchments of the kind numbered not issued; none for a number that is no kind, nor for a
// kind that is not deferrable.
qv::Page* deferredPage(const PageArguments& given)
{
    const Parchment* kind = Parchment::forKind(given.number);
    if (kind == nullptr || !kind->isDeferrable())
        return nullptr;
    return ManageParchmentDeferredPage::create(*kind);
}

}  // namespace parchmentspages

void registerParchmentsPages()
{
    PageFactories::addPage("ManageParchmentRulesPage", &parchmentspages::rulesPage);
    PageFactories::addPage("ManageParchmentRulesPageWithType", &parchmentspages::rulesPage);
    PageFactories::addPage("ManageParchmentRegisterPage", &parchmentspages::registerPage);
    PageFactories::addPage("ManageParchmentRegisterPageWithType", &parchmentspages::registerPage);
    PageFactories::addPage("ManageParchmentNotSentPage", &parchmentspages::notSentPage);
    PageFactories::addPage("ManageParchmentNotSentPageWithType", &parchmentspages::notSentPage);
    PageFactories::addPage("ManageParchmentDeferredPage", &parchmentspages::deferredPage);
    // The event; the kind's table name; the three report requests the page fills.
    PageFactories::addPage("ExecuteParchmentRulePage", [](const PageArguments& given) -> qv::Page* {
        auto* runs = dynamic_cast<ExecuteReports*>(given.object);
        if (given.number == 0 || runs == nullptr)
            return nullptr;
        return ExecuteParchmentRulePage::createForTable(given.text, runs, given.number);
    });
    // No number: the letters of a date; a student's number: that student's letters.
    PageFactories::addPage(RefresherLetterHomePage::FactoryName, [](const PageArguments& given) -> qv::Page* {
        return RefresherLetterHomePage::create(given.number);
    });
    registerModuleRefresherPages();
    // Every run of a report for an event asks whether its award may be printed: one of a kind the
    // policy numbers, without its number, may not, whichever way it is printed.
    reports::setPrintRefusal([](const com::String& table, std::int32_t identity, const Policy& policy) {
        return table.equals(com::String("Event")) ? Parchment::refusalToPrintEvent(identity, policy) : com::String();
    });
}
