#pragma once
// Memory for allocators that make objects by the hundred thousand. In a virtual machine the first
// write to each fresh 4 KiB page costs microseconds (the host maps it on that write, whatever the
// guest has prefaulted), so a heap of small pages spends more time in those first writes than in
// building the objects; a 2 MiB page takes that cost once for 512 small ones.

#include <cstddef>

#include "platform/System.h"

namespace platform::system {

constexpr std::size_t LargePageSize = std::size_t(2) << 20;

// An anonymous private read-write mapping of `length` bytes (a multiple of LargePageSize) that
// starts on a LargePageSize boundary, asked to be backed by transparent huge pages and filled
// before it is handed out. Both are advice: on a kernel that declines them the mapping is the same
// in small pages. Released with munmap like any mapping.
Result<void*> mapLargePages(std::size_t length);

}  // namespace platform::system
