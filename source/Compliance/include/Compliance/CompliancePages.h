// The competency completion pages that other modules open by name: the export task
// "CompetencyCompletionProcess", which the home page starts.
#pragma once

void registerCompliancePages();
