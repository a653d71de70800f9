// The names the schema model looks for by identity: fields the record layer relies on and the
// built-in choice lists. Interned when the program starts; they live as long as every atom.
#pragma once

#include "containers/comAtom.h"

namespace framework::atom {

extern com::Atom* const AvetmissRelease;
extern com::Atom* const AvetmissState;
extern com::Atom* const AvetmissSystem;
extern com::Atom* const Country;
extern com::Atom* const State;
extern com::Atom* const createdBy;
extern com::Atom* const modifiedBy;
extern com::Atom* const summary;

}  // namespace framework::atom
