// Runs outside tools (openssl) that judge the cryptography's output, without a shell.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "io/comStream.h"

extern char** environ;

namespace cryptotest {

struct ToolResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs program (a path) with its arguments; stdin is /dev/null.
inline ToolResult runTool(const std::vector<std::string>& arguments)
{
    ToolResult result;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned == 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], buffer, sizeof(buffer))) > 0)
            result.output.append(buffer, size_t(n));
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ::close(pipeEnds[0]);
    return result;
}

// A file that removes itself, for handing bytes to a tool.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes)
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder != nullptr && *folder ? folder : "/tmp") + "/vanto-crypto-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back(0);
        int fd = ::mkstemp(name.data());
        if (fd >= 0) {
            size_t done = 0;
            while (done < bytes.size()) {
                ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
                if (n <= 0)
                    break;
                done += size_t(n);
            }
            ::close(fd);
            _path = name.data();
        }
    }
    ~TemporaryFile()
    {
        if (!_path.empty())
            ::unlink(_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

inline std::string hex(const void* data, size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < length; ++i) {
        if (i > 0)
            text += ' ';
        text += digits[p[i] >> 4];
        text += digits[p[i] & 15];
    }
    return text;
}

inline std::string hex(const std::string& bytes) { return hex(bytes.data(), bytes.size()); }

// Keeps every byte written to it, and the total announced beforehand.
class ByteSink : public com::Sink {
public:
    void write(const void* data, int count, int& taken) override
    {
        bytes.append(static_cast<const char*>(data), size_t(count));
        taken = count;
    }
    void prepareForSize(int total) override { announced = total; }
    std::string bytes;
    int announced = -1;
};

}  // namespace cryptotest
