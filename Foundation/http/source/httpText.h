// The C text of a string, for the printf-style formats and the transfer library's options that
// this module's sources fill in.
#pragma once

#include "core/comString.h"

namespace http {

inline const char* text(const com::String& s) { return s.text(); }

}  // namespace http
