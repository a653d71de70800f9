#include "system/comHandle.h"

#include <cstdlib>

#include "core/comException.h"
#include "platform/Win32Error.h"

namespace com {

SafeHandle::SafeHandle(std::size_t bytes) : _handle(std::calloc(bytes ? bytes : 1, 1)), _size(bytes)
{
    if (!_handle)
        throw e::Win32(platform::win32::NotEnoughMemory, String("GlobalAlloc"));
}

SafeHandle::~SafeHandle()
{
    free(_handle);
    _handle = nullptr;
}

void* SafeHandle::release()
{
    void* handle = _handle;
    _handle = nullptr;
    _size = 0;
    return handle;
}

void SafeHandle::free(void* handle) { std::free(handle); }

}  // namespace com
