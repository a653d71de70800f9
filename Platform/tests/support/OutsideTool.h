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

#include "platform/System.h"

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
    platform::Result<platform::system::NewFile> file = platform::system::mkstemp("/tmp/vanto-test-XXXXXX");
    if (!file)
        return {};
    const std::string path = file->path;
    if (!platform::system::writeAll(file->fd.get(), script) || !file->fd.close()) {
        (void)platform::system::unlink(path);
        return {};
    }
    std::string out = runCommand("/usr/bin/python3 " + path, status);
    (void)platform::system::unlink(path);
    return out;
}

// The standard output of a python3 script (Debian's interpreter, no shell) that gets `input` on its
// standard input; binary-safe both ways. *errors receives its standard error, *status its wait status.
inline std::string runPythonWithInput(const std::string& script, const std::string& input,
                                      std::string* errors = nullptr, int* status = nullptr)
{
    auto temporary = [](const char* stem) {
        platform::Result<platform::system::NewFile> file =
            platform::system::mkstemp(std::string("/tmp/vanto-") + stem + "-XXXXXX");
        return file ? file->path : std::string();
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
        if (platform::Result<int> ended = platform::system::waitpid(pid))
            wait = *ended;
    posix_spawn_file_actions_destroy(&actions);
    std::string output = slurp(out);
    if (errors != nullptr)
        *errors = slurp(err);
    if (status != nullptr)
        *status = wait;
    for (const std::string& path : {in, out, err})
        (void)platform::system::unlink(path);
    return output;
}

}  // namespace testing_support
