// What the targets of the NAT readers share: the input's bytes as a text, NULs included
// (com::String's own copies stop at a NUL).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/comString.h"

namespace fuzz {

inline com::String natBytes(const uint8_t* data, size_t size)
{
    if (size == 0)
        return com::String("");
    com::String::Ref* ref = com::String::Ref::create(int(size));
    std::memcpy(ref->characters(), data, size);
    ref->setLength(int(size));
    return com::String(ref);
}

}  // namespace fuzz
