/*
 * Gathers report output in a fixed buffer and passes it to a stream in larger blocks. Input that
 * is copied unchanged is held back as a pending range of pointers, so pieces that adjoin go out in
 * one copy. The write methods send that range out before adding their own bytes, which keeps the
 * output in order. flush empties the pending range first and the buffer second, and the output is
 * complete only after it.
 */
#include <cstring>

#include "report/ReportOutput.h"
#include "schema/FrameworkAssertion.h"

namespace framework {

namespace {

char const* const outputSource = "Framework/source/Report/Output";

}  // namespace

void ReportOutput::writeRaw(const char* text)
{
    if (text)
        writeRaw(text, static_cast<int>(std::strlen(text)));
}

void ReportOutput::writeText(const char* text)
{
    if (text)
        writeText(text, static_cast<int>(std::strlen(text)));
}

ReportOutputText::ReportOutputText(com::Stream* stream) : _stream(stream) {}

ReportOutputText::~ReportOutputText()
{
    try {
        flush();
    } catch (...) {
        // A destructor may not throw; the run that cares has flushed already.
    }
}

void ReportOutputText::append(const char* data, int length)
{
    if (length <= 0)
        return;
    // A long piece skips the buffer, but what the buffer holds is older and must reach the stream
    // first.
    if (length > directSize) {
        flushBuffer();
        writeStream(data, length);
        return;
    }
    if (_length + length > bufferSize)
        flushBuffer();
    std::memcpy(_buffer + _length, data, static_cast<size_t>(length));
    _length += length;
}

void ReportOutputText::appendRange(const char* head, const char* tail)
{
    if (head < tail)
        append(head, static_cast<int>(tail - head));
}

void ReportOutputText::appendByte(char byte)
{
    if (_length == bufferSize)
        flushBuffer();
    _buffer[_length++] = byte;
}

// Nothing is copied here, so the input must stay in place until the range is flushed. Adding bytes
// 0 to 5 and then 5 to 9 gives one range 0 to 9; a start at 7 would flush 0 to 5 first.
void ReportOutputText::addPending(const char* head, const char* tail)
{
    if (head == tail)
        return;
    FRAMEWORK_CHECK(tail > head, "tail>head", outputSource);
    if (head != _pendingTail) {
        flushPending();
        _pendingHead = head;
    }
    _pendingTail = tail;
}

void ReportOutputText::flushPending()
{
    if (_pendingHead == _pendingTail)
        return;
    const char* head = _pendingHead;
    const char* tail = _pendingTail;
    _pendingHead = nullptr;
    _pendingTail = nullptr;
    appendRange(head, tail);
}

void ReportOutputText::flushBuffer()
{
    if (_length == 0)
        return;
    writeStream(_buffer, _length);
    _length = 0;
}

void ReportOutputText::flush()
{
    flushPending();
    flushBuffer();
}

void ReportOutputText::writeRaw(const char* data, int length)
{
    flushPending();
    append(data, length);
}

void ReportOutputText::writeStream(const char* data, int length)
{
    FRAMEWORK_CHECK(_stream, "_stream!=0", outputSource);
    _stream->writeAll(data, length);
}

void TxtReportOutput::writeText(const char* data, int length)
{
    flushPending();
    append(data, length);
}

// Moves past the input up to tail; skipped input is left out of the output, and so the next kept
// piece starts a new pending range.
void TxtReportOutput::advance(const char* tail, bool skipping)
{
    if (!skipping)
        addPending(_input, tail);
    _input = tail;
}

void TxtReportOutput::writeLineEnd()
{
    flushPending();
    append("\r\n", 2);
}

}  // namespace framework
