// 32-bit FNV-1a hash accumulator and the interface of objects that hash themselves.
#pragma once

#include <cstdint>

#include "core/comObject.h"

namespace com {

class Hash;

// An object that knows how to feed its value into a Hash.
class Hashable {
public:
    virtual void hash(Hash& hash) const = 0;

protected:
    ~Hashable() = default;
};

class Hash : public DisableCopying {
public:
    static constexpr uint32_t OffsetBasis = 2166136261u;
    static constexpr uint32_t Prime = 16777619u;
    // The hash of one zero byte from a fresh accumulator (empty or null text).
    static constexpr uint32_t EmptyText = 84696351u;

    Hash() = default;
    void reset() { _state = OffsetBasis; }
    uint32_t value() const { return _state; }

    void addByte(uint32_t b) { _state = (_state ^ (b & 0xFF)) * Prime; }
    void addShort(uint32_t value);
    void addUnsigned(uint32_t value);
    void addUnsigned64(uint64_t value);
    // The bytes up to n or the first NUL, then one zero byte.
    void addText(const char* text, int n);
    // Each UTF-16 unit low byte first, then two zero bytes.
    void addWideText(const char16_t* text);
    void addWideCharacters(const char16_t* text, int n);
    // The n bytes, nothing more.
    void addBytes(const void* data, int n);
    // Whatever the object adds; a null object mixes one zero byte.
    void addHashable(const Hashable* object);
    // The held object (not null) of a holder such as com::String adds itself.
    template <class Holder>
    void addObject(const Holder& holder)
    {
        const Hashable* object = holder.hashable();
        COM_ASSERT_VALID(dynamic_cast<const Object*>(object));
        object->hash(*this);
    }

    static uint32_t hashByte(uint32_t b);
    static uint32_t hashShort(uint32_t value);
    static uint32_t hashUnsigned(uint32_t value);
    static uint32_t hashUnsigned64(uint64_t value);
    static uint32_t hashText(const char* text);
    static uint32_t hashTextUpTo(const char* text, int n);
    static uint32_t hashBytes(const void* data, int n);
    static uint32_t hashHashable(const Hashable* object);
    // The hash of what a holder (com::String, com::WideString ...) refers to; EmptyText for null.
    template <class Holder>
    static uint32_t hashOf(const Holder& holder)
    {
        return hashHashable(holder.hashable());
    }

private:
    uint32_t _state = OffsetBasis;
};

}  // namespace com
