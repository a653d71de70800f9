#pragma once
// A whole file mapped read-only into memory, standing in for CreateFile, GetFileSize,
// CreateFileMapping and MapViewOfFile over one file. The mapping owns its descriptor and its view;
// close (or the destructor) unmaps the view, after which no pointer into it may be used.

#include <cstdint>
#include <string>

namespace platform {

class MappedFile {
public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Opens and maps the file at a native path. On failure nothing stays open, `failedCall` names the
    // Windows call that stands for the failing step ("CreateFile", "GetFileSize" or "MapViewOfFile")
    // and `error` holds its errno. An empty file opens with no view (data() is null, size() 0).
    bool open(const std::string& path, const char*& failedCall, int& error);
    void close();

    const char* data() const { return _view; }
    uint64_t size() const { return _size; }
    bool isOpen() const { return _fd >= 0; }

private:
    int _fd = -1;
    const char* _view = nullptr;
    uint64_t _size = 0;
};

}  // namespace platform
