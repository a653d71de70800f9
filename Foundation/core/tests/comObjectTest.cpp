/*
 * Exercises reference counting, autorelease pools and the two holder types through small probe
 * objects that log their deallocation. An object starts with one reference; autorelease() leaves
 * that reference with the top pool of the thread, which gives it back when it drains. Draining
 * runs from the newest entry to the oldest and takes nested pools before outer ones. Further tests
 * cover pointer validation and what happens when dealloc() throws or reaches back into a holder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "core/comDynamic.h"
#include "core/comException.h"
#include "core/comObject.h"

namespace {

// The trace of the assertion that `action` raises, lines joined by newlines.
template <class Action>
std::string assertionText(Action action)
{
    try {
        action();
    } catch (e::Assertion& failure) {
        return failure.traceText().cString();
    }
    return "(no assertion)";
}

// Builds the trace up to the line number, which is left open so that edits in the implementation
// don't break the tests. Callers therefore compare it as a prefix.
std::string objectFailure(const char* name, const char* message)
{
    return std::string("Assertion failed\n - Assertion: ") + name + "\n - Failure: " + message +
        "\n - File: Foundation/core/source/comObject.cpp, Line:";
}

// Records the hooks and the order of deallocation.
struct Probe : com::Object {
    explicit Probe(std::vector<int>* deallocLog = nullptr, int number = 0) : log(deallocLog), id(number) {}
    // Logs first and then runs the callback, which still finds a complete Probe because the
    // destructor has not run yet.
    void dealloc() override
    {
        if (log)
            log->push_back(id);
        if (onDealloc)
            onDealloc(this);
    }
    void didBecomeShared() override { ++shared; }
    void didBecomeUnique() override { ++unique; }
    std::vector<int>* log;
    int id;
    int shared = 0;
    int unique = 0;
    void (*onDealloc)(Probe*) = nullptr;
};

}  // namespace

TEST(ComObject, NewObjectIsGoodWithOneReference)
{
    auto* object = new Probe();
    EXPECT_EQ(object->magic(), com::Object::MagicGood);
    // Compares the bytes in memory, so the constant must spell the word in the byte order of the
    // machine.
    EXPECT_EQ(std::memcmp(&com::Object::MagicGood, "GOOD", 4), 0);
    EXPECT_EQ(object->retainCount(), 1);
    EXPECT_EQ(object->autoreleaseCount(), 0);
    EXPECT_TRUE(object->isUnique());
    EXPECT_TRUE(com::Object::isValid(object));
    object->release();
}

TEST(ComObject, ShareHooksRunAtTwoAndOne)
{
    auto* object = new Probe();
    // The hooks mark the steps between one owner and several: 1 -> 2 calls didBecomeShared(), 2 ->
    // 1 calls didBecomeUnique(), and the steps above 2 call neither.
    object->retain();
    EXPECT_EQ(object->shared, 1);
    object->retain();  // 2 -> 3: nothing
    EXPECT_EQ(object->shared, 1);
    object->release();  // 3 -> 2: nothing
    EXPECT_EQ(object->unique, 0);
    object->release();  // 2 -> 1
    EXPECT_EQ(object->unique, 1);
    EXPECT_EQ(object->shared, 1);
    object->release();
}

TEST(ComObject, ReleaseAndAutoreleaseRefuseWhenEveryReferenceIsInAPool)
{
    com::AutoreleaseScope scope;
    auto* object = new Probe();
    // The single reference now belongs to the pool. Another release() would destroy the object
    // while the pool still points to it, so both calls below must fail and leave the counts as
    // they are.
    object->autorelease();
    std::string expected = objectFailure("this", "Retain count is equal to autorelease count");
    // rfind() with position 0 can match at the start alone, so a result of 0 means "begins with".
    EXPECT_EQ(assertionText([&] { object->release(); }).rfind(expected, 0), 0u);
    EXPECT_EQ(assertionText([&] { object->autorelease(); }).rfind(expected, 0), 0u);
    EXPECT_EQ(object->retainCount(), 1);
    EXPECT_EQ(object->autoreleaseCount(), 1);
}

TEST(ComObject, EachAutoreleaseGivesBackOneReference)
{
    std::vector<int> log;
    {
        com::AutoreleaseScope scope;
        auto* object = new Probe(&log, 1);
        // Two references allow two pool entries; the third autorelease() below finds none left to
        // hand over.
        object->retain();
        object->autorelease();
        object->autorelease();
        EXPECT_EQ(object->autoreleaseCount(), 2);
        EXPECT_NE(assertionText([&] { object->autorelease(); }).find("Retain count is equal to autorelease count"),
                  std::string::npos);
    }
    EXPECT_EQ(log, std::vector<int>{1});

    log.clear();
    Probe* survivor;
    {
        com::AutoreleaseScope scope;
        survivor = new Probe(&log, 2);
        survivor->retain();
        survivor->autorelease();
        survivor->autorelease();
        // Raises the count to 3 with two references promised to the pool. The drain takes those
        // two, and the object outlives the scope with this one.
        survivor->retain();
    }
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(survivor->retainCount(), 1);
    EXPECT_EQ(survivor->autoreleaseCount(), 0);
    survivor->release();
    EXPECT_EQ(log, std::vector<int>{2});
}

TEST(ComObject, DrainReleasesNewestFirstAndNestedPoolsFirst)
{
    std::vector<int> log;
    {
        com::AutoreleaseScope outer;
        for (int id = 1; id <= 3; ++id)
            com::autorelease(new Probe(&log, id));
        {
            com::AutoreleaseScope inner;
            com::autorelease(new Probe(&log, 10));
            // Autoreleased objects go to the top pool, so the probe with id 10 is gone once the
            // inner scope ends, while 1 to 3 wait for the outer one.
            EXPECT_EQ(com::ThreadPools::current().topPool(), inner.pool());
            EXPECT_EQ(inner.pool()->below(), outer.pool());
        }
        EXPECT_EQ(log, std::vector<int>{10});
        EXPECT_EQ(com::ThreadPools::current().topPool(), outer.pool());
        EXPECT_EQ(outer.pool()->above(), nullptr);
    }
    EXPECT_EQ(log, (std::vector<int>{10, 3, 2, 1}));
}

TEST(ComObject, DrainingTheRootDrainsThePoolsAboveIt)
{
    std::vector<int> log;
    com::AutoreleaseRoot root;
    com::ThreadPools& pools = com::ThreadPools::current();
    EXPECT_EQ(pools.root(), root.pool());
    com::autorelease(new Probe(&log, 1));
    {
        com::AutoreleaseScope scope;
        com::autorelease(new Probe(&log, 2));
        // Drains the pool of the open scope first and then the root, hence 2 before 1. Afterwards
        // the root is the top pool again, even though the scope object still exists.
        pools.drainRootPool();
        EXPECT_EQ(log, (std::vector<int>{2, 1}));
        EXPECT_EQ(pools.topPool(), root.pool());
        // Objects of the still open scope now go to the root; the scope's end is harmless.
        com::autorelease(new Probe(&log, 3));
    }
    // The scope has ended without draining probe 3, which sits in the root, so it is logged only
    // after the next drain.
    EXPECT_EQ(pools.topPool(), root.pool());
    pools.drainRootPool();
    EXPECT_EQ(log, (std::vector<int>{2, 1, 3}));
}

TEST(ComObject, ReleaseAutoreleasedNeedsAPoolEntry)
{
    auto* object = new Probe();
    EXPECT_EQ(assertionText([&] {
                  // The object has a reference but no pool entry. The check must refuse before it
                  // touches the count, since the release() below still needs that reference.
                  object->releaseAutoreleased();
              }).rfind(objectFailure("this", "Autorelease count is zero"), 0),
              0u);
    object->release();
}

TEST(ComObject, PointerChecks)
{
    struct Case {
        uintptr_t address;
        const char* failure;
    };
    const Case cases[] = {
        {0, "Null pointer"},
        {0xFFFF, "Pointer not in user space"},
        {0x0000800000000000, "Pointer not in user space"},  // not canonical
        {0xFFFF800000000000, "Pointer not in user space"},  // upper half
    };
    for (const Case& c : cases) {
        // None of these addresses may be read: the check has to decide from the pointer value
        // alone, or the test would crash instead of failing.
        auto* pointer = reinterpret_cast<const com::Object*>(c.address);
        std::string text = assertionText([&] { com::Object::assertValid(pointer, "stream", "file.cpp", 7); });
        EXPECT_EQ(text,
                  std::string("Assertion failed\n - Assertion: stream\n - Failure: ") + c.failure +
                      "\n - File: file.cpp, Line:7");
        EXPECT_FALSE(com::Object::isValid(pointer));
    }
    // A heap pointer above 0x80000000 is valid here.
    auto* object = new Probe();
    EXPECT_NO_THROW(COM_ASSERT_VALID(object));
    object->release();
}

TEST(ComObject, ChecksDuringDealloc)
{
    // Static, because onDealloc is a plain function pointer and its lambda can't capture local
    // variables.
    static std::string valid, deallocating;
    auto* object = new Probe();
    object->onDealloc = [](Probe* self) {
        // The magic value has already been changed when dealloc() runs. An object on its way out
        // thus fails the normal check and passes the one for deallocation.
        valid = assertionText([&] { COM_ASSERT_VALID(self); });
        deallocating = assertionText([&] { com::Object::assertDeallocating(self, "self", "x", 1); });
    };
    object->release();
    EXPECT_NE(valid.find(" - Failure: Invalid magic value"), std::string::npos) << valid;
    EXPECT_EQ(deallocating, "(no assertion)");
}

TEST(ComObject, DeallocFailureStillDestroysTheObject)
{
    struct Failing : com::Object {
        void dealloc() override { throw e::Failure("dealloc failed"); }
    };
    auto* object = new Failing();
    // The exception reaches the caller, but the object is destroyed first, so it must not be
    // released again.
    EXPECT_THROW(object->release(), e::Failure);  // ASan reports a leak if it survived

    // A pool swallows it and goes on with the other entries.
    std::vector<int> log;
    {
        com::AutoreleaseScope scope;
        com::autorelease(new Probe(&log, 1));
        // Sits between two probes, so the log shows that the drain goes on past the failure: 3
        // before it, 1 after it.
        com::autorelease(new Failing());
        com::autorelease(new Probe(&log, 3));
    }
    EXPECT_EQ(log, (std::vector<int>{3, 1}));
}

TEST(ComObject, EntriesComeFromBlocksOf256)
{
    int blocks = 0;
    // Runs in a new thread, whose pools have no blocks left over from other tests.
    std::thread worker([&] {
        com::AutoreleaseScope scope;
        for (int i = 0; i < 256; ++i)
            com::autorelease(new Probe());
        blocks = com::ThreadPools::current().blockCount();
        com::autorelease(new Probe());
        // Packs both counts into one number: 1 block after 256 entries and 2 after the next one
        // give 12.
        blocks = blocks * 10 + com::ThreadPools::current().blockCount();
    });
    worker.join();
    EXPECT_EQ(blocks, 12);
}

TEST(ComObject, ThreadWithoutPoolDrainsAtItsEnd)
{
    std::vector<int> log;
    std::thread worker([&] {
        // No scope is open here. The entry is kept until the thread ends, so the log is empty now
        // and filled after join().
        com::autorelease(new Probe(&log, 7));
        EXPECT_TRUE(log.empty());
    });
    worker.join();
    EXPECT_EQ(log, std::vector<int>{7});
}

TEST(ComObject, RetainedHolderAssignment)
{
    std::vector<int> log;
    auto* first = new Probe(&log, 1);
    {
        com::Retained<Probe> holder;
        // Assignment retains and leaves the caller's own reference alone, so the count is 2 and
        // the caller still has to release.
        holder = first;
        EXPECT_EQ(first->retainCount(), 2);
        holder = first;  // the same object again is safe
        EXPECT_EQ(first->retainCount(), 2);
        first->release();
        // The holder is the sole owner now. If assignment released the old object before retaining
        // the new one, this would destroy the object it is about to hold.
        holder = holder.get();
        EXPECT_EQ(first->retainCount(), 1);
        holder = new Probe(&log, 2);  // retained: now 2
        EXPECT_EQ(log, std::vector<int>{1});
        // Gives back the reference from construction; the holder keeps the other one until its
        // block ends.
        holder->release();
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2}));

    // A dealloc that reaches back into the holder sees null.
    static com::Retained<Probe>* holderSeen;
    static bool sawNull;
    com::Retained<Probe> holder;
    holderSeen = &holder;
    auto* object = new Probe();
    object->onDealloc = [](Probe*) { sawNull = holderSeen->get() == nullptr; };
    // Unlike assignment, adopt() takes over the existing reference without adding one, so clear()
    // drops the last one and triggers dealloc().
    holder.adopt(object);
    holder.clear();
    EXPECT_TRUE(sawNull);
}

namespace {
// Has no connection to com::Object, so a holder of this type must find the counted object behind
// the interface at run time.
struct Interface {
    virtual ~Interface() = default;
    virtual int value() const = 0;
};
struct Implementation : com::Object, Interface {
    int value() const override { return 5; }
};
// Implements the interface without being a com::Object, the case the holder must refuse.
struct Stranger : Interface {
    int value() const override { return 6; }
};
}  // namespace

TEST(ComObject, DynamicHolder)
{
    auto* object = new Implementation();
    com::Dynamic<Interface> holder;
    holder = object;
    EXPECT_EQ(object->retainCount(), 2);
    EXPECT_EQ(holder->value(), 5);

    Stranger stranger;
    // The refusal comes before any change: the holder keeps its former object and that object's
    // count stays at 2.
    std::string text = assertionText([&] { holder = &stranger; });
    EXPECT_EQ(
        text.rfind(
            "Assertion failed\n - Assertion: object!=0\n - File: Foundation/core/include/core/comDynamic.h, Line:", 0),
        0u)
        << text;
    EXPECT_EQ(holder.get(), static_cast<Interface*>(object));
    EXPECT_EQ(object->retainCount(), 2);

    holder = nullptr;
    EXPECT_EQ(object->retainCount(), 1);
    object->release();
}
