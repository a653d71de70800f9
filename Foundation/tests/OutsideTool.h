#pragma once

// Runs outside reference tools (Debian's python3, openssl, objcopy) from tests.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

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

}  // namespace testing_support
