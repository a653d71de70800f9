#include "Lookups/LookupsPages.h"

#include "Application/PageFactories.h"
#include "Lookups/AgentPages.h"
#include "Lookups/ApprenticeshipCentrePages.h"
#include "Lookups/ContactPages.h"
#include "Lookups/IntakePages.h"
#include "Lookups/ManagePolicyPage.h"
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

    PageFactories::addPage("ManageApprenticeshipCentresPage",
                           [](const PageArguments&) { return ManageApprenticeshipCentresPage::create(); });
    PageFactories::addPage("SelectApprenticeshipCentrePage", [](const PageArguments& given) {
        return SelectApprenticeshipCentrePage::create(dynamic_cast<var::Identity*>(given.object),
                                                      com::String(given.text.c_str()));
    });
    PageFactories::addPage("ViewApprenticeshipCentrePage", [](const PageArguments& given) {
        return ViewApprenticeshipCentrePage::create(rowHolder(given));
    });
    PageFactories::addPage("EditApprenticeshipCentrePage", [](const PageArguments& given) {
        return EditApprenticeshipCentrePage::create(rowHolder(given));
    });
    PageFactories::addPage("DeleteApprenticeshipCentrePage", [](const PageArguments& given) {
        return DeleteApprenticeshipCentrePage::create(rowHolder(given));
    });

    // The contacts of the employer given as the number: without one, no picker.
    PageFactories::addPage("SelectContactPage", [](const PageArguments& given) -> qv::Page* {
        if (given.number == 0)
            return nullptr;
        return SelectContactPage::create(dynamic_cast<var::Identity*>(given.object), com::String(given.text.c_str()),
                                         given.number);
    });
    PageFactories::addPage("ViewContactPage", [](const PageArguments& given) -> qv::Page* {
        return ViewContactPage::create(var::Identity::create(given.number),
                                       dynamic_cast<fabrication::PageContext*>(given.object));
    });
    PageFactories::addPage("EditContactPage",
                           [](const PageArguments& given) { return EditContactPage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteContactPage",
                           [](const PageArguments& given) { return DeleteContactPage::create(rowHolder(given)); });

    PageFactories::addPage("ManageIntakesPage", [](const PageArguments&) { return ManageIntakesPage::create(); });
    PageFactories::addPage("ViewIntakePage",
                           [](const PageArguments& given) { return ViewIntakePage::create(rowHolder(given)); });
    PageFactories::addPage("EditIntakePage",
                           [](const PageArguments& given) { return EditIntakePage::create(rowHolder(given)); });
    PageFactories::addPage("DeleteIntakePage",
                           [](const PageArguments& given) { return DeleteIntakePage::create(rowHolder(given)); });

    PageFactories::addPage("ManagePolicyPage", [](const PageArguments&) { return ManagePolicyPage::create(); });

    registerSimpleTypePages<Industry>("Industry");
    registerSimpleTypePages<Program>("Program");
    registerSimpleTypePages<StudyMode>("StudyMode");
    registerSimpleTypePages<AgentGroup>("AgentGroup");
    registerSimpleTypePages<EmployerGroup>("EmployerGroup");
    // An agent group's view is its own.
    PageFactories::addPage("ViewSimpleTypePage.AgentGroup",
                           [](const PageArguments& given) { return ViewAgentGroupPage::create(rowHolder(given)); });
}
