// A caption as the pages show it, its placeholders replaced by the schema's words.
#pragma once

#include <string>

#include "schema/Localize.h"

namespace localizedcaption {

inline std::string localized(const char* caption) { return framework::localize(com::String(caption)).text(); }

}  // namespace localizedcaption
