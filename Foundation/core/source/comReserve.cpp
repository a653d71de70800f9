/*
 * Gives each thread a ring of characters in which short texts are built and then left for the
 * caller, who frees nothing. A Reserve opens room behind the last kept text and behind any
 * reservation still open, the caller or formatList fills it, and keep ends the text and moves
 * _offset past it. Nested reservations share the pool's _offset and _openEnd, so they must end in
 * the reverse of the order in which they began. A kept text lasts only until the ring comes round
 * or its large slot is reused.
 */
#include "core/comReserve.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace com {

namespace {

// A reservation never reaches past this byte of the ring.
constexpr int RingLast = ReservePool::RingSize - 1;

thread_local std::unique_ptr<ReservePool> threadPool;

}  // namespace

ReservePool& ReservePool::current()
{
    if (!threadPool)
        threadPool.reset(new ReservePool());
    return *threadPool;
}

ReservePool::ReservePool() : _ring(new char[RingSize]) {}

ReservePool::~ReservePool() = default;

char* ReservePool::largeBuffer(int bytes)
{
    // Slots are used in rotation, so a large text stays intact until LargeCount further requests
    // bring its slot up again. A slot that is big enough is reused without an allocation.
    int slot = _largeNext;
    _largeNext = (_largeNext + 1) % LargeCount;
    if (_largeSize[slot] < bytes) {
        _large[slot].reset(new char[size_t(bytes)]);
        _largeSize[slot] = bytes;
    }
    return _large[slot].get();
}

// Reserve ------------------------------------------------------------------------------------------

Reserve::Reserve() : Reserve(ReservePool::DefaultSize) {}

Reserve::Reserve(int size) : _pool(ReservePool::current())
{
    // Must come before open(), which reads it to place this reservation behind the enclosing one.
    _savedOpenEnd = _pool._openEnd;
    open(std::clamp(size, 1, ReservePool::MaximumSize));
    _buffer[0] = 0;
}

Reserve::~Reserve() { _pool._openEnd = _savedOpenEnd; }

void Reserve::open(int size)
{
    // With _offset 100 and an enclosing reservation ending at 300, 50 bytes go to 300..349 and
    // _openEnd becomes 350, if the ring reaches that far.
    int start = std::max(_pool._offset, _savedOpenEnd);
    if (start + size > RingLast)
        start = 0;
    _start = start;
    _buffer = _pool._ring.get() + start;
    _size = size;
    _large = false;
    _pool._openEnd = start + size;
}

void Reserve::grow(int size)
{
    if (!_buffer || size <= _size)
        return;
    char* old = _buffer;
    int oldSize = _size;
    if (size <= ReservePool::MaximumSize) {
        // In place only while nothing was kept after this reservation's start (a nested
        // reservation's text may be what is being formatted).
        if (!_large && _start + size <= RingLast && _pool._offset <= _start) {
            _size = size;
            _pool._openEnd = _start + size;
            return;
        }
        open(size);
    } else {
        _buffer = _pool.largeBuffer(size);
        _size = size;
        _large = true;
    }
    if (_buffer != old)
        std::memmove(_buffer, old, size_t(oldSize));
}

const char* Reserve::keep(int length)
{
    if (!_buffer)
        return nullptr;
    // Room is held back for the terminator: in the ring k is at most RingLast - _start, which puts
    // the NUL on the ring's last byte.
    int m = std::min(length, _large ? _size - 1 : RingLast - _start);
    int k = 0;
    if (m > 0) {
        const void* zero = std::memchr(_buffer, 0, size_t(m));
        k = zero ? int(static_cast<const char*>(zero) - _buffer) : m;
    }
    _buffer[k] = 0;
    const char* text = _buffer;
    if (!_large)
        _pool._offset = _start + k + 1;
    // A kept text no longer holds room: the next reservation may start right after it.
    _pool._openEnd = _savedOpenEnd;
    _buffer = nullptr;
    _size = 0;
    return text;
}

const char* Reserve::keep() { return keep(ReservePool::RingSize); }

const char* Reserve::keepFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = keepFormatList(format, arguments);
    va_end(arguments);
    return text;
}

const char* Reserve::keepFormatList(const char* format, va_list arguments)
{
    if (!format)
        return keep(0);
    int n = formatList(format, arguments);
    return keep(n < 0 ? 0 : n);
}

int Reserve::formatList(const char* format, va_list arguments)
{
    va_list again;
    // The first vsnprintf uses up arguments, so the second pass needs its own copy.
    va_copy(again, arguments);
    int n = std::vsnprintf(_buffer, size_t(_size), format, arguments);
    // vsnprintf returns the full length without the terminator: a 300-character text in 256 bytes
    // gives n = 300, and grow(301) makes room before the text is formatted again.
    if (n >= _size) {
        grow(n + 1);
        std::vsnprintf(_buffer, size_t(_size), format, again);
    }
    va_end(again);
    return n;
}

const char* Reserve::temporary(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const char* text = temporaryList(format, arguments);
    va_end(arguments);
    return text;
}

const char* Reserve::temporaryList(const char* format, va_list arguments)
{
    Reserve reserve;
    // The text outlives reserve, whose destructor puts back _openEnd but leaves _offset and the
    // large slots alone.
    return reserve.keepFormatList(format, arguments);
}

// WideReserve --------------------------------------------------------------------------------------

WideReserve::WideReserve() : WideReserve(ReservePool::DefaultSize) {}

WideReserve::WideReserve(int units) : _pool(ReservePool::current())
{
    _savedOpenEnd = _pool._openEnd;
    int size = 2 * std::clamp(units, 1, ReservePool::MaximumSize);
    int start = std::max(_pool._offset, _savedOpenEnd);
    start += start & 1;  // units stay aligned
    if (start + size > RingLast)
        start = 0;
    _start = start;
    _buffer = reinterpret_cast<char16_t*>(_pool._ring.get() + start);
    _size = size;
    _buffer[0] = 0;
    _pool._openEnd = start + size;
}

WideReserve::~WideReserve() { _pool._openEnd = _savedOpenEnd; }

const char16_t* WideReserve::keep(int count)
{
    if (!_buffer)
        return nullptr;
    int m = std::min(count, (RingLast - _start) / 2);
    int k = 0;
    while (k < m && _buffer[k])
        ++k;
    _buffer[k] = 0;
    const char16_t* text = _buffer;
    // Offsets count bytes: three units and their terminator advance it by 8.
    _pool._offset = _start + 2 * k + 2;
    _pool._openEnd = _savedOpenEnd;
    _buffer = nullptr;
    _size = 0;
    return text;
}

const char16_t* WideReserve::keepAll() { return keep(ReservePool::RingSize); }

}  // namespace com
