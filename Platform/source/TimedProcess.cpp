/*
 * Runs a program in a process group of its own, polls for its end and kills the group when the
 * limit passes. Input comes from /dev/null, output and errors are appended to the log, and the
 * exit code comes back beside a timed-out flag. A failed spawn or wait is thrown as
 * std::system_error.
 */
#include "platform/TimedProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

TimedRun runWithTimeLimit(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& logFile, int limitMilliseconds)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const char* log = logFile.empty() ? "/dev/null" : logFile.c_str();
    posix_spawn_file_actions_addopen(&actions, 1, log, O_WRONLY | O_CREAT | O_APPEND, 0600);
    // Descriptor 2 copies 1, so this must follow the opening of the log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means the child's own pid, which lets kill(-pid) reach the children it leaves.
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // posix_spawn returns the error number itself and does not use errno.
    if (rc != 0)
        throw std::system_error(rc, std::generic_category(), "posix_spawn " + program);

    TimedRun result;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
    auto pause = std::chrono::milliseconds(5);
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        // The end is looked for before the deadline, so a program that finished during the last
        // sleep does not count as timed out.
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(-pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(pause);
        // The sleeps last 5, 10, 20, 40, 80 and then 100 ms.
        pause = std::min(pause * 2, std::chrono::milliseconds(100));
    }
    // Whatever the program left running in its group goes with it.
    kill(-pid, SIGKILL);
    // A program ended by SIGKILL (9) reports 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

}  // namespace platform
