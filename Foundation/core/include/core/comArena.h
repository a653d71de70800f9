// Memory for small objects made by the hundred thousand: formula nodes, their constants and source
// ranges, the cells and texts of workbooks.
//
// A tree of 100,000 parsed formulas or a sheet of 650,000 cells takes a hundred megabytes, and
// taking fresh heap pages one fault at a time costs more than making the objects. The arena takes
// its memory in chunks of one 2 MiB huge page each (platform/LargePages.h), hands out pieces of 8
// to 256 bytes in steps of 8, without a header: whoever releases a piece says its size (classes
// pass it through their sized operator delete). A released piece waits on the free list of its
// size for the next allocation of that size; chunks stay for the process's life. Larger pieces go
// to the heap. Any thread may allocate and release.
#pragma once

#include <cstddef>

namespace com {

class Arena {
public:
    static constexpr size_t Largest = 256;

    static void* allocate(size_t size);
    static void release(void* piece, size_t size);
    // The same from chunks of their own, for pieces that live beside the ones of allocate but are
    // seldom read (the source ranges of formula nodes): kept apart, they leave the pieces that are
    // read together close together. A piece goes back the way it came.
    static void* allocateApart(size_t size);
    static void releaseApart(void* piece, size_t size);
};

}  // namespace com
