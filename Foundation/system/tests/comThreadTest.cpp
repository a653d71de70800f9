/*
 * Runs real worker threads against a message loop and checks how they start, end, fail, stop and
 * report progress. The fixture's Process makes the test's thread the GUI thread. Work handed over
 * by CallGui and the end of a worker arrive on that thread, so a test has to keep serving
 * messages, through pumpUntil, waitForThreads or run, while workers are alive. Worker records what
 * didFinish was told and sets finished last, which is the signal that its other fields may be
 * read.
 */
#include "system/comThread.h"
#include "system/comCallGui.h"
#include "system/comClosure.h"
#include "system/comProcess.h"
#include "system/comProgress.h"
#include "system/comProgressManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "ProcessTestSupport.h"
#include "platform/MessageBox.h"

using namespace std::chrono_literals;

namespace {

using processtest::Clock;
using processtest::millisecondsSince;
using processtest::pumpUntil;

// didFinish also calls this with a null trace, after a run that ended normally.
std::string traceText(const e::Trace* trace)
{
    com::String text = e::Trace::text(trace);
    return text.text();
}

// A worker whose body is a function; its end is recorded on the GUI thread.
class Worker : public com::Thread {
public:
    explicit Worker(std::function<void(Worker&)> body) : _body(std::move(body)) {}
    int32_t run(com::Progress*) override
    {
        _body(*this);
        return 0;
    }
    // Throwing here keeps the work from running, and the thread that called callRetained receives
    // the failure.
    void willCallGui() override
    {
        if (refuseCalls)
            throw e::Failure("Call refused");
    }
    // finished must stay the last assignment. A test that sees it set goes on to read the plain
    // fields above it.
    void didFinish(e::Trace* trace) override
    {
        finishedOnGui = isMainThread();
        finishTrace = traceText(trace);
        nullTrace = trace == nullptr;
        finished = true;
    }

    // Atomic, because test bodies and other threads may look at it while the worker runs. The
    // fields that follow are plain and rely on it.
    std::atomic<bool> finished{false};
    bool finishedOnGui = false;
    bool nullTrace = false;
    std::string finishTrace;
    std::atomic<bool> refuseCalls{false};

private:
    std::function<void(Worker&)> _body;
};

// Work handed to the GUI thread.
class Work : public com::CallGui {
public:
    // The body runs after the flags are set, so ran and ranOnGui are right even when the body
    // throws.
    explicit Work(std::function<void()> body) : _body(std::move(body)) {}
    void run() override
    {
        ranOnGui = com::Thread::isMainThread();
        ran = true;
        _body();
    }
    bool ran = false;
    bool ranOnGui = false;

private:
    std::function<void()> _body;
};

class ThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Takes the place of real message boxes, which would wait for a user. The handler captures
        // nothing, so the text it collects has to be static.
        previousBox = platform::setMessageBoxHandler([](const std::string& caption, const std::string& text, unsigned) {
            boxes += caption + ": " + text + "\n";
            return platform::IDOK;
        });
        boxes.clear();
    }
    void TearDown() override { platform::setMessageBoxHandler(previousBox); }

    static std::string boxes;
    platform::MessageBoxHandler previousBox = nullptr;
    // Members are destroyed in reverse order, so root goes first, while process still exists.
    com::Process process;
    com::AutoreleaseRoot root;
};

std::string ThreadTest::boxes;

TEST_F(ThreadTest, TheProcessIsTheGuiThread)
{
    EXPECT_EQ(com::Process::current(), &process);
    EXPECT_EQ(com::Thread::current(), &process);
    EXPECT_TRUE(com::Thread::isMainThread());
    EXPECT_TRUE(process.isStarted());
    // A stop request has no effect on the GUI thread: the check does not throw and stopRequested
    // stays false.
    process.terminate();
    EXPECT_NO_THROW(process.checkTerminated());
    EXPECT_FALSE(process.stopRequested());
    // The show command is used up by the first take, and later takes give plain Show.
    EXPECT_EQ(process.takeShowCommand(), com::Process::ShowDefault);
    EXPECT_EQ(process.takeShowCommand(), com::Process::Show);

    // On the GUI thread, waitFor waits for the event alone: true only on time-out.
    platform::Event event;
    EXPECT_TRUE(com::Thread::waitFor(event, 10));
    event.set();
    EXPECT_FALSE(com::Thread::waitFor(event, 10));
}

TEST_F(ThreadTest, EveryEndArrivesOnTheGuiThreadWithItsTrace)
{
    // The four bodies cover the ways to end: a normal return, a com failure, a standard exception
    // and a thrown value that is no exception object. The last has no text of its own and gets the
    // general one.
    auto* normal = new Worker([](Worker&) {});
    auto* failing = new Worker([](Worker&) { throw e::Failure("Disk on fire"); });
    auto* foreign = new Worker([](Worker&) { throw std::runtime_error("bad alloc somewhere"); });
    auto* odd = new Worker([](Worker&) { throw 42; });
    Worker* all[] = {normal, failing, foreign, odd};
    for (Worker* worker : all)
        worker->threadStart();
    ASSERT_TRUE(pumpUntil(process, [&] {
        for (Worker* worker : all)
            if (!worker->finished)
                return false;
        return true;
    }));
    for (Worker* worker : all)
        EXPECT_TRUE(worker->finishedOnGui);
    EXPECT_TRUE(normal->nullTrace);
    EXPECT_EQ(failing->finishTrace, "Disk on fire");
    EXPECT_EQ(foreign->finishTrace, "bad alloc somewhere");
    EXPECT_EQ(odd->finishTrace, "Unhandled Exception");
    EXPECT_FALSE(failing->endedByStop());
    // Ended threads have left the list even though they are still held here.
    EXPECT_FALSE(com::Thread::hasRunningThreads());
    for (Worker* worker : all) {
        // The reference held for the running thread is gone, and only the one from new is left for
        // the test to release.
        EXPECT_EQ(worker->retainCount(), 1);
        worker->release();
    }
}

// A starter may drop its reference as soon as the thread is started (a page left while its
// thread starts): the running thread holds its own from the start, so it runs to its end on a
// live object, which goes once the end has been told.
TEST_F(ThreadTest, AThreadDroppedAsItStartsRunsToItsEnd)
{
    // The workers refer to this variable, so the test may not return before all of them have
    // ended. That is why the wait below also asks for no running threads.
    std::atomic<int> ran{0};
    for (int each = 0; each < 20; ++each) {
        // Each worker adds 1 only if its object still has a reference, and 20 workers must
        // therefore add up to 20.
        auto* worker = new Worker([&ran](Worker& self) { ran += self.retainCount() >= 1 ? 1 : 0; });
        worker->threadStart();
        worker->release();
    }
    ASSERT_TRUE(pumpUntil(process, [&] { return ran == 20 && !com::Thread::hasRunningThreads(); }));
}

TEST_F(ThreadTest, AFailureInGuiWorkComesBackToTheWorker)
{
    std::string failures[4];
    bool ranOnGui = false;
    auto* worker = new Worker([&](Worker& self) {
        auto* fine = new Work([] {});
        com::CallGui::callRetained(fine);
        // May be read as soon as callRetained returns, because the call waits until the GUI thread
        // has run the work. The object is still alive, as the worker holds its own reference.
        ranOnGui = fine->ranOnGui;
        fine->release();

        // Each attempt catches its failure on the worker and keeps the text in its own slot, so
        // one failure does not prevent the next attempt. This is also why the worker itself ends
        // without a trace.
        auto attempt = [&](int slot, std::function<void()> body) {
            auto* work = new Work(std::move(body));
            try {
                com::CallGui::callRetained(work);
            } catch (const e::Failure& failure) {
                failures[slot] = traceText(failure.trace());
            }
            work->release();
        };
        attempt(0, [] { throw e::Failure("Page has gone"); });
        attempt(1, [] { throw 7; });
        attempt(2, [] { throw std::logic_error("logic"); });
        // Comes after the first three attempts, as every later hand-over from this worker is
        // refused.
        self.refuseCalls = true;
        bool ran = true;
        attempt(3, [&] { ran = false; });
        EXPECT_TRUE(ran);  // refused: the work never ran
    });
    worker->threadStart();
    ASSERT_TRUE(pumpUntil(process, [&] { return worker->finished.load(); }));
    EXPECT_TRUE(ranOnGui);
    // All four texts start with the same heading line, and the words of the cause follow on the
    // second line.
    EXPECT_EQ(failures[0], "Exception in GUI thread (through com::Closure)\nPage has gone");
    EXPECT_EQ(failures[1], "Exception in GUI thread (through com::Closure)\nUnhandled Exception");
    EXPECT_EQ(failures[2], "Exception in GUI thread (through com::Closure)\nlogic");
    EXPECT_EQ(failures[3], "Exception in GUI thread (through com::Closure)\nCall refused");
    EXPECT_TRUE(worker->nullTrace);
    worker->release();
}

TEST_F(ThreadTest, AStopEndsAWorkersWaitWithThreadTerminated)
{
    std::atomic<bool> waiting{false};
    auto* worker = new Worker([&](Worker& self) {
        // Nothing sets this event and the wait has no time limit, so only the stop can end it.
        platform::Event never;
        waiting = true;
        if (com::Thread::waitFor(never, -1))
            self.checkTerminated();
    });
    worker->threadStart();
    ASSERT_TRUE(pumpUntil(process, [&] { return waiting.load(); }));
    // waiting is set just before the wait begins. The pause gives the worker time to get into it,
    // so that the stop has a running wait to end.
    std::this_thread::sleep_for(20ms);
    worker->terminate();
    ASSERT_TRUE(pumpUntil(process, [&] { return worker->finished.load(); }));
    EXPECT_TRUE(worker->endedByStop());
    EXPECT_EQ(worker->finishTrace, "Thread has been terminated!");
    worker->release();
}

// A wait that the stop ended inside another layer (a database call's, whose words say which
// server and call) fails in its own words; the worker still ends by the stop, as its page takes it,
// and the same failure with no stop asked stays a failure.
TEST_F(ThreadTest, AFailureOfAWaitTheStopEndedEndsTheWorkerByTheStop)
{
    // The failure claims to come from a stop. Whether the worker counts as stopped depends on a
    // stop having been asked as well, and the loop tries both cases.
    struct StoppedWait : com::Exception {
        void describe(com::Retained<e::Trace>& list) const override { writeLine(list, "The wait was ended"); }
        bool endedByStop() const override { return true; }
    };
    for (const bool stop : {true, false}) {
        std::atomic<bool> waiting{false};
        // Holds the worker back until terminate has been called, so the request is in place before
        // the exception is thrown.
        std::atomic<bool> go{false};
        auto* worker = new Worker([&](Worker&) {
            waiting = true;
            while (!go)
                std::this_thread::sleep_for(1ms);
            throw StoppedWait();
        });
        worker->threadStart();
        ASSERT_TRUE(pumpUntil(process, [&] { return waiting.load(); }));
        if (stop)
            worker->terminate();
        go = true;
        ASSERT_TRUE(pumpUntil(process, [&] { return worker->finished.load(); }));
        EXPECT_EQ(worker->endedByStop(), stop);
        // The words of the failure are kept in both cases, and only endedByStop differs.
        EXPECT_EQ(worker->finishTrace, "The wait was ended");
        worker->release();
    }
}

TEST_F(ThreadTest, AStopRequestedBeforeTheStartIsSeenByTheFirstWait)
{
    bool waitTerminated = false, waitFor = false;
    auto* worker = new Worker([&](Worker& self) {
        waitTerminated = self.waitTerminated(-1);
        platform::Event never;
        waitFor = com::Thread::waitFor(never, -1);
    });
    // The request is made before the thread exists and must be remembered. Otherwise both waits in
    // the body, which have no time limit, would never return.
    worker->terminate();
    worker->threadStart();
    worker->threadStart();  // a second start does nothing
    ASSERT_TRUE(pumpUntil(process, [&] { return worker->finished.load(); }));
    EXPECT_TRUE(waitTerminated);
    EXPECT_TRUE(waitFor);
    // The body saw the stop but returned normally, so there is no trace.
    EXPECT_TRUE(worker->nullTrace);
    worker->release();
}

TEST_F(ThreadTest, ExitWithLiveWorkersAsksThemToStopAndReturnsPromptly)
{
    // One worker keeps handing work to the GUI thread until asked to stop; another waits.
    auto* busy = new Worker([](Worker& self) {
        // Each round needs the GUI thread, so this worker can only end if waitForThreads goes on
        // serving calls while it waits.
        while (!self.stopRequested()) {
            auto* work = new Work([] {});
            com::CallGui::callRetained(work);
            work->release();
            self.waitTerminated(5);
        }
        self.checkTerminated();
    });
    auto* idle = new Worker([](Worker& self) {
        // waitTerminated answers false when its 100 milliseconds are over and true once a stop is
        // asked, so the loop ends only by the stop.
        while (!self.waitTerminated(100)) {
        }
    });
    // A thread that was created but not started must not hold up the exit.
    auto* neverStarted = new Worker([](Worker&) {});
    busy->threadStart();
    idle->threadStart();
    auto start = Clock::now();
    process.waitForThreads("Vanto - Running");
    EXPECT_LT(millisecondsSince(start), 3000);
    EXPECT_TRUE(busy->finished && idle->finished);
    EXPECT_TRUE(busy->endedByStop());
    // Both workers stopped in time, so the user was shown no message box.
    EXPECT_EQ(boxes, "");
    for (Worker* worker : {busy, idle, neverStarted})
        worker->release();
}

TEST_F(ThreadTest, AWorkersProgressReachesTheGuiThreadAndAStopEndsItsLoop)
{
    class Display : public com::ProgressDisplay {
    public:
        void progressDidChange() override
        {
            onGui = onGui && com::Thread::isMainThread();
            ++changes;
            com::ProgressChange change;
            // Takes all waiting changes in one go, while changes counts the notifications and not
            // the items.
            while (takeChange(change)) {
            }
        }
        std::atomic<int> changes{0};
        bool onGui = true;
    };
    auto* display = new Display();
    std::atomic<int> items{0};
    auto* worker = new Worker([&](Worker&) {
        // A short step: each of its counts is told.
        com::Progress* rows = com::Thread::current()->progress()->nextStepOfItems("Rows", 200);
        // The loop has no end of its own. The stop takes effect inside nextItem, which throws, and
        // the trace checked below shows it.
        for (;;) {
            rows->nextItem();
            ++items;
        }
    });
    // Must come before the start, because the body fetches its progress from the current thread.
    worker->setProgress(display->rootProgress());
    worker->threadStart();
    ASSERT_TRUE(pumpUntil(process, [&] { return items > 20; }));
    worker->terminate();
    ASSERT_TRUE(pumpUntil(process, [&] { return worker->finished.load(); }));
    EXPECT_TRUE(worker->endedByStop());
    EXPECT_EQ(worker->finishTrace, "Thread has been terminated!");
    EXPECT_GT(display->changes, 20);
    EXPECT_TRUE(display->onGui);
    EXPECT_EQ(worker->progress(), nullptr);  // released when the run ended
    worker->release();
    display->release();
}

TEST_F(ThreadTest, TheMessageLoopReturnsTheQuitCode)
{
    auto* worker = new Worker([](Worker&) { com::Process::postQuitMessage(7); });
    worker->threadStart();
    // The quit is posted by the worker but ends the loop of the GUI thread. When run returns, the
    // worker's end has been delivered too.
    EXPECT_EQ(process.run(), 7);
    EXPECT_TRUE(worker->finished);
    worker->release();
}

TEST_F(ThreadTest, ABroadcastFiresOnceAtOnceAndOnceForTheHiddenWindow)
{
    // The callback captures nothing, so its counter is static. The reset keeps a repeated run of
    // the test from starting at an old count.
    static int fired = 0;
    fired = 0;
    com::Broadcast* broadcast = com::Broadcast::create("Quovis Theme Changed", [] { ++fired; });
    // The test's own reference keeps the broadcast alive while run serves messages.
    broadcast->retain();
    // Names that differ only in letter case share one message, so a second create has the same
    // number.
    EXPECT_EQ(com::Broadcast::create("quovis theme changed", [] {})->message(), broadcast->message());
    broadcast->send();
    EXPECT_EQ(fired, 1);
    // The quit is asked before the loop starts, yet the broadcast sent earlier is still served
    // before run returns, which makes the count 2.
    com::Process::postQuitMessage(0);
    process.run();
    EXPECT_EQ(fired, 2);
    broadcast->release();
}

TEST_F(ThreadTest, MessageTextsUseTheThreadsBuffer)
{
    // A null trace still gives a usable text instead of a null pointer.
    EXPECT_STREQ(com::Thread::messageText(static_cast<const e::Trace*>(nullptr)), "Exception");
    com::String longLine;
    for (int i = 0; i < 1100; ++i)
        longLine.appendCharacter('x');
    e::Failure failure(longLine);
    // The 1100 characters are cut to 1023, so a long text cannot run past the thread's buffer.
    EXPECT_EQ(std::strlen(com::Thread::messageText(failure)), 1023u);
}

}  // namespace
