/*
 * Feeds values into a running hash one addByte at a time, so each kind of value comes down to a
 * sequence of bytes. The static methods start a fresh Hash, add one value and return the result.
 * To hash several values together, one Hash object takes them in turn.
 */
#include "core/comHash.h"

#include "core/comException.h"

namespace com {

void Hash::addShort(uint32_t value)
{
    addByte(value);
    addByte(value >> 8);
}

// Shifting sends the low byte first, whatever the byte order of the machine.
void Hash::addUnsigned(uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        addByte(value >> (8 * i));
}

void Hash::addUnsigned64(uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        addByte(uint32_t(value >> (8 * i)));
}

void Hash::addText(const char* text, int n)
{
    if (text)
        for (int i = 0; i < n && text[i]; ++i)
            addByte(static_cast<unsigned char>(text[i]));
    // The closing zero keeps "ab", "c" apart from "a", "bc". Null and empty text both add just
    // this zero.
    addByte(0);
}

void Hash::addWideText(const char16_t* text)
{
    if (text)
        for (; *text; ++text)
            addShort(*text);
    addShort(0);
}

void Hash::addWideCharacters(const char16_t* text, int n)
{
    if (text)
        for (int i = 0; i < n && text[i]; ++i)
            addShort(text[i]);
    addShort(0);
}

// Adds neither a length nor an end mark, so adjacent runs of varying length need one from the
// caller.
void Hash::addBytes(const void* data, int n)
{
    if (!data)
        return;
    auto* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < n; ++i)
        addByte(bytes[i]);
}

void Hash::addHashable(const Hashable* object)
{
    if (object)
        object->hash(*this);
    else
        addByte(0);
}

uint32_t Hash::hashByte(uint32_t b)
{
    Hash hash;
    hash.addByte(b);
    return hash.value();
}

uint32_t Hash::hashShort(uint32_t value)
{
    Hash hash;
    hash.addShort(value);
    return hash.value();
}

uint32_t Hash::hashUnsigned(uint32_t value)
{
    Hash hash;
    hash.addUnsigned(value);
    return hash.value();
}

uint32_t Hash::hashUnsigned64(uint64_t value)
{
    Hash hash;
    hash.addUnsigned64(value);
    return hash.value();
}

uint32_t Hash::hashText(const char* text)
{
    Hash hash;
    // The limit is the largest int, so in practice the text ends at its zero.
    hash.addText(text, 0x7FFFFFFF);
    return hash.value();
}

uint32_t Hash::hashTextUpTo(const char* text, int n)
{
    Hash hash;
    hash.addText(text, n);
    return hash.value();
}

uint32_t Hash::hashBytes(const void* data, int n)
{
    Hash hash;
    hash.addBytes(data, n);
    return hash.value();
}

uint32_t Hash::hashHashable(const Hashable* object)
{
    Hash hash;
    hash.addHashable(object);
    return hash.value();
}

}  // namespace com
