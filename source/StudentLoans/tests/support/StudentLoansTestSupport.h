// Helpers of the student loans tests: a private folder standing in for "VET Student Loans" (in a
// parent of its own, where the staging folders are made), and the outside reader of the HEPCAT
// record layouts (data/hepcat.py).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

namespace studentloanstest {

struct TemporaryFolder {
    TemporaryFolder()
    {
        base =
            platform::system::mkdtemp(std::filesystem::temp_directory_path().string() + "/vanto-hepcat-XXXXXX").value();
        path = base + "/VET Student Loans";
        std::filesystem::create_directory(path);
    }
    ~TemporaryFolder() { platform::removeFolderTree(base); }
    std::string base;
    std::string path;
};

inline void writeWhole(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names a folder holds, sorted.
inline std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// data/hepcat.py with its arguments: its output, or its errors when it fails (*status its exit code).
inline std::string hepcatReader(const std::vector<std::string>& arguments, int* status)
{
    std::vector<std::string> command{"/usr/bin/python3", VANTO_SOURCE_DIR "/source/StudentLoans/tests/data/hepcat.py"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    platform::CaptureOptions options;
    options.separateErrors = true;
    platform::CapturedRun run = platform::runAndCapture(command, options);
    if (status != nullptr)
        *status = run.exitCode;
    return run.exitCode == 0 ? run.output : run.errors;
}

// The reader's flat facts of a folder ("A#1.field" to the field's text); "names" to the names.
inline std::map<std::string, std::string> readFolder(const std::string& folder, std::string* failure = nullptr)
{
    int status = 0;
    const std::string out = hepcatReader({"flat", folder}, &status);
    std::map<std::string, std::string> facts;
    if (status != 0) {
        if (failure != nullptr)
            *failure = out;
        facts["failure"] = out;
        return facts;
    }
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = out.substr(start, end - start);
        if (line.rfind("names: ", 0) == 0)
            facts["names"] = line.substr(7);
        else if (line.rfind("mode ", 0) == 0)
            facts["mode " + line.substr(5, line.rfind(' ') - 5)] = line.substr(line.rfind(' ') + 1);
        else if (const size_t equals = line.find('='); equals != std::string::npos)
            facts[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return facts;
}

}  // namespace studentloanstest
