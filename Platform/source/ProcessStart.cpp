/*
 * Starts child processes through posix_spawn and collects how they end. The public starters build
 * an argument list and pass it to one shared spawn step, which sets the folder, the standard
 * streams and an optional extra descriptor in the child. A pid that comes back belongs to the
 * caller and has to be reaped once, by waiting, by ending the child or by a detached thread.
 * Captured runs exchange input and output through files in memory, and failures are thrown as
 * system errors, except in the functions that answer with a bool.
 */
#include "platform/ProcessStart.h"
#include "platform/System.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <future>
#include <memory>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

// The pointers lead into the strings of `all`, which must stay alive and unchanged while the list
// is in use. The closing null is how the started program finds the end of its arguments.
std::vector<char*> argumentPointers(std::vector<std::string>& all)
{
    std::vector<char*> pointers;
    for (std::string& one : all)
        pointers.push_back(one.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The descriptors a started program gets as its standard input, output and error; -1 leaves it ours.
// `quiet` puts each of the three left ours on /dev/null; `channel`, when not -1, becomes its 3.
struct StandardStreams {
    int descriptors[3] = {-1, -1, -1};
    bool quiet = false;
    int channel = -1;
};

// Takes `all` by value so that the writable pointers handed on lead into its own copy. File
// actions run in the child in the order they were added, before the program is loaded.
pid_t spawn(const std::string& program, std::vector<std::string> all, const std::string& folder, bool searchPath,
            const StandardStreams& streams = {})
{
    posix_spawn_file_actions_t actions;
    int code = ::posix_spawn_file_actions_init(&actions);
    if (code != 0)
        throwSystemError(code, "posix_spawn_file_actions_init");
    // The spawn functions return their error code instead of setting errno. The actions must be
    // destroyed before the throw, since nothing else releases them.
    auto check = [&actions](int result, const char* what) {
        if (result != 0) {
            ::posix_spawn_file_actions_destroy(&actions);
            throwSystemError(result, what);
        }
    };
    // The child changes folder before it loads the program, so a relative program path containing
    // a slash is looked up from `folder`.
    if (!folder.empty())
        check(::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()), "posix_spawn_file_actions_addchdir_np");
    for (int target = 0; target < 3; ++target)
        if (streams.descriptors[target] >= 0)
            check(::posix_spawn_file_actions_adddup2(&actions, streams.descriptors[target], target),
                  "posix_spawn_file_actions_adddup2");
        else if (streams.quiet)
            check(
                ::posix_spawn_file_actions_addopen(&actions, target, "/dev/null", target == 0 ? O_RDONLY : O_WRONLY, 0),
                "posix_spawn_file_actions_addopen");
    if (streams.channel >= 0)
        check(::posix_spawn_file_actions_adddup2(&actions, streams.channel, 3), "posix_spawn_file_actions_adddup2");
    std::vector<char*> argv = argumentPointers(all);
    pid_t pid = 0;
    code = searchPath ? ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                      : ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (code != 0)
        throwSystemError(code, "posix_spawn " + program);
    return pid;
}

// An anonymous file in memory, closed with its owner; the child's copies outlive it.
class MemoryFile {
public:
    explicit MemoryFile(const char* name) : _fd(::memfd_create(name, MFD_CLOEXEC))
    {
        if (_fd < 0)
            throwSystemError(errno, "memfd_create");
    }
    ~MemoryFile() { ::close(_fd); }
    // A copy would close the same descriptor a second time.
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    int descriptor() const { return _fd; }

    // Writes the bytes and turns back to the start, where the reader begins.
    void fill(const std::string& bytes)
    {
        size_t done = 0;
        // A write may take fewer bytes than offered, so `done` marks where the next one goes on.
        while (done < bytes.size()) {
            ssize_t n = ::write(_fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwSystemError(errno, "write");
            done += size_t(n);
        }
        if (::lseek(_fd, 0, SEEK_SET) < 0)
            throwSystemError(errno, "lseek");
    }

    std::string contents() const
    {
        std::string bytes;
        char buffer[65536];
        for (;;) {
            // Reads at an explicit offset, because the child's copies share this file's position
            // and have left it where they stopped. The bytes gathered so far are the next offset.
            ssize_t n = ::pread(_fd, buffer, sizeof buffer, off_t(bytes.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                throwSystemError(errno, "pread");
            if (n == 0)
                return bytes;
            bytes.append(buffer, size_t(n));
        }
    }

private:
    int _fd;
};

}  // namespace

// Splits at spaces and tabs outside quotes. An argument is added even when it is empty, so a bare
// pair of quotes yields an empty argument, and a quote left open runs to the end of the text.
std::vector<std::string> splitCommandLine(const std::string& text)
{
    std::vector<std::string> result;
    size_t i = 0, n = text.size();
    for (;;) {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= n)
            break;
        std::string argument;
        bool quoted = false;
        while (i < n) {
            char c = text[i];
            if (!quoted && (c == ' ' || c == '\t'))
                break;
            if (c == '\\') {
                size_t slashes = 0;
                while (i < n && text[i] == '\\')
                    ++slashes, ++i;
                // Backslashes are special only before a quote: each pair gives one, and an odd one
                // left over makes the quote literal. Three and a quote give one backslash and a
                // quote character; two and a quote give one backslash, and the quote is left for
                // the next round to open or close with.
                if (i < n && text[i] == '"') {
                    argument.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        argument.push_back('"');
                        ++i;
                    }
                } else {
                    argument.append(slashes, '\\');
                }
                continue;
            }
            if (c == '"') {
                // Inside quotes a doubled quote stands for one quote character and the quoting
                // goes on, so "a""b" becomes the single argument a"b.
                if (quoted && i + 1 < n && text[i + 1] == '"') {
                    argument.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            argument.push_back(c);
            ++i;
        }
        result.push_back(argument);
    }
    return result;
}

// The program's path is also passed as its first argument, as programs expect. The caller has to
// reap the child.
pid_t startProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder)
{
    std::vector<std::string> all;
    all.push_back(program);
    all.insert(all.end(), arguments.begin(), arguments.end());
    return spawn(program, all, folder, false);
}

pid_t startHelper(const std::string& program, const std::vector<std::string>& arguments, int channel)
{
    // A dup2 onto itself would leave the close-on-exec flag that the helper must lose.
    FileDescriptor moved(system::fcntl(channel, F_DUPFD_CLOEXEC, 4).value());
    std::vector<std::string> all;
    all.push_back(program);
    all.insert(all.end(), arguments.begin(), arguments.end());
    StandardStreams streams;
    streams.quiet = true;
    streams.channel = moved.get();
    return spawn(program, all, std::string(), false, streams);
}

// Blocks until the child ends, and reaps it. A child killed by a signal gives 128 plus the
// signal's number, so SIGKILL, which is 9, gives 137.
int waitForProcess(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throwSystemError(errno, "waitpid");
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 0;
}

int endProcess(pid_t pid)
{
    if (::kill(pid, SIGTERM) != 0)
        throwSystemError(errno, "kill");
    return waitForProcess(pid);
}

// Signal 0 only tests whether the process can be signalled. Zero and negative pids would address
// whole process groups, hence the check. A zombie not yet reaped still counts as running.
bool processRuns(pid_t pid) { return pid > 0 && bool(system::kill(pid, 0)); }

void askProcessToEnd(pid_t pid)
{
    if (pid > 0)
        (void)system::kill(pid, SIGTERM);
}

// True means that this call reaped the child; false means that there was no such child to wait
// for. A grace of zero or less goes from SIGTERM straight to SIGKILL.
bool endChildProcess(pid_t pid, int graceMilliseconds)
{
    if (pid <= 0)
        return false;
    // Until it is reaped, a child keeps its pid (as a zombie once it ended), so the pid cannot
    // name another process while waitpid still knows it as ours.
    auto reaped = [pid] {
        int status = 0;
        pid_t got;
        do
            got = ::waitpid(pid, &status, WNOHANG);
        while (got < 0 && errno == EINTR);
        return got;
    };
    // With WNOHANG, 0 means still running, the pid means ended and now reaped, and a negative
    // result means not our child. One that has already ended gets no signal.
    pid_t got = reaped();
    if (got < 0)
        return false;
    if (got == pid)
        return true;
    ::kill(pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMilliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        got = reaped();
        if (got != 0)
            return got == pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, SIGKILL);
    waitForProcess(pid);
    return true;
}

CapturedRun runAndCapture(const std::vector<std::string>& command, const CaptureOptions& options)
{
    if (command.empty())
        throw std::invalid_argument("runAndCapture: no program to run");
    // Files instead of pipes: the child can write any amount without a reader, so waiting for its
    // end before reading cannot block both sides.
    MemoryFile input("input"), output("output");
    input.fill(options.input);
    std::optional<MemoryFile> errors;
    if (options.separateErrors)
        errors.emplace("errors");
    // Without separate errors both streams share one descriptor's position, so their writes follow
    // one another instead of overwriting.
    StandardStreams streams{
        {input.descriptor(), output.descriptor(), errors ? errors->descriptor() : output.descriptor()}};
    pid_t pid = spawn(command[0], command, options.folder, options.searchPath, streams);
    CapturedRun run;
    run.exitCode = waitForProcess(pid);
    run.output = output.contents();
    if (errors)
        run.errors = errors->contents();
    return run;
}

void reapInBackground(pid_t pid)
{
    // An exception that left the thread's function would end the whole program, so a failed wait
    // is swallowed.
    std::thread([pid] {
        try {
            waitForProcess(pid);
        } catch (...) {
        }
    }).detach();
}

// Returns the exit code if the opener ends within the wait, and 0 if it is still running by then.
int openWithDesktop(const std::string& target, int waitMilliseconds)
{
    // xdg-open (xdg-utils 1.1) refuses "--", so a target that could pass for an option is made
    // relative to the current folder instead.
    std::string safe = (!target.empty() && target[0] == '-') ? "./" + target : target;
    pid_t pid = spawn("xdg-open", {"xdg-open", safe}, std::string(), true);
    // A small reaper owns the child, so that a handler that stays in front leaves no zombie.
    auto result = std::make_shared<std::promise<int>>();
    // The thread shares ownership of the promise, which must outlive this function when the wait
    // runs out first.
    std::future<int> ended = result->get_future();
    std::thread([pid, result] {
        try {
            result->set_value(waitForProcess(pid));
        } catch (...) {
            result->set_value(0);
        }
    }).detach();
    if (ended.wait_for(std::chrono::milliseconds(waitMilliseconds < 0 ? 0 : waitMilliseconds)) ==
        std::future_status::ready)
        return ended.get();
    return 0;
}

}  // namespace platform
