// Reference-counted objects, autorelease pools and the holders that keep objects alive.
//
// Ownership rules used throughout the system:
//  - an object is born with one reference, its creator's;
//  - a function that makes an object for its caller hands it over autoreleased;
//  - a holder (com::Retained, com::Dynamic, containers) retains what it keeps;
//  - an operation that autoreleases temporaries opens a com::AutoreleaseScope.
//
// Null pointers. Calling a member function through a null pointer is undefined behaviour,
// so code that may hold a null object uses the null-safe forms:
//   com::retain(p), com::release(p), com::autorelease(p)      do nothing for null
//   com::Object::assertValid(p, "name", __FILE__, __LINE__)  raises "Null pointer" for null
//   COM_ASSERT_VALID(p)                                      the same with the name #p
// The member forms (p->retain() ...) need a non-null p.
//
// Threads. Autorelease pools are per thread. The calling thread's pool record is a
// com::ThreadPools reached through one thread-local slot (com::ThreadPools::current()).
// A thread that has no record gets one on first use, owned by the thread and freed at its
// exit; a thread that autoreleases with no pool open gets an implicit root pool, drained
// when the thread ends. com::Thread installs its own record with com::ThreadPools::install
// (its first fields) and opens its root pool through com::AutoreleaseRoot, so threads of
// the system's own never use the implicit forms. Tests run without any thread object.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace com {

class Exception;

// Base of non-copyable utility objects (scopes, locks, cursors, readers, writers).
class DisableCopying {
public:
    DisableCopying() = default;
    virtual ~DisableCopying();
    DisableCopying(const DisableCopying&) = delete;
    DisableCopying& operator=(const DisableCopying&) = delete;
};

class AutoreleasePool;
class ThreadPools;

// The reference-counted base of almost every class of the system.
class Object {
public:
    // Magic words, read byte by byte in memory: "GOOD", "EMD ", "FREE".
    static constexpr uint32_t MagicGood = 0x444F4F47;
    static constexpr uint32_t MagicDeallocating = 0x20444D45;
    static constexpr uint32_t MagicFree = 0x45455246;

    // Pointers below this address are refused by the pointer check.
    static constexpr uintptr_t LowestUserAddress = 0x10000;
    // User space on x86-64 (48-bit canonical lower half); addresses at or above it are refused.
    static constexpr uintptr_t UserSpaceEnd = uintptr_t(1) << 47;

    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Called exactly once when the last reference goes, before the destructor.
    virtual void dealloc();
    // Called when a release is about to leave exactly one reference, before the count drops.
    virtual void didBecomeUnique();
    // Called when a retain makes the count exactly 2.
    virtual void didBecomeShared();

    // Counting. The object must not be null (use com::retain and friends for that).
    void retain() const;
    void release() const;
    void autorelease() const;
    // Used by pools only: gives back the reference of one pool entry.
    void releaseAutoreleased() const;
    bool isUnique() const;

    // Checks. Failures raise e::Assertion "Assertion failed", " - Assertion: <name>",
    // " - Failure: <message>", " - File: <file>, Line:<line>".
    static void assertPointer(const void* pointer, const char* name, const char* file, int line);
    static void assertValid(const Object* object, const char* name, const char* file, int line);
    static void assertDeallocating(const Object* object, const char* name, const char* file, int line);
    static bool isValid(const Object* object);
    void assertMagic(const char* name, const char* file, int line) const;
    void assertValid(const char* name, const char* file, int line) const { assertValid(this, name, file, line); }

    // Inspection (tests and diagnostics).
    int32_t retainCount() const { return _retainCount.load(); }
    bool isImmortal() const { return _retainCount.load(std::memory_order_relaxed) == ImmortalCount; }
    int32_t autoreleaseCount() const { return _autoreleaseCount.load(); }
    uint32_t magic() const { return _magic; }

protected:
    // Objects of static storage that live as long as the process (shared constants): made during
    // constant initialisation, so they exist before any start-up code runs. Their retain, release
    // and autorelease change nothing, so that threads share them without touching a count and no
    // unbalanced release can free them.
    struct Immortal {};
    static constexpr int32_t ImmortalCount = INT32_MAX;
    constexpr explicit Object(Immortal) : _autoreleaseCount(0), _magic(MagicGood), _retainCount(ImmortalCount) {}

private:
    void dropReference() const;

    mutable std::atomic<int32_t> _autoreleaseCount;
    mutable uint32_t _magic;
    mutable std::atomic<int32_t> _retainCount;
};

// Null-safe counting. retain and autorelease return their argument, so that
// `return com::autorelease(new Thing());` hands a new object over.
template <class T>
inline T* retain(T* object)
{
    if (object)
        object->retain();
    return object;
}
inline void release(const Object* object)
{
    if (object)
        object->release();
}
template <class T>
inline T* autorelease(T* object)
{
    if (object)
        object->autorelease();
    return object;
}

// One pool entry: the next entry and the object it holds a reference of.
struct AutoreleaseEntry {
    AutoreleaseEntry* next;
    const Object* object;
};

// Entries come 256 at a time from one zero-filled block, never freed before the thread ends.
struct AutoreleaseBlock {
    static constexpr int EntryCount = 256;
    AutoreleaseEntry entries[EntryCount];
    AutoreleaseBlock* next;
};

// The per-thread autorelease state. com::Thread keeps one as its first fields and installs it
// for its thread; any other thread gets one on first use.
class ThreadPools {
public:
    ThreadPools() = default;
    ~ThreadPools();  // frees the entry blocks (freeAutoreleaseBlocks)
    ThreadPools(const ThreadPools&) = delete;
    ThreadPools& operator=(const ThreadPools&) = delete;

    // The calling thread's record, made on first use.
    static ThreadPools& current();
    // The calling thread's record, or null when it has none yet.
    static ThreadPools* installed();
    // Makes `pools` the calling thread's record (null removes it); returns the previous one.
    // com::Thread calls it on thread entry with its own record and again with null before the
    // record dies. A record made on first use stays owned by the thread and is freed at its exit.
    static ThreadPools* install(ThreadPools* pools);

    AutoreleaseEntry* allocateAutoreleaseEntry();
    void addToAutoreleasePool(const Object* object);
    void releaseAutoreleaseEntries(AutoreleaseEntry* list);
    void pushAutoreleasePool(AutoreleasePool* pool);
    void freeAutoreleaseBlocks();
    // Drains the root pool, when there is one (the GUI thread does it after every message).
    void drainRootPool();
    // Records `pool` as the thread's root pool (com::AutoreleaseRoot does it when none is set).
    void setRootPool(AutoreleasePool* pool) { rootPool = pool; }

    AutoreleasePool* topPool() const { return top; }
    AutoreleasePool* root() const { return rootPool; }
    int blockCount() const;

    // Fields in this order; com::Thread reaches them only through the operations above.
    AutoreleaseEntry* freeEntries = nullptr;
    AutoreleaseBlock* entryBlocks = nullptr;
    AutoreleasePool* rootPool = nullptr;
    AutoreleasePool* top = nullptr;
    // The implicit root pool of a thread that autoreleased with no pool open (owned).
    AutoreleasePool* implicitRoot = nullptr;
};

// A pool of autoreleased objects; pools nest per thread.
class AutoreleasePool : public Object {
public:
    // A pool linked on top of the calling thread's top pool (retain count 1, owned by the caller).
    static AutoreleasePool* create();
    // A pool linked nowhere; the owner links it with ThreadPools::pushAutoreleasePool.
    static AutoreleasePool* createRoot();

    // Drains and unlinks every pool above (their owners still release them), then gives back
    // every entry's reference, newest first.
    void drain();
    void dealloc() override;

    AutoreleasePool* above() const { return _above; }
    AutoreleasePool* below() const { return _below; }
    int entryCount() const;

private:
    AutoreleasePool() = default;
    friend class ThreadPools;

    AutoreleasePool* _above = nullptr;
    AutoreleasePool* _below = nullptr;
    AutoreleaseEntry* _entries = nullptr;
    ThreadPools* _pools = nullptr;
};

// Opens a pool above the current one for the scope's life; its end drains and unlinks it.
class AutoreleaseScope : public DisableCopying {
public:
    AutoreleaseScope();
    ~AutoreleaseScope() override;
    AutoreleasePool* pool() const { return _pool; }

private:
    AutoreleasePool* _pool;
};

// The outermost pool of a thread. It links its pool on the calling thread and records it as
// the thread's root pool when none is recorded yet; its end drains and unlinks it.
class AutoreleaseRoot : public DisableCopying {
public:
    AutoreleaseRoot();
    ~AutoreleaseRoot() override;
    AutoreleasePool* pool() const { return _pool; }

private:
    AutoreleasePool* _pool;
};

// Member-field holder owning one reference. Assignment retains the new object before it
// releases the old one; clearing empties the field before the release, so a dealloc that
// reaches back into the holder sees null.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(T* object) : _object(object) { com::retain(object); }
    Retained(const Retained& other) : _object(other._object) { com::retain(_object); }
    Retained(Retained&& other) noexcept : _object(other._object) { other._object = nullptr; }
    ~Retained() { clear(); }

    Retained& operator=(T* object)
    {
        assign(object);
        return *this;
    }
    Retained& operator=(const Retained& other)
    {
        assign(other._object);
        return *this;
    }
    Retained& operator=(Retained&& other) noexcept
    {
        if (this != &other) {
            T* old = _object;
            _object = other._object;
            other._object = nullptr;
            com::release(old);
        }
        return *this;
    }

    void assign(T* object)
    {
        T* old = _object;
        _object = object;
        com::retain(object);
        com::release(old);
    }
    // Stores an object whose reference the caller hands over (a newly made one).
    void adopt(T* object)
    {
        T* old = _object;
        _object = object;
        com::release(old);
    }
    // Takes the pointer out with its reference; the holder becomes null.
    T* take()
    {
        T* object = _object;
        _object = nullptr;
        return object;
    }
    void clear()
    {
        T* old = _object;
        _object = nullptr;
        com::release(old);
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    operator T*() const { return _object; }
    explicit operator bool() const { return _object != nullptr; }

private:
    T* _object = nullptr;
};

}  // namespace com

// Raises e::Assertion naming the pointer when it is null, outside user space or not a live object.
#define COM_ASSERT_VALID(pointer) ::com::Object::assertValid((pointer), #pointer, __FILE__, __LINE__)
