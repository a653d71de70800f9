// Which 8-bit characters a field accepts.
//
// A set is 256 one-byte flags indexed by the character's byte value (0 to 255, taken as
// unsigned). Sets are plain values without virtual operations; the program declares its sets
// as global constants built from a text listing the allowed characters. The constructors are
// constexpr, so such globals are complete before any other static initialisation runs.
#pragma once

#include <cstdint>

namespace com {

class CharacterSet {
public:
    // The printable characters, blank (32) to tilde (126).
    constexpr CharacterSet() { setPrintable(); }
    // Exactly the characters of a NUL-terminated text (a null text gives the empty set).
    constexpr explicit CharacterSet(const char* text) { set(text); }
    constexpr CharacterSet(const CharacterSet& other) { copy(other); }
    constexpr CharacterSet& operator=(const CharacterSet& other)
    {
        copy(other);
        return *this;
    }

    constexpr void setPrintable()
    {
        for (int i = 0; i < 256; ++i)
            _flag[i] = (i >= 32 && i <= 126) ? 1 : 0;
    }
    constexpr void set(const char* text)
    {
        for (int i = 0; i < 256; ++i)
            _flag[i] = 0;
        if (text)
            for (; *text; ++text)
                _flag[static_cast<unsigned char>(*text)] = 1;
    }
    constexpr void copy(const CharacterSet& other)
    {
        for (int i = 0; i < 256; ++i)
            _flag[i] = other._flag[i];
    }

    // 1 when the character belongs to the set, else 0.
    constexpr int contains(char character) const { return _flag[static_cast<unsigned char>(character)]; }

private:
    uint8_t _flag[256] = {};
};

}  // namespace com
