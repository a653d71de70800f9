// What the search pages of this module share beyond the base's own face.
#pragma once

#include <cstdint>

namespace fabrication {
class ReferEntry;
}
namespace qv {
class Page;
}

namespace searchbase {

// The registered picker for the entry, handed the entry's answer, the chosen row (or the
// restricting identity given) and the title pattern; null when none is registered.
qv::Page* picker(const char* name, fabrication::ReferEntry& entry, std::int32_t number, const char* pattern);

}  // namespace searchbase
