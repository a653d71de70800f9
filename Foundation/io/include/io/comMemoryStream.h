// The memory stream: the system's scratch stream over one growable block of process memory, and
// the block it can hand over without copying.
#pragma once

#include <cstdint>

#include "io/comMemoryBlock.h"
#include "io/comStream.h"

namespace file {
class Path;
}

namespace com {

class MemoryStreamBlock;

class MemoryStream : public Stream {
public:
    // A new empty stream prepared for the size hint (autoreleased).
    static MemoryStream* create(int32_t sizeHint);
    // A stream holding the characters of a string, positioned at its end.
    static MemoryStream* fromString(const String& string);
    // A stream holding a whole file, positioned at its end.
    static MemoryStream* readFile(const file::Path& path);

    // The bytes from 0 up to the size or the first NUL byte.
    String toString();
    void getString(String& string);
    void copyTo(String& string) { getString(string); }
    // Hands the block to a new block object (autoreleased); the stream is left empty.
    MemoryStreamBlock* takeBlock();
    virtual MemoryStream* asMemoryStream() { return this; }

    void dealloc() override;
    Stream* clone() override;
    int32_t position() override;
    void prepareForSize(int32_t totalSize) override;
    void prepareForMore(int32_t count) override;
    void read(void* data, int32_t count, int32_t& read) override;
    int32_t seekFromBeginning(int32_t offset) override;
    int32_t seekFromCurrent(int32_t offset) override;
    int32_t seekFromEnd(int32_t offset) override;
    void setSize(int32_t size) override;
    int32_t getSize() override;
    bool streamCanClone() override;
    bool streamCanRead() override;
    bool streamCanResize() override;
    bool streamCanSeek() override;
    bool streamCanWrite() override;
    bool streamHasPosition() override;
    bool streamHasSize() override;
    void write(const void* data, int32_t count, int32_t& written) override;

    int32_t capacity() const { return _capacity; }
    const char* bytes() const { return _block; }
    int32_t size() const { return _size; }

    // The capacity that prepareForSize gives for a request of n bytes.
    static int32_t grantedCapacity(int32_t n);

private:
    MemoryStream() = default;
    void grow(int32_t capacity, const char* line);
    int32_t seekTo(int64_t position);

    int32_t _capacity = 0;
    char* _block = nullptr;
    int32_t _position = 0;
    int32_t _size = 0;
};

class MemoryStreamBlock : public MemoryBlock {
public:
    MemoryStreamBlock(char* block, int32_t size) : _block(block), _size(size) {}
    void dealloc() override;
    const char* data() override;
    int32_t size() override { return _size; }

private:
    char* _block;
    int32_t _size;
};

}  // namespace com
