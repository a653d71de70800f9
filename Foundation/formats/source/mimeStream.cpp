#include "formats/mimeStream.h"

#include <cstring>

#include "core/comException.h"
#include "system/comProgress.h"

namespace mime {

Context::~Context()
{
    if (stream && stream->_top == this)
        stream->_top = next;
}

Stream::Stream() {}

void Stream::dealloc()
{
    com::Progress* progress = _progress;
    com::Stream* raw = _raw;
    _progress = nullptr;
    _raw = nullptr;
    com::release(progress);
    com::release(raw);
    com::Object::dealloc();
}

void Stream::setSource(com::Stream* raw, com::Progress* progress)
{
    com::retain(raw);
    com::retain(progress);
    com::release(_raw);
    com::release(_progress);
    _raw = raw;
    _progress = progress;
}

void Stream::reportProgress()
{
    if (_progress && _raw->streamHasPosition() && _raw->streamHasSize())
        _progress->setPercent(_raw->position(), _raw->getSize());
}

bool Stream::fill()
{
    if (_position < _length)
        return true;
    _position = _length = Room;
    if (!_atEnd) {
        int count = 0;
        _raw->readPart(_buffer + Room, Block, count);
        if (count == 0)
            _atEnd = true;
        else
            _length += count;
        reportProgress();
    }
    return _position < _length;
}

bool Stream::exhausted() { return !fill(); }

// Delimiter tests look up to 79 bytes past the current byte: unread bytes at
// index 80 or beyond move down to end just before it, and more is read after them.
void Stream::keepLookahead()
{
    if (_atEnd || _length - _position > Lookahead)
        return;
    if (_position >= Room) {
        int n = _length - _position;
        memmove(_buffer + Room - n, _buffer + _position, n);
        _position = Room - n;
        _length = Room;
    }
    while (!_atEnd && _length - _position <= Lookahead && _length < Room + Block) {
        int count = 0;
        _raw->readPart(_buffer + _length, Room + Block - _length, count);
        if (count == 0)
            _atEnd = true;
        else
            _length += count;
        reportProgress();
    }
}

// The buffer holds "--" at `at`: is it a delimiter or close delimiter of an
// open level, innermost first?
Stream::Delimiter Stream::recognise(int at)
{
    for (Context* context = _top; context; context = context->next) {
        int n = context->boundary.length();
        int end = at + 2 + n;
        if (end + 2 > _length)
            continue;
        if (memcmp(_buffer + at + 2, context->boundary.cString(), n) != 0)
            continue;
        Delimiter kind = NoDelimiter;
        if (end + 2 < _length) {
            if (isLineEnd(_buffer[end]))
                kind = PlainDelimiter;
            else if (_buffer[end] == '-' && _buffer[end + 1] == '-' && isLineEnd(_buffer[end + 2]))
                kind = CloseDelimiter;
        } else if (_atEnd && _buffer[end] == '-' && _buffer[end + 1] == '-') {
            // A close delimiter that ends the input without a line end.
            kind = CloseDelimiter;
        }
        if (kind != NoDelimiter) {
            _matched = context;
            _delimiterEnd = end;
            return kind;
        }
    }
    return NoDelimiter;
}

void Stream::consume(Delimiter kind)
{
    while (_top != _matched) {
        if (!_top)
            throw e::Assertion("_stack", __FILE__, __LINE__);
        _top = _top->next;
    }
    if (kind == CloseDelimiter)
        _top = _matched->next;
    // The delimiter line ends at CR LF, or at a bare LF, which then is the whole line end.
    const int lineEnd = kind == CloseDelimiter ? _delimiterEnd + 2 : _delimiterEnd;
    const bool carriageReturn = lineEnd < _length && _buffer[lineEnd] == '\r';
    _position = lineEnd < _length ? lineEnd + 1 : _length;
    _matched = nullptr;
    if (carriageReturn && fill() && _buffer[_position] == '\n')
        ++_position;
    if (kind == CloseDelimiter)
        skipToDelimiter();
}

int Stream::runBeforeLineEnd() const
{
    int at = _position;
    while (at < _length && !isLineEnd(_buffer[at]))
        ++at;
    return at - _position;
}

Stream::Delimiter Stream::delimiterAtLineEnd()
{
    keepLookahead();
    int at = _position;
    if (_buffer[at] == '\r') {
        if (_length - at >= 6 && _buffer[at + 1] == '\n' && _buffer[at + 2] == '-' && _buffer[at + 3] == '-')
            return recognise(at + 2);
        return NoDelimiter;
    }
    // Mail software writes bare LF line ends as well: LF "--" starts a delimiter too.
    if (_length - at >= 5 && _buffer[at + 1] == '-' && _buffer[at + 2] == '-')
        return recognise(at + 1);
    return NoDelimiter;
}

void Stream::skipToDelimiter()
{
    keepLookahead();
    // A delimiter at the very start of the data has no line end before it.
    if (_length - _position >= 4 && _buffer[_position] == '-' && _buffer[_position + 1] == '-') {
        Delimiter kind = recognise(_position);
        if (kind != NoDelimiter) {
            consume(kind);
            return;
        }
    }
    for (;;) {
        if (!fill())
            return;
        _position += runBeforeLineEnd();
        if (_position == _length)
            continue;
        Delimiter kind = delimiterAtLineEnd();
        if (kind != NoDelimiter) {
            consume(kind);
            return;
        }
        ++_position;
    }
}

void Stream::push(Context& context, const com::String& boundary)
{
    context.boundary = boundary;
    context.stream = this;
    context.next = _top;
    _top = &context;
    skipToDelimiter();
    _partEnded = false;
}

bool Stream::readLine(const Context* context, com::String& line)
{
    line.clear();
    if (!isTop(context) || _partEnded)
        return false;
    bool any = false;
    for (;;) {
        if (!fill())
            return any;
        any = true;
        unsigned char* start = _buffer + _position;
        int available = _length - _position;
        int i = 0;
        while (i < available && start[i] != '\r' && start[i] != '\n')
            ++i;
        // A line is text, which ends at a NUL: a NUL inside it would cut it short at a place that
        // depends on how the input was read, so the line is refused.
        if (std::memchr(start, 0, size_t(i))) {
            e::Failure failure("NUL byte in MIME line");
            line.appendCharacters(reinterpret_cast<const char*>(start), i);
            failure.add(" - Line: %s", line.cString() ? line.cString() : "");
            throw failure;
        }
        line.appendCharacters(reinterpret_cast<const char*>(start), i);
        _position += i;
        if (i == available)
            continue;
        const bool lineFeed = start[i] == '\n';
        ++_position;
        if (!lineFeed) {
            // CR; a CR alone ends the line too, and no delimiter is looked for after it.
            if (!fill() || _buffer[_position] != '\n')
                return true;
            ++_position;
        }
        keepLookahead();
        if (_length - _position >= 5 && _buffer[_position] == '-' && _buffer[_position + 1] == '-') {
            Delimiter kind = recognise(_position);
            if (kind != NoDelimiter) {
                consume(kind);
                _partEnded = true;
            }
        }
        return true;
    }
}

void Stream::copyPart(const Context* context, com::Stream* target)
{
    if (!isTop(context) || _partEnded)
        return;
    if (!context) {
        if (_position < _length)
            target->writeAll(_buffer + _position, _length - _position);
        _position = _length;
        if (!_atEnd) {
            com::Stream::Sink sink(target);
            _raw->writeTo(sink, _progress);
            _atEnd = true;
        }
        return;
    }
    for (;;) {
        if (!fill())
            return;
        int run = runBeforeLineEnd();
        if (run > 0)
            target->writeAll(_buffer + _position, run);
        _position += run;
        if (_position == _length)
            continue;
        // The CR LF (or bare LF) before a delimiter belongs to the delimiter, not to the part.
        Delimiter kind = delimiterAtLineEnd();
        if (kind != NoDelimiter) {
            consume(kind);
            _partEnded = true;
            return;
        }
        target->writeAll(_buffer + _position, 1);
        ++_position;
    }
}

}  // namespace mime
