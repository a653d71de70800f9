#include "Compliance/CompliancePages.h"

#include "Application/PageFactories.h"
#include "Compliance/CompetencyCompletionProcess.h"
#include "Compliance/CompetencyCompletionStatePages.h"
#include "Compliance/CompetencyCompletionSuccessPage.h"

namespace compliancepages {

// The detail the success page passes as the object and the state's code as the number; the
// state is checked (a code outside the states fails), as is the detail (the page asserts it).
template <class Page>
qv::Page* countsPage(const PageArguments& given)
{
    com::State state;
    state.setChecked(given.number);
    return Page::create(dynamic_cast<CompetencyCompletionDetail*>(given.object), state);
}

}  // namespace compliancepages

void registerCompliancePages()
{
    PageFactories::addSteps(CompetencyCompletionProcess::FactoryName, [](qv::Process& process, const PageArguments&) {
        CompetencyCompletionProcess::appendSteps(process);
    });
    PageFactories::addPage(CompetencyCompletionSuccessPage::ViewCoursesPage,
                           compliancepages::countsPage<CompetencyCompletionViewCoursesPage>);
    PageFactories::addPage(CompetencyCompletionSuccessPage::ViewModulesPage,
                           compliancepages::countsPage<CompetencyCompletionViewModulesPage>);
}
