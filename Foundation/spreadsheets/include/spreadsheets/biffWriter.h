// Writing BIFF8 records into a stream (the reading side and the record layout: biffReader.h).
//
// A record is built in a buffer of 8,228 bytes and written out when the next one begins (or on
// flush). A write that does not fit in the open record writes it out and goes on in a CONTINUE
// record. Strings are written as Excel writes them: in the 8-bit form when Latin-1 holds all their
// characters, else as UTF-16 ("€" is U+20AC); a string longer than 65,535 characters is refused.
//
// A 32-bit value that is known only later (a stream position) is written as a placeholder by
// delayed32() and set through the object it returns; the output must then be able to seek.
// finish() writes out the last record and pads the stream with zeros to 4,096 bytes, the least
// size that a compound file keeps in whole blocks.
//
// Ownership: the writer retains its stream; a placeholder retains its writer. A writer released
// without flush() or finish() loses its open record: finishing is the caller's step, whose failures
// the caller sees.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace biff {

class Writer : public com::Object {
public:
    class Delayed32;

    static constexpr int32_t MaximumRecordSize = 8224;
    static constexpr int32_t BufferSize = MaximumRecordSize + 4;
    static constexpr int32_t MaximumStringLength = 65535;
    // The size finish() pads a stream to.
    static constexpr int32_t MinimumStreamSize = 4096;

    // A writer over a writable stream (autoreleased).
    static Writer* create(com::Stream* stream, uint16_t continueType);

    // Writes out the open record and opens a new one of the type.
    void begin(uint16_t type);
    // Writes out the open record, if any.
    void flush();
    // Appends to the open record (at most 8,224 bytes in one call), going on in a CONTINUE record
    // when they do not fit.
    void write(const void* data, int32_t length);
    // Begins a CONTINUE record now when `length` more bytes would not fit.
    void ensureRoom(int32_t length);
    void write8(uint8_t value);
    void write16(uint16_t value);
    void write32(uint32_t value);
    void writeDouble(double value);

    // A string with a 16-bit count and an option byte; the rich forms add a count of formatting
    // runs, which the caller writes after the characters. A string whose header and characters do
    // not fit in the open record but would fit in an empty one begins a CONTINUE record first.
    void writeString(const com::String& text);
    void writeRichString(const com::String& text, int32_t runs);
    // The same, always as UTF-16.
    void writeWideString(const com::String& text);
    void writeWideRichString(const com::String& text, int32_t runs);
    // Characters that may run on into CONTINUE records; each such record begins with the option
    // byte of the rest (1 for UTF-16, 0 for 8-bit).
    void writeChars(const com::String& text, bool wide);

    // Writes a 32-bit placeholder for a value set later (autoreleased).
    Delayed32* delayed32();
    // The stream's position (0 without a stream); bytes of the open record are not counted.
    int32_t position();
    // Writes out the open record and pads the stream with zeros to 4,096 bytes.
    void finish();

    // The bytes used in the buffer, the header included (0 when no record is open).
    int32_t used() const { return _used; }
    void dealloc() override;

private:
    Writer(com::Stream* stream, uint16_t continueType);
    void continueRecord();
    void writeHeader(const com::String& text, uint8_t options, int32_t runs, bool wide);
    void patch(int32_t position, uint32_t value);

    uint16_t _continueType;
    int32_t _used = 0;
    com::Retained<com::Stream> _stream;
    uint8_t _buffer[BufferSize];
};

// A 32-bit placeholder written by Writer::delayed32.
class Writer::Delayed32 : public com::Object {
public:
    Delayed32(Writer* writer, int32_t position);
    // Writes the value at the placeholder: into the stream, keeping its position, or into the open
    // record when that has not been written out yet.
    void set(uint32_t value);
    int32_t position() const { return _position; }
    void dealloc() override;

private:
    int32_t _position;
    com::Retained<Writer> _writer;
};

}  // namespace biff
