#include "platform/LargePages.h"

#include <cerrno>
#include <cstdint>
#include <sys/mman.h>

namespace platform::system {

namespace {

Result<void*> mapAligned(std::size_t length, bool large)
{
    if (length == 0 || length % LargePageSize != 0)
        return Error(EINVAL, "mmap");
    // One large page more than asked, so that a boundary lies within; the ends around it go back.
    void* mapped = ::mmap(nullptr, length + LargePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return Error(errno, "mmap");
    char* const base = static_cast<char*>(mapped);
    std::size_t const head = (LargePageSize - reinterpret_cast<std::uintptr_t>(base) % LargePageSize) % LargePageSize;
    char* const aligned = base + head;
    if (head != 0)
        ::munmap(base, head);
    if (head != LargePageSize)
        ::munmap(aligned + length, LargePageSize - head);
    // Advice: a failure leaves small pages, which the kernel still fills on first use.
    if (large)
        ::madvise(aligned, length, MADV_HUGEPAGE);
    ::madvise(aligned, length, MADV_POPULATE_WRITE);
    return static_cast<void*>(aligned);
}

}  // namespace

Result<void*> mapLargePages(std::size_t length) { return mapAligned(length, true); }

Result<void*> mapFilledPages(std::size_t length) { return mapAligned(length, false); }

}  // namespace platform::system
