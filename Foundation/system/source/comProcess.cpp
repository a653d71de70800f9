#include "system/comProcess.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <string>

#include "core/comText.h"
#include "core/comUnicode.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "platform/WindowSystem.h"
#include "system/comApplication.h"
#include "system/comArgument.h"

namespace com {

namespace {

Process* currentProcess = nullptr;

}  // namespace

Process::Process(int showCommand) : Thread(MainThread{}), _loop(guiLoop()), _showCommand(showCommand)
{
    currentProcess = this;
}

Process::~Process()
{
    if (currentProcess == this)
        currentProcess = nullptr;
}

Process* Process::current() { return currentProcess; }

int32_t Process::run(Progress*) { return 0; }

int Process::takeShowCommand()
{
    int command = _showCommand;
    _showCommand = Show;
    return command;
}

void Process::startWinsock()
{
    Critical::Enter enter(lock());
    _winsockStarted = true;
}

void Process::postQuitMessage(int exitCode)
{
    if (auto loop = guiLoop())
        loop->postQuit(exitCode);
}

String Process::caption(const char* suffix)
{
    String text;
    text.format("%s - %s", Application::name(), suffix);
    if (text.length() > 249)
        text.setLeft(String(text), 249);
    return text;
}

void Process::showWarning(const char* caption, const char* text, bool taskModal)
{
    unsigned flags = platform::MB_ICONWARNING | (taskModal ? platform::MB_TASKMODAL : 0);
    platform::messageBox(utf8FromAnsi(caption), utf8FromAnsi(text), flags);
}

void Process::showException(const char* caption, bool taskModal)
{
    try {
        throw;
    } catch (const Exception& exception) {
        showWarning(caption, messageText(exception), taskModal);
    } catch (const std::exception& exception) {
        showWarning(caption, exception.what(), taskModal);
    } catch (...) {
        showWarning(caption, "Unhandled Exception", taskModal);
    }
}

int Process::run()
{
    String running = caption("Running");
    platform::Message message;
    for (;;) {
        if (_loop->peek(message)) {
            if (message.message == platform::WM_QUIT)
                break;
            Broadcast::dispatch(message.message);
            _loop->dispatch(message);
            drainRootPool();
        } else {
            _loop->wait();
        }
    }
    waitForThreads(running.cString());
    return static_cast<int>(static_cast<std::intptr_t>(message.wParam));
}

int Process::serveSentMessages()
{
    AutoreleaseScope scope;
    _loop->serveSent();
    return 0;
}

void Process::waitForThreads(const char* caption)
{
    if (!hasRunningThreads())
        return;
    for (int pass = 0; pass < ThreadWaitPasses; ++pass) {
        // Workers that end, or hand work over, meanwhile are served at once, so a worker
        // that finishes during the wait is never kept waiting.
        if (_loop->waitServing(ThreadWaitMilliseconds, [] { return !hasRunningThreads(); }))
            return;
        terminateAll();
        drainRootPool();
        if (!hasRunningThreads())
            return;
    }
    showWarning(caption, "Not all threads have completed, aborting...");
}

int Process::main(int argc, char** argv, int showCommand)
{
    Process process(showCommand);
    int exitCode = 0;
    {
        AutoreleaseRoot root;
        String processCaption = caption("Process");
        std::srand(static_cast<unsigned>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count()));
        bool mainReturned = false;
        try {
            process.initializeCom();
            Argument::parseArguments(argc, argv);
            exitCode = Application::runMain();
            mainReturned = true;
            process.waitForThreads(processCaption.cString());
        } catch (...) {
            if (!mainReturned)
                exitCode = 1;
            showException(processCaption.cString());
        }
        Argument::clearAll();
    }
    return exitCode;
}

// ---------------------------------------------------------------------------------------
// Broadcasts

namespace {

Broadcast* broadcasts = nullptr;  // GUI thread only

}  // namespace

Broadcast* Broadcast::create(const char* name, Callback callback)
{
    if (!name || !*name)
        throw e::Win32(87u, String("Cannot register Broadcast window message"));
    auto* broadcast = new Broadcast(callback, platform::registerWindowMessage(name), name);
    broadcast->_next = broadcasts;
    broadcasts = broadcast;
    return com::autorelease(broadcast);
}

void Broadcast::send()
{
    if (auto loop = Thread::guiLoop())
        loop->post(Thread::hiddenWindow(), _message);
    // The program's other instances hear it through the window system.
    platform::WindowSystem::current().announce(_name);
    dispatch(_message);
}

void Broadcast::receiveAnnouncements()
{
    platform::WindowSystem::current().setAnnouncementHandler([](const std::string& name) {
        if (auto loop = Thread::guiLoop())
            loop->post(Thread::hiddenWindow(), platform::registerWindowMessage(name));
    });
}

void Broadcast::dispatch(uint32_t message)
{
    if (message < 0xC000)
        return;
    for (Broadcast* broadcast = broadcasts; broadcast; broadcast = broadcast->_next)
        if (broadcast->_message == message)
            broadcast->fire();
}

void Broadcast::fire()
{
    String broadcastCaption = Process::caption("Broadcast");
    try {
        if (_callback)
            _callback();
    } catch (...) {
        Process::showException(broadcastCaption.cString(), false);
    }
}

void Broadcast::dealloc()
{
    for (Broadcast** link = &broadcasts; *link; link = &(*link)->_next) {
        if (*link == this) {
            *link = _next;
            break;
        }
    }
    Object::dealloc();
}

}  // namespace com
