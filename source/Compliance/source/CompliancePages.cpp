#include "Compliance/CompliancePages.h"

#include "Application/PageFactories.h"
#include "Compliance/CompetencyCompletionProcess.h"

void registerCompliancePages()
{
    PageFactories::addSteps(CompetencyCompletionProcess::FactoryName, [](qv::Process& process, const PageArguments&) {
        CompetencyCompletionProcess::appendSteps(process);
    });
}
