#pragma once
// Memory for allocators that make objects by the hundred thousand. In a virtual machine the first
// write to each fresh 4 KiB page costs microseconds (the host maps it on that write, whatever the
// guest has prefaulted), so a heap of small pages spends more time in those first writes than in
// building the objects; a 2 MiB page takes that cost once for 512 small ones.

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

#include "platform/System.h"

namespace platform::system {

constexpr std::size_t LargePageSize = std::size_t(2) << 20;

// An anonymous private read-write mapping of `length` bytes (a multiple of LargePageSize) that
// starts on a LargePageSize boundary, asked to be backed by transparent huge pages and filled
// before it is handed out. Both are advice: on a kernel that declines them the mapping is the same
// in small pages. Released with munmap like any mapping.
Result<void*> mapLargePages(std::size_t length);
// The same mapping in small pages, filled in one call rather than one fault a page. Huge pages
// cost little only while the kernel has 2 MiB blocks free: on a machine whose memory is full of
// file cache it compacts memory to find each one, and a mapping of hundreds of megabytes then costs
// several times what its small pages would, by an amount that changes from one run to the next.
Result<void*> mapFilledPages(std::size_t length);

// The length of whole large pages that holds `bytes`.
constexpr std::size_t largePagesLength(std::size_t bytes)
{
    return (bytes + LargePageSize - 1) / LargePageSize * LargePageSize;
}

// An allocator for the arrays of tables that grow by the hundred thousand entries (hash slots, sort
// keys): an array of a large page or more is a mapping of its own in large pages, rounded up to
// whole ones and filled when mapped, which suits arrays that are written whole as soon as they are
// made; a smaller one comes from the heap. A large array taken from the heap would be a fresh
// mapping of small pages each time it grows, each page paying its first write.
template <class T>
class LargePageAllocator {
public:
    using value_type = T;

    LargePageAllocator() = default;
    template <class U>
    LargePageAllocator(const LargePageAllocator<U>&) noexcept
    {}

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T) - LargePageSize)
            throw std::bad_array_new_length();
        if (n * sizeof(T) < LargePageSize)
            return std::allocator<T>().allocate(n);
        Result<void*> mapped = mapLargePages(mappedLength(n));
        if (!mapped)
            throw std::bad_alloc();
        return static_cast<T*>(*mapped);
    }
    void deallocate(T* array, std::size_t n) noexcept
    {
        if (n * sizeof(T) < LargePageSize)
            std::allocator<T>().deallocate(array, n);
        else
            (void)munmap(array, mappedLength(n));
    }

    friend bool operator==(const LargePageAllocator&, const LargePageAllocator&) { return true; }

private:
    static std::size_t mappedLength(std::size_t n) { return largePagesLength(n * sizeof(T)); }
};

}  // namespace platform::system
