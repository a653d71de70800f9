// The competency completion pages that other modules open by name: the export task
// "CompetencyCompletionProcess", which the home page starts, and the per-state counts of courses
// and modules ("CompetencyCompletionViewCoursesPage", "CompetencyCompletionViewModulesPage", the
// detail as the object and the state's code as the number), which the success page opens.
#pragma once

void registerCompliancePages();
