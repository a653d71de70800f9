// Streams, sinks and wells: how byte data moves through the system.
//
// com::Stream is a reference-counted byte stream that says what it can do through capability
// queries; com::Sink receives pushed bytes; com::Well pushes all of its bytes into a sink.
// Positions, sizes and counts are signed 32-bit: streams of 2 GiB or more are not supported, and
// a size or position past that limit raises instead of wrapping. Copies move 16 KiB at a time and
// report to an optional com::Progress, each report being a cancellation point of the worker.
//
// Text written through the writers ends its lines with CR LF; lines read end at CR LF, CR or LF.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"

namespace file {
class Path;
}

namespace com {

class MemoryBlock;
class MemoryStream;
class Progress;
class ReadFromStream;
class WriteBufferedStream;

// A receiver that bytes are pushed into.
class Sink : public DisableCopying {
public:
    virtual void prepareForSize(int32_t totalSize);
    virtual void prepareForMore(int32_t count);
    virtual void write(const void* data, int32_t count, int32_t& taken) = 0;

    // write, raising "Only partial data written to sink" when less was taken.
    void writeAll(const void* data, int32_t count);
    void writeStream(class Stream* stream);
    void writeString(const String& string);
    void writeText(const char* text);
    void writeTextLimited(const char* text, int32_t maximum);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeFormatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// A source that pushes all of its bytes into a sink.
class Well : public DisableCopying {
public:
    virtual void writeTo(Sink& sink, Progress* progress) = 0;
};

class Stream : public Object {
public:
    class Sink;
    class Well;

    virtual MemoryStream* toMemoryStream(Progress* progress);
    virtual Stream* clone();
    virtual int32_t position();
    virtual void prepareForSize(int32_t totalSize);
    virtual void prepareForMore(int32_t count);
    virtual void read(void* data, int32_t count, int32_t& read);
    virtual int32_t seekFromBeginning(int32_t offset);
    virtual int32_t seekFromCurrent(int32_t offset);
    virtual int32_t seekFromEnd(int32_t offset);
    virtual void setSize(int32_t size);
    virtual int32_t getSize();
    virtual bool streamCanClone();
    virtual bool streamCanRead();
    virtual bool streamCanResize();
    virtual bool streamCanSeek();
    virtual bool streamCanWrite();
    virtual bool streamHasPosition();
    virtual bool streamHasSize();
    virtual void write(const void* data, int32_t count, int32_t& written);
    // Copies the rest of the stream into the sink.
    virtual void writeTo(com::Sink& sink, Progress* progress);
    // Copies exactly count bytes into the sink.
    virtual void writeCountTo(com::Sink& sink, int32_t count, Progress* progress);

    void readPart(void* data, int32_t count, int32_t& read) { this->read(data, count, read); }
    void writePart(const void* data, int32_t count, int32_t& written) { write(data, count, written); }
    // read, raising "Read %d bytes, had asked for %d bytes" when fewer came.
    void readAll(void* data, int32_t count);
    // write, raising "Only partial data written to stream" when fewer were written.
    void writeAll(const void* data, int32_t count);

    // A line reader over this stream (autoreleased); the progress is used only when the stream
    // has a size and can seek.
    ReadFromStream* reader(Progress* progress);
    // A write-buffering stream over this one (autoreleased).
    WriteBufferedStream* bufferedWriter(int32_t bufferSize);
    // A copy of the rest of the stream in a new memory stream positioned at 0 (autoreleased);
    // this stream's position is kept.
    MemoryStream* cloneAsMemoryStream(Progress* progress);
    // Writes the rest of the stream into a file, created or truncated ("Create/Truncate file for
    // write"), or created new ("Create new file for write", failing when it exists).
    void saveToFile(const file::Path& path, Progress* progress);
    void saveToNewFile(const file::Path& path, Progress* progress);
};

// A sink that writes into a stream (not retained: the stream outlives the sink).
class Stream::Sink : public com::Sink {
public:
    explicit Sink(Stream* stream);
    void prepareForSize(int32_t totalSize) override;
    void prepareForMore(int32_t count) override;
    void write(const void* data, int32_t count, int32_t& taken) override;

private:
    Stream* _stream;
};

// A well that pushes a stream's bytes from its position on (not retained).
class Stream::Well : public com::Well {
public:
    explicit Well(Stream* stream);
    void writeTo(com::Sink& sink, Progress* progress) override;

private:
    Stream* _stream;
};

// A zero-filled heap buffer: at least 1,024 bytes, in whole KiB (the request rounded down).
class Buffer : public DisableCopying {
public:
    explicit Buffer(int32_t requestedSize);
    ~Buffer() override;
    char* data() const { return _data; }
    int32_t size() const { return _size; }

private:
    char* _data;
    int32_t _size;
};

// Restores a stream's position at the end of its scope (nothing for a stream that cannot seek).
class StreamPreservePosition : public DisableCopying {
public:
    explicit StreamPreservePosition(Stream* stream);
    explicit StreamPreservePosition(Stream& stream);
    ~StreamPreservePosition() override;

private:
    void save(Stream* stream);
    int32_t _position = 0;
    Retained<Stream> _stream;
};

// Buffers small writes before they reach the target; everything else goes straight through.
// Flush explicitly (flush or flushedCopy) where the data matters: the flush at the end of its
// life cannot report a failure to anyone and only writes it to the standard error.
class WriteBufferedStream : public Stream {
public:
    explicit WriteBufferedStream(int32_t bufferSize);

    void dealloc() override;
    Stream* clone() override;
    int32_t position() override;
    void prepareForSize(int32_t totalSize) override;
    void prepareForMore(int32_t count) override;
    void read(void* data, int32_t count, int32_t& read) override;
    int32_t seekFromBeginning(int32_t offset) override;
    int32_t seekFromCurrent(int32_t offset) override;
    int32_t seekFromEnd(int32_t offset) override;
    void setSize(int32_t size) override;
    int32_t getSize() override;
    bool streamCanClone() override;
    bool streamCanRead() override;
    bool streamCanResize() override;
    bool streamCanSeek() override;
    bool streamCanWrite() override;
    bool streamHasPosition() override;
    bool streamHasSize() override;
    void write(const void* data, int32_t count, int32_t& written) override;
    void writeTo(com::Sink& sink, Progress* progress) override;

    // Flushes, then answers the target's memory copy (no progress).
    virtual MemoryStream* flushedCopy();
    // Writes the buffered bytes to the target.
    void flush();
    int32_t pending() const { return _pending; }
    Stream* target() const { return _target; }

private:
    friend class Stream;
    Buffer _buffer;
    int32_t _pending = 0;
    Retained<Stream> _target;
};

// Line reading.
class StreamReader : public Object {
public:
    virtual bool atEnd() = 0;
    virtual String readLine() = 0;
};

class ReadFromStream : public StreamReader {
public:
    ReadFromStream(Stream* stream, Progress* progress);
    void dealloc() override;
    bool atEnd() override;
    String readLine() override;

    static constexpr int32_t BufferSize = 1000;

private:
    void refill();

    int32_t _index = 0;
    bool _atEnd = false;
    int32_t _count = 0;
    Retained<Progress> _progress;
    Retained<Stream> _stream;
    char _buffer[BufferSize];
};

// Text writing.
class StreamWriter : public Object {
public:
    virtual void newLine() = 0;
    virtual void write(const void* data, int32_t count) = 0;

    void writeChar(char character);
    void writeString(const String& string);
    void writeText(const char* text);
    void writeTextLimited(const char* text, int32_t maximum);
    void writeFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void writeFormatList(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
    void writeBlock(MemoryBlock* block);
    void writeBlock(const void* data, int32_t size) { write(data, size); }
    // Exactly `width` bytes: the text cut to the width, or padded with blanks.
    void writePadded(const String& text, int32_t width);
    void writePadded(const char* text, int32_t width);
};

class WriteToStream : public StreamWriter {
public:
    explicit WriteToStream(Stream* stream);
    static WriteToStream* create(Stream* stream);
    void dealloc() override;
    void newLine() override;
    void write(const void* data, int32_t count) override;
    Stream* stream() const { return _stream; }

private:
    Retained<Stream> _stream;
};

}  // namespace com
