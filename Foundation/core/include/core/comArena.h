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

// Memory for larger objects made by the hundred thousand that go together (the records of an
// AVETMISS set read from its files: a million of 600 bytes). Pieces of any size up to a quarter of
// a chunk are packed one after another, with no free lists, into chunks of 2 MiB in small pages
// filled in one call (platform/LargePages.h says why not huge ones); a chunk goes back to the
// system when the last of its pieces is released, so a set that is dropped gives its memory back,
// where the small arena's free lists would keep it for pieces of its sizes only. The newest chunk
// is filled again from its start instead, so that small sets made and dropped one after another
// map nothing. A piece released before the others of its chunk waits for them. Larger pieces go to
// the heap; whoever releases a piece says its size. Any thread may allocate and release.
class BatchArena {
public:
    static constexpr size_t Largest = (size_t(2) << 20) / 4;

    static void* allocate(size_t size);
    static void release(void* piece, size_t size);
    // The chunks mapped now (for tests).
    static size_t chunks();
};

}  // namespace com
