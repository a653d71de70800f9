// The pages of the modules module under their class names in PageFactories: the module
// enrolment edit page (the number is the module enrolment's identity), its delete page (the
// same) and the page that deletes several (the number is the enrolment's identity, the object
// an adt::Set<unsigned int> of the module enrolments' identities).
#pragma once

void registerModulesPages();
