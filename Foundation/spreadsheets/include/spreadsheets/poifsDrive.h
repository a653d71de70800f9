// OLE2 compound files, the container of Excel 97-2003 workbooks: opened read-only through one
// mapped image, or created as an image in memory that is saved in one piece.
//
// The file is a 512-byte header followed by 512-byte blocks; block i lies at (i + 1) × 512. The
// block allocation table (the BAT) holds, for every block, the next block of its chain or a mark
// (free, end of chain, BAT block, DIFAT block). The BAT's own blocks are listed in the header (109
// of them) and, beyond that, in a chain of DIFAT blocks of 127 each. The directory (the property
// table) is a chain of blocks of four 128-byte entries, whose tree poifsEntry.h reads and writes.
// Streams below the header's cutoff (4,096 bytes) live in 64-byte blocks of the mini stream (the
// root entry's chain), chained by the mini BAT.
//
// Opening checks the structure and refuses what it cannot follow; nothing is repaired. Every walk
// is bounded by the file: a chain cannot have more links than the file has blocks, and a directory
// entry is reached at most once, so a damaged file fails with a message and never loops or reads
// outside the image. Sizes and offsets are 64-bit.
//
// A created drive keeps every stream in whole blocks while it is built, in a region of address
// space reserved for the largest image the BAT can map (some 7 GB) and committed in steps as the
// image grows, so that its blocks never move and memory is taken only for what is written. A
// stream holds at most 2 GiB − 1 bytes (its size is 32-bit and signed); a write past that, or an
// image the memory cannot hold, fails with what it would have needed. close() saves it: streams below the cutoff are
// moved into a mini stream in the saved image (other programs read them there), the image is
// written to a new temporary file beside the destination, synced, and renamed into place only when
// complete, so a failed save leaves no file behind. A drive released without close() writes
// nothing and removes its temporary file; its destructor never fails.
//
// Ownership: the drive retains its root entry, which retains its children; entries do not retain
// the drive, which detaches them when it goes. Streams retain their drive and entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comObject.h"
#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/MappedFile.h"
#include "platform/System.h"

namespace com {
class MemoryBlock;
class Progress;
}  // namespace com

namespace poifs {

class Entry;

class Drive : public com::Object {
public:
    static constexpr int32_t BlockSize = 512;
    static constexpr int32_t MiniBlockSize = 64;
    static constexpr int32_t EntriesPerBlock = BlockSize / 128;
    static constexpr int32_t BatEntriesPerBlock = BlockSize / 4;
    static constexpr int32_t HeaderBatEntries = 109;
    static constexpr int32_t DifatEntriesPerBlock = BatEntriesPerBlock - 1;
    // BAT values.
    static constexpr uint32_t FreeBlock = 0xFFFFFFFF;
    static constexpr uint32_t EndOfChain = 0xFFFFFFFE;
    static constexpr uint32_t BatBlockMark = 0xFFFFFFFD;
    static constexpr uint32_t DifatBlockMark = 0xFFFFFFFC;
    // A sibling or child field that names no entry.
    static constexpr uint32_t NoEntry = 0xFFFFFFFF;
    // The BAT blocks a created image may have.
    static constexpr int32_t MaximumBatBlocks = 110744;
    // The address space a created image may grow to: the header and every block those BAT blocks
    // map, and the steps in which it is committed.
    static constexpr int64_t ReservedSize = (int64_t(MaximumBatBlocks) * BatEntriesPerBlock + 1) * BlockSize;
    static constexpr int64_t CommitStep = int64_t(4) << 20;
    // The smallest region taken where the address space is short.
    static constexpr int64_t MinimumReserve = int64_t(64) << 20;
    // The largest stream a created file takes.
    static constexpr int32_t LargestStream = 0x7FFFFFFF;
    // The cutoff below which a created file's streams are saved in the mini stream.
    static constexpr int32_t MiniStreamCutoff = 4096;

    // A read-only drive over the file (autoreleased).
    static Drive* open(const file::Path& path);
    // A read-only drive over a copy of the stream's content (autoreleased).
    static Drive* openStream(com::Stream* stream, com::Progress* progress);
    // A read-only drive over a block of bytes, which it retains (autoreleased).
    static Drive* openBlock(com::MemoryBlock* block);
    // A new writable drive to be saved at the path (autoreleased). createNew fails when a file of
    // that name exists, at once and again at close(); createAlways replaces one at close(). The
    // file is the user's alone (0600 whatever the umask): workbooks list students.
    static Drive* createNew(const file::Path& path);
    static Drive* createAlways(const file::Path& path);

    Entry* root() const { return _root.get(); }
    bool isReadOnly() const { return _readOnly; }
    const file::Path& path() const { return _path; }

    // Writes the image, as it stands, to the temporary file when the drive is writable and changed.
    void flush();
    // Saves the image and puts the file in place; the drive is read-only afterwards, also after a
    // failure, which leaves no file behind. Does nothing for a read-only drive.
    void close();

    // Block services of entries and streams. Block indices must be valid (below the number of data
    // blocks), else the assertion "blockIndexIsValid(blockIndex)".
    bool blockIndexIsValid(uint32_t blockIndex) const { return int64_t(blockIndex) < _blocks - 1; }
    uint32_t nextBlock(uint32_t blockIndex) const;
    void setNextBlock(uint32_t blockIndex, uint32_t value);
    char* blockData(uint32_t blockIndex) const;
    // The blocks of the chain from `start` (none for an end of chain); a link to a block outside
    // the file, or more links than the file has blocks, fails with "Invalid index of block".
    void collectChain(std::vector<uint32_t>& chain, uint32_t start) const;
    // A new block whose BAT entry gets `value`; answers its index.
    uint32_t allocateBlock(uint32_t value);

    // The mini stream of an opened file: the chain of 64-byte blocks from `start` through the mini
    // BAT, and the address of one of them.
    void collectMiniChain(std::vector<uint32_t>& chain, uint32_t start);
    const char* miniBlockData(uint32_t miniIndex) const;
    // Whether streams below the cutoff are read from the mini stream (opened files) or from whole
    // blocks (created ones, until they are saved).
    bool readsMiniStream() const { return _readOnly && !_created; }
    uint32_t miniStreamCutoff() const { return _miniStreamCutoff; }

    // Directory entries: the address of entry n (marking it used), a free entry (its number), and
    // giving one back. The directory of a created file is one block: the root and 3 more entries.
    char* property(uint32_t dirIndex);
    uint32_t allocateProperty();
    void freeProperty(uint32_t dirIndex);
    uint32_t propertyBlock(uint32_t dirIndex) const;
    uint32_t propertyCount() const { return uint32_t(_propertyChain.size()) * EntriesPerBlock; }
    bool propertyIsUsed(uint32_t dirIndex) const;

    // The number of 512-byte blocks of the image, the header included.
    int64_t blockCount() const { return _blocks; }
    const char* image() const { return _image; }
    int64_t fileSize() const { return _fileSize; }

    void markDirty();
    void dealloc() override;

private:
    Drive() = default;
    static Drive* create(const file::Path& path, bool replace);
    void load();
    void loadBat();
    void loadDirectory();
    void format();
    void reserve();
    // Makes the first `size` bytes of the reserved region usable.
    void commit(int64_t size);
    void grow(int64_t blocks);
    uint32_t newBatBlock(uint32_t slot);
    void loadMiniStream();
    // The image as saved: this one, or a copy with the small streams in a mini stream.
    com::Retained<Drive> imageForSave();
    void moveSmallStreamsToMiniStream();
    void writeImage();
    void discardTemporary();
    void detachEntries();

    char* _image = nullptr;
    // The bytes of the reserved region of a created drive, and those of them that are usable.
    int64_t _reserved = 0;
    int64_t _committed = 0;
    int64_t _blocks = 0;
    int64_t _fileSize = 0;
    bool _readOnly = false;
    bool _created = false;
    bool _dirty = false;
    // The block indices of the BAT blocks in order, and of the DIFAT blocks.
    std::vector<uint32_t> _batBlocks;
    std::vector<uint32_t> _difatBlocks;
    // The first BAT block that may have a free entry.
    size_t _firstFreeBat = 0;
    std::vector<uint32_t> _propertyChain;
    // One bit a directory entry: reached while loading, or taken.
    std::vector<uint32_t> _usedEntries;
    com::Retained<Entry> _root;
    // The mini stream of an opened file, collected on first use.
    bool _miniStreamLoaded = false;
    std::vector<uint32_t> _miniStreamChain;
    int64_t _miniStreamSize = 0;
    std::vector<uint32_t> _miniBatChain;
    uint32_t _miniStreamCutoff = MiniStreamCutoff;
    // An opened file's mapping, or the block of an opened stream.
    platform::MappedFile _mapping;
    com::Retained<com::MemoryBlock> _memory;
    // A created file: the temporary file and the destination.
    bool _replace = false;
    platform::ReplacementFile _file;
    file::Path _path;
};

}  // namespace poifs
