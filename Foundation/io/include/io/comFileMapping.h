// Read-only file mappings: a whole file of up to 64 MiB as one block, or bounded views of a file of
// any 64-bit size. Files are never read into allocated memory: blocks are mapped views, and a view
// stays valid after its mapping is closed.
#pragma once

#include <cstdint>

#include "io/comMemoryBlock.h"
#include "io/filePath.h"
#include "platform/System.h"

namespace com {

class FileBlock : public MemoryBlock {
public:
    // A block of the whole file (autoreleased); files above 64 MiB are refused.
    static FileBlock* open(const String& path);

    const char* data() override { return _data; }
    int32_t size() override { return _size; }
    void dealloc() override;
    // Unmaps the view; the block is then empty.
    void close();
    // Where the block's first byte lies in its view (views start on a granularity boundary).
    int64_t offsetInView() const { return _view ? _data - static_cast<const char*>(_view) : 0; }

private:
    friend class FileMapping;
    FileBlock() = default;

    const char* _data = "";
    void* _view = nullptr;
    int32_t _size = 0;
    size_t _viewLength = 0;
};

class FileMapping : public Object {
public:
    static constexpr int32_t maximumSizeOfView = 0x4000000;  // 64 MiB
    // Views start on multiples of this, as on Windows.
    static constexpr int64_t granularity = 65536;

    static FileMapping* open(const String& path);
    void close();
    void dealloc() override;

    // A view of exactly `size` bytes from `offset`.
    FileBlock* mapView(int64_t offset, int32_t size);
    // A view of at least `size` bytes, widened to the next granularity boundary (or the file's end).
    FileBlock* mapViewWidened(int64_t offset, int32_t size);
    // A view of at most `size` bytes and at most one maximum view.
    FileBlock* mapViewUpTo(int64_t offset, int64_t size);
    // Writes the whole file into the sink, view by view; percents count units of 4,096 bytes.
    void writeTo(Sink& sink, Progress* progress);

    int64_t size64() const { return _size64; }

private:
    FileMapping() = default;
    FileBlock* mapRange(int64_t offset, int64_t size);

    platform::FileDescriptor _file;
    uint32_t _granularityMask = static_cast<uint32_t>(granularity - 1);
    bool _mapping = false;
    int64_t _size64 = 0;
};

}  // namespace com
