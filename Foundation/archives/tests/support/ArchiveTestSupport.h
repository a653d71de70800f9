// Helpers shared by the archive tests: bytes in and out of sinks, streams and blocks, and the
// outside tools (gzip, zip, unzip, python3 zipfile, gcab, cabextract) that judge our output and
// make our fixtures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "OutsideTool.h"
#include "StreamTestSupport.h"
#include "archives/ZipReader.h"
#include "io/comMemoryStream.h"
#include "io/comStream.h"

namespace archivetest {

// Keeps every byte written to it; refuses to take more than `limit` bytes in all when one is set.
class StringSink : public com::Sink {
public:
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        taken = count;
        if (limit >= 0 && int64_t(bytes.size()) + count > limit)
            taken = int32_t(limit - int64_t(bytes.size()));
        bytes.append(static_cast<const char*>(data), size_t(taken));
    }
    std::string bytes;
    int64_t limit = -1;
};

// Every entry of an archive as our reader extracts it, by listed name; folder entries (their
// names end with "\\") must be empty and are left out.
inline std::map<std::string, std::string> extractAll(ZipReader* reader)
{
    std::map<std::string, std::string> entries;
    ZipReader::Iterate each(reader);
    while (ZipReaderFile* entry = each.next()) {
        StringSink out;
        entry->extractTo(out, nullptr);
        std::string name = entry->name().cString();
        if (name.back() == '\\')
            EXPECT_EQ(out.bytes, "") << name;
        else
            entries[name] = out.bytes;
    }
    return entries;
}

// A new memory stream holding the bytes, positioned at 0 (autoreleased).
inline com::MemoryStream* memoryStream(const std::string& bytes)
{
    com::MemoryStream* stream = com::MemoryStream::create(int32_t(bytes.size()));
    stream->writeAll(bytes.data(), int32_t(bytes.size()));
    stream->seekFromBeginning(0);
    return stream;
}

// A block holding the bytes (autoreleased), as an archive received in memory.
inline com::MemoryBlock* memoryBlock(const std::string& bytes) { return memoryStream(bytes)->takeBlock(); }

// Bytes that do not compress, the same on every run.
inline std::string randomBytes(size_t count, uint32_t seed = 1)
{
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = char(generator() & 0xFF);
    return bytes;
}

// Text that compresses well: numbered lines of words.
inline std::string textBytes(size_t count)
{
    static const char* const words[] = {"student", "enrolment", "course", "unit", "intake", "result", "fee"};
    // Appended in place: tests ask for tens of megabytes, which a temporary string a piece made
    // take seconds (the test code is not optimised).
    std::string text;
    text.reserve(count + 40);
    char number[24];
    for (size_t line = 0; text.size() < count; ++line) {
        text.append(number, std::to_chars(number, number + sizeof number, line).ptr);
        text.append(1, ' ').append(words[line % 7]).append(1, ' ').append(words[(line * 3) % 7]).append("\r\n");
    }
    text.resize(count);
    return text;
}

// The exit code of a tool (found along PATH) run to its end in `folder` (empty: the current one)
// with `input` on its standard input; *output receives what it printed, its errors included.
inline int exitCode(const std::vector<std::string>& command, std::string* output = nullptr,
                    const std::string& folder = {}, const std::string& input = {})
{
    platform::CaptureOptions options;
    options.searchPath = true;
    options.folder = folder;
    options.input = input;
    platform::CapturedRun ran = platform::runAndCapture(command, options);
    if (output)
        *output = ran.output;
    return ran.exitCode;
}

// Runs a python3 script with the arguments given through sys.argv; fails the test when it fails.
inline std::string python(const std::string& script, const std::vector<std::string>& arguments = {})
{
    std::vector<std::string> command{"/usr/bin/python3", "-c", script};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string output;
    EXPECT_EQ(exitCode(command, &output), 0) << output;
    return output;
}

// The regular files below a folder (none when it does not exist), by path, in name order.
inline std::vector<std::string> filesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file())
            files.push_back(it->path().native());
    std::sort(files.begin(), files.end());
    return files;
}

// Removes a folder and all it holds; a missing folder is no failure.
inline void removeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    ASSERT_FALSE(error) << error.message();
}

}  // namespace archivetest
