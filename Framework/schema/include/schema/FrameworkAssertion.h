// The framework's internal checks. A broken rule raises e::Assertion with the checked expression
// as its text and the source name of the class it belongs to ("Framework/source/FrameworkValue"),
// whatever file the check is written in: messages name the class, not our file layout. The text
// is given apart from the condition so that formatting the code never changes it.
#pragma once

#include "core/comException.h"

#define FRAMEWORK_CHECK(condition, text, source)                                                                       \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            throw ::e::Assertion(text, source, __LINE__);                                                              \
    } while (0)
