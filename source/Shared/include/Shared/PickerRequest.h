// What a picker asked for by name (`PageFactories`) is given besides its answer and its number:
// the callers hand either the title pattern ("Select {}") or the text typed in the asking entry as
// the text, and some the pattern as the caption. The rule every picker reads them by: the pattern is
// the text or the caption that holds "{}", else "Select {}"; any other text is the typed search.
#pragma once

#include "Application/PageFactories.h"
#include "core/comString.h"

struct PickerRequest {
    com::String pattern;
    com::String typed;
};

PickerRequest pickerRequest(const PageArguments& given);
