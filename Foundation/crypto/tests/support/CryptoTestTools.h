// Files and byte texts for the outside tools (OutsideTool.h) that judge the cryptography's output.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "OutsideTool.h"
#include "core/comString.h"
#include "io/comStream.h"
#include "platform/System.h"

namespace cryptotest {

// A file that removes itself, for handing bytes to a tool.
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

// The characters of a string, to compare with literals and to show in failure messages.
inline std::string text(const com::String& s) { return std::string(s.cString(), size_t(s.length())); }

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
