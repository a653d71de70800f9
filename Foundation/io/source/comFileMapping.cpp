/*
 * Gives read access to file contents through memory views: a whole file as one block, or ranges
 * mapped on demand from a file kept open. Both ways of opening share one open-and-measure step and
 * add the file's path to a failure. A block owns its view and unmaps it when closed or released,
 * so it outlives the descriptor it was mapped from. Range requests go through mapRange, which
 * aligns and widens them, and mapView and mapViewUpTo then trim the size the caller sees. An empty
 * file yields a block of size zero with no view.
 */
#include "io/comFileMapping.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include "core/comException.h"
#include "platform/Win32Error.h"
#include "system/comProgress.h"

namespace sys = platform::system;

namespace com {
namespace {

void addOpenContext(Exception& failure, const String& path)
{
    failure.beginContext();
    failure.add("Cannot open file mapping");
    failure.add(" - File: %s", path.cString());
}

platform::FileDescriptor openForMapping(const String& path, int64_t& size)
{
    file::Path name(path);
    platform::Result<platform::FileDescriptor> fd = sys::open(name.native(), O_RDONLY);
    if (!fd)
        throw e::Win32(file::win32ErrorForPath(fd.error().code(), name.native(), platform::win32::FileExists),
                       "CreateFile");
    platform::Result<struct stat> info = sys::fstat(fd->get());
    if (!info)
        throw e::Win32::fromErrno(info.error().code(), "GetFileSize");
    // Opening a folder with O_RDONLY succeeds, so it has to be refused here.
    if (S_ISDIR(info->st_mode))
        throw e::Win32(platform::win32::AccessDenied, "CreateFile");
    size = info->st_size;
    return std::move(*fd);
}

// A read-only private view of `length` bytes of the file from `offset`.
void* mapFile(const platform::FileDescriptor& fd, size_t length, int64_t offset)
{
    platform::Result<void*> view = sys::mmap(length, PROT_READ, MAP_PRIVATE, fd.get(), offset);
    if (!view)
        throw e::Win32::fromErrno(view.error().code(), "MapViewOfFile");
    return *view;
}

}  // namespace

// FileBlock

FileBlock* FileBlock::open(const String& path)
{
    Retained<FileBlock> block;
    block.adopt(new FileBlock());
    try {
        int64_t size = 0;
        platform::FileDescriptor fd = openForMapping(path, size);
        if (size > FileMapping::maximumSizeOfView) {
            e::Failure failure("File to large");
            failure.add(" - Size: %ld", static_cast<long>(static_cast<uint32_t>(size)));
            throw failure;
        }
        // mmap refuses a length of zero, so an empty file leaves the block without a view. The
        // descriptor closes when this try block ends; the mapping stays valid without it.
        if (size > 0) {
            void* view = mapFile(fd, static_cast<size_t>(size), 0);
            block->_view = view;
            block->_viewLength = static_cast<size_t>(size);
            block->_data = static_cast<const char*>(view);
            block->_size = static_cast<int32_t>(size);
        }
    } catch (Exception& failure) {
        addOpenContext(failure, path);
        throw;
    }
    return com::autorelease(block.take());
}

void FileBlock::close()
{
    // Unmapping needs the start of the view, not _data, which lies past it when mapRange had to
    // align the offset.
    if (_view)
        (void)sys::munmap(_view, _viewLength);
    _view = nullptr;
    _viewLength = 0;
    _data = nullptr;
    _size = 0;
}

void FileBlock::dealloc()
{
    close();
    MemoryBlock::dealloc();
}

// FileMapping

FileMapping* FileMapping::open(const String& path)
{
    Retained<FileMapping> mapping;
    mapping.adopt(new FileMapping());
    try {
        mapping->_file = openForMapping(path, mapping->_size64);
        mapping->_mapping = mapping->_size64 > 0;
    } catch (Exception& failure) {
        addOpenContext(failure, path);
        throw;  // the half-made mapping is released, which closes its file
    }
    return com::autorelease(mapping.take());
}

// Blocks already handed out keep their own views; mapping calls made after this get empty blocks.
void FileMapping::close()
{
    _file.reset();
    _mapping = false;
    _size64 = 0;
}

void FileMapping::dealloc()
{
    close();
    Object::dealloc();
}

FileBlock* FileMapping::mapRange(int64_t offset, int64_t size)
{
    Retained<FileBlock> block;
    block.adopt(new FileBlock());
    // Tested before the range, so an empty or closed mapping answers an empty block whatever was
    // asked.
    if (!_mapping)
        return com::autorelease(block.take());
    if (size <= 0)
        throw e::Assertion("size>0", __FILE__, __LINE__);
    if (offset < 0 || offset + size > _size64)
        throw e::Assertion("offset>=0 && offset+size<=_size64", __FILE__, __LINE__);
    // mmap wants an aligned file offset, so the view starts inView bytes early and its end is
    // rounded up. Were the mask 4095, offset 5000 and size 100 in a 10000-byte file would give
    // inView 904 and length 3192: 4096 bytes mapped from offset 4096.
    int64_t inView = offset & _granularityMask;
    int64_t length = std::min<int64_t>(size, maximumSizeOfView);
    if ((inView + length) & _granularityMask) {
        length = ((inView + length + _granularityMask) & ~int64_t(_granularityMask)) - inView;
        // Rounding must not make the block claim bytes past the end of the file.
        if (offset + length > _size64)
            length = _size64 - offset;
    }
    size_t viewLength = static_cast<size_t>(inView + length);
    void* view = mapFile(_file, viewLength, offset - inView);
    block->_view = view;
    block->_viewLength = viewLength;
    block->_data = static_cast<const char*>(view) + inView;
    block->_size = static_cast<int32_t>(length);
    return com::autorelease(block.take());
}

FileBlock* FileMapping::mapViewWidened(int64_t offset, int32_t size)
{
    try {
        if (size > maximumSizeOfView)
            throw e::Assertion("size<=MAXIMUM_SIZE_OF_VIEW", __FILE__, __LINE__);
        return mapRange(offset, size);
    } catch (Exception& failure) {
        failure.beginContext();
        failure.add("Cannot map view of file");
        throw;
    }
}

FileBlock* FileMapping::mapView(int64_t offset, int32_t size)
{
    // The widened view, cut back to what was asked for.
    FileBlock* block = mapViewWidened(offset, size);
    // Only the visible size shrinks; _viewLength keeps the full length for munmap. An empty block
    // stays at size zero.
    if (block->_view)
        block->_size = size;
    return block;
}

FileBlock* FileMapping::mapViewUpTo(int64_t offset, int64_t size)
{
    try {
        // A size above the maximum is shortened here, where mapViewWidened raises, so callers must
        // advance by the block's own size.
        FileBlock* block = mapRange(offset, std::min<int64_t>(size, maximumSizeOfView));
        if (block->_size > size)
            block->_size = static_cast<int32_t>(size);
        return block;
    } catch (Exception& failure) {
        failure.beginContext();
        failure.add("Cannot map view of file");
        throw;
    }
}

void FileMapping::writeTo(Sink& sink, Progress* progress)
{
    if (_size64 <= 0) {
        if (progress)
            progress->setPercent(100, 100);
        return;
    }
    // Progress counts units of 4096 bytes: a 100000-byte file has total 24 and reports 16 after
    // the first 65536-byte piece, then 24.
    const int32_t total = static_cast<int32_t>(_size64 / 4096);
    if (progress)
        progress->setPercent(0, total);
    int64_t offset = 0;
    while (offset < _size64) {
        AutoreleaseScope scope;  // each view is unmapped before the next is made
        FileBlock* block = mapViewUpTo(offset, std::min<int64_t>(maximumSizeOfView, _size64 - offset));
        if (!progress) {
            sink.writeAll(block->data(), block->size());
            offset += block->size();
            continue;
        }
        for (int32_t done = 0; done < block->size();) {
            int32_t piece = std::min(65536, block->size() - done);
            sink.writeAll(block->data() + done, piece);
            done += piece;
            offset += piece;
            progress->setPercent(static_cast<int32_t>(offset / 4096), total);
        }
    }
    if (progress)
        progress->setPercent(total, total);
}

}  // namespace com
