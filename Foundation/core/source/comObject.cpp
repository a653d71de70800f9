#include "core/comObject.h"

#include <cstdlib>

#include "core/comException.h"

namespace com {

DisableCopying::~DisableCopying() = default;

// ---------------------------------------------------------------------------------------------
// Object

Object::Object() : _autoreleaseCount(0), _magic(MagicGood), _retainCount(1) {}

Object::~Object() = default;

void Object::dealloc() {}
void Object::didBecomeUnique() {}
void Object::didBecomeShared() {}

void Object::assertPointer(const void* pointer, const char* name, const char* file, int line)
{
    if (!pointer)
        throw e::Assertion("Null pointer", name, file, line);
    uintptr_t address = reinterpret_cast<uintptr_t>(pointer);
    if (address < LowestUserAddress || address >= UserSpaceEnd)
        throw e::Assertion("Pointer not in user space", name, file, line);
}

void Object::assertMagic(const char* name, const char* file, int line) const
{
    if (_magic == MagicGood) {
        int32_t retained = _retainCount.load();
        if (retained <= 0)
            throw e::Assertion("Retain count is not positive", name, file, line);
        if (retained < _autoreleaseCount.load())
            throw e::Assertion("Retain count is less than the autorelease count", name, file, line);
        return;
    }
    if (_magic == MagicFree)
        throw e::Assertion("Magic value is FREE", name, file, line);
    throw e::Assertion("Invalid magic value", name, file, line);
}

void Object::assertValid(const Object* object, const char* name, const char* file, int line)
{
    assertPointer(object, name, file, line);
    object->assertMagic(name, file, line);
}

namespace {

// The checks of assertValid as one inline test. Every retain, release and autorelease checks its
// object, by the hundred thousand in a tree being built or freed: a sound object passes in a few
// compares, and only a broken one takes the calls that find and name what broke.
[[gnu::always_inline]] inline bool isSound(const Object* object)
{
    uintptr_t address = reinterpret_cast<uintptr_t>(object);
    if (address < Object::LowestUserAddress || address >= Object::UserSpaceEnd)
        return false;
    if (object->magic() != Object::MagicGood)
        return false;
    int32_t retained = object->retainCount();
    return retained > 0 && retained >= object->autoreleaseCount();
}

[[gnu::always_inline]] inline void checkSound(const Object* object, const char* file, int line)
{
    if (!isSound(object)) [[unlikely]]
        Object::assertValid(object, "this", file, line);
}

}  // namespace

void Object::assertDeallocating(const Object* object, const char* name, const char* file, int line)
{
    assertPointer(object, name, file, line);
    if (object->_magic == MagicDeallocating) {
        if (object->_retainCount.load() != 0)
            throw e::Assertion("Retain count is not zero (in dealloc)", name, file, line);
        if (object->_autoreleaseCount.load() != 0)
            throw e::Assertion("Autorelease count is not zero (in dealloc)", name, file, line);
        return;
    }
    object->assertMagic(name, file, line);
}

bool Object::isValid(const Object* object) { return isSound(object); }

void Object::retain() const
{
    checkSound(this, __FILE__, __LINE__);
    if (isImmortal())
        return;
    if (_retainCount.fetch_add(1) + 1 == 2)
        const_cast<Object*>(this)->didBecomeShared();
}

void Object::release() const
{
    checkSound(this, __FILE__, __LINE__);
    if (isImmortal())
        return;
    if (_retainCount.load() <= _autoreleaseCount.load())
        throw e::Assertion("Retain count is equal to autorelease count", "this", __FILE__, __LINE__);
    dropReference();
}

void Object::dropReference() const
{
    // The notice of the release that leaves one reference is given while this reference still
    // holds the object: once the count has dropped, another thread may release the last reference
    // and free the object under the notice.
    if (_retainCount.load() == 2)
        const_cast<Object*>(this)->didBecomeUnique();
    int32_t result = _retainCount.fetch_sub(1) - 1;
    if (result != 0)
        return;
    Object* self = const_cast<Object*>(this);
    _autoreleaseCount.store(0);
    _magic = MagicDeallocating;
    try {
        self->dealloc();
    } catch (...) {
        _magic = MagicFree;
        delete self;
        throw;
    }
    _magic = MagicFree;
    delete self;
}

void Object::autorelease() const
{
    checkSound(this, __FILE__, __LINE__);
    if (isImmortal())
        return;
    if (_retainCount.load() <= _autoreleaseCount.load())
        throw e::Assertion("Retain count is equal to autorelease count", "this", __FILE__, __LINE__);
    ThreadPools::current().addToAutoreleasePool(this);
    _autoreleaseCount.fetch_add(1);
}

void Object::releaseAutoreleased() const
{
    checkSound(this, __FILE__, __LINE__);
    if (_autoreleaseCount.load() <= 0)
        throw e::Assertion("Autorelease count is zero", "this", __FILE__, __LINE__);
    _autoreleaseCount.fetch_sub(1);
    release();
}

bool Object::isUnique() const
{
    checkSound(this, __FILE__, __LINE__);
    return _retainCount.load() == 1;
}

// ---------------------------------------------------------------------------------------------
// Per-thread state

namespace {

// Owns the record that a thread gets on first use, and frees it when the thread ends.
struct ThreadPoolsOwner {
    ThreadPools* owned = nullptr;
    ~ThreadPoolsOwner();
};

thread_local ThreadPools* currentPools = nullptr;
thread_local ThreadPoolsOwner poolsOwner;

ThreadPoolsOwner::~ThreadPoolsOwner()
{
    ThreadPools* pools = owned;
    if (!pools)
        return;
    // Drain the implicit root with this record installed, whichever record the thread uses now.
    ThreadPools* previous = currentPools;
    currentPools = pools;
    if (pools->implicitRoot) {
        AutoreleasePool* root = pools->implicitRoot;
        pools->implicitRoot = nullptr;
        try {
            root->release();
        } catch (...) {
        }
    }
    currentPools = previous == pools ? nullptr : previous;
    owned = nullptr;
    delete pools;
}

}  // namespace

ThreadPools::~ThreadPools() { freeAutoreleaseBlocks(); }

ThreadPools& ThreadPools::current()
{
    if (!currentPools) {
        // A record this thread made earlier is still owned here; making another would lose it.
        if (!poolsOwner.owned)
            poolsOwner.owned = new ThreadPools();
        currentPools = poolsOwner.owned;
    }
    return *currentPools;
}

ThreadPools* ThreadPools::installed() { return currentPools; }

ThreadPools* ThreadPools::install(ThreadPools* pools)
{
    ThreadPools* previous = currentPools;
    currentPools = pools;
    return previous;
}

AutoreleaseEntry* ThreadPools::allocateAutoreleaseEntry()
{
    if (!freeEntries) {
        auto* block = static_cast<AutoreleaseBlock*>(std::calloc(1, sizeof(AutoreleaseBlock)));
        if (!block)
            throw AutoreleaseAllocException();
        block->next = entryBlocks;
        entryBlocks = block;
        // The last entry of the block comes first, the first entry last.
        for (int i = 0; i < AutoreleaseBlock::EntryCount; ++i) {
            block->entries[i].next = freeEntries;
            freeEntries = &block->entries[i];
        }
    }
    AutoreleaseEntry* entry = freeEntries;
    freeEntries = entry->next;
    entry->next = nullptr;
    entry->object = nullptr;
    return entry;
}

void ThreadPools::addToAutoreleasePool(const Object* object)
{
    if (!top) {
        // A thread without a pool: its implicit root, drained when the thread ends.
        AutoreleasePool* pool = AutoreleasePool::createRoot();
        pushAutoreleasePool(pool);
        implicitRoot = pool;
    }
    AutoreleaseEntry* entry = allocateAutoreleaseEntry();
    entry->object = object;
    entry->next = top->_entries;
    top->_entries = entry;
}

void ThreadPools::releaseAutoreleaseEntries(AutoreleaseEntry* list)
{
    while (list) {
        AutoreleaseEntry* next = list->next;
        const Object* object = list->object;
        list->object = nullptr;
        list->next = freeEntries;
        freeEntries = list;
        try {
            object->releaseAutoreleased();
        } catch (...) {
            // One object's failure does not stop the others from being released.
        }
        list = next;
    }
}

void ThreadPools::pushAutoreleasePool(AutoreleasePool* pool)
{
    pool->_pools = this;
    pool->_below = top;
    pool->_above = nullptr;
    if (top)
        top->_above = pool;
    top = pool;
}

void ThreadPools::freeAutoreleaseBlocks()
{
    while (entryBlocks) {
        AutoreleaseBlock* next = entryBlocks->next;
        std::free(entryBlocks);
        entryBlocks = next;
    }
    freeEntries = nullptr;
}

void ThreadPools::drainRootPool()
{
    if (rootPool)
        rootPool->drain();
}

int ThreadPools::blockCount() const
{
    int count = 0;
    for (AutoreleaseBlock* block = entryBlocks; block; block = block->next)
        ++count;
    return count;
}

// ---------------------------------------------------------------------------------------------
// Pools

AutoreleasePool* AutoreleasePool::create()
{
    auto* pool = new AutoreleasePool();
    ThreadPools::current().pushAutoreleasePool(pool);
    return pool;
}

AutoreleasePool* AutoreleasePool::createRoot()
{
    auto* pool = new AutoreleasePool();
    pool->_pools = &ThreadPools::current();
    return pool;
}

void AutoreleasePool::drain()
{
    // Pools above belong to scopes that are still open (the system drains a pool only when
    // none is): they are drained and unlinked here, and their owners still release them.
    if (AutoreleasePool* above = _above) {
        above->drain();
        above->_below = nullptr;
        _above = nullptr;
        if (_pools->top == above)
            _pools->top = this;
    }
    // Releasing may autorelease further objects into this pool; they go too.
    while (_entries) {
        AutoreleaseEntry* list = _entries;
        _entries = nullptr;
        _pools->releaseAutoreleaseEntries(list);
    }
}

void AutoreleasePool::dealloc()
{
    drain();
    ThreadPools* pools = _pools;
    if (pools->top == this) {
        pools->top = _below;
        if (_below)
            _below->_above = nullptr;
    } else if (_below && _below->_above == this) {
        _below->_above = nullptr;
    }
    if (pools->rootPool == this)
        pools->rootPool = nullptr;
    if (pools->implicitRoot == this)
        pools->implicitRoot = nullptr;
    _below = nullptr;
    Object::dealloc();
}

int AutoreleasePool::entryCount() const
{
    int count = 0;
    for (AutoreleaseEntry* entry = _entries; entry; entry = entry->next)
        ++count;
    return count;
}

namespace {

// The end of a scope or root: the field is cleared first, then the pool is released, which
// drains and unlinks it. Destructors never throw.
void releaseOwnedPool(AutoreleasePool*& field)
{
    AutoreleasePool* pool = field;
    field = nullptr;
    if (pool) {
        try {
            pool->release();
        } catch (...) {
        }
    }
}

}  // namespace

AutoreleaseScope::AutoreleaseScope() : _pool(AutoreleasePool::create()) {}

AutoreleaseScope::~AutoreleaseScope() { releaseOwnedPool(_pool); }

AutoreleaseRoot::AutoreleaseRoot() : _pool(AutoreleasePool::createRoot())
{
    ThreadPools& pools = ThreadPools::current();
    pools.pushAutoreleasePool(_pool);
    if (!pools.rootPool)
        pools.rootPool = _pool;
}

AutoreleaseRoot::~AutoreleaseRoot() { releaseOwnedPool(_pool); }

}  // namespace com
