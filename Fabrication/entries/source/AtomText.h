// The text of a model's name, which the entries show and match.
#pragma once

#include "containers/comAtom.h"

namespace fabrication {

inline const char* atomText(const com::Atom* atom) { return com::Atom::text(atom); }

}  // namespace fabrication
