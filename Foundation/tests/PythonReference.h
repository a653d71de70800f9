// Runs a python3 program (Debian's interpreter) and returns what it prints: an outside
// reference for formats and algorithms.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

inline std::string runPython(const std::string& program)
{
    char path[] = "/tmp/vanto-python-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0)
        return "(mkstemp failed)";
    ssize_t written = write(fd, program.data(), program.size());
    close(fd);
    std::string output;
    if (written == ssize_t(program.size())) {
        std::string command = std::string("/usr/bin/python3 ") + path;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                output.append(buffer, n);
            if (pclose(pipe) != 0)
                output = "(python3 failed)\n" + output;
        }
    }
    unlink(path);
    return output;
}
