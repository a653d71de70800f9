// The pages of the imports under their class names in PageFactories.
//
// The register imports: "ImportQualificationPage", "ImportSkillSetPage",
// "ImportAccreditedCoursePage" and "ImportAccreditedModulePage" (the var::Identity that receives
// the course or module as the object; a new one without) and "ImportUnitsPage" (the
// adt::Set<unsigned int> that receives the modules as the object). GUI thread only.
#pragma once

void registerImportPages();
