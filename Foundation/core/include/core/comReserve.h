// Temporary text buffers: short-lived texts built without allocating.
//
// Every thread has its own ring of 262,144 bytes (com::ReservePool::current()), so no thread
// can overwrite another's text. A reservation lends room at the ring's position; the caller
// writes into it, then keeps the text (the position moves past it) or drops it (the room is
// reused). A kept text stays valid until the thread's ring comes round again: use it at once
// or copy it into a com::String, never hold it.
//
//     com::Reserve reserve;                        // 10,240 bytes
//     snprintf(reserve.buffer(), reserve.size(), "%d items", n);
//     const char* text = reserve.keep();           // terminated, kept
// or, growing as needed instead of truncating:
//     const char* text = com::Reserve::temporary("%d items", n);
//
// One thread may open a second reservation while the first is open (while formatting an
// argument, say): the second starts after the first's room.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>

#include "core/comObject.h"

namespace com {

// The calling thread's ring. No lock: a ring belongs to one thread.
class ReservePool : public DisableCopying {
public:
    static constexpr int RingSize = 0x40000;  // 262,144
    static constexpr int DefaultSize = 10240;
    static constexpr int MaximumSize = 102400;

    static ReservePool& current();

    ReservePool();
    ~ReservePool() override;

    int offset() const { return _offset; }
    char* ring() const { return _ring.get(); }

private:
    friend class Reserve;
    friend class WideReserve;
    // Large texts (beyond MaximumSize) live in a few heap buffers used in turn.
    char* largeBuffer(int bytes);

    std::unique_ptr<char[]> _ring;
    int _offset = 0;
    int _openEnd = 0;  // end of the innermost open reservation (0 when none)
    static constexpr int LargeCount = 4;
    std::unique_ptr<char[]> _large[LargeCount];
    int _largeSize[LargeCount] = {};
    int _largeNext = 0;
};

class Reserve : public DisableCopying {
public:
    Reserve();  // 10,240 bytes
    explicit Reserve(int size);  // at most 102,400 bytes
    ~Reserve() override;

    char* buffer() const { return _buffer; }
    int size() const { return _size; }

    // Makes the room at least `size` bytes, keeping what was written (may move the buffer;
    // beyond the ring's bounds the room comes from a large buffer).
    void grow(int size);

    // Ends the text at its first NUL within `length` (and the room), writes a NUL after it,
    // moves the ring past it and returns it; length <= 0 keeps the empty text.
    const char* keep(int length);
    // The same, bounded only by the room (for a text the caller terminated).
    const char* keep();
    const char* keepAll() { return keep(); }

    // Formats into the reservation, growing it when the result does not fit, without keeping
    // it; returns the count of characters (negative on a format error).
    int formatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    // The same, and keeps it.
    const char* keepFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    const char* keepFormatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    // A formatted temporary text of the calling thread.
    static const char* temporary(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static const char* temporaryList(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

private:
    void open(int size);

    ReservePool& _pool;
    char* _buffer = nullptr;
    int _size = 0;
    int _start = 0;
    bool _large = false;
    int _savedOpenEnd = 0;
};

// Room for UTF-16 text in the same ring (units aligned to 2 bytes).
class WideReserve : public DisableCopying {
public:
    WideReserve();  // 10,240 units
    explicit WideReserve(int units);  // at most 102,400 units
    ~WideReserve() override;

    char16_t* buffer() const { return _buffer; }
    int size() const { return _size; }  // bytes
    int units() const { return _size / 2; }

    const char16_t* keep(int count);
    const char16_t* keepAll();

private:
    ReservePool& _pool;
    char16_t* _buffer = nullptr;
    int _size = 0;
    int _start = 0;
    int _savedOpenEnd = 0;
};

}  // namespace com
