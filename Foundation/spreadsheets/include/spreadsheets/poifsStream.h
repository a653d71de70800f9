// The stream over one file entry of a compound file (poifsDrive.h, poifsEntry.h): its chain of
// 512-byte blocks, or of 64-byte blocks of the mini stream for a small stream of an opened file.
// Reads and writes go straight to the drive's image, block by block.
//
// A stream can seek from 0 to its size; writing past the size allocates and links new blocks, and
// inside it overwrites in place; a stream never shrinks (setSize is not implemented).
//
// Ownership: the stream retains its drive and its entry. A writable stream keeps its entry open:
// no other stream can be opened on it until it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "io/comStream.h"

namespace poifs {

class Drive;
class Entry;

class Stream : public com::Stream {
public:
    void dealloc() override;
    int32_t position() override;
    void read(void* data, int32_t count, int32_t& read) override;
    int32_t seekFromBeginning(int32_t offset) override;
    int32_t seekFromCurrent(int32_t offset) override;
    int32_t seekFromEnd(int32_t offset) override;
    int32_t getSize() override;
    bool streamCanRead() override;
    bool streamCanResize() override;
    bool streamCanSeek() override;
    bool streamCanWrite() override;
    bool streamHasPosition() override;
    bool streamHasSize() override;
    void write(const void* data, int32_t count, int32_t& written) override;

    // The blocks of the stream in order (indices of whole or mini blocks).
    const std::vector<uint32_t>& chain() const { return _chain; }
    bool isInMiniStream() const { return _mini; }

private:
    friend class Entry;
    Stream(Drive* drive, Entry* entry, bool readOnly);
    // Collects the chain; fails when it holds less than the size.
    void load();
    int32_t seekTo(int64_t position);
    char* unitData(size_t unit) const;

    int32_t _position = 0;
    std::vector<uint32_t> _chain;
    bool _mini = false;
    int32_t _unitSize;
    com::Retained<Drive> _drive;
    com::Retained<Entry> _entry;
    bool _isReadOnly;
    int32_t _size = 0;
};

}  // namespace poifs
