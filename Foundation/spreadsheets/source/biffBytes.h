// Little-endian fields and the characters of BIFF strings and compound-file names, shared by the
// record layer and the compound file. Fields are read and written as bytes at their offsets, never
// through packed structures, so nothing depends on alignment.
//
// Text inside the system is Windows-1252; in the files it is UTF-16, or its "compressed" 8-bit form,
// which holds only the characters U+0000 to U+00FF (Latin-1). Both directions go through the one
// Windows-1252 table of core/comUnicode.h: a character that Windows-1252 lacks reads as "?".
#pragma once

#include <cstdint>

#include "core/comString.h"
#include "core/comUnicode.h"

namespace biff {

inline uint16_t get16(const void* at)
{
    const uint8_t* p = static_cast<const uint8_t*>(at);
    return uint16_t(p[0] | (p[1] << 8));
}

inline uint32_t get32(const void* at)
{
    const uint8_t* p = static_cast<const uint8_t*>(at);
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

inline void put16(void* at, uint32_t value)
{
    uint8_t* p = static_cast<uint8_t*>(at);
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

inline void put32(void* at, uint32_t value)
{
    uint8_t* p = static_cast<uint8_t*>(at);
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(value >> (8 * i));
}

// The option bits of a BIFF string's header: UTF-16 rather than compressed characters, an
// extension block, formatting runs.
constexpr uint8_t OptionWide = 0x01;
constexpr uint8_t OptionExtension = 0x04;
constexpr uint8_t OptionRuns = 0x08;

// The Windows-1252 character of a UTF-16 unit, "?" where there is none.
inline char characterOfUnit(char16_t unit)
{
    int byte = com::unicodeToWindows1252(unit);
    return byte < 0 ? '?' : char(byte);
}

// The UTF-16 unit of a Windows-1252 character ("€" is U+20AC). Every byte outside 0x80 to 0x9F is
// its own unit: only those need the table, and texts are written a character at a time.
inline char16_t unitOfCharacter(char character)
{
    auto const byte = static_cast<unsigned char>(character);
    return byte >= 0x80 && byte <= 0x9F ? com::windows1252ToUnicode(byte) : char16_t(byte);
}

// Whether the compressed 8-bit form holds every character of the text: Windows-1252 and Latin-1
// differ only from 0x80 to 0x9F, where Windows-1252 has "€", the curly quotes, the dashes and others.
inline bool latin1Holds(const com::String& text)
{
    const char* characters = text.cString();
    for (int i = 0; i < text.length(); ++i)
        if (unitOfCharacter(characters[i]) > 0xFF)
            return false;
    return true;
}

// Turns UTF-16 units into Windows-1252 text, one call per run of units; a surrogate pair (a
// character beyond the 16-bit range) becomes one "?", also when a record boundary splits it.
// Units are not 0 (a string ends at its first zero character).
class UnitDecoder {
public:
    void append(com::String& text, char16_t unit)
    {
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (!(low && _afterHigh))
            text.appendCharacter(characterOfUnit(unit));
        _afterHigh = unit >= 0xD800 && unit <= 0xDBFF;
    }

private:
    bool _afterHigh = false;
};

}  // namespace biff
