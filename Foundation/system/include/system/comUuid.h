// Universally unique identifiers: a 16-byte value in the platform's UUID record layout (a
// 32-bit, two 16-bit and eight 8-bit parts), generated randomly (version 4). The text form is
// 36 characters, 8-4-4-4-12 hexadecimal digits in lower case without braces; reading accepts
// either case.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace com {

class UUID : public DisableCopying {
public:
    struct Record {
        uint32_t data1;
        uint16_t data2;
        uint16_t data3;
        uint8_t data4[8];
    };
    // RPC_S_INVALID_STRING_UUID, the code of a text that is not a UUID.
    static constexpr uint32_t InvalidStringStatus = 1705;

    // The nil UUID.
    UUID();
    UUID(const UUID& other);
    UUID& operator=(const UUID& other);

    void generate();
    void zero();
    bool isZero() const;
    bool equals(const UUID& other) const;
    // -1, 0 or 1, part by part.
    int compare(const UUID& other) const;
    uint16_t hash() const;

    // The text form in a temporary text of the calling thread.
    const char* toString() const;
    String asString() const;
    // e::Win32 1705 "com::UUID::fromString" for a text that is not a UUID.
    void fromString(const char* text);
    void fromString(const String& text) { fromString(text.cString()); }
    // False, and the UUID unchanged, for a text that is not a UUID.
    bool tryFromString(const char* text);
    bool tryFromString(const String& text) { return tryFromString(text.cString()); }

    const Record& record() const { return _record; }
    // The 16 bytes in the byte order of the text form (RFC 4122).
    void getBytes(uint8_t bytes[16]) const;
    void setBytes(const uint8_t bytes[16]);

private:
    Record _record;
};

}  // namespace com
