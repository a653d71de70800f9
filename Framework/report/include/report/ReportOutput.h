// Where a report run writes its result.
//
// ReportOutput is the sink of the formats: raw bytes of the output format and text of values,
// which a format may have to escape. The plain-text and RTF outputs share ReportOutputText: a
// buffer of 2048 bytes in front of a byte stream, and a pending range of the template. Template
// text copied unchanged is not copied at once: its range of the template's own bytes is
// remembered, grown while the following pieces touch it, and sent on only when something else is
// written, so a run of untouched template text reaches the stream in one piece. The template text
// must stay in memory, unchanged, while the output lives.
//
// One output serves one run on one thread.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace framework {

class ReportOutput : public com::DisableCopying {
public:
    virtual ~ReportOutput() = default;

    // Bytes of the output format, written as they are.
    virtual void writeRaw(const char* data, int length) = 0;
    // Text of a value, written as the format needs.
    virtual void writeText(const char* data, int length) = 0;

    // Nothing for a null text.
    void writeRaw(const char* text);
    void writeRaw(com::String const& text) { writeRaw(text.cString(), text.length()); }
    void writeText(const char* text);
    void writeText(com::String const& text) { writeText(text.cString(), text.length()); }
};

class ReportOutputText : public ReportOutput {
public:
    static constexpr int bufferSize = 2048;
    // Writes above this length bypass the buffer.
    static constexpr int directSize = 1024;

    // The stream may be null while nothing has to reach it.
    explicit ReportOutputText(com::Stream* stream);
    // Writes what is left; a failure of the stream here is lost, so runs call flush first.
    ~ReportOutputText() override;

    void append(const char* data, int length);
    void append(com::String const& text) { append(text.cString(), text.length()); }
    // Nothing unless head is before tail.
    void appendRange(const char* head, const char* tail);
    // Does not look at the pending range: the caller sends that first.
    void appendByte(char byte);
    // Adds a range of the template to the pending one; e::Assertion "tail>head" for a reversed
    // range, and an empty one changes nothing.
    void addPending(const char* head, const char* tail);
    void flushPending();
    void flushBuffer();
    void flush();

    void writeRaw(const char* data, int length) override;
    using ReportOutput::writeRaw;
    using ReportOutput::writeText;

    int length() const { return _length; }
    const char* pendingHead() const { return _pendingHead; }
    const char* pendingTail() const { return _pendingTail; }

protected:
    // e::Assertion "_stream!=0" without a stream; the stream's own failures pass on.
    void writeStream(const char* data, int length);

private:
    int _length = 0;
    char _buffer[bufferSize];
    const char* _pendingHead = nullptr;
    const char* _pendingTail = nullptr;
    com::Retained<com::Stream> _stream;
};

// Plain text: values are written unchanged, and the template is consumed by a cursor that the
// execution moves over every piece of it.
class TxtReportOutput : public ReportOutputText {
public:
    explicit TxtReportOutput(com::Stream* stream) : ReportOutputText(stream) {}

    void writeText(const char* data, int length) override;
    using ReportOutputText::writeText;

    // Moves the cursor without writing: the start of the template, or back to a line repeated.
    void setInput(const char* position) { _input = position; }
    // The template from the cursor up to tail becomes pending unless skipping; the cursor moves
    // to tail either way.
    void advance(const char* tail, bool skipping);
    // CR LF.
    void writeLineEnd();

    const char* input() const { return _input; }

private:
    const char* _input = nullptr;
};

}  // namespace framework
