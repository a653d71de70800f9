#include "Lookups/LookupsPages.h"

#include "Application/PageFactories.h"
#include "Lookups/AgentPages.h"
#include "Lookups/SimpleTypePages.h"
#include "Lookups/SimpleTypes.h"

void registerLookupsPages()
{
    PageFactories::addPage("ManageAgentsPage", [](const PageArguments&) { return ManageAgentsPage::create(); });
    // The asking entry's answer is the holder; the page asserts one.
    PageFactories::addPage("SelectAgentPage", [](const PageArguments& given) {
        return SelectAgentPage::create(dynamic_cast<var::Identity*>(given.object), com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewAgentPage",
                           [](const PageArguments& given) { return ViewAgentPage::create(rowHolder(given)); });
    PageFactories::addPage("EditAgentPage",
                           [](const PageArguments& given) { return EditAgentPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteAgentPage",
                           [](const PageArguments& given) { return DeleteAgentPage::create(rowHolder(given)); });

    for (SimpleType* kind :
         std::initializer_list<SimpleType*>{Industry::instance(), Program::instance(), StudyMode::instance(),
                                            AgentGroup::instance(), EmployerGroup::instance()})
        registerSimpleTypePages(*kind);
    // An agent group's view is its own.
    PageFactories::addPage(AgentGroup::instance()->pageName("ViewSimpleTypePage"),
                           [](const PageArguments& given) { return ViewAgentGroupPage::create(rowHolder(given)); });
}
