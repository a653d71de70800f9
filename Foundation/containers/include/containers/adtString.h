// Strings as container elements.
//
// A com::String is a handle on a shared buffer; the containers keep the buffer
// (a com::String::Ref, retained like any object) and hand strings back that
// share it. Identity containers (List, Set, Map) compare buffers: every string
// made separately is a separate element, even with the same text. Ordered
// containers compare texts through a string comparison given at construction.
#pragma once

#include "containers/adtCompare.h"
#include "core/comString.h"

namespace adt {

using StringCompare = int (*)(com::String const& first, com::String const& second);

// Byte order (strcmp, bytes unsigned); a null string sorts first.
int compareStrings(com::String const& first, com::String const& second);
// The same without regard to the case of ASCII letters (_strcmpi).
int compareStringsIgnoringCase(com::String const& first, com::String const& second);

inline com::Object* stringObject(com::String const& string) { return string.ref(); }

inline com::String stringOf(com::Object const* object)
{
    return com::String(com::retain(static_cast<com::String::Ref*>(const_cast<com::Object*>(object))));
}

inline bool stringOut(bool found, com::Object* const& object, com::String& out)
{
    if (found)
        out = stringOf(object);
    return found;
}

Comparator stringComparator(StringCompare compare);

}  // namespace adt
