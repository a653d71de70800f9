/*
 * Moves bytes between streams and sinks, and wraps streams in helpers that buffer writes, read
 * lines or write text. The base stream refuses reading, writing and seeking and answers no to the
 * capability questions, so a concrete stream overrides what it supports. Copies run in pieces
 * through a heap buffer, and the writeAll and readAll methods turn a short transfer into an
 * exception. A buffered writer holds bytes back until they no longer fit or another operation
 * needs the target up to date, so flush it before the last release if a write error matters. The
 * line reader fills its own buffer, so the wrapped stream's position runs ahead of the lines
 * handed out.
 */
#include "io/comStream.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/comException.h"
#include "io/comMemoryBlock.h"
#include "platform/Win32Error.h"
#include "system/comProgress.h"

namespace com {
namespace {

// Must stay a multiple of 1024 and at least that: Buffer rounds its size down to such a multiple,
// while the copy loops read this many bytes into it. With 17000 here the buffer would hold only
// 16384 bytes and a read could run past its end.
constexpr int32_t CopyPieceSize = 16384;

// Progress takes 32-bit numbers, while the copied count is kept in 64 bits so that it cannot wrap;
// past 2 GB the shown value stays at INT32_MAX.
int32_t clampToInt32(int64_t value) { return value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value); }

// Changes the exception in flight, which the callers catch by reference and pass on with a bare
// throw, so its concrete type survives.
void addCopyContext(Exception& failure)
{
    failure.beginContext();
    failure.add("Could not write stream to sink");
    failure.add(" - com::Stream::writeTo()");
}

}  // namespace

// Sink

void Sink::prepareForSize(int32_t) {}
void Sink::prepareForMore(int32_t) {}

// write() may take less than it was offered and say so in its last argument; here that becomes an
// exception. The part already taken stays in the sink.
void Sink::writeAll(const void* data, int32_t count)
{
    int32_t taken = 0;
    write(data, count, taken);
    if (taken < count) {
        e::Failure failure("Only partial data written to sink");
        failure.add(" - Request: %d", count);
        failure.add(" - Actual: %d", taken);
        throw failure;
    }
}

// Control goes to the stream, which calls back into this sink's writeAll for each piece. A null
// stream writes nothing.
void Sink::writeStream(Stream* stream)
{
    if (stream)
        stream->writeTo(*this, nullptr);
}

void Sink::writeString(const String& string) { writeAll(string.cString(), string.length()); }

void Sink::writeText(const char* text)
{
    if (text)
        writeAll(text, static_cast<int32_t>(std::strlen(text)));
}

// Looks at no more than maximum bytes, so the text needs no terminator if it is at least that
// long. Null text or a maximum of zero or less writes nothing.
void Sink::writeTextLimited(const char* text, int32_t maximum)
{
    if (text && maximum > 0)
        writeAll(text, static_cast<int32_t>(::strnlen(text, static_cast<size_t>(maximum))));
}

// Formats the whole text in memory first, so the sink gets it in a single write. The argument list
// is used up here, and the caller that started it must end it.
void Sink::writeFormatList(const char* format, va_list arguments)
{
    String text;
    text.formatList(format, arguments);
    writeString(text);
}

void Sink::writeFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
}

void Sink::print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
}

// Stream: the base answers what a stream that can do nothing answers.

MemoryStream* Stream::toMemoryStream(Progress* progress) { return cloneAsMemoryStream(progress); }
Stream* Stream::clone() { throw e::NotImplemented("com::Stream::clone()"); }
int32_t Stream::position() { throw e::NotImplemented("com::Stream::position()"); }
void Stream::prepareForSize(int32_t) {}
void Stream::prepareForMore(int32_t) {}

void Stream::read(void*, int32_t, int32_t& read)
{
    // Set before the throw, so a caller that catches the exception still finds a defined count.
    read = 0;
    throw e::NotImplemented("com::Stream::read()");
}

int32_t Stream::seekFromBeginning(int32_t) { throw e::NotImplemented("com::Stream::seekFromBeginning()"); }
int32_t Stream::seekFromCurrent(int32_t) { throw e::NotImplemented("com::Stream::seekFromCurrent()"); }
int32_t Stream::seekFromEnd(int32_t) { throw e::NotImplemented("com::Stream::seekFromEnd()"); }
void Stream::setSize(int32_t) { throw e::NotImplemented("com::Stream::setSize()"); }
int32_t Stream::getSize() { throw e::NotImplemented("com::Stream::getSize()"); }
bool Stream::streamCanClone() { return false; }
bool Stream::streamCanRead() { return false; }
bool Stream::streamCanResize() { return false; }
bool Stream::streamCanSeek() { return false; }
bool Stream::streamCanWrite() { return false; }
bool Stream::streamHasPosition() { return false; }
bool Stream::streamHasSize() { return false; }

void Stream::write(const void*, int32_t, int32_t& written)
{
    written = 0;
    throw e::NotImplemented("com::Stream::write()");
}

// Copies from the current position until a read yields no bytes. A short read is normal here and
// does not end the copy; only a count of zero does.
void Stream::writeTo(com::Sink& sink, Progress* progress)
{
    try {
        Buffer buffer(CopyPieceSize);
        if (!streamCanRead())
            throw e::NotImplemented("com::Stream::writeTo()");
        int64_t done = 0;
        int32_t total = 0;
        if (progress) {
            // A stream that is already part read starts its progress there: at position 20000 of
            // 100000, the first report is 20000 and a full piece makes it 36384. Without a known
            // size the total is reported as 0.
            done = streamHasPosition() ? position() : 0;
            total = streamHasSize() ? getSize() : 0;
            progress->setPercent(clampToInt32(done), total);
        }
        for (;;) {
            int32_t n = 0;
            read(buffer.data(), CopyPieceSize, n);
            if (n == 0)
                break;
            sink.writeAll(buffer.data(), n);
            if (progress) {
                done += n;
                progress->setPercent(clampToInt32(done), total);
            }
        }
    } catch (Exception& failure) {
        addCopyContext(failure);
        throw;
    }
}

// Copies exactly count bytes or throws: a stream that ends early fails in readAll, after the
// earlier pieces have reached the sink. A count of zero or less copies nothing, but the stream
// must still be readable.
void Stream::writeCountTo(com::Sink& sink, int32_t count, Progress* progress)
{
    try {
        Buffer buffer(CopyPieceSize);
        if (!streamCanRead())
            throw e::NotImplemented("com::Stream::writeTo()");
        if (progress)
            progress->setPercent(0, count);
        int32_t copied = 0;
        while (copied < count) {
            // The last piece is cut to what is left, so nothing past count is consumed: 40000
            // bytes go as 16384, 16384 and 7232.
            int32_t piece = std::min(CopyPieceSize, count - copied);
            readAll(buffer.data(), piece);
            sink.writeAll(buffer.data(), piece);
            copied += piece;
            if (progress)
                progress->setPercent(copied, count);
        }
    } catch (Exception& failure) {
        addCopyContext(failure);
        throw;
    }
}

// Makes one read call and does not loop, so the stream has to deliver the full count at once;
// anything shorter is an error, and the bytes read so far are consumed.
void Stream::readAll(void* data, int32_t count)
{
    int32_t got = 0;
    read(data, count, got);
    if (got < count)
        throw e::Failure(String::formatted("Read %d bytes, had asked for %d bytes", got, count));
}

void Stream::writeAll(const void* data, int32_t count)
{
    int32_t written = 0;
    write(data, count, written);
    if (written < count) {
        e::Failure failure("Only partial data written to stream");
        failure.add(" - Request: %d", count);
        failure.add(" - Actual: %d", written);
        throw failure;
    }
}

ReadFromStream* Stream::reader(Progress* progress)
{
    // ReadFromStream asks for position and size after each refill, so progress is attached only if
    // the stream can answer; otherwise reading goes on without it.
    Progress* attached = (progress && streamHasSize() && streamCanSeek()) ? progress : nullptr;
    return com::autorelease(new ReadFromStream(this, attached));
}

WriteBufferedStream* Stream::bufferedWriter(int32_t bufferSize)
{
    // Checked up front, because a buffered write would otherwise seem to succeed and fail only at
    // a later flush.
    if (!streamCanWrite())
        throw e::Assertion("streamCanWrite()", __FILE__, __LINE__);
    WriteBufferedStream* buffered = new WriteBufferedStream(bufferSize);
    buffered->_target = this;
    return com::autorelease(buffered);
}

// Adapters

Stream::Sink::Sink(Stream* stream) : _stream(stream) { Object::assertValid(stream, "stream", __FILE__, __LINE__); }
// The adapter keeps no state beyond the stream: what the stream takes or throws reaches the user
// of the sink unchanged.
void Stream::Sink::prepareForSize(int32_t totalSize) { _stream->prepareForSize(totalSize); }
void Stream::Sink::prepareForMore(int32_t count) { _stream->prepareForMore(count); }
void Stream::Sink::write(const void* data, int32_t count, int32_t& taken) { _stream->write(data, count, taken); }

Stream::Well::Well(Stream* stream) : _stream(stream) { Object::assertValid(stream, "stream", __FILE__, __LINE__); }
void Stream::Well::writeTo(com::Sink& sink, Progress* progress) { _stream->writeTo(sink, progress); }

// Buffer

Buffer::Buffer(int32_t requestedSize)
{
    // Rounds down to a whole number of kilobytes, with 1024 as the least: 5000 becomes 4096, and 0
    // or a negative size becomes 1024. Callers must go by size(), not by what they asked for.
    _size = requestedSize < 1024 ? 1024 : (requestedSize & ~1023);
    _data = static_cast<char*>(std::calloc(static_cast<size_t>(_size), 1));
    if (!_data)
        throw e::Win32(platform::win32::NotEnoughMemory, "Out of memory allocating com::Buffer");
}

Buffer::~Buffer() { std::free(_data); }

// StreamPreservePosition

StreamPreservePosition::StreamPreservePosition(Stream* stream)
{
    Object::assertValid(stream, "stream", __FILE__, __LINE__);
    save(stream);
}

StreamPreservePosition::StreamPreservePosition(Stream& stream)
{
    Object::assertValid(&stream, "&stream", __FILE__, __LINE__);
    save(&stream);
}

void StreamPreservePosition::save(Stream* stream)
{
    // Leaves _stream unset, which tells the destructor that there is nothing to restore; a stream
    // that cannot seek is thus accepted without an error.
    if (!stream->streamCanSeek())
        return;
    _position = stream->position();
    _stream = stream;
}

StreamPreservePosition::~StreamPreservePosition()
{
    if (!_stream)
        return;
    try {
        _stream->seekFromBeginning(_position);
    } catch (...) {
        // A destructor cannot raise; the stream keeps the position it has.
    }
}

// WriteBufferedStream

WriteBufferedStream::WriteBufferedStream(int32_t bufferSize) : _buffer(bufferSize) {}

void WriteBufferedStream::flush()
{
    if (_pending <= 0)
        return;
    int32_t pending = _pending;
    // The buffer is emptied only once the target took it, so a failed flush can be retried.
    _target->writeAll(_buffer.data(), pending);
    _pending = 0;
}

void WriteBufferedStream::dealloc()
{
    // The flush has to come before the target is cleared. The target can be unset if this object
    // was made without bufferedWriter().
    try {
        if (_target)
            flush();
    } catch (Exception& failure) {
        // Nobody can catch a failure here (this runs in a release, often a pool drain): leave a
        // trace of the lost data rather than none. Callers that care flush first.
        String text = failure.traceText();
        std::fprintf(stderr, "WriteBufferedStream: buffered data lost at release:\n%s\n", text.cString());
    } catch (...) {
        std::fprintf(stderr, "WriteBufferedStream: buffered data lost at release\n");
    }
    _pending = 0;
    _target.clear();
    Stream::dealloc();
}

// Gathers small writes and passes on those that do not fit the free space. With 4000 of 4096 bytes
// pending, a write of 200 first flushes the 4000 and then goes straight to the target, not into
// the emptied buffer.
void WriteBufferedStream::write(const void* data, int32_t count, int32_t& written)
{
    written = 0;
    if (count >= 0 && _buffer.size() - _pending >= count) {
        std::memcpy(_buffer.data() + _pending, data, static_cast<size_t>(count));
        _pending += count;
        written = count;
        return;
    }
    // Earlier bytes must reach the target before these, or the output would be out of order.
    flush();
    _target->write(data, count, written);
}

// This and the following methods flush before they forward, so the target answers as if nothing
// had been buffered. Each of them can therefore fail with a write error.
Stream* WriteBufferedStream::clone()
{
    flush();
    return _target->clone();
}
int32_t WriteBufferedStream::position()
{
    flush();
    return _target->position();
}
void WriteBufferedStream::prepareForSize(int32_t totalSize)
{
    flush();
    _target->prepareForSize(totalSize);
}
void WriteBufferedStream::prepareForMore(int32_t count)
{
    flush();
    _target->prepareForMore(count);
}
void WriteBufferedStream::read(void* data, int32_t count, int32_t& read)
{
    // Cleared before the flush, which may throw before the target has set the count.
    read = 0;
    flush();
    _target->read(data, count, read);
}
int32_t WriteBufferedStream::seekFromBeginning(int32_t offset)
{
    flush();
    return _target->seekFromBeginning(offset);
}
int32_t WriteBufferedStream::seekFromCurrent(int32_t offset)
{
    flush();
    return _target->seekFromCurrent(offset);
}
int32_t WriteBufferedStream::seekFromEnd(int32_t offset)
{
    flush();
    return _target->seekFromEnd(offset);
}
void WriteBufferedStream::setSize(int32_t size)
{
    flush();
    _target->setSize(size);
}
int32_t WriteBufferedStream::getSize()
{
    flush();
    return _target->getSize();
}
// Even the capability questions flush, so asking one between small writes costs a write to the
// target.
bool WriteBufferedStream::streamCanClone()
{
    flush();
    return _target->streamCanClone();
}
bool WriteBufferedStream::streamCanRead()
{
    flush();
    return _target->streamCanRead();
}
bool WriteBufferedStream::streamCanResize()
{
    flush();
    return _target->streamCanResize();
}
bool WriteBufferedStream::streamCanSeek()
{
    flush();
    return _target->streamCanSeek();
}
bool WriteBufferedStream::streamCanWrite()
{
    flush();
    return _target->streamCanWrite();
}
bool WriteBufferedStream::streamHasPosition()
{
    flush();
    return _target->streamHasPosition();
}
bool WriteBufferedStream::streamHasSize()
{
    flush();
    return _target->streamHasSize();
}
void WriteBufferedStream::writeTo(com::Sink& sink, Progress* progress)
{
    flush();
    _target->writeTo(sink, progress);
}

MemoryStream* WriteBufferedStream::flushedCopy()
{
    flush();
    return _target->toMemoryStream(nullptr);
}

// ReadFromStream

ReadFromStream::ReadFromStream(Stream* stream, Progress* progress) : _progress(progress), _stream(stream) {}

void ReadFromStream::dealloc()
{
    _stream.clear();
    _progress.clear();
    StreamReader::dealloc();
}

// Replaces the whole buffer, so call it only when _index has reached _count. Both are reset first:
// if the read throws, the buffer counts as empty rather than offering old bytes again.
void ReadFromStream::refill()
{
    _index = 0;
    _count = 0;
    _stream->read(_buffer, BufferSize, _count);
    if (_count == 0)
        _atEnd = true;
    if (_progress)
        _progress->setPercent(_stream->position(), _stream->getSize());
}

// May read from the stream, since the end shows only when a refill brings nothing. The answer is
// kept in _atEnd, after which the stream is not read again.
bool ReadFromStream::atEnd()
{
    if (_atEnd)
        return true;
    if (_index < _count)
        return false;
    refill();
    return _atEnd;
}

// Returns the next line without its ending, which may be "\n", "\r" or "\r\n"; a last line without
// an ending is returned too. An empty line and the end of the data both give an empty string, so
// callers ask atEnd() before each call.
String ReadFromStream::readLine()
{
    String line;
    for (;;) {
        if (_index >= _count) {
            if (_atEnd)
                return line;
            refill();
            if (_atEnd)
                return line;
        }
        int32_t start = _index;
        while (_index < _count && _buffer[_index] != '\r' && _buffer[_index] != '\n')
            ++_index;
        // Appends what this buffer holds of the line; a line longer than the buffer is gathered
        // over several turns of the loop.
        line.appendCharacters(_buffer + start, _index - start);
        if (_index >= _count)
            continue;
        char end = _buffer[_index++];
        if (end == '\r') {
            // The "\n" of a "\r\n" pair may be the first byte of the next buffer. Without this
            // refill it would be taken for an extra empty line.
            if (_index >= _count) {
                refill();
                if (_atEnd)
                    return line;
            }
            if (_buffer[_index] == '\n')
                ++_index;
        }
        return line;
    }
}

// StreamWriter

void StreamWriter::writeChar(char character) { write(&character, 1); }
void StreamWriter::writeString(const String& string) { write(string.cString(), string.length()); }

void StreamWriter::writeText(const char* text)
{
    if (text)
        write(text, static_cast<int32_t>(std::strlen(text)));
}

void StreamWriter::writeTextLimited(const char* text, int32_t maximum)
{
    if (text && maximum > 0)
        write(text, static_cast<int32_t>(::strnlen(text, static_cast<size_t>(maximum))));
}

void StreamWriter::writeFormat(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeFormatList(format, arguments);
    va_end(arguments);
}

void StreamWriter::writeFormatList(const char* format, va_list arguments)
{
    String text;
    text.formatList(format, arguments);
    writeString(text);
}

void StreamWriter::writeBlock(MemoryBlock* block)
{
    if (block)
        write(block->data(), block->size());
}

void StreamWriter::writePadded(const String& text, int32_t width) { writePadded(text.cString(), width); }

// Fits text to exactly width bytes: longer text is cut, shorter or null text is filled up with
// blanks on the right. A width of zero or less writes nothing.
void StreamWriter::writePadded(const char* text, int32_t width)
{
    static const char blanks[101] =
        "                                                                                                    ";
    int32_t n = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    if (width <= 0)
        return;
    if (n >= width) {
        write(text, width);
        return;
    }
    if (n > 0)
        write(text, n);
    int32_t rest = width - n;
    // Blanks go out in runs of at most 100, the length of the constant: "abc" at width 250 leaves
    // 247, written as 100, 100 and 47.
    while (rest > 100) {
        write(blanks, 100);
        rest -= 100;
    }
    write(blanks, rest);
}

// WriteToStream

WriteToStream::WriteToStream(Stream* stream) : _stream(stream) {}

WriteToStream* WriteToStream::create(Stream* stream)
{
    Object::assertValid(stream, "stream", __FILE__, __LINE__);
    return com::autorelease(new WriteToStream(stream));
}

void WriteToStream::dealloc()
{
    _stream.clear();
    StreamWriter::dealloc();
}

// Lines end in "\r\n" on this platform too; ReadFromStream::readLine() takes the pair as one
// ending.
void WriteToStream::newLine() { _stream->writeAll("\r\n", 2); }
void WriteToStream::write(const void* data, int32_t count) { _stream->writeAll(data, count); }

}  // namespace com
