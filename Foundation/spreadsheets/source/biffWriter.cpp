#include "spreadsheets/biffWriter.h"

#include <algorithm>
#include <cstring>

#include "biffBytes.h"
#include "core/comException.h"

namespace biff {

Writer::Writer(com::Stream* stream, uint16_t continueType) : _continueType(continueType), _stream(stream) {}

Writer* Writer::create(com::Stream* stream, uint16_t continueType)
{
    COM_ASSERT(stream!=0);
    COM_ASSERT(stream->streamCanWrite());
    return com::autorelease(new Writer(stream, continueType));
}

void Writer::dealloc()
{
    _stream.clear();
    com::Object::dealloc();
}

void Writer::begin(uint16_t type)
{
    flush();
    put16(_buffer, type);
    put16(_buffer + 2, 0);
    _used = 4;
}

void Writer::flush()
{
    if (_used == 0)
        return;
    put16(_buffer + 2, uint32_t(_used - 4));
    int32_t used = _used;
    // The record is gone from the buffer whether or not the stream took it: a failed write is
    // reported, and the record is not written twice by a later flush.
    _used = 0;
    _stream->writeAll(_buffer, used);
}

void Writer::continueRecord() { begin(_continueType); }

void Writer::ensureRoom(int32_t length)
{
    COM_ASSERT(_used>0);
    if (_used + length > BufferSize)
        continueRecord();
}

void Writer::write(const void* data, int32_t length)
{
    COM_ASSERT(length>=0 && length<=MaximumRecordSize);
    COM_ASSERT(_used>0);
    ensureRoom(length);
    std::memcpy(_buffer + _used, data, size_t(length));
    _used += length;
}

void Writer::write8(uint8_t value) { write(&value, 1); }

void Writer::write16(uint16_t value)
{
    uint8_t bytes[2];
    put16(bytes, value);
    write(bytes, 2);
}

void Writer::write32(uint32_t value)
{
    uint8_t bytes[4];
    put32(bytes, value);
    write(bytes, 4);
}

void Writer::writeDouble(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    put32(bytes, uint32_t(bits));
    put32(bytes + 4, uint32_t(bits >> 32));
    write(bytes, 8);
}

// The count, the option byte and the run count of a string. A string that fits whole in an empty
// record but not in this one begins a CONTINUE record, so that short strings are never split; a
// longer one starts here when its header and a first character fit.
void Writer::writeHeader(const com::String& text, uint8_t options, int32_t runs, bool wide)
{
    int32_t count = text.length();
    if (count > MaximumStringLength) {
        e::Failure failure("String is too long for a BIFF record");
        failure.add(" - Length: %d", count);
        failure.add(" - Maximum: %d", MaximumStringLength);
        throw failure;
    }
    int32_t header = 3 + (runs > 0 ? 2 : 0);
    int32_t whole = header + count * (wide ? 2 : 1);
    int32_t room = BufferSize - _used;
    if ((whole > room && whole <= MaximumRecordSize) || header + (wide ? 2 : 1) > room)
        continueRecord();
    uint8_t bytes[5];
    put16(bytes, uint32_t(count));
    bytes[2] = uint8_t(options | (wide ? OptionWide : 0) | (runs > 0 ? OptionRuns : 0));
    put16(bytes + 3, uint32_t(runs));
    write(bytes, header);
}

void Writer::writeString(const com::String& text) { writeRichString(text, 0); }

void Writer::writeRichString(const com::String& text, int32_t runs)
{
    bool wide = !latin1Holds(text);
    writeHeader(text, 0, runs, wide);
    writeChars(text, wide);
}

void Writer::writeWideString(const com::String& text) { writeWideRichString(text, 0); }

void Writer::writeWideRichString(const com::String& text, int32_t runs)
{
    writeHeader(text, 0, runs, true);
    writeChars(text, true);
}

void Writer::writeChars(const com::String& text, bool wide)
{
    COM_ASSERT(_used>0);
    const char* characters = text.cString();
    int32_t count = text.length();
    int32_t width = wide ? 2 : 1;
    for (int32_t i = 0; i < count;) {
        if (_used + width > BufferSize) {
            continueRecord();
            _buffer[_used++] = wide ? OptionWide : 0;
        }
        int32_t take = std::min(count - i, (BufferSize - _used) / width);
        for (int32_t k = 0; k < take; ++k, ++i) {
            if (wide) {
                put16(_buffer + _used, unitOfCharacter(characters[i]));
                _used += 2;
            } else {
                // The 8-bit form holds Latin-1 only: anything else would become another character.
                char16_t unit = unitOfCharacter(characters[i]);
                _buffer[_used++] = unit > 0xFF ? uint8_t('?') : uint8_t(unit);
            }
        }
    }
}

Writer::Delayed32* Writer::delayed32()
{
    COM_ASSERT(_stream->streamCanSeek());
    ensureRoom(4);
    int32_t at = _stream->position() + _used;
    write32(0);
    return com::autorelease(new Delayed32(this, at));
}

int32_t Writer::position() { return _stream ? _stream->position() : 0; }

void Writer::finish()
{
    flush();
    int32_t at = _stream->position();
    if (at >= MinimumStreamSize)
        return;
    uint8_t zeros[MinimumStreamSize] = {};
    _stream->writeAll(zeros, MinimumStreamSize - at);
}

// A placeholder still in the open record is set there: the record's flush would otherwise write
// the zero over a value already set in the stream.
void Writer::patch(int32_t at, uint32_t value)
{
    int32_t start = _stream->position();
    if (_used > 0 && at >= start) {
        COM_ASSERT(at+4<=start+_used);
        put32(_buffer + (at - start), value);
        return;
    }
    uint8_t bytes[4];
    put32(bytes, value);
    _stream->seekFromBeginning(at);
    try {
        _stream->writeAll(bytes, 4);
    } catch (com::Exception&) {
        _stream->seekFromBeginning(start);
        throw;
    }
    _stream->seekFromBeginning(start);
}

Writer::Delayed32::Delayed32(Writer* writer, int32_t position) : _position(position), _writer(writer) {}

void Writer::Delayed32::set(uint32_t value) { _writer->patch(_position, value); }

void Writer::Delayed32::dealloc()
{
    _writer.clear();
    com::Object::dealloc();
}

}  // namespace biff
