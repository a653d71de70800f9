// What the sources of the schema model share: the two outcomes and the test of an element's or
// attribute's name.
#pragma once

#include <cstring>

#include "containers/comAtom.h"
#include "system/comArgument.h"

namespace framework::schemacommon {

inline com::Success* succeeded() { return &com::Success::succeeded; }
inline com::Success* failed() { return &com::Success::failed; }

inline bool named(com::Atom const* atom, char const* text) { return atom->equalsText(text, int(std::strlen(text))); }

}  // namespace framework::schemacommon
