/*
 * Holds long column values, text and binary, in growing buffers or in a stream. One number beside
 * each buffer carries both state and length: zero or more is a length, and negative values stand
 * for null or for data supplied at execution. Memo text ends in a NUL that its length leaves out,
 * while Image bytes are counted only. The sink and well let a memo take part in stream copying,
 * and Stream keeps its position and announced length ready for the next reader.
 */
#include "odbcLongData.h"

#include <cstring>

#include "comException.h"
#include "comMemoryStream.h"

namespace odbc {

namespace {

// The characters before a NUL, at most n.
int textLength(const char* text, int n)
{
    // strnlen stops at n, so text need not be terminated when it is at least n characters long.
    return text ? int(strnlen(text, size_t(n))) : 0;
}

}  // namespace

Memo::Memo(const CharT& other)
{
    if (!other.isNull())
        setText(other.text(), other.length());
}

Memo::~Memo()
{
    delete[] _buffer;
}

int Memo::length() const
{
    if (isNull() || !_buffer)
        return 0;
    if (_indicator >= 0)
        return int(_indicator);
    // Not null but without a length in the indicator, so the text is measured up to its NUL.
    return textLength(_buffer, _capacity);
}

bool Memo::endsWith(char c) const
{
    int n = length();
    return n > 0 && _buffer[n - 1] == c;
}

void Memo::toString(com::String& text) const
{
    text = isNull() || !_buffer ? com::String("") : com::String(_buffer, length());
}

void Memo::reserve(int n, bool keep)
{
    if (n < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    if (n + 1 < _capacity)
        return;
    // Rounds up to a multiple of 256 with room for the NUL: 255 gives 256 bytes, 256 gives 512.
    int size = (n + 256) & ~0xFF;
    char* buffer = new char[size_t(size)];
    buffer[0] = 0;
    if (_indicator >= 0) {
        if (keep && _buffer) {
            // Cut to the new size less one, so the NUL fits even when less space is asked for than
            // the text takes.
            int kept = int(_indicator) < size - 1 ? int(_indicator) : size - 1;
            std::memcpy(buffer, _buffer, size_t(kept));
            buffer[kept] = 0;
        } else {
            _indicator = 0;
        }
    }
    // Freed only after the copy; if new throws, the old buffer is still in place.
    delete[] _buffer;
    _buffer = buffer;
    // One less than the allocated size, leaving the NUL out: 255 for 256 bytes, 511 for 512.
    _capacity = n | 0xFF;
}

void Memo::setEmpty()
{
    reserve(0, false);
    _indicator = 0;
    _buffer[0] = 0;
}

void Memo::setText(const char* text, int n)
{
    if (!text) {
        setNull();
        return;
    }
    if (n <= 0) {
        setEmpty();
        return;
    }
    // Ends the null state first; if reserve then throws, the memo is empty.
    _indicator = 0;
    reserve(n, false);
    // The text may end at a NUL before n, so the length is what was copied and not what was asked
    // for.
    int copied = textLength(text, n);
    std::memcpy(_buffer, text, size_t(copied));
    _buffer[copied] = 0;
    _indicator = copied;
}

void Memo::append(const char* text, int n)
{
    if (!text || n <= 0)
        return;
    // A null or empty memo, or one whose indicator holds no length, is replaced and not extended.
    if (_indicator <= 0) {
        setText(text, n);
        return;
    }
    int current = length();
    _indicator = current;
    reserve(current + n, true);
    int copied = textLength(text, n);
    std::memcpy(_buffer + current, text, size_t(copied));
    _buffer[current + copied] = 0;
    _indicator = current + copied;
}

void Memo::assign(const Memo& other)
{
    if (other.isNull())
        setNull();
    else
        setText(other._buffer ? other._buffer : "", other.length());
}

void Memo::trimTrailingBlanks()
{
    if (isNull()) {
        // A null memo comes out empty, no longer null.
        setEmpty();
        return;
    }
    int n = length();
    while (n > 0 && _buffer[n - 1] == ' ')
        --n;
    _indicator = n;
    if (_buffer)
        _buffer[n] = 0;
}

void Memo::trimTrailingLines()
{
    // Blanks and newlines are taken off in turn until neither is left at the end, so "a \n \n"
    // becomes "a".
    for (;;) {
        trimTrailingBlanks();
        if (!endsWith('\n'))
            return;
        int n = length() - 1;
        _indicator = n;
        _buffer[n] = 0;
    }
}

Image::Image(const Image& other) : com::DisableCopying()
{
    *this = other;
}

Image& Image::operator=(const Image& other)
{
    if (this == &other)
        return *this;
    if (other.isNull())
        setNull();
    else
        set(other._buffer, other.length());
    return *this;
}

Image::~Image()
{
    delete[] _buffer;
}

void Image::reserve(int n, bool keep)
{
    if (n < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    if (n < _capacity)
        return;
    // Rounds up to a multiple of 256 with no room for a NUL, so 256 stays 256; zero still gets a
    // buffer.
    int size = (n + 255) & ~0xFF;
    if (size == 0)
        size = 256;
    auto* buffer = new std::uint8_t[size_t(size)];
    if (_length >= 0) {
        if (keep && _buffer)
            std::memcpy(buffer, _buffer, size_t(_length));
        else
            _length = 0;
    }
    delete[] _buffer;
    _buffer = buffer;
    _capacity = size;
}

void Image::set(const void* bytes, int n)
{
    if (n < 0)
        n = 0;
    // The length is zero until the bytes are in, so a failed allocation leaves an empty image.
    _length = 0;
    reserve(n, false);
    if (n > 0)
        std::memcpy(_buffer, bytes, size_t(n));
    _length = n;
}

void Image::append(const void* bytes, int n)
{
    // Done before the test of n, so appending nothing turns a null image into an empty one.
    if (isNull() || isEmpty())
        _length = 0;
    if (n <= 0)
        return;
    int current = int(_length);
    reserve(current + n, true);
    std::memcpy(_buffer + current, bytes, size_t(n));
    _length = current + n;
}

void MemoSink::write(const void* data, std::int32_t count, std::int32_t& taken)
{
    _memo->append(static_cast<const char*>(data), count);
    taken = count;
}

void MemoWell::writeTo(com::Sink& sink, com::Progress*)
{
    // A null memo still makes one write, of no bytes, just as an empty one does.
    if (_memo->isNull())
        sink.writeAll(nullptr, 0);
    else
        sink.writeAll(_memo->text(), _memo->length());
}

void Blob::setLengthAtExecution(Length n)
{
    if (n < 0)
        throw e::Assertion("as>=0", __FILE__, __LINE__);
    // The length is coded into the indicator, which tells ODBC that the data follows during
    // execution.
    _indicator = lengthAtExecution(n);
}

Stream::~Stream() = default;

void Stream::setStream(com::Stream* stream)
{
    _stream = stream;
    if (!stream) {
        setNull();
        return;
    }
    // Rewound so that the whole stream is sent, wherever its position was.
    if (stream->streamCanSeek())
        stream->seekFromBeginning(0);
    if (stream->streamHasSize())
        setLengthAtExecution(stream->getSize());
    else
        setAtExecution();
}

void Stream::clear()
{
    _stream.clear();
    setNull();
}

void Stream::readFrom(com::Well& well)
{
    // An existing stream is reused, emptied if it can be resized; otherwise a memory stream is
    // made.
    if (_stream) {
        if (_stream->streamCanResize())
            _stream->setSize(0);
        else if (_stream->streamCanSeek())
            _stream->seekFromBeginning(0);
    } else {
        _stream = com::MemoryStream::create(0);
    }
    // Not null from here on; the length is filled in after the copy, when the stream knows it.
    setAtExecution();
    com::Stream::Sink sink(_stream.get());
    well.writeTo(sink, nullptr);
    if (_stream->streamHasSize())
        setLengthAtExecution(_stream->getSize());
    // Writing left the position at the end, so go back for the next reader.
    if (_stream->streamCanSeek())
        _stream->seekFromBeginning(0);
}

void Stream::writeTo(com::Sink& sink)
{
    if (_stream)
        _stream->writeTo(sink, nullptr);
}

}  // namespace odbc
