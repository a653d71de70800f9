/*
 * Keeps long column values in memory or behind a stream, beside an indicator that tells null, a
 * length, or data sent at execution. Memo and Image own growing buffers: a change first calls
 * reserve, which may replace the buffer, and then sets the length. The stream, sink and well
 * classes around Memo work directly on the Memo they are given, reading through readAt or text and
 * writing through appendIfAny. Stream and Xml hold an object instead and mark the value as sent at
 * execution; their writeTo then hands the contents to a sink.
 */
#include "odbc/odbcLongData.h"

#include <cstring>

#include "core/comException.h"
#include "formats/Json.h"
#include "io/comMemoryStream.h"

namespace odbc {

namespace {

// The characters before a NUL, at most n.
int textLength(const char* text, int n) { return text ? int(strnlen(text, size_t(n))) : 0; }

// Reads up to n bytes, as many calls as the stream needs; the count read.
std::int32_t readUpTo(com::Stream* stream, void* buffer, std::int32_t n)
{
    std::int32_t total = 0;
    // A read may give fewer bytes than asked before the stream ends, so only a count of zero or
    // less stops the loop early.
    while (total < n) {
        std::int32_t read = 0;
        stream->read(static_cast<char*>(buffer) + total, n - total, read);
        if (read <= 0)
            break;
        total += read;
    }
    return total;
}

// The size of a stream that must have one, from its start when it can seek.
std::int32_t rewoundSize(com::Stream* stream)
{
    COM_ASSERT_VALID(stream);
    COM_ASSERT(stream->streamHasSize());
    std::int32_t size = stream->getSize();
    // A stream that cannot seek is read from where it stands and may give fewer bytes than this
    // size, which is why the callers store the count read and not the size.
    if (stream->streamCanSeek())
        stream->seekFromBeginning(0);
    return size;
}

// Gathers the many small writes of the XML writer into pieces of the size blobs travel in, so
// that the driver is not handed one tiny piece per tag (some drivers copy the whole value
// gathered so far for every piece they receive).
class PieceSink : public com::Sink {
public:
    static constexpr std::int32_t PieceSize = 16384;

    explicit PieceSink(com::Sink& target) : _target(target) {}
    // Takes the whole count, passing on a piece each time the buffer fills. With 16000 bytes
    // waiting, a write of 1000 copies 384, flushes 16384 and leaves 616 waiting.
    void write(const void* data, std::int32_t count, std::int32_t& taken) override
    {
        const char* bytes = static_cast<const char*>(data);
        taken = 0;
        while (taken < count) {
            std::int32_t n = count - taken < PieceSize - _used ? count - taken : PieceSize - _used;
            std::memcpy(_piece + _used, bytes + taken, size_t(n));
            _used += n;
            taken += n;
            if (_used == PieceSize)
                flush();
        }
    }
    // Must be called after the last write: nothing else sends a piece that is not full, and the
    // destructor does not do it.
    void flush()
    {
        if (_used > 0)
            _target.writeAll(_piece, _used);
        _used = 0;
    }

private:
    com::Sink& _target;
    std::int32_t _used = 0;
    char _piece[PieceSize];
};

}  // namespace

Memo::Memo(const CharT& other)
{
    if (!other.isNull())
        setText(other.text(), other.length());
}

Memo::~Memo() { delete[] _buffer; }

int Memo::length() const
{
    if (isNull() || !_buffer)
        return 0;
    // A negative indicator that is not null carries no length, so the characters are then counted
    // up to the NUL, within the capacity.
    if (_indicator >= 0)
        return int(_indicator);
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

// Makes room for n characters and a NUL. _capacity leaves out the NUL's byte: n = 300 allocates
// 512 bytes and sets 511. When the buffer is replaced without keep, a known length falls to 0,
// while a negative indicator stays as it was, so callers set the indicator themselves. Pointers
// into the old buffer are invalid afterwards.
void Memo::reserve(int n, bool keep)
{
    if (n < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    if (n + 1 < _capacity)
        return;
    int size = (n + 256) & ~0xFF;
    char* buffer = new char[size_t(size)];
    buffer[0] = 0;
    if (_indicator >= 0) {
        if (keep && _buffer) {
            int kept = int(_indicator) < size - 1 ? int(_indicator) : size - 1;
            std::memcpy(buffer, _buffer, size_t(kept));
            buffer[kept] = 0;
        } else {
            _indicator = 0;
        }
    }
    delete[] _buffer;
    _buffer = buffer;
    _capacity = n | 0xFF;
}

void Memo::setEmpty()
{
    // Comes before the write of the NUL, as a memo that never held text has no buffer yet.
    reserve(0, false);
    _indicator = 0;
    _buffer[0] = 0;
}

// A null pointer makes the value null, while a count of zero or less makes it empty. The count is
// only an upper limit, as copying stops at a NUL: "abc\0def" with n = 7 stores 3 characters.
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
    _indicator = 0;
    reserve(n, false);
    int copied = textLength(text, n);
    std::memcpy(_buffer, text, size_t(copied));
    _buffer[copied] = 0;
    _indicator = copied;
}

// A null or empty value is replaced through setText, so appending a null pointer to it gives null.
// With text already there, a null pointer or a count of zero or less changes nothing.
void Memo::append(const char* text, int n)
{
    if (_indicator <= 0) {
        setText(text, n);
        return;
    }
    if (!text || n <= 0)
        return;
    int current = length();
    _indicator = current;
    reserve(current + n, true);
    int copied = textLength(text, n);
    std::memcpy(_buffer + current, text, size_t(copied));
    _buffer[current + copied] = 0;
    _indicator = current + copied;
}

// Skips empty pieces before append can see them; otherwise an empty write with a null pointer
// would turn an empty memo into null.
void Memo::appendIfAny(const char* text, int n)
{
    if (text && n > 0)
        append(text, n);
}

// A value that is not null but has no buffer is passed as "", because a null pointer would make
// this one null.
void Memo::assign(const Memo& other)
{
    if (other.isNull())
        setNull();
    else
        setText(other._buffer ? other._buffer : "", other.length());
}

// Null becomes empty here, so the result is never null. Only spaces are removed, not tabs or line
// ends.
void Memo::trimTrailingBlanks()
{
    if (isNull()) {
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

// Takes turns removing spaces and one line feed until neither is left at the end: "a \n \n"
// becomes "a". A line feed at the end implies a length above 0 and a buffer, so the writes below
// need no further check.
void Memo::trimTrailingLines()
{
    for (;;) {
        trimTrailingBlanks();
        if (!endsWith('\n'))
            return;
        int n = length() - 1;
        _indicator = n;
        _buffer[n] = 0;
    }
}

// Copies what is left from the position and moves it on: with length 10, position 8 and n = 5 it
// gives 2 and leaves position 10. At or past the end, and for null, the count is 0; a negative
// position throws.
void Memo::readAt(std::int32_t& position, void* buffer, std::int32_t n, std::int32_t& count)
{
    count = 0;
    if (n <= 0 || isNull() || !_buffer)
        return;
    if (position < 0)
        throw e::OutOfBounds("Read position on odbc::Memo");
    // The counted length is stored, so later reads of the same value need not search for the NUL
    // again.
    if (_indicator < 0)
        _indicator = textLength(_buffer, _capacity);
    std::int32_t length = std::int32_t(_indicator);
    if (position >= length)
        return;
    count = n < length - position ? n : length - position;
    std::memcpy(buffer, _buffer + position, size_t(count));
    position += count;
}

// Unlike setText, it keeps NUL characters inside the data, since the length comes from the bytes
// read.
void Memo::setFromStream(com::Stream* stream)
{
    std::int32_t size = rewoundSize(stream);
    reserve(size, false);
    std::int32_t count = readUpTo(stream, _buffer, size);
    _buffer[count] = 0;
    _indicator = count;
}

json::Json* Memo::parseJson() const
{
    MemoWell well(*this);
    return json::Json::parse(well);
}

void Memo::setJson(const json::Json* value)
{
    // Emptied first because the sink only appends. A null pointer therefore leaves an empty memo,
    // not a null one.
    setEmpty();
    if (!value)
        return;
    MemoSink sink(*this);
    value->writeText(sink, false);
}

Image::Image(const Image& other) : com::DisableCopying() { *this = other; }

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

Image::~Image() { delete[] _buffer; }

// Rounds up to whole blocks of 256 without a byte for a terminator: 256 gives 256, 300 gives 512.
// Zero is raised to 256, so a buffer exists even for an empty value.
void Image::reserve(int n, bool keep)
{
    if (n < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    if (n < _capacity)
        return;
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
    // Nothing of the old value is needed, and a length of 0 also ends a null state before the
    // buffer is filled.
    _length = 0;
    reserve(n, false);
    if (n > 0)
        std::memcpy(_buffer, bytes, size_t(n));
    _length = n;
}

void Image::append(const void* bytes, int n)
{
    // Done before the count is checked, so appending nothing to a null image makes it empty.
    if (isNull() || isEmpty())
        _length = 0;
    if (n <= 0)
        return;
    int current = int(_length);
    reserve(current + n, true);
    std::memcpy(_buffer + current, bytes, size_t(n));
    _length = current + n;
}

void Image::setFromStream(com::Stream* stream)
{
    std::int32_t size = rewoundSize(stream);
    reserve(size, false);
    _length = readUpTo(stream, _buffer, size);
}

MemoReaderStream* MemoReaderStream::create(Memo& memo) { return com::autorelease(new MemoReaderStream(memo)); }

void MemoReaderStream::read(void* data, std::int32_t count, std::int32_t& read)
{
    _memo->readAt(_position, data, count, read);
}

// Limits the target to 0 up to the length. The callers add in 64 bits, so a large offset cannot
// overflow before it is limited.
std::int32_t MemoReaderStream::seekTo(std::int64_t target)
{
    std::int64_t length = _memo->length();
    _position = std::int32_t(target < 0 ? 0 : target > length ? length : target);
    return _position;
}

std::int32_t MemoReaderStream::seekFromBeginning(std::int32_t offset) { return seekTo(offset); }

std::int32_t MemoReaderStream::seekFromCurrent(std::int32_t offset) { return seekTo(std::int64_t(_position) + offset); }

std::int32_t MemoReaderStream::seekFromEnd(std::int32_t offset)
{
    return seekTo(std::int64_t(_memo->length()) + offset);
}

std::int32_t MemoReaderStream::getSize() { return _memo->length(); }

MemoWriterStream* MemoWriterStream::create(Memo& memo) { return com::autorelease(new MemoWriterStream(memo)); }

void MemoWriterStream::write(const void* data, std::int32_t count, std::int32_t& written)
{
    _memo->appendIfAny(static_cast<const char*>(data), count);
    written = count > 0 ? count : 0;
}

void MemoSink::write(const void* data, std::int32_t count, std::int32_t& taken)
{
    _memo->appendIfAny(static_cast<const char*>(data), count);
    taken = count > 0 ? count : 0;
}

void MemoWell::writeTo(com::Sink& sink, com::Progress*)
{
    // A null memo is written as empty data, so a reader such as parseJson cannot tell the two
    // apart.
    if (_memo->isNull())
        sink.writeAll(nullptr, 0);
    else
        sink.writeAll(_memo->text(), _memo->length());
}

void Blob::setLengthAtExecution(Length n)
{
    if (n < 0)
        throw e::Assertion("as>=0", __FILE__, __LINE__);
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
    // Rewound so that sending begins at the first byte, matching the size announced next. Without
    // a size, the value is only marked as sent at execution.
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

// Refills the stream already held, emptied or rewound first, or creates one in memory.
void Stream::readFrom(com::Well& well)
{
    if (_stream) {
        if (_stream->streamCanResize())
            _stream->setSize(0);
        else if (_stream->streamCanSeek())
            _stream->seekFromBeginning(0);
    } else {
        _stream = com::MemoryStream::create(0);
    }
    // Marks the value as not null while its size is unknown; the size is announced only after the
    // well has been written out.
    setAtExecution();
    com::Stream::Sink sink(_stream.get());
    well.writeTo(sink, nullptr);
    if (_stream->streamHasSize())
        setLengthAtExecution(_stream->getSize());
    // Writing left the position at the end, so it goes back for whoever reads the value next.
    if (_stream->streamCanSeek())
        _stream->seekFromBeginning(0);
}

void Stream::writeTo(com::Sink& sink)
{
    if (_stream)
        _stream->writeTo(sink, nullptr);
}

Xml::~Xml() = default;

void Xml::setItem(xml::Item* item)
{
    _item = item;
    // No length is announced, as the document becomes text only in writeTo.
    if (item)
        setAtExecution();
    else
        setNull();
}

void Xml::clear()
{
    _item.clear();
    setNull();
}

void Xml::readFrom(com::Well& well)
{
    // setItem runs inside the scope, so _item has the document before the objects autoreleased
    // while parsing are let go.
    com::AutoreleaseScope scope;
    setItem(xml::Item::read(well, _option, false));
}

void Xml::writeTo(com::Sink& sink)
{
    if (!_item)
        return;
    PieceSink pieces(sink);
    _item->writeDocument(pieces, _option);
    pieces.flush();
}

}  // namespace odbc
