#include "io/comMemoryStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/comException.h"
#include "io/comFileStream.h"
#include "platform/Win32Error.h"

namespace com {
namespace {

int32_t checkedPosition(int64_t value)
{
    if (value > INT32_MAX)
        throw e::Win32::fromErrno(EOVERFLOW, "com::MemoryStream");
    return value < 0 ? 0 : static_cast<int32_t>(value);
}

int64_t roundUp(int64_t n, int64_t granule) { return (n + granule - 1) / granule * granule; }

}  // namespace

int32_t MemoryStream::grantedCapacity(int32_t n)
{
    int64_t granule = 4096;
    if (n >= 32768) {
        int64_t power = 1;
        while (power <= n)
            power <<= 1;
        granule = std::min<int64_t>(power / 8, 262144);
    }
    return static_cast<int32_t>(std::min<int64_t>(roundUp(n, granule), INT32_MAX));
}

MemoryStream* MemoryStream::create(int32_t sizeHint)
{
    Retained<MemoryStream> stream;
    stream.adopt(new MemoryStream());
    stream->prepareForSize(sizeHint);
    return com::autorelease(stream.take());
}

MemoryStream* MemoryStream::fromString(const String& string)
{
    MemoryStream* stream = create(string.length());
    stream->writeAll(string.cString(), string.length());
    return stream;
}

MemoryStream* MemoryStream::readFile(const file::Path& path)
{
    MemoryStream* stream = create(0);
    AutoreleaseScope scope;
    FileStream* file = FileStream::openForRead(path);
    stream->prepareForSize(file->getSize());
    Stream::Sink sink(stream);
    file->writeTo(sink, nullptr);
    file->close();
    return stream;
}

void MemoryStream::dealloc()
{
    std::free(_block);
    _block = nullptr;
    _capacity = _size = _position = 0;
    Stream::dealloc();
}

void MemoryStream::grow(int32_t capacity, const char* line)
{
    char* grown = static_cast<char*>(std::realloc(_block, static_cast<size_t>(capacity)));
    if (!grown) {
        e::Win32 failure(platform::win32::NotEnoughMemory, _block ? "GlobalReAlloc" : "GlobalAlloc");
        failure.beginContext();
        failure.add("%s", line);
        throw failure;
    }
    // New memory reads as zero, as the system's zero-initialised blocks do.
    std::memset(grown + _capacity, 0, static_cast<size_t>(capacity - _capacity));
    _block = grown;
    _capacity = capacity;
}

void MemoryStream::prepareForSize(int32_t totalSize)
{
    if (totalSize < 0)
        throw e::Assertion("prepareForSize>=0", __FILE__, __LINE__);
    if (_capacity >= totalSize)
        return;
    grow(grantedCapacity(totalSize), _block ? "Resize memory stream" : "Allocate memory stream");
}

void MemoryStream::prepareForMore(int32_t count) { prepareForSize(checkedPosition(int64_t(_position) + count)); }

Stream* MemoryStream::clone()
{
    MemoryStream* copy = create(_size);
    if (_size > 0)
        std::memcpy(copy->_block, _block, static_cast<size_t>(_size));
    copy->_size = _size;
    copy->_position = _position;
    return copy;
}

int32_t MemoryStream::position() { return _position; }

void MemoryStream::read(void* data, int32_t count, int32_t& read)
{
    read = 0;
    if (count < 0)
        throw e::Assertion("count>=0", __FILE__, __LINE__);
    int32_t k = _position < _size ? std::min(count, _size - _position) : 0;
    if (k > 0)
        std::memcpy(data, _block + _position, static_cast<size_t>(k));
    _position += k;
    read = k;
}

int32_t MemoryStream::seekTo(int64_t position)
{
    _position = checkedPosition(position);
    return _position;
}

int32_t MemoryStream::seekFromBeginning(int32_t offset) { return seekTo(offset); }
int32_t MemoryStream::seekFromCurrent(int32_t offset) { return seekTo(int64_t(_position) + offset); }
int32_t MemoryStream::seekFromEnd(int32_t offset) { return seekTo(int64_t(_size) + offset); }

void MemoryStream::setSize(int32_t size)
{
    if (size < 0)
        throw e::Assertion("as>=0", __FILE__, __LINE__);
    if (size > _size) {
        if (_capacity < size)
            grow(static_cast<int32_t>(std::min<int64_t>(roundUp(size, 4096), INT32_MAX)),
                 _block ? "Resize memory stream" : "Allocate memory stream");
        std::memset(_block + _size, 0, static_cast<size_t>(size - _size));
    }
    _size = size;
    if (_position > size)
        _position = size;
}

int32_t MemoryStream::getSize() { return _size; }
bool MemoryStream::streamCanClone() { return true; }
bool MemoryStream::streamCanRead() { return true; }
bool MemoryStream::streamCanResize() { return true; }
bool MemoryStream::streamCanSeek() { return true; }
bool MemoryStream::streamCanWrite() { return true; }
bool MemoryStream::streamHasPosition() { return true; }
bool MemoryStream::streamHasSize() { return true; }

void MemoryStream::write(const void* data, int32_t count, int32_t& written)
{
    written = 0;
    if (count == 0)
        return;
    if (count < 0)
        throw e::Assertion("count>=0", __FILE__, __LINE__);
    int64_t end = int64_t(_position) + count;
    if (end > _size) {
        try {
            if (end > INT32_MAX)
                throw e::Win32::fromErrno(EOVERFLOW, "GlobalReAlloc");
            prepareForSize(static_cast<int32_t>(end));
        } catch (Exception& failure) {
            failure.beginContext();
            failure.add("Writing to memory stream");
            throw;
        }
        // A gap left by a seek past the end reads as zero, also where the block once held data.
        if (_position > _size)
            std::memset(_block + _size, 0, static_cast<size_t>(_position - _size));
    }
    std::memcpy(_block + _position, data, static_cast<size_t>(count));
    written = count;
    _size = std::max<int32_t>(_size, static_cast<int32_t>(end));
    _position = static_cast<int32_t>(end);
}

String MemoryStream::toString()
{
    String string;
    getString(string);
    return string;
}

void MemoryStream::getString(String& string)
{
    if (_size <= 0)
        string.clear();
    else
        string.setTextUpTo(_block, _size);
}

MemoryStreamBlock* MemoryStream::takeBlock()
{
    MemoryStreamBlock* block = new MemoryStreamBlock(_block, _size);
    _block = nullptr;
    _capacity = _position = _size = 0;
    return com::autorelease(block);
}

void MemoryStreamBlock::dealloc()
{
    std::free(_block);
    _block = nullptr;
    _size = 0;
    MemoryBlock::dealloc();
}

const char* MemoryStreamBlock::data() { return _block ? _block : ""; }

// The copy of a stream into memory, also the base of every stream's toMemoryStream.
MemoryStream* Stream::cloneAsMemoryStream(Progress* progress)
{
    StreamPreservePosition keep(this);
    if (!streamCanRead())
        throw e::NotImplemented("com::Stream::cloneAsMemoryStream()");
    MemoryStream* memory = MemoryStream::create(streamHasSize() ? getSize() : 0);
    Stream::Sink sink(memory);
    writeTo(sink, progress);
    memory->seekFromBeginning(0);
    return memory;
}

}  // namespace com
