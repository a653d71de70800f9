// The record types of a BIFF dialect, as the record reader and writer need them: the type that
// continues a record that does not fit, and the names that messages give to types.
#pragma once

#include <cstdint>

namespace biff {

// A plain class (not counted): the workbook keeps one static instance and hands it to its readers
// and writers, which do not retain it.
class Types {
public:
    virtual ~Types();
    // The CONTINUE record's type.
    virtual uint16_t continueType() const = 0;
    // The name of a record type, or "" for a type it does not know; never null.
    virtual const char* nameOf(uint16_t type) const = 0;
};

}  // namespace biff
