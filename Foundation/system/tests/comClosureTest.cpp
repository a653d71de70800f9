/*
 * Binds com::Closure objects to methods of counted targets and checks calls, sharing, rebinding
 * during a call and the crossing to the GUI thread. Target appends to its calls string, from which
 * a test reads back both the order and the arguments. A closure keeps a counted Pointer that its
 * copies share, but it does not retain the target, so a target must outlive the calls made through
 * it and the tests release it themselves.
 */
#include "system/comClosure.h"
#include "system/comProcess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

class Target : public com::Object {
public:
    virtual void tick() { calls += "tick;"; }
    void one(int a) { calls += "one(" + std::to_string(a) + ");"; }
    void two(int a, const char* b) { calls += "two(" + std::to_string(a) + "," + b + ");"; }
    void three(int a, bool& flag, std::string* out)
    {
        flag = false;
        *out = "three(" + std::to_string(a) + ");";
    }
    void four(int a, int b, int c, int& sum) { sum = a + b + c; }
    void fail(int) { throw e::Failure("Handler failed"); }
    // self must be the closure that is making this call. Its binding is replaced while the method
    // is still running, so call has to survive the loss of its own Pointer.
    void rebind(int a)
    {
        calls += "rebind;";
        self->bind(this, &Target::one);  // frees the Pointer that is calling
        (void)a;
    }
    void clearSelf(int) { self->clear(); }

    std::string calls;
    com::Closure<int>* self = nullptr;
};

class Derived : public Target {
public:
    void tick() override { calls += "derived;"; }
};

}  // namespace

TEST(ComClosure, MemberFunctionsOfZeroToFourArgumentsCallThrough)
{
    com::AutoreleaseScope scope;
    auto* target = new Target();
    com::Closure<> none(target, &Target::tick);
    com::Closure<int> one;
    one.bind(target, &Target::one);
    com::Closure<int, const char*> two;
    two.bind(target, &Target::two);
    com::Closure<int, bool&, std::string*> three;
    three.bind(target, &Target::three);
    com::Closure<int, int, int, int&> four;
    four.bind(target, &Target::four);

    none.call();
    one.call(1);
    two.call(2, "b");
    // Starts as true so that the false written by three shows that the reference reached the
    // caller's variable and not a copy.
    bool flag = true;
    std::string text;
    three.call(3, flag, &text);
    int sum = 0;
    four.call(1, 2, 3, sum);
    EXPECT_EQ(target->calls, "tick;one(1);two(2,b);");
    EXPECT_FALSE(flag);
    EXPECT_EQ(text, "three(3);");
    EXPECT_EQ(sum, 6);
    // Closures never hold their target.
    EXPECT_EQ(target->retainCount(), 1);

    // A virtual method bound through the base runs the target's override.
    auto* derived = new Derived();
    // The cast pairs the object with the class that &Target::tick belongs to. The override is
    // still chosen, as a call through a pointer to a virtual member looks at the real object.
    com::Closure<> virtualTick(static_cast<Target*>(derived), &Target::tick);
    virtualTick.call();
    EXPECT_EQ(derived->calls, "derived;");
    derived->release();
    target->release();
}

TEST(ComClosure, EmptyClosuresDoNothingAndCopiesShareThePointer)
{
    com::Closure<int> empty;
    EXPECT_TRUE(empty.isEmpty());
    empty.call(5);  // nothing

    auto* target = new Target();
    com::Closure<int> bound;
    bound.bind(target, &Target::one);
    {
        com::Closure<int> copy(bound);
        EXPECT_EQ(bound.pointer(), copy.pointer());
        // The copy adds one to the count of the shared Pointer, and leaving the block takes it off
        // again.
        EXPECT_EQ(bound.pointer()->retainCount(), 2);
        copy.call(1);
    }
    EXPECT_EQ(bound.pointer()->retainCount(), 1);
    // The count is 1 here, so releasing the old Pointer before retaining the new one would free
    // the very Pointer being assigned.
    bound = bound;  // assigning a closure to itself keeps it bound
    EXPECT_FALSE(bound.isEmpty());
    bound.call(2);
    // Assigning a null Pointer unbinds the closure. The target is not affected and keeps what it
    // has recorded.
    bound = static_cast<com::Closure<int>::Pointer*>(nullptr);
    EXPECT_TRUE(bound.isEmpty());
    EXPECT_EQ(target->calls, "one(1);one(2);");

    // A Pointer from make is autoreleased; assigning it retains it.
    {
        com::AutoreleaseScope scope;
        com::Closure<int>::Pointer* made = com::Closure<int>::make(target, &Target::one);
        bound = made;
        // One reference is the pending autorelease from make, the other is held by bound. Leaving
        // the scope drops the first, which leaves 1.
        EXPECT_EQ(made->retainCount(), 2);
    }
    EXPECT_EQ(bound.pointer()->retainCount(), 1);
    target->release();
}

TEST(ComClosure, AHandlerMayRebindOrClearItsOwnClosure)
{
    auto* target = new Target();
    com::Closure<int> closure;
    target->self = &closure;
    closure.bind(target, &Target::rebind);
    // The argument 1 is not passed on to the new binding: this call records only "rebind;", and
    // the next one records "one(2);".
    closure.call(1);  // rebinds to one()
    closure.call(2);
    EXPECT_EQ(target->calls, "rebind;one(2);");

    closure.bind(target, &Target::clearSelf);
    // After this handler returns the closure is empty, although it was bound when the call began.
    closure.call(3);
    EXPECT_TRUE(closure.isEmpty());

    // Failures of the handler reach the caller unchanged; the closure stays bound.
    closure.bind(target, &Target::fail);
    try {
        closure.call(4);
        FAIL();
    } catch (const e::Failure& failure) {
        com::AutoreleaseScope scope;
        EXPECT_STREQ(e::Trace::text(failure.trace()).cString(), "Handler failed");
    }
    EXPECT_FALSE(closure.isEmpty());
    target->release();
}

TEST(ComClosure, AnArgumentlessClosureRunsOnTheGuiThread)
{
    // Creating the Process makes the test's own thread the GUI thread.
    com::Process process;
    com::AutoreleaseRoot root;
    // The target lives on the stack and is not retained by the closures. The join below keeps it
    // in place until the worker has finished with it.
    struct GuiTarget : com::Object {
        void notify() { onGui = com::Thread::isMainThread(); }
        void fail() { throw e::Failure("Display closed"); }
        bool onGui = false;
    } target;
    com::Closure<> notify(&target, &GuiTarget::notify);
    com::Closure<> fail(&target, &GuiTarget::fail);
    std::string failure;
    // Only done is read while the worker runs, so it is atomic. failure is a plain string and is
    // read after the join.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        com::callInGuiThread(notify);
        try {
            com::callInGuiThread(fail);
        } catch (const e::Failure& error) {
            com::AutoreleaseScope scope;
            failure = e::Trace::text(error.trace()).cString();
        }
        done = true;
        // done is set before the wake, so the woken loop sees it at once instead of waiting again.
        process.loop().wake();
    });
    auto start = std::chrono::steady_clock::now();
    // The worker's calls wait for this thread, since their failures come back to it, so the
    // messages must be served before the join. The limit of ten seconds ends the loop if done does
    // not come.
    while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        process.serveSentMessages();
        process.loop().wait(20);
    }
    worker.join();
    EXPECT_TRUE(target.onGui);
    EXPECT_EQ(failure, "Exception in GUI thread (through com::Closure)\nDisplay closed");
    // On the GUI thread itself the closure runs at once.
    target.onGui = false;
    com::callInGuiThread(notify);
    EXPECT_TRUE(target.onGui);
}
