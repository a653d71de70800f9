/*
 * Reads and writes the bytes of one directory entry through the chain of blocks that holds them.
 * load must run first: it takes the size from the entry, picks ordinary or mini blocks and
 * collects the whole chain, so that a position maps to a block by division. read and write move
 * one shared position, which seekTo keeps between 0 and the size. Growth goes into the entry and
 * its directory bytes as it happens.
 */
#include "spreadsheets/poifsStream.h"

#include <algorithm>
#include <cstring>

#include "biffBytes.h"
#include "core/comException.h"
#include "poifsLayout.h"
#include "spreadsheets/poifsDrive.h"
#include "spreadsheets/poifsEntry.h"

namespace poifs {

Stream::Stream(Drive* drive, Entry* entry, bool readOnly)
    : _unitSize(Drive::BlockSize), _drive(drive), _entry(entry), _isReadOnly(readOnly)
{}

void Stream::load()
{
    uint32_t size = _entry->size();
    if (size > 0x7FFFFFFFu) {
        e::Failure failure("Stream is too large");
        failure.add(" - Size: %u", size);
        throw failure;
    }
    _size = int32_t(size);
    // A stream whose size equals the cutoff is already in ordinary blocks.
    _mini = _drive->readsMiniStream() && size < _drive->miniStreamCutoff();
    _unitSize = _mini ? Drive::MiniBlockSize : Drive::BlockSize;
    // An empty stream has no blocks, whatever its start field says.
    if (_size > 0) {
        uint32_t start = biff::get32(_drive->property(_entry->number()) + PropertyStart);
        if (_mini)
            _drive->collectMiniChain(_chain, start);
        else
            _drive->collectChain(_chain, start);
    }
    // The chain may be longer than the size needs but not shorter, or read would index past it:
    // with 64-byte units, 130 bytes need 3 blocks.
    if (int64_t(_chain.size()) * _unitSize < _size)
        throw e::Failure("File size is greater than block chain");
}

void Stream::dealloc()
{
    // Ends the claim that openWrite made, while _entry is still set. A reader made no claim and
    // leaves a writer's alone.
    if (!_isReadOnly && _entry)
        _entry->_fileIsOpen = false;
    _entry.clear();
    _drive.clear();
    com::Stream::dealloc();
}

char* Stream::unitData(size_t unit) const
{
    return _mini ? const_cast<char*>(_drive->miniBlockData(_chain[unit])) : _drive->blockData(_chain[unit]);
}

int32_t Stream::position() { return _position; }

int32_t Stream::getSize() { return _size; }

void Stream::read(void* data, int32_t count, int32_t& read)
{
    read = 0;
    char* out = static_cast<char*>(data);
    // Copies at most one unit a round and stops short at the end of the stream without failing.
    // With 64-byte units, a size of 150 and position 60, asking for 100 bytes copies 4, 64 and 22,
    // so read ends as 90.
    while (_position < _size && read < count) {
        int32_t offset = _position % _unitSize;
        int32_t length = std::min({_unitSize - offset, _size - _position, count - read});
        std::memcpy(out + read, unitData(size_t(_position / _unitSize)) + offset, size_t(length));
        _position += length;
        read += length;
    }
}

int32_t Stream::seekTo(int64_t position)
{
    if (position < 0)
        throw e::Failure("Seek before start-of-file");
    // The size itself is a valid position, where write appends.
    if (position > _size)
        throw e::Failure("Seek past end-of-file");
    _position = int32_t(position);
    return _position;
}

int32_t Stream::seekFromBeginning(int32_t offset) { return seekTo(offset); }

int32_t Stream::seekFromCurrent(int32_t offset) { return seekTo(int64_t(_position) + offset); }

int32_t Stream::seekFromEnd(int32_t offset) { return seekTo(int64_t(_size) + offset); }

bool Stream::streamCanRead() { return true; }
bool Stream::streamCanResize() { return true; }
bool Stream::streamCanSeek() { return true; }
bool Stream::streamCanWrite() { return !_isReadOnly; }
bool Stream::streamHasPosition() { return true; }
bool Stream::streamHasSize() { return true; }

// Writing goes into whole blocks of a created drive: a block is added to the chain when the
// position reaches its end, linked from the last block or, for the first, from the entry.
void Stream::write(const void* data, int32_t count, int32_t& written)
{
    COM_ASSERT(!_isReadOnly);
    COM_ASSERT(count>=0);
    written = 0;
    if (count == 0)
        return;
    // Refused whole, before a byte is written: the size and position are 32-bit.
    if (int64_t(_position) + count > Drive::LargestStream) {
        e::Failure failure("Stream is too large");
        failure.add(" - Size: %lld bytes", static_cast<long long>(int64_t(_position) + count));
        failure.add(" - Largest: %d bytes", Drive::LargestStream);
        throw failure;
    }
    _drive->markDirty();
    const char* in = static_cast<const char*>(data);
    while (written < count) {
        // The position is at most _size and the chain covers _size, so unit is at most one past
        // the last block and a single new block is enough.
        size_t unit = size_t(_position / Drive::BlockSize);
        if (unit == _chain.size()) {
            uint32_t block = _drive->allocateBlock(Drive::EndOfChain);
            if (_chain.empty())
                biff::put32(_drive->property(_entry->number()) + PropertyStart, block);
            else
                _drive->setNextBlock(_chain.back(), block);
            _chain.push_back(block);
        }
        int32_t offset = _position % Drive::BlockSize;
        int32_t length = std::min(Drive::BlockSize - offset, count - written);
        std::memcpy(_drive->blockData(_chain[unit]) + offset, in + written, size_t(length));
        _position += length;
        written += length;
        // Overwriting inside the stream leaves the size alone; only growth reaches the entry and
        // its directory field.
        if (_position > _size) {
            _size = _position;
            _entry->_size = uint32_t(_size);
            biff::put32(_drive->property(_entry->number()) + PropertyFileSize, uint32_t(_size));
        }
    }
}

}  // namespace poifs
