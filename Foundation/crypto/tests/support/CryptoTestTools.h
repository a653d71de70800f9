// Runs outside tools (openssl) that judge the cryptography's output, without a shell.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "io/comStream.h"
#include "platform/System.h"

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
    platform::Result<platform::PipeEnds> ends = platform::system::pipe();
    if (!ends)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends->write.get(), 1);
    posix_spawn_file_actions_adddup2(&actions, ends->write.get(), 2);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ends->write.reset();
    if (spawned == 0) {
        if (platform::Result<std::string> output = platform::system::readAll(ends->read.get()))
            result.output = *output;
        int status = platform::system::waitpid(pid).value();
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return result;
}

// A file that removes itself (and its private folder), for handing bytes to a tool.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes)
    {
        platform::Result<std::string> folder =
            platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-crypto-XXXXXX");
        if (!folder)
            return;
        _folder = *folder;
        if (platform::writePrivateFile(_folder + "/file", bytes))
            _path = _folder + "/file";
    }
    ~TemporaryFile()
    {
        std::error_code ignored;
        if (!_folder.empty())
            std::filesystem::remove_all(_folder, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    const std::string& path() const { return _path; }

private:
    std::string _folder;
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
