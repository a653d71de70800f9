// The pages of the modules module under their class names in PageFactories: the module
// enrolment edit page (the number is the module enrolment's identity), its delete page (the
// same) and the page that deletes several (the number is the enrolment's identity, the object
// an adt::Set<unsigned int> of the module enrolments' identities); the module picker (the object
// its answer, a var::Identity or an adt::Set<unsigned int> for several; the text its title
// pattern; a nonzero number keeps "Select {a Module}"), with ".intoSet" (one module into the set),
// ".forIntake" and ".forIntakeGroup" (the number the restricting identity); the picker of an
// enrolment's module enrolments (the number the enrolment's identity, the object the answer set,
// the text the select link's pattern); the module view page and the module delete page (the
// number is the module's identity); the module editor over a register record
// ("EditModulePage.createFromRegister": the code as the text, number 1 for an accredited module,
// else a unit, the identity to receive the module as the object); the module list, the active module list and the agreed
// nominal hours report; the module enrolment search (a text: for the module of that identifier,
// also as ".openForModule"; number 1: those without a trainer).
#pragma once

void registerModulesPages();
