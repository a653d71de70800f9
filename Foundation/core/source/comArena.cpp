/*
 * Hands out small memory pieces cut from large mapped chunks, and passes sizes of zero or above a
 * limit to the global operator new. Arena runs two separate states through the same allocateFrom
 * and releaseTo; released pieces go to per-size free lists and their chunks stay mapped.
 * BatchArena only cuts forward and counts the live pieces of each chunk, so a chunk is refilled or
 * unmapped as a whole once its count reaches zero. A release must name the size given to the
 * allocation, because the size alone selects the route and the list.
 */
#include "core/comArena.h"

#include "platform/LargePages.h"
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#define ARENA_POISON(piece, size) ASAN_POISON_MEMORY_REGION(piece, size)
#define ARENA_UNPOISON(piece, size) ASAN_UNPOISON_MEMORY_REGION(piece, size)
#else
#define ARENA_POISON(piece, size) ((void)(piece), (void)(size))
#define ARENA_UNPOISON(piece, size) ((void)(piece), (void)(size))
#endif

namespace com {

namespace {

constexpr size_t SizeStep = 8;
constexpr size_t SizeClasses = Arena::Largest / SizeStep;
constexpr size_t ChunkSize = platform::system::LargePageSize;

struct FreePiece {
    FreePiece* next;
};

struct ArenaState {
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    FreePiece* free[SizeClasses] = {};
    char* next = nullptr;
    char* end = nullptr;
};

// As a local static with trivially destructible members, the state is made on first use and can
// still be used while other statics are destroyed.
ArenaState& arenaState()
{
    static ArenaState made;
    return made;
}

// Shares no lock, list or chunk with arenaState(), so a piece goes back through the release that
// matches its allocation.
ArenaState& apartState()
{
    static ArenaState made;
    return made;
}

class ArenaLock {
public:
    explicit ArenaLock(std::atomic_flag& busy) : _busy(busy)
    {
        // Waking gives no ownership: another thread may have taken the flag in between, so the
        // loop repeats test_and_set before going on.
        while (_busy.test_and_set(std::memory_order_acquire))
            _busy.wait(true, std::memory_order_relaxed);
    }
    ~ArenaLock()
    {
        _busy.clear(std::memory_order_release);
        _busy.notify_one();
    }
    ArenaLock(const ArenaLock&) = delete;
    ArenaLock& operator=(const ArenaLock&) = delete;

private:
    std::atomic_flag& _busy;
};

// Needs a size of at least 1. Sizes 1 to 8 give class 0; 13 gives (13 + 7) / 8 - 1 = 1, the class
// of 16-byte pieces.
size_t classOf(size_t size) { return (size + SizeStep - 1) / SizeStep - 1; }

char* newChunk(platform::Result<void*> (*map)(size_t) = platform::system::mapLargePages)
{
    platform::Result<void*> chunk = map(ChunkSize);
    if (!chunk)
        throw std::bad_alloc();
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker reads the heap and the roots it is told of: pieces here hold the only
    // references to some heap blocks.
    __lsan_register_root_region(*chunk, ChunkSize);
#endif
    ARENA_POISON(*chunk, ChunkSize);
    return static_cast<char*>(*chunk);
}

void dropChunk(void* chunk)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_unregister_root_region(chunk, ChunkSize);
    ARENA_UNPOISON(chunk, ChunkSize);
#endif
    (void)platform::system::munmap(chunk, ChunkSize);
}

void* allocateFrom(ArenaState& arena, size_t size)
{
    if (size == 0 || size > Arena::Largest)
        return ::operator new(size);
    size_t const kind = classOf(size), rounded = (kind + 1) * SizeStep;
    ArenaLock lock(arena.busy);
    if (FreePiece* piece = arena.free[kind]) {
        // The link to the next free piece lies in this piece's own bytes, so they must be readable
        // before the list head can move on.
        ARENA_UNPOISON(piece, rounded);
        arena.free[kind] = piece->next;
        return piece;
    }
    // With 16 bytes left and 24 wanted, the 16 go to free[1] and a new chunk follows. In a fresh
    // state both pointers are null, so nothing is left over and the first request maps a chunk.
    if (size_t(arena.end - arena.next) < rounded) {
        // What is left of the chunk goes to the free lists rather than to waste.
        while (size_t(arena.end - arena.next) >= SizeStep) {
            size_t const left = std::min(size_t(arena.end - arena.next), Arena::Largest);
            size_t const piece = left / SizeStep * SizeStep;
            auto* rest = reinterpret_cast<FreePiece*>(arena.next);
            ARENA_UNPOISON(rest, sizeof(FreePiece));
            rest->next = arena.free[piece / SizeStep - 1];
            ARENA_POISON(rest, piece);
            arena.free[piece / SizeStep - 1] = rest;
            arena.next += piece;
        }
        // If mapping throws, the remainder is already in the free lists and next has moved past
        // it, so no byte can be handed out twice.
        arena.next = newChunk();
        arena.end = arena.next + ChunkSize;
    }
    void* piece = arena.next;
    arena.next += rounded;
    ARENA_UNPOISON(piece, rounded);
    return piece;
}

void releaseTo(ArenaState& arena, void* piece, size_t size)
{
    if (!piece)
        return;
    if (size == 0 || size > Arena::Largest) {
        ::operator delete(piece);
        return;
    }
    size_t const kind = classOf(size);
    ArenaLock lock(arena.busy);
    auto* freed = static_cast<FreePiece*>(piece);
    freed->next = arena.free[kind];
    // Poisoning follows the write of the link, which would otherwise touch poisoned bytes.
    ARENA_POISON(freed, (kind + 1) * SizeStep);
    arena.free[kind] = freed;
}

}  // namespace

void* Arena::allocate(size_t size) { return allocateFrom(arenaState(), size); }

void Arena::release(void* piece, size_t size) { releaseTo(arenaState(), piece, size); }

void* Arena::allocateApart(size_t size) { return allocateFrom(apartState(), size); }

void Arena::releaseApart(void* piece, size_t size) { releaseTo(apartState(), piece, size); }

namespace {

// A batch chunk starts with the count of its pieces not yet released; the pieces follow.
struct BatchChunk {
    size_t live;
};
constexpr size_t BatchStep = 16;
constexpr size_t BatchStart = (sizeof(BatchChunk) + BatchStep - 1) / BatchStep * BatchStep;
static_assert(BatchArena::Largest <= ChunkSize - BatchStart);

struct BatchState {
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    BatchChunk* newest = nullptr;
    char* next = nullptr;
    size_t chunks = 0;
};

BatchState& batchState()
{
    static BatchState made;
    return made;
}

size_t batchLength(size_t size) { return (size + BatchStep - 1) / BatchStep * BatchStep; }

// Finds the header by rounding the address down, which needs every batch chunk to be mapped at a
// multiple of ChunkSize.
BatchChunk* chunkOf(void* piece)
{
    return reinterpret_cast<BatchChunk*>(reinterpret_cast<uintptr_t>(piece) / ChunkSize * ChunkSize);
}

}  // namespace

void* BatchArena::allocate(size_t size)
{
    if (size == 0 || size > Largest)
        return ::operator new(size);
    const size_t length = batchLength(size);
    BatchState& batch = batchState();
    ArenaLock lock(batch.busy);
    // A chunk replaced here still has a live piece: release rewinds an empty newest chunk, and the
    // static_assert above lets any length fit into that.
    if (!batch.newest || size_t(reinterpret_cast<char*>(batch.newest) + ChunkSize - batch.next) < length) {
        // Small pages: a batch of hundreds of megabytes in huge ones costs what the kernel's search
        // for free 2 MiB blocks costs, which varies from run to run (platform/LargePages.h).
        char* made = newChunk(platform::system::mapFilledPages);
        ARENA_UNPOISON(made, sizeof(BatchChunk));
        // The chunk it follows is dropped by the release of its last piece.
        batch.newest = new (made) BatchChunk{0};
        batch.next = made + BatchStart;
        ++batch.chunks;
    }
    void* piece = batch.next;
    batch.next += length;
    ++batch.newest->live;
    // Opens only the size asked for: of the 32 bytes taken for a request of 20, the last 12 stay
    // poisoned.
    ARENA_UNPOISON(piece, size);
    return piece;
}

void BatchArena::release(void* piece, size_t size)
{
    if (!piece)
        return;
    if (size == 0 || size > Largest) {
        ::operator delete(piece);
        return;
    }
    BatchChunk* chunk = chunkOf(piece);
    BatchState& batch = batchState();
    ArenaLock lock(batch.busy);
    ARENA_POISON(piece, batchLength(size));
    if (--chunk->live != 0)
        return;
    if (chunk == batch.newest) {
        // Filled again from its start: its pages are in place already.
        batch.next = reinterpret_cast<char*>(chunk) + BatchStart;
        return;
    }
    --batch.chunks;
    dropChunk(chunk);
}

size_t BatchArena::chunks()
{
    BatchState& batch = batchState();
    ArenaLock lock(batch.busy);
    return batch.chunks;
}

}  // namespace com
