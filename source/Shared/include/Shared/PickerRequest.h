// What a picker asked for by name (`PageFactories`) is given besides its answer and its number:
// the callers hand either the title pattern ("Select {}") or the text typed in the asking entry as
// the text, and some the pattern as the caption. The rule every picker reads them by: the pattern is
// the text or the caption that holds "{}", else "Select {}"; any other text is the typed search.
//
// The asking side: a reference entry hands its picker the entry's answer (an identity the picker
// fills with the row chosen), the held row's identity as the number (0 for none) and the text
// typed in the entry. A caller whose picker lists another row's children (a course's intakes, an
// employer's contacts, a body's funding types) sets the number and the caption after.
#pragma once

#include <cstdint>

#include "Application/PageFactories.h"
#include "core/comString.h"

namespace fabrication {
class ReferEntry;
class ReferValue;
}  // namespace fabrication
namespace qv {
class Page;
}

struct PickerRequest {
    com::String pattern;
    com::String typed;
};

PickerRequest pickerRequest(const PageArguments& given);

PageArguments pickerArguments(fabrication::ReferEntry& entry, const fabrication::ReferValue* held = nullptr);

// The picker registered under the name for the entry, titled by the pattern ("Select {}"), the
// row chosen going into the entry's answer; null when no module registers it.
qv::Page* titledPicker(const char* name, fabrication::ReferEntry& entry, const char* pattern);

// The same for a picker handed a number (the held row, or the row whose children it lists): titled
// by the pattern, or without one (null) searching for the text typed in the entry.
qv::Page* registeredPicker(const char* name, fabrication::ReferEntry& entry, std::int32_t number, const char* pattern);
