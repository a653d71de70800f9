/*
 * Tests events, waits on descriptors, the message loop and the message box handler with real
 * threads and pipes. A loop belongs to the test's own thread, which pumps it with get, peek, wait
 * or serveSent and runs the window procedures there, while worker threads send, write or signal.
 * Workers hand results back through atomics, or through plain variables read after join. Time
 * checks are loose bounds around a nominal wait, meant to tell which event ended it.
 */
#include "platform/MessageLoop.h"
#include "platform/Event.h"
#include "platform/MessageBox.h"
#include "platform/System.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <poll.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace platform;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;

long long millisecondsSince(Clock::time_point start)
{
    // The cast cuts off fractions, so 49.9 ms counts as 49. The lower bounds below therefore sit a
    // little under the nominal time.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

}  // namespace

TEST(PlatformEvent, ManualAndAutoReset)
{
    Event manual;
    EXPECT_FALSE(manual.isSet());
    manual.set();
    EXPECT_TRUE(manual.wait(0));
    EXPECT_TRUE(manual.wait(0));  // stays signalled
    manual.reset();
    EXPECT_FALSE(manual.wait(10));

    Event signalled(true);
    EXPECT_TRUE(signalled.isSet());

    // The first argument is the starting state; false as the second makes a successful wait
    // consume the signal.
    Event automatic(false, false);
    automatic.set();
    EXPECT_TRUE(automatic.wait(0));
    EXPECT_FALSE(automatic.wait(0));  // taken by the first wait
}

TEST(PlatformEvent, WaitersThatLoseAnAutoResetSignalStillEndAtTheirLimit)
{
    // One signal, four waiters: exactly one takes it, the others end when their second is up.
    Event automatic(false, false);
    constexpr int waiters = 4;
    std::atomic<int> taken{0};
    // Each waiter writes only its own slot, and the slots are read after the joins, so no lock is
    // needed. The waiter that takes the signal leaves its -1 behind.
    std::vector<long long> lostAfter(waiters, -1);
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (int i = 0; i < waiters; ++i)
        threads.emplace_back([&, i] {
            if (automatic.wait(1000))
                ++taken;
            else
                lostAfter[i] = millisecondsSince(start);
        });
    // The signal comes well into the one-second waits. A loser that began its full second again on
    // waking would end near 1600 ms, past the 1450 bound; one that keeps its first deadline ends
    // near 1000 ms.
    std::this_thread::sleep_for(600ms);
    automatic.set();
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(taken.load(), 1);
    for (long long after : lostAfter) {
        if (after >= 0) {
            EXPECT_LT(after, 1450);
        }
    }
}

TEST(PlatformEvent, WaitWakesFromAnotherThreadAndReportsWhichFired)
{
    Event first, second;
    std::thread setter([&] {
        std::this_thread::sleep_for(20ms);
        second.set();
    });
    // The answer is the position in the list, so second gives 1; -1 means the time ran out.
    EXPECT_EQ(waitReadable({first.fd(), second.fd()}, 5000), 1);
    setter.join();
    EXPECT_EQ(waitReadable({first.fd()}, 10), -1);

    PipeEnds ends = system::pipe().value();
    ASSERT_TRUE(system::writeAll(ends.write.get(), "x", 1));
    // In waitAny the single descriptor is index 0 and the events count from 1.
    EXPECT_EQ(waitAny(ends.read.get(), POLLIN, {first.fd()}, 1000), 0);
    first.set();
    // With no poll events asked for, the write end is not reported although it could take data, so
    // the event's index 1 comes back.
    EXPECT_EQ(waitAny(ends.write.get(), 0, {first.fd()}, 1000), 1);
}

TEST(PlatformMessageLoop, PostedMessagesArriveInOrderAndQuitComesLast)
{
    MessageLoop loop;
    EXPECT_EQ(MessageLoop::current(), &loop);
    std::vector<std::uint32_t> seen;
    WindowHandle window =
        loop.createWindow([&](WindowHandle, std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
            seen.push_back(message);
            return static_cast<std::intptr_t>(wParam * 2);
        });
    loop.post(window, WM_USER + 5);
    // The quit is posted between two messages on purpose: WM_USER + 6 must still be delivered
    // before it.
    loop.postQuit(7);
    loop.post(window, WM_USER + 6);

    Message message;
    std::vector<std::uint32_t> taken;
    while (loop.get(message)) {
        taken.push_back(message.message);
        loop.dispatch(message);
    }
    // The get that returns false still fills in the message, which is how the exit code 7 reaches
    // the caller.
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 7u);
    EXPECT_EQ(taken, (std::vector<std::uint32_t>{WM_USER + 5, WM_USER + 6}));
    EXPECT_EQ(seen, taken);
    EXPECT_FALSE(loop.peek(message));

    // A send on the owner thread runs at once.
    std::intptr_t result = 0;
    EXPECT_TRUE(loop.send(window, WM_USER + 1, 21, 0, &result));
    EXPECT_EQ(result, 42);
    // No window has this handle, so the send reports failure instead of running the procedure.
    EXPECT_FALSE(loop.send(window + 100, WM_USER + 1, 21, 0, &result));
}

TEST(PlatformMessageLoop, SendFromWorkersWaitsForTheOwnerAndReturnsTheResult)
{
    MessageLoop loop;
    // Needs no atomic as long as the procedure runs on the owner thread, which is also the thread
    // that reads it.
    std::thread::id ranOn;
    WindowHandle window = loop.createWindow([&](WindowHandle, std::uint32_t, std::uintptr_t wParam, std::intptr_t) {
        ranOn = std::this_thread::get_id();
        return static_cast<std::intptr_t>(wParam + 1);
    });
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    // Sized before the workers start, because each one passes the address of its own element to
    // send.
    std::vector<std::intptr_t> results(4);
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&, i] {
            EXPECT_TRUE(loop.send(window, WM_USER + 1, static_cast<std::uintptr_t>(i * 10), 0, &results[i]));
            ++finished;
        });
    }
    Message message;
    auto start = Clock::now();
    // The owner has to keep pumping until all four senders are back, since a blocked send goes on
    // only when this thread runs its message.
    while (finished < 4 && millisecondsSince(start) < 10000) {
        if (loop.peek(message))
            loop.dispatch(message);
        else
            loop.wait(100);
    }
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(results[i], i * 10 + 1);
}

TEST(PlatformMessageLoop, WaitServingServesSendsButNotPostsAndEndsWhenDone)
{
    MessageLoop loop;
    int handled = 0;
    WindowHandle window = loop.createWindow([&](WindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t) {
        ++handled;
        return 0;
    });
    // Queued before the wait starts, so it is pending all along and would raise handled to 2 if
    // waitServing dispatched posts.
    loop.post(window, WM_USER + 9);
    std::atomic<bool> sent{false};
    std::thread worker([&] {
        loop.send(window, WM_USER + 1);
        // The flag is set before the wake, so the condition is already true when the woken wait
        // checks it again. The 4000 ms bound rules out a wait that merely ran to its 5000 ms
        // limit.
        sent = true;
        loop.wake();
    });
    auto start = Clock::now();
    EXPECT_TRUE(loop.waitServing(5000, [&] { return sent.load(); }));
    EXPECT_LT(millisecondsSince(start), 4000);
    worker.join();
    EXPECT_EQ(handled, 1);  // the posted message waits for the loop

    start = Clock::now();
    EXPECT_FALSE(loop.waitServing(50, [] { return false; }));
    EXPECT_GE(millisecondsSince(start), 45);
}

TEST(PlatformMessageLoop, ClosingReleasesWaitingSenders)
{
    auto loop = std::make_unique<MessageLoop>();
    WindowHandle window =
        loop->createWindow([](WindowHandle, std::uint32_t, std::uintptr_t, std::intptr_t) { return 1; });
    // -1 means no answer yet, 0 a send that failed and 1 a send that was served.
    std::atomic<int> answer{-1};
    // The sender still waits when the loop is destroyed: the destructor waits until it has left.
    std::thread worker([&answer, window, sender = loop.get()] {
        std::intptr_t result = 5;
        answer = sender->send(window, WM_USER + 1, 0, 0, &result) ? 1 : 0;
    });
    // Gives the worker time to block in send; this thread serves nothing meanwhile, so only the
    // closing can release it.
    std::this_thread::sleep_for(50ms);
    loop.reset();
    worker.join();
    EXPECT_EQ(answer, 0);
}

// The last holder of the GUI loop may be a worker that still sent when the program closed it;
// the thread that owned it must not be left with the freed loop as its own.
TEST(PlatformMessageLoop, AClosedLoopIsNoLongerItsThreadsWhereverItEnds)
{
    // Later checks compare with this value instead of assuming that the thread had no loop.
    MessageLoop* before = MessageLoop::current();
    auto outer = std::make_shared<MessageLoop>();
    auto inner = std::make_shared<MessageLoop>();
    EXPECT_EQ(MessageLoop::current(), inner.get());

    // Out of order: the outer one closes first, the inner one stays the thread's.
    outer->close();
    EXPECT_EQ(MessageLoop::current(), inner.get());
    // The move leaves the new thread with the last reference, so the destructor runs there, not on
    // the thread that created the loop.
    std::thread([held = std::move(outer)]() mutable { held.reset(); }).join();
    EXPECT_EQ(MessageLoop::current(), inner.get());

    inner->close();
    // The outer loop is already closed, so closing the inner one must go past it to whatever was
    // current before both.
    EXPECT_EQ(MessageLoop::current(), before);
    std::thread([held = std::move(inner)]() mutable { held.reset(); }).join();
    EXPECT_EQ(MessageLoop::current(), before);

    {
        MessageLoop first;
        auto second = std::make_unique<MessageLoop>();
        MessageLoop* kept = &first;
        // Destroyed without a call to close, the newer loop must still give the place back to the
        // older one.
        second.reset();
        EXPECT_EQ(MessageLoop::current(), kept);
    }
    EXPECT_EQ(MessageLoop::current(), before);
}

TEST(PlatformMessageLoop, AFailingProcedureStillReleasesItsSender)
{
    MessageLoop loop;
    // The return type is spelled out because a body that only throws would be deduced as void.
    WindowHandle window = loop.createWindow([](WindowHandle, std::uint32_t, std::uintptr_t,
                                               std::intptr_t) -> std::intptr_t { throw std::runtime_error("boom"); });
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        loop.send(window, WM_USER + 1);
        returned = true;
    });
    bool thrown = false;
    auto start = Clock::now();
    while (!thrown && millisecondsSince(start) < 5000) {
        try {
            // The sent procedure runs on this thread, so its exception can come out of serveSent
            // or wait; both stand inside the try.
            loop.serveSent();
            loop.wait(100);
        } catch (const std::runtime_error&) {
            thrown = true;  // the failure unwinds the owner, after the sender was let go
        }
    }
    // This join is part of the check: it would never return if the exception left the sender
    // waiting.
    worker.join();
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(returned);
}

TEST(PlatformMessageLoop, TimersFireRepeatedlyUntilKilled)
{
    MessageLoop loop;
    int ticks = 0;
    WindowHandle window =
        loop.createWindow([&](WindowHandle, std::uint32_t message, std::uintptr_t wParam, std::intptr_t) {
            // The order of the tests matters: ticks goes up only for timer 3, and its third tick
            // posts the quit.
            if (message == WM_TIMER && wParam == 3 && ++ticks == 3)
                loop.postQuit(0);
            return 0;
        });
    auto start = Clock::now();  // before the timers are set: they count from then
    loop.setTimer(window, 3, 20);
    loop.setTimer(window, 4, 10);
    // Killed before the loop has run, so not one of its 10 ms ticks may show up.
    loop.killTimer(window, 4);
    Message message;
    int fourth = 0;
    while (loop.get(message)) {
        if (message.message == WM_TIMER && message.wParam == 4)
            ++fourth;
        loop.dispatch(message);
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(fourth, 0);
    // Three periods of 20 ms make 60; the bound leaves 5 ms of slack.
    EXPECT_GE(millisecondsSince(start), 55);
    EXPECT_LT(millisecondsSince(start), 5000);
}

TEST(PlatformMessageLoop, ASourceIsDispatchedWhenItsDescriptorIsReadable)
{
    // The loop watches fd() and calls dispatch when it is readable. Declared before the loop, the
    // source also outlives it.
    struct PipeSource : LoopSource {
        PipeEnds ends = system::pipe().value();
        int reads = 0;
        MessageLoop* loop = nullptr;
        int fd() const override { return ends.read.get(); }
        void dispatch() override
        {
            char c;
            // Reading the byte empties the pipe; left there, it would keep the descriptor readable
            // and cause further dispatches.
            if (system::read(ends.read.get(), &c, 1).value() == 1) {
                ++reads;
                // The byte becomes the exit code, so the written 5 comes back as wParam 5.
                loop->postQuit(c);
            }
        }
    } source;
    MessageLoop loop;
    source.loop = &loop;
    loop.addSource(&source);
    std::thread writer([&] {
        std::this_thread::sleep_for(20ms);
        EXPECT_TRUE(system::writeAll(source.ends.write.get(), "\x05", 1));
    });
    Message message;
    while (loop.get(message))
        loop.dispatch(message);
    writer.join();
    loop.removeSource(&source);
    EXPECT_EQ(source.reads, 1);
    EXPECT_EQ(message.wParam, 5u);
}

TEST(PlatformMessageBox, AHandlerReplacesTheStandardErrorBox)
{
    // Being static, it can be used in the handler without a capture.
    static std::string seen;
    auto previous = setMessageBoxHandler([](const std::string& caption, const std::string& text, unsigned flags) {
        seen = caption + "|" + text + "|" + std::to_string(flags);
        return 7;
    });
    EXPECT_EQ(messageBox("Vanto - Process", "Hello", MB_TASKMODAL | MB_ICONWARNING), 7);
    // MB_TASKMODAL is 0x2000 and MB_ICONWARNING 0x30, so the flags are 8192 + 48 = 8240.
    EXPECT_EQ(seen, "Vanto - Process|Hello|8240");
    // Puts the earlier handler back so that this one does not stay installed for later tests.
    setMessageBoxHandler(previous);
}
