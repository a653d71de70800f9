// The text of a model's name, which the sources of the records write into their statements and
// messages.
#pragma once

#include "containers/comAtom.h"

namespace fabrication::atomtext {

inline const char* text(const com::Atom* atom) { return com::Atom::text(atom); }

}  // namespace fabrication::atomtext
