// The process frame: the GUI thread's object, the process main, the message loop of the GUI
// thread and the wait for worker threads at the end.
//
// `com::Process::main` is the whole life of the process: it makes the process object (the
// GUI thread's com::Thread, with the message loop and the hidden window of the GUI hand-off),
// the GUI thread's root autorelease pool, reads the command line and calls the application's
// main, which runs `com::Process::run` until the quit message. Then the workers are asked to
// stop and awaited, and an exception that reached the process main is shown in a warning box.
#pragma once

#include <string>

#include "system/comThread.h"

namespace com {

class Process : public Thread {
public:
    static constexpr int ShowNormal = 1;  // SW_SHOWNORMAL
    static constexpr int Show = 5;  // SW_SHOW
    static constexpr int ShowDefault = 10;  // SW_SHOWDEFAULT
    static constexpr int ThreadWaitPasses = 20;
    static constexpr int ThreadWaitMilliseconds = 1000;

    // The main-thread construction; makes the object the process's current one.
    explicit Process(int showCommand = ShowDefault);
    ~Process() override;

    // The process object, null before it is made and after it is destroyed.
    static Process* current();

    // The whole life of the process; returns the exit code.
    static int main(int argc, char** argv, int showCommand = ShowDefault);

    // The process object never runs a thread body.
    int32_t run(Progress* progress) override;
    // The message loop of the GUI thread; returns the quit message's exit code once the
    // workers have ended or the wait gave up.
    int run();
    // Serves the messages that other threads sent; returns 0.
    int serveSentMessages();
    // Asks the workers to stop and waits for their end, serving their hand-offs meanwhile
    // (at most 20 passes of a second); shows "Not all threads have completed, aborting..."
    // with the caption when some remain.
    void waitForThreads(const char* caption);
    // Ends `run` with the exit code, after the messages already posted (PostQuitMessage).
    static void postQuitMessage(int exitCode);

    // The stored show command, and SW_SHOW from then on.
    int takeShowCommand();
    // COM and Winsock have no Linux form; the flags only record that they were asked for.
    void initializeCom() { _comInitialized = true; }
    bool comInitialized() const { return _comInitialized; }
    void startWinsock();
    bool winsockStarted() const { return _winsockStarted; }

    platform::MessageLoop& loop() { return *_loop; }
    // The process lock: it guards the thread list and the Winsock start.
    Critical& lock() { return threadListLock(); }

    // "%s - <suffix>" with the application's name, cut to 249 characters.
    static String caption(const char* suffix);
    // Shows a failure in a task-modal warning box (standard error until the toolkit's boxes).
    static void showWarning(const char* caption, const char* text, bool taskModal = true);
    static void showException(const char* caption, bool taskModal = true);

private:
    std::shared_ptr<platform::MessageLoop> _loop;
    int _showCommand;
    bool _comInitialized = false;
    bool _winsockStarted = false;
};

// A named message that reaches every top-level window of the GUI thread and fires its
// callback once directly when sent. The window system announces it to the program's other
// running instances, whose loops fire their broadcasts of the same name once they receive
// announcements.
class Broadcast : public Object {
public:
    using Callback = void (*)();

    // Autoreleased; the creator retains it for as long as it shall live.
    static Broadcast* create(const char* name, Callback callback);
    void send();
    // Fires every broadcast whose message number this is (the message loops call it).
    static void dispatch(uint32_t message);
    // From now on, other instances' announcements reach this process's loop.
    static void receiveAnnouncements();
    void fire();
    void dealloc() override;

    uint32_t message() const { return _message; }

private:
    Broadcast(Callback callback, uint32_t message, const char* name)
        : _callback(callback), _message(message), _name(name)
    {}

    Callback _callback;
    uint32_t _message;
    std::string _name;
    Broadcast* _next = nullptr;
};

}  // namespace com
