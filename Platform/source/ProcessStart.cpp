#include "platform/ProcessStart.h"

#include <cerrno>
#include <chrono>
#include <future>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char** environ;

namespace platform {
namespace {

[[noreturn]] void fail(int code, const std::string& what)
{
    throw std::system_error(code, std::generic_category(), what);
}

std::vector<char*> argumentPointers(std::vector<std::string>& all)
{
    std::vector<char*> pointers;
    for (std::string& one : all)
        pointers.push_back(one.data());
    pointers.push_back(nullptr);
    return pointers;
}

pid_t spawn(const std::string& program, std::vector<std::string> all, const std::string& folder, bool searchPath)
{
    posix_spawn_file_actions_t actions;
    int code = ::posix_spawn_file_actions_init(&actions);
    if (code != 0)
        fail(code, "posix_spawn_file_actions_init");
    if (!folder.empty()) {
        code = ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        if (code != 0) {
            ::posix_spawn_file_actions_destroy(&actions);
            fail(code, "posix_spawn_file_actions_addchdir_np");
        }
    }
    std::vector<char*> argv = argumentPointers(all);
    pid_t pid = 0;
    code = searchPath ? ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                      : ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (code != 0)
        fail(code, "posix_spawn " + program);
    return pid;
}

}  // namespace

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

pid_t startProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder)
{
    std::vector<std::string> all;
    all.push_back(program);
    all.insert(all.end(), arguments.begin(), arguments.end());
    return spawn(program, all, folder, false);
}

int waitForProcess(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            fail(errno, "waitpid");
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 0;
}

void reapInBackground(pid_t pid)
{
    std::thread([pid] {
        try {
            waitForProcess(pid);
        } catch (...) {
        }
    }).detach();
}

int openWithDesktop(const std::string& target, int waitMilliseconds)
{
    // xdg-open (xdg-utils 1.1) refuses "--", so a target that could pass for an option is made
    // relative to the current folder instead.
    std::string safe = (!target.empty() && target[0] == '-') ? "./" + target : target;
    pid_t pid = spawn("xdg-open", {"xdg-open", safe}, std::string(), true);
    // A small reaper owns the child, so that a handler that stays in front leaves no zombie.
    auto result = std::make_shared<std::promise<int>>();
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
