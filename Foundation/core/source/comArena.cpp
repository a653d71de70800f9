#include "core/comArena.h"

#include "platform/LargePages.h"
#include <algorithm>
#include <atomic>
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

ArenaState& arenaState()
{
    static ArenaState made;
    return made;
}

ArenaState& apartState()
{
    static ArenaState made;
    return made;
}

class ArenaLock {
public:
    explicit ArenaLock(ArenaState& state) : _state(state)
    {
        while (_state.busy.test_and_set(std::memory_order_acquire))
            _state.busy.wait(true, std::memory_order_relaxed);
    }
    ~ArenaLock()
    {
        _state.busy.clear(std::memory_order_release);
        _state.busy.notify_one();
    }
    ArenaLock(const ArenaLock&) = delete;
    ArenaLock& operator=(const ArenaLock&) = delete;

private:
    ArenaState& _state;
};

size_t classOf(size_t size) { return (size + SizeStep - 1) / SizeStep - 1; }

char* newChunk()
{
    platform::Result<void*> chunk = platform::system::mapLargePages(ChunkSize);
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

void* allocateFrom(ArenaState& arena, size_t size)
{
    if (size == 0 || size > Arena::Largest)
        return ::operator new(size);
    size_t const kind = classOf(size), rounded = (kind + 1) * SizeStep;
    ArenaLock lock(arena);
    if (FreePiece* piece = arena.free[kind]) {
        ARENA_UNPOISON(piece, rounded);
        arena.free[kind] = piece->next;
        return piece;
    }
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
    ArenaLock lock(arena);
    auto* freed = static_cast<FreePiece*>(piece);
    freed->next = arena.free[kind];
    ARENA_POISON(freed, (kind + 1) * SizeStep);
    arena.free[kind] = freed;
}

}  // namespace

void* Arena::allocate(size_t size) { return allocateFrom(arenaState(), size); }

void Arena::release(void* piece, size_t size) { releaseTo(arenaState(), piece, size); }

void* Arena::allocateApart(size_t size) { return allocateFrom(apartState(), size); }

void Arena::releaseApart(void* piece, size_t size) { releaseTo(apartState(), piece, size); }

}  // namespace com
