// A movable memory block and a lock on it, as plain-text clipboard transfers hand them over.
// The block belongs to its holder until the holder gives it away (`release`), after which the
// destructor frees nothing.
#pragma once

#include <cstddef>

#include "core/comObject.h"

namespace com {

class SafeHandle : public DisableCopying {
public:
    // A block of `bytes` bytes; e::Win32 "GlobalAlloc" when memory runs out.
    explicit SafeHandle(std::size_t bytes);
    SafeHandle() = default;
    ~SafeHandle() override;

    void* handle() const { return _handle; }
    std::size_t size() const { return _size; }
    // Gives the block away: the caller frees it with `free`.
    void* release();
    static void free(void* handle);

private:
    void* _handle = nullptr;
    std::size_t _size = 0;
};

class SafeLock : public DisableCopying {
public:
    // Nothing is locked for a null handle. A block never moves here, so its lock is its address
    // and there is nothing to unlock.
    explicit SafeLock(void* handle) : _pointer(handle) {}
    ~SafeLock() override = default;
    void* pointer() const { return _pointer; }
    char* text() const { return static_cast<char*>(_pointer); }

private:
    void* _pointer;
};

}  // namespace com
