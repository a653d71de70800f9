#pragma once

// Runs outside reference tools (Debian's python3, openssl, objcopy) from tests.

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {

// The standard output of a command line (run through the shell: the tests' own fixed commands).
inline std::string runCommand(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    int rc = ::pclose(pipe);
    if (status != nullptr)
        *status = rc;
    return out;
}

// The standard output of a python3 script, run by Debian's interpreter.
inline std::string runPython(const std::string& script, int* status = nullptr)
{
    char path[] = "/tmp/vanto-test-XXXXXX.py";
    int fd = ::mkstemps(path, 3);
    if (fd < 0)
        return {};
    if (::write(fd, script.data(), script.size()) != ssize_t(script.size())) {
        ::close(fd);
        ::unlink(path);
        return {};
    }
    ::close(fd);
    std::string out = runCommand(std::string("/usr/bin/python3 ") + path, status);
    ::unlink(path);
    return out;
}

// The standard output of a python3 script (Debian's interpreter, no shell) that gets `input` on its
// standard input; binary-safe both ways. *errors receives its standard error, *status its wait status.
inline std::string runPythonWithInput(const std::string& script, const std::string& input,
                                      std::string* errors = nullptr, int* status = nullptr)
{
    auto temporary = [](const char* stem) {
        std::string path = std::string("/tmp/vanto-") + stem + "-XXXXXX";
        int fd = ::mkstemp(path.data());
        if (fd >= 0)
            ::close(fd);
        return path;
    };
    auto slurp = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    std::string in = temporary("in"), out = temporary("out"), err = temporary("err");
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_TRUNC, 0);
    const char* argv[] = {"/usr/bin/python3", "-c", script.c_str(), nullptr};
    pid_t pid;
    int wait = -1;
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) == 0)
        ::waitpid(pid, &wait, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::string output = slurp(out);
    if (errors != nullptr)
        *errors = slurp(err);
    if (status != nullptr)
        *status = wait;
    ::unlink(in.c_str());
    ::unlink(out.c_str());
    ::unlink(err.c_str());
    return output;
}

}  // namespace testing_support
