#include "spreadsheets/poifsDrive.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>

#include "biffBytes.h"
#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "platform/Win32Error.h"
#include "poifsLayout.h"
#include "spreadsheets/poifsEntry.h"

namespace sys = platform::system;

namespace poifs {

using biff::get16;
using biff::get32;
using biff::put16;
using biff::put32;

namespace {

// A header field the drive cannot follow refuses the file: the check's text, then the value found.
void requireHeader(bool condition, const char* expression, const char* line, unsigned value)
{
    if (condition)
        return;
    e::Failure failure(expression);
    failure.add(line, value);
    throw failure;
}

void failWithBlock(const char* text, int64_t block)
{
    e::Failure failure(text);
    failure.add(" - Block: %lld", static_cast<long long>(block));
    throw failure;
}

[[noreturn]] void notEnoughMemory(int64_t size)
{
    e::Failure failure("Not enough memory for the compound file");
    failure.add(" - Size: %lld bytes", static_cast<long long>(size));
    throw failure;
}

void addCreateContext(com::Exception& failure, const file::Path& path)
{
    failure.beginContext();
    failure.add("Could not create poifs file");
    failure.add(" - File: %s", path.cString());
}

}  // namespace

// Opening

Drive* Drive::open(const file::Path& path)
{
    com::Retained<Drive> drive;
    drive.adopt(new Drive());
    try {
        std::string native = path.native();
        const char* call = nullptr;
        int error = 0;
        if (!drive->_mapping.open(native, call, error)) {
            if (std::strcmp(call, "CreateFile") == 0)
                throw e::Win32(file::win32ErrorForPath(error, native, platform::win32::FileExists), call);
            throw e::Win32::fromErrno(error, call);
        }
        drive->_image = const_cast<char*>(drive->_mapping.data());
        drive->_fileSize = int64_t(drive->_mapping.size());
        drive->_path = path;
        drive->load();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not open poifs file");
        failure.add(" - File: %s", path.cString());
        throw;
    }
    return com::autorelease(drive.take());
}

Drive* Drive::openStream(com::Stream* stream, com::Progress* progress)
{
    com::Retained<Drive> drive;
    try {
        // The copy goes with this scope; the drive keeps its block.
        com::AutoreleaseScope scope;
        COM_ASSERT_VALID(stream);
        com::MemoryStream* copy = stream->toMemoryStream(progress);
        drive = openBlock(copy->takeBlock());
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not open poifs stream");
        throw;
    }
    return com::autorelease(drive.take());
}

Drive* Drive::openBlock(com::MemoryBlock* block)
{
    COM_ASSERT_VALID(block);
    com::Retained<Drive> drive;
    drive.adopt(new Drive());
    drive->_memory = block;
    drive->_image = const_cast<char*>(block->data());
    drive->_fileSize = block->size();
    drive->load();
    return com::autorelease(drive.take());
}

// Loading an image: the header, the BAT (from the header and the DIFAT chain), then the directory.
void Drive::load()
{
    _readOnly = true;
    _blocks = _fileSize / BlockSize;
    if (_fileSize < 8 || std::memcmp(_image, Magic, 8) != 0)
        throw e::Failure("Wrong Magic Number");
    if (_blocks < 1) {
        e::Failure failure("File is shorter than its header");
        failure.add(" - Size: %lld", static_cast<long long>(_fileSize));
        throw failure;
    }
    // The minor version is not checked: the format asks for 0x003E, but LibreOffice writes 0x003B
    // and other readers take any.
    // Version 4 files have 4,096-byte blocks; every structure here is laid out in 512-byte ones.
    uint16_t version = get16(_image + HeaderVersion);
    if (version == 0x0004) {
        e::Failure failure("Compound files of version 4 (4096-byte blocks) are not supported");
        failure.add(" - Block size: %u bytes", 1u << std::min<unsigned>(get16(_image + HeaderBlockShift), 31));
        throw failure;
    }
    requireHeader(version == 0x0003, "_header->version==0x0003", " - Version: %04x", version);
    requireHeader(get16(_image + HeaderByteOrder) == 0xfffe, "_header->byteOrder==0xfffe", " - Byte order: %04x",
                  get16(_image + HeaderByteOrder));
    loadBat();
    _miniStreamCutoff = get32(_image + HeaderMiniCutoff);
    loadDirectory();
}

void Drive::loadBat()
{
    int64_t count = get32(_image + HeaderBatCount);
    int64_t masters = get32(_image + HeaderDifatCount);
    // Enough BAT entries for the data blocks, and exactly that many BAT blocks.
    if (count > HeaderBatEntries + masters * DifatEntriesPerBlock)
        throw e::Failure("Too many BAT entries");
    if (count != (_blocks + 126) / BatEntriesPerBlock)
        throw e::Failure("Number of BAT entries is not as expected");
    for (int j = int(std::min<int64_t>(count, HeaderBatEntries)); j < HeaderBatEntries; ++j)
        if (get32(_image + HeaderBat + 4 * j) != FreeBlock)
            failWithBlock("Unused BAT block is not marked as unused", j);
    _batBlocks.clear();
    _difatBlocks.clear();
    const char* list = _image + HeaderBat;
    int listed = HeaderBatEntries;
    uint32_t nextDifat = get32(_image + HeaderDifatStart);
    for (int64_t j = 0, k = 0; j < count; ++j, ++k) {
        if (k == listed) {
            // The next DIFAT block; the count checked above bounds how many are followed.
            if (!blockIndexIsValid(nextDifat))
                failWithBlock("Invalid address of DIFAT block", int64_t(_difatBlocks.size()));
            _difatBlocks.push_back(nextDifat);
            list = blockData(nextDifat);
            listed = DifatEntriesPerBlock;
            nextDifat = get32(list + 4 * DifatEntriesPerBlock);
            k = 0;
        }
        uint32_t block = get32(list + 4 * k);
        if (!blockIndexIsValid(block))
            failWithBlock("Invalid address of BAT block", j);
        _batBlocks.push_back(block);
    }
    for (size_t j = 0; j < _batBlocks.size(); ++j)
        if (nextBlock(_batBlocks[j]) != BatBlockMark)
            failWithBlock("BAT block is not marked as special", int64_t(j));
}

void Drive::loadDirectory()
{
    try {
        collectChain(_propertyChain, get32(_image + HeaderPropertyStart));
        if (_propertyChain.empty())
            throw e::Failure("Property table is empty");
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Collecting property table data");
        throw;
    }
    _usedEntries.assign((propertyCount() + 31) / 32, 0);
    try {
        _root = Entry::loadRoot(this);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Caching property table");
        throw;
    }
}

// Blocks and chains

uint32_t Drive::nextBlock(uint32_t blockIndex) const
{
    COM_ASSERT(blockIndexIsValid(blockIndex));
    return get32(blockData(_batBlocks[blockIndex / BatEntriesPerBlock]) + 4 * (blockIndex % BatEntriesPerBlock));
}

void Drive::setNextBlock(uint32_t blockIndex, uint32_t value)
{
    COM_ASSERT(blockIndexIsValid(blockIndex));
    markDirty();
    put32(blockData(_batBlocks[blockIndex / BatEntriesPerBlock]) + 4 * (blockIndex % BatEntriesPerBlock), value);
    if (value == FreeBlock)
        _firstFreeBat = std::min(_firstFreeBat, size_t(blockIndex / BatEntriesPerBlock));
}

char* Drive::blockData(uint32_t blockIndex) const
{
    COM_ASSERT(blockIndexIsValid(blockIndex));
    return _image + (int64_t(blockIndex) + 1) * BlockSize;
}

void Drive::collectChain(std::vector<uint32_t>& chain, uint32_t start) const
{
    chain.clear();
    for (uint32_t index = start; index != EndOfChain; index = nextBlock(index)) {
        // A chain cannot have more links than the file has blocks: more is a loop.
        if (!blockIndexIsValid(index) || int64_t(chain.size()) >= _blocks - 1)
            failWithBlock("Invalid index of block", int64_t(chain.size()));
        chain.push_back(index);
    }
}

void Drive::markDirty()
{
    COM_ASSERT(!_readOnly);
    _dirty = true;
}

// Creating

Drive* Drive::createNew(const file::Path& path) { return create(path, false); }

Drive* Drive::createAlways(const file::Path& path) { return create(path, true); }

// The image is saved into a new file beside the destination, which takes the destination's place
// only when complete (close). A new file's name is checked now, so that an existing one fails
// before anything is built, and again by the rename, which never replaces.
Drive* Drive::create(const file::Path& path, bool replace)
{
    com::Retained<Drive> drive;
    drive.adopt(new Drive());
    drive->_created = true;
    drive->_replace = replace;
    drive->_path = path;
    try {
        std::string native = path.native();
        if (!replace && sys::lstat(native))
            throw e::Win32(platform::win32::FileExists, "using CreateFile");
        platform::Result<platform::ReplacementFile> made = platform::ReplacementFile::make(native, O_RDWR);
        if (!made)
            throw e::Win32(file::win32ErrorForPath(made.error().code(), native, platform::win32::FileExists),
                           "using CreateFile");
        drive->_file = std::move(*made);
        drive->_dirty = true;
        drive->reserve();
        drive->format();
        drive->loadDirectory();
        drive->writeImage();
    } catch (com::Exception& failure) {
        drive->discardTemporary();
        addCreateContext(failure, path);
        throw;
    }
    return com::autorelease(drive.take());
}

// The image of a created file lives at the start of a reserved region and never moves. The region
// is only address space until it is committed, and committed pages take memory on first touch, so
// a small workbook costs what it writes; the steps keep the calls few. A process whose address
// space is limited gets the largest region it can take, and an image past it fails as one the
// memory cannot hold.
void Drive::reserve()
{
    for (int64_t size = ReservedSize;; size /= 2) {
        platform::Result<void*> region =
            sys::mmap(size_t(size), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (region) {
            _image = static_cast<char*>(*region);
            _reserved = size;
            return;
        }
        if (size / 2 < MinimumReserve)
            notEnoughMemory(size);
    }
}

void Drive::commit(int64_t size)
{
    if (size <= _committed)
        return;
    COM_ASSERT(size<=ReservedSize);
    if (size > _reserved)
        notEnoughMemory(size);
    int64_t committed = std::min(_reserved, (size + CommitStep - 1) / CommitStep * CommitStep);
    if (!sys::mprotect(_image + _committed, size_t(committed - _committed), PROT_READ | PROT_WRITE))
        notEnoughMemory(size);
    _committed = committed;
}

void Drive::grow(int64_t blocks)
{
    if (blocks <= _blocks)
        return;
    int64_t size = blocks * BlockSize;
    commit(size);
    // No clearing: the file's size only grows, so what lies past it is still the zero pages of
    // the reserved region, and writing zeros would only touch them early.
    _blocks = blocks;
    _fileSize = size;
    markDirty();
}

// A new file: the header, data block 0 (the first BAT block) and data block 1 (the directory,
// with the root entry).
void Drive::format()
{
    grow(3);
    std::memcpy(_image, Magic, 8);
    put16(_image + HeaderRevision, 0x003e);
    put16(_image + HeaderVersion, 0x0003);
    put16(_image + HeaderByteOrder, 0xfffe);
    put16(_image + HeaderBlockShift, 9);
    put16(_image + HeaderMiniBlockShift, 6);
    put32(_image + HeaderBatCount, 1);
    put32(_image + HeaderPropertyStart, 1);
    put32(_image + HeaderMiniCutoff, MiniStreamCutoff);
    put32(_image + HeaderMiniBatStart, EndOfChain);
    put32(_image + HeaderMiniBatCount, 0);
    put32(_image + HeaderDifatStart, EndOfChain);
    put32(_image + HeaderDifatCount, 0);
    put32(_image + HeaderBat, 0);
    std::memset(_image + HeaderBat + 4, 0xFF, 4 * (HeaderBatEntries - 1));
    _batBlocks.assign(1, 0);
    _firstFreeBat = 0;
    char* bat = blockData(0);
    std::memset(bat, 0xFF, BlockSize);
    put32(bat, BatBlockMark);
    put32(bat + 4, EndOfChain);
    char* directory = blockData(1);
    std::memset(directory, 0xFF, BlockSize);
    std::memset(directory, 0, PropertySize);
    const char* name = "Root Entry";
    for (int i = 0; name[i]; ++i)
        put16(directory + 2 * i, uint8_t(name[i]));
    put16(directory + PropertyNameSize, 22);
    directory[PropertyType] = char(Entry::TypeRoot);
    directory[PropertyColour] = 1;
    put32(directory + PropertyLeft, NoEntry);
    put32(directory + PropertyRight, NoEntry);
    put32(directory + PropertyChild, NoEntry);
    put32(directory + PropertyStart, EndOfChain);
    put32(directory + PropertyFileSize, 0);
}

// The first free entry of the BAT, making BAT blocks (and DIFAT blocks) as the image grows.
uint32_t Drive::allocateBlock(uint32_t value)
{
    markDirty();
    for (size_t slot = _firstFreeBat;; ++slot) {
        if (slot == _batBlocks.size())
            newBatBlock(uint32_t(slot));
        const char* bat = blockData(_batBlocks[slot]);
        for (uint32_t entry = 0; entry < uint32_t(BatEntriesPerBlock); ++entry) {
            if (get32(bat + 4 * entry) != FreeBlock)
                continue;
            uint32_t index = uint32_t(slot) * BatEntriesPerBlock + entry;
            grow(int64_t(index) + 2);
            _firstFreeBat = slot;
            setNextBlock(index, value);
            std::memset(blockData(index), 0, BlockSize);
            return index;
        }
    }
}

// A BAT block for `slot`, made when every earlier one is full, so that it is data block slot × 128
// and covers itself. Past the header's 109 it is listed in a DIFAT block, which is made (as the
// block before the BAT block) when the last one is full.
uint32_t Drive::newBatBlock(uint32_t slot)
{
    if (slot >= uint32_t(MaximumBatBlocks))
        throw e::Failure("All BAT blocks are full!");
    uint32_t index = slot * BatEntriesPerBlock;
    char* list;
    uint32_t listEntry;
    uint32_t batIndex = index;
    if (slot < uint32_t(HeaderBatEntries)) {
        grow(int64_t(batIndex) + 2);
        list = _image + HeaderBat;
        listEntry = slot;
    } else {
        size_t difat = (slot - HeaderBatEntries) / DifatEntriesPerBlock;
        listEntry = (slot - HeaderBatEntries) % DifatEntriesPerBlock;
        if (difat == _difatBlocks.size()) {
            batIndex = index + 1;
            grow(int64_t(batIndex) + 2);
            char* block = blockData(index);
            std::memset(block, 0xFF, BlockSize);
            put32(block + 4 * DifatEntriesPerBlock, EndOfChain);
            if (difat == 0)
                put32(_image + HeaderDifatStart, index);
            else
                put32(blockData(_difatBlocks.back()) + 4 * DifatEntriesPerBlock, index);
            _difatBlocks.push_back(index);
            put32(_image + HeaderDifatCount, uint32_t(_difatBlocks.size()));
        } else {
            grow(int64_t(batIndex) + 2);
        }
        list = blockData(_difatBlocks[difat]);
    }
    put32(list + 4 * listEntry, batIndex);
    put32(_image + HeaderBatCount, slot + 1);
    char* bat = blockData(batIndex);
    std::memset(bat, 0xFF, BlockSize);
    if (batIndex != index)
        put32(bat, DifatBlockMark);
    put32(bat + 4 * (batIndex - index), BatBlockMark);
    _batBlocks.push_back(batIndex);
    return batIndex;
}

// Directory entries

namespace {

[[noreturn]] void propertyOutOfRange() { throw e::Assertion("dirIndex<_propertyChain.length*4", __FILE__, __LINE__); }

}  // namespace

char* Drive::property(uint32_t dirIndex)
{
    if (dirIndex >= propertyCount())
        propertyOutOfRange();
    _usedEntries[dirIndex / 32] |= 1u << (dirIndex % 32);
    return blockData(_propertyChain[dirIndex / EntriesPerBlock]) + (dirIndex % EntriesPerBlock) * PropertySize;
}

bool Drive::propertyIsUsed(uint32_t dirIndex) const
{
    return dirIndex < propertyCount() && (_usedEntries[dirIndex / 32] & (1u << (dirIndex % 32))) != 0;
}

uint32_t Drive::allocateProperty()
{
    for (uint32_t n = 0; n < propertyCount(); ++n)
        if (!propertyIsUsed(n)) {
            property(n);
            return n;
        }
    throw e::Failure("Do not know how to extend Property Table yet!");
}

void Drive::freeProperty(uint32_t dirIndex)
{
    char* entry = property(dirIndex);
    _usedEntries[dirIndex / 32] &= ~(1u << (dirIndex % 32));
    std::memset(entry, 0xFF, PropertySize);
    markDirty();
}

uint32_t Drive::propertyBlock(uint32_t dirIndex) const
{
    if (dirIndex >= propertyCount())
        propertyOutOfRange();
    return _propertyChain[dirIndex / EntriesPerBlock];
}

// The mini stream of an opened file

void Drive::loadMiniStream()
{
    if (_miniStreamLoaded)
        return;
    try {
        const char* root = blockData(_propertyChain[0]);
        collectChain(_miniStreamChain, get32(root + PropertyStart));
        _miniStreamSize =
            std::min<int64_t>(get32(root + PropertyFileSize), int64_t(_miniStreamChain.size()) * BlockSize);
        collectChain(_miniBatChain, get32(_image + HeaderMiniBatStart));
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Collecting mini stream data");
        throw;
    }
    _miniStreamLoaded = true;
}

void Drive::collectMiniChain(std::vector<uint32_t>& chain, uint32_t start)
{
    loadMiniStream();
    chain.clear();
    int64_t entries = int64_t(_miniBatChain.size()) * BatEntriesPerBlock;
    int64_t blocks = std::min(entries, _miniStreamSize / MiniBlockSize);
    for (uint32_t index = start; index != EndOfChain;) {
        if (int64_t(index) >= blocks || int64_t(chain.size()) >= blocks)
            failWithBlock("Invalid index of block", int64_t(chain.size()));
        chain.push_back(index);
        index = get32(blockData(_miniBatChain[index / BatEntriesPerBlock]) + 4 * (index % BatEntriesPerBlock));
    }
}

const char* Drive::miniBlockData(uint32_t miniIndex) const
{
    int64_t offset = int64_t(miniIndex) * MiniBlockSize;
    COM_ASSERT(offset+MiniBlockSize<=_miniStreamSize);
    return blockData(_miniStreamChain[size_t(offset / BlockSize)]) + offset % BlockSize;
}

// Saving

void Drive::flush()
{
    if (_readOnly || !_dirty)
        return;
    try {
        writeImage();
    } catch (com::Exception& failure) {
        addCreateContext(failure, _path);
        throw;
    }
}

void Drive::close()
{
    if (_readOnly)
        return;
    try {
        if (_dirty)
            writeImage();
        std::string native = _path.native();
        platform::Result<void> placed =
            _file.putInPlace(_replace ? platform::Existing::Replace : platform::Existing::Keep, true);
        if (!placed) {
            const std::string call = placed.error().call();
            if (call == "fsync")
                throw e::Win32::fromErrno(placed.error().code(), "FlushFileBuffers");
            if (call == "close")
                throw e::Win32::fromErrno(placed.error().code(), "CloseHandle");
            throw e::Win32(file::win32ErrorForPath(placed.error().code(), native, platform::win32::FileExists),
                           "MoveFileEx");
        }
    } catch (com::Exception& failure) {
        _readOnly = true;
        discardTemporary();
        addCreateContext(failure, _path);
        throw;
    }
    _readOnly = true;
}

void Drive::writeImage()
{
    com::Retained<Drive> saved = imageForSave();
    int fd = _file.descriptor();
    if (platform::Result<off_t> at = sys::lseek(fd, 0, SEEK_SET); !at)
        throw e::Win32::fromErrno(at.error().code(), "SetFilePointer");
    if (platform::Result<void> written = sys::writeAll(fd, saved->_image, size_t(saved->_fileSize)); !written)
        throw e::Win32::fromErrno(written.error().code(), "WriteFile");
    // An earlier save may have been longer (its small streams took extra blocks).
    if (platform::Result<void> cut = sys::ftruncate(fd, off_t(saved->_fileSize)); !cut)
        throw e::Win32::fromErrno(cut.error().code(), "SetEndOfFile");
    _dirty = false;
}

// Streams below the cutoff are kept in whole blocks while a file is built; other programs read
// them from the mini stream, so the saved image is a copy in which they are moved there. The copy
// is made only when there are such streams (a workbook stream is padded to the cutoff).
com::Retained<Drive> Drive::imageForSave()
{
    bool small = false;
    for (uint32_t n = 0; n < propertyCount() && !small; ++n) {
        if (!propertyIsUsed(n))
            continue;
        const char* entry = blockData(_propertyChain[n / EntriesPerBlock]) + (n % EntriesPerBlock) * PropertySize;
        uint32_t size = get32(entry + PropertyFileSize);
        small = entry[PropertyType] == Entry::TypeFile && size > 0 && size < uint32_t(MiniStreamCutoff);
    }
    if (!small)
        return com::Retained<Drive>(this);
    com::Retained<Drive> copy;
    copy.adopt(new Drive());
    copy->_created = true;
    copy->reserve();
    copy->commit(_fileSize);
    std::memcpy(copy->_image, _image, size_t(_fileSize));
    copy->_blocks = _blocks;
    copy->_fileSize = _fileSize;
    copy->_batBlocks = _batBlocks;
    copy->_difatBlocks = _difatBlocks;
    copy->_propertyChain = _propertyChain;
    copy->_usedEntries = _usedEntries;
    copy->moveSmallStreamsToMiniStream();
    return copy;
}

void Drive::moveSmallStreamsToMiniStream()
{
    struct Small {
        char* entry;
        uint32_t firstMiniBlock;
        std::string data;
    };
    std::vector<Small> smalls;
    uint32_t miniBlocks = 0;
    std::vector<uint32_t> chain;
    for (uint32_t n = 0; n < propertyCount(); ++n) {
        if (!propertyIsUsed(n))
            continue;
        char* entry = property(n);
        uint32_t size = get32(entry + PropertyFileSize);
        if (entry[PropertyType] != Entry::TypeFile || size == 0 || size >= uint32_t(MiniStreamCutoff))
            continue;
        Small small{entry, miniBlocks, std::string(size, '\0')};
        collectChain(chain, get32(entry + PropertyStart));
        for (size_t i = 0; i < chain.size(); ++i) {
            size_t at = i * BlockSize;
            std::memcpy(small.data.data() + at, blockData(chain[i]), std::min<size_t>(BlockSize, size - at));
            std::memset(blockData(chain[i]), 0, BlockSize);
            setNextBlock(chain[i], FreeBlock);
        }
        miniBlocks += (size + MiniBlockSize - 1) / MiniBlockSize;
        smalls.push_back(std::move(small));
    }
    // A chain of new blocks, each zero, with the BAT linking them in order.
    auto allocateChain = [&](uint32_t count) {
        std::vector<uint32_t> blocks;
        for (uint32_t i = 0; i < count; ++i) {
            blocks.push_back(allocateBlock(EndOfChain));
            if (i > 0)
                setNextBlock(blocks[i - 1], blocks[i]);
        }
        return blocks;
    };
    std::vector<uint32_t> stream = allocateChain((miniBlocks * MiniBlockSize + BlockSize - 1) / BlockSize);
    std::vector<uint32_t> miniBat = allocateChain((miniBlocks + BatEntriesPerBlock - 1) / BatEntriesPerBlock);
    for (uint32_t block : miniBat)
        std::memset(blockData(block), 0xFF, BlockSize);
    auto setMiniNext = [&](uint32_t miniIndex, uint32_t value) {
        put32(blockData(miniBat[miniIndex / BatEntriesPerBlock]) + 4 * (miniIndex % BatEntriesPerBlock), value);
    };
    for (const Small& small : smalls) {
        uint32_t count = uint32_t((small.data.size() + MiniBlockSize - 1) / MiniBlockSize);
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t miniIndex = small.firstMiniBlock + i;
            size_t offset = size_t(miniIndex) * MiniBlockSize;
            size_t length = std::min<size_t>(MiniBlockSize, small.data.size() - size_t(i) * MiniBlockSize);
            std::memcpy(blockData(stream[offset / BlockSize]) + offset % BlockSize,
                        small.data.data() + size_t(i) * MiniBlockSize, length);
            setMiniNext(miniIndex, i + 1 < count ? miniIndex + 1 : EndOfChain);
        }
        put32(small.entry + PropertyStart, small.firstMiniBlock);
    }
    put32(_image + HeaderMiniBatStart, miniBat.front());
    put32(_image + HeaderMiniBatCount, uint32_t(miniBat.size()));
    char* root = property(0);
    put32(root + PropertyStart, stream.front());
    put32(root + PropertyFileSize, miniBlocks * MiniBlockSize);
}

// The end of a drive: its entries are detached, not saved.

void Drive::discardTemporary() { _file.abandon(); }

void Drive::dealloc()
{
    Entry::releaseTree(_root.get());
    _root.clear();
    discardTemporary();
    if (_created && _image)
        (void)sys::munmap(_image, size_t(_reserved));
    _image = nullptr;
    _mapping.close();
    _memory.clear();
    com::Object::dealloc();
}

}  // namespace poifs
