/*
 * Reads a stream of BIFF records one at a time into a buffer and hands out the fields and strings
 * of the current one. Each record is loaded together with the header of the one after it, so the
 * reader knows whether a CONTINUE record or the end follows before it moves. Plain fields must lie
 * within one record, while characters, formatting runs and extension data may go on into CONTINUE
 * records. create() leaves the reader on the first record; next() and the find calls move on from
 * there. Data that does not fit raises e::Failure.
 */
#include "spreadsheets/biffReader.h"

#include <algorithm>
#include <cstring>

#include "biffBytes.h"
#include "core/comException.h"
#include "io/comFileStream.h"

namespace biff {

Types::~Types() = default;

// The number of the CONTINUE record comes from the types given, so the reader itself holds no
// fixed record number for it.
Reader::Reader(com::Stream* stream, const Types* types)
    : _continueType(types->continueType()), _stream(stream), _types(types)
{}

Reader* Reader::create(com::Stream* stream, const Types* types)
{
    COM_ASSERT(stream!=0);
    COM_ASSERT(stream->streamCanRead());
    COM_ASSERT(types!=0);
    // The reader is held here because move() can throw on a bad first record; it is then released
    // on the way out.
    com::Retained<Reader> reader;
    reader.adopt(new Reader(stream, types));
    reader->move(true, false);
    return com::autorelease(reader.take());
}

void Reader::dealloc()
{
    _stream.clear();
    com::Object::dealloc();
}

const char* Reader::recordName() const { return _types->nameOf(_type); }

// One routine moves to the first record, to the next one and to a following CONTINUE record. A
// CONTINUE record is skipped unless that is what was asked for, so next() never stops on one.
bool Reader::move(bool first, bool continueOnly)
{
    // The refusal comes before anything changes, so after a false nextContinue() the current
    // record and its position still stand.
    if (continueOnly && (_atEnd || _nextType != _continueType))
        return false;
    for (;;) {
        uint16_t type;
        int32_t size;
        if (first) {
            _type = 0;
            _recordLength = _recordPosition = 0;
            _consumed = 0;
            _atEnd = false;
            uint8_t header[4];
            _stream->readAll(header, 4);
            type = get16(header);
            size = get16(header + 2);
            // The size is checked before any data is read, so no size above the maximum reaches
            // the read into _data; readAhead() does the same for later records.
            if (size > MaximumRecordSize)
                throw e::Failure("Record size overflow in first record of BIFF stream");
            if (type == _continueType)
                throw e::Failure("First record is of type 'continue' in the BIFF stream");
            _consumed = 4;
            first = false;
        } else {
            if (_atEnd)
                return false;
            type = _nextType;
            size = _nextSize;
        }
        _type = type;
        // The length stays 0 until the data is in, so a failed read leaves an empty record rather
        // than stale bytes.
        _recordLength = _recordPosition = 0;
        // _consumed already includes this record's header but not its data. A first record with 16
        // data bytes has offset 0; _consumed then goes from 4 to 20, the header read ahead makes
        // it 24, and the second record gets offset 20.
        _recordOffset = _consumed - 4;
        _stream->readAll(_data, size);
        _recordLength = size;
        _consumed += size;
        readAhead();
        if (type != _continueType || continueOnly)
            return true;
    }
}

void Reader::readAhead()
{
    uint8_t header[4];
    int32_t got = 0;
    // A stream may hand out fewer bytes than asked for; only a read of none is its end.
    while (got < 4) {
        int32_t read = 0;
        _stream->read(header + got, 4 - got, read);
        if (read <= 0)
            break;
        got += read;
    }
    // Where the next header is unusable the stream ends, so that a call after the failure reads
    // nothing more.
    _atEnd = true;
    // Ending exactly between two records is the normal end; 1 to 3 bytes of a header are a
    // failure.
    if (got == 0)
        return;
    if (got != 4)
        throw e::Failure("Could not read next record header of BIFF stream");
    _consumed += 4;
    if (get16(header + 2) > MaximumRecordSize)
        throw e::Failure("Record size overflow in next record of BIFF stream");
    _nextType = get16(header);
    _nextSize = get16(header + 2);
    // A header of four zero bytes also counts as the end, so zero padding after the last record is
    // not read as records.
    _atEnd = _nextType == 0 && _nextSize == 0;
}

bool Reader::next() { return move(false, false); }

bool Reader::nextContinue() { return move(false, true); }

void Reader::addRecordLine(com::Exception& failure, uint16_t type) const
{
    failure.add(" - Record: %04x %s", type, _types->nameOf(type));
}

void Reader::nextExpected()
{
    // The type is kept from before the move: next() may pass over trailing CONTINUE records before
    // it finds the end, and _type would then name one of those.
    uint16_t type = _type;
    if (!next()) {
        e::Failure failure("Expecting more records after");
        addRecordLine(failure, type);
        throw failure;
    }
}

void Reader::needContinue()
{
    // Bytes left in the current record are enough; only a used-up record moves on. After such a
    // move _type is that of the CONTINUE record, so expectRecord() has to come before reads that
    // may cross over.
    if (_recordPosition < _recordLength || nextContinue())
        return;
    e::Failure failure("Expecting continue");
    addRecordLine(failure, _type);
    throw failure;
}

void Reader::expectRecord(uint16_t type)
{
    if (_type == type)
        return;
    e::Failure failure("Unexpected record");
    failure.add(" - Expect: %04x %s", type, _types->nameOf(type));
    addRecordLine(failure, _type);
    throw failure;
}

void Reader::findRecord(uint16_t type)
{
    // The current record counts too: if it already matches, nothing moves. The search only goes
    // forward, and a failed one has used up the stream.
    while (_type != type)
        if (!next()) {
            e::Failure failure("Expecting to find record");
            addRecordLine(failure, type);
            throw failure;
        }
}

void Reader::findEither(uint16_t type1, uint16_t type2)
{
    while (_type != type1 && _type != type2)
        if (!next()) {
            e::Failure failure("Expecting to find either record");
            addRecordLine(failure, type1);
            addRecordLine(failure, type2);
            throw failure;
        }
}

void Reader::tooShort(int32_t length, const char* description)
{
    e::Failure failure("Record is too short");
    addRecordLine(failure, _type);
    failure.add(" - Position: %04x", _recordPosition);
    failure.add(" - Available: %d bytes", _recordLength - _recordPosition);
    failure.add(" - Expecting: %d bytes", length);
    failure.add(" - Description: %s", description);
    throw failure;
}

void Reader::read(void* buffer, int32_t length, const char* description)
{
    COM_ASSERT(length>=0);
    COM_ASSERT(buffer!=0);
    if (length == 0)
        return;
    // A field is not continued into the next record. The check comes before the copy, so a failure
    // leaves the position where the field began.
    if (_recordLength - _recordPosition < length)
        tooShort(length, description);
    std::memcpy(buffer, _data + _recordPosition, size_t(length));
    _recordPosition += length;
}

uint8_t Reader::read8()
{
    uint8_t value;
    read(&value, 1, "8-bit Integer");
    return value;
}

uint16_t Reader::read16()
{
    uint8_t bytes[2];
    read(bytes, 2, "16-bit Integer");
    return get16(bytes);
}

uint32_t Reader::read32()
{
    uint8_t bytes[4];
    read(bytes, 4, "32-bit Integer");
    return get32(bytes);
}

double Reader::readDouble()
{
    uint8_t bytes[8];
    read(bytes, 8, "Binary");
    // The low half comes first in the file. The bits are put together as an integer and copied,
    // since reading them through a cast pointer would break the aliasing rules.
    uint64_t bits = uint64_t(get32(bytes)) | (uint64_t(get32(bytes + 4)) << 32);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void Reader::readBinary(void* buffer, int32_t length) { read(buffer, length, "Binary"); }

[[noreturn]] void Reader::mismatch(const char* line, uint32_t value, uint32_t expected, const char* expectedLine)
{
    e::Failure failure("Record data mismatch");
    addRecordLine(failure, _type);
    // The value has been read by now, so this is the position just after it.
    failure.add(" - Position: %04x", _recordPosition);
    failure.add(line, value);
    failure.add(expectedLine, expected);
    throw failure;
}

void Reader::expect8(uint8_t value)
{
    uint8_t actual = read8();
    if (actual != value)
        mismatch(" - Integer8: %02x", actual, value, " - Expecting: %02x");
}

void Reader::expect16(uint16_t value)
{
    uint16_t actual = read16();
    if (actual != value)
        mismatch(" - Integer16: %04x", actual, value, " - Expecting: %04x");
}

void Reader::expect32(uint32_t value)
{
    uint32_t actual = read32();
    if (actual != value)
        mismatch(" - Integer32: %08x", actual, value, " - Expecting: %08x");
}

void Reader::skip(int32_t length, const char* description)
{
    COM_ASSERT(length>=0);
    if (_recordLength - _recordPosition < length)
        tooShort(length, description);
    _recordPosition += length;
}

void Reader::skipBinary(int32_t length) { skip(length, "binary"); }
void Reader::skip8() { skip(1, "8-bit Integer8"); }
void Reader::skip16() { skip(2, "16-bit Integer8"); }
void Reader::skip32() { skip(4, "32-bit Integer8"); }

void Reader::skipWithin(int32_t length)
{
    COM_ASSERT(length>=0);
    // Running past the record is an error of the caller here, not of the data: the length must
    // have been checked against the record before.
    COM_ASSERT(_recordPosition+length<=_recordLength);
    _recordPosition += length;
}

void Reader::skipBytes(int32_t length)
{
    COM_ASSERT(length>=0);
    while (length > 0) {
        needContinue();
        // With 30 bytes left, skipping 100 takes those 30 and then 70 from the CONTINUE record. An
        // empty CONTINUE record gives a step of 0 and the loop goes on to the one after it. These
        // bytes have no option byte at the boundary, unlike characters.
        int32_t step = std::min(length, _recordLength - _recordPosition);
        _recordPosition += step;
        length -= step;
    }
}

void Reader::skipQuads(int32_t count)
{
    COM_ASSERT(count>=0);
    while (count > 0) {
        needContinue();
        // With 10 bytes left and 3 units to go, 2 units are skipped; the 2 bytes that remain make
        // the next step 0.
        int32_t step = std::min(count, (_recordLength - _recordPosition) / 4);
        if (step == 0) {
            // Fewer than 4 bytes left: a unit cut by the record's end, which this cannot skip.
            tooShort(4, "Formatting run");
        }
        _recordPosition += step * 4;
        count -= step;
    }
}

void Reader::readShortString(com::String& text)
{
    uint8_t header[2];
    read(header, 2, "Short String");
    // The count is a single byte here and two bytes in a long string; both count characters, not
    // bytes.
    readString(text, header[0], header[1]);
}

void Reader::readLongString(com::String& text)
{
    uint8_t header[3];
    read(header, 3, "Long String");
    readString(text, get16(header), header[2]);
}

void Reader::readRichString(com::String& text, int32_t& runs, int32_t& extensionSize)
{
    uint8_t header[3];
    read(header, 3, "Long String");
    // The run table and the extension data stay unread: the caller gets their sizes and must read
    // or skip them, runs first, before it reads what follows the string.
    readBody(text, get16(header), header[2], runs, extensionSize);
}

void Reader::readString(com::String& text, int32_t count, uint8_t options)
{
    int32_t runs = 0, extensionSize = 0;
    readBody(text, count, options, runs, extensionSize);
    // A run takes 4 bytes, and the runs stand before the extension data, so the order of these two
    // calls matters.
    skipQuads(runs);
    skipBytes(extensionSize);
}

void Reader::readBody(com::String& text, int32_t count, uint8_t options, int32_t& runs, int32_t& extensionSize)
{
    COM_ASSERT(count>=0);
    // The optional counts follow the header in this order, runs before extension size, and both
    // come before the characters.
    runs = (options & OptionRuns) ? read16() : 0;
    extensionSize = 0;
    if (options & OptionExtension) {
        uint32_t size = read32();
        // A size no stream can hold is a damaged record, not a length to skip.
        if (size > 0x7FFFFFFFu)
            tooShort(0x7FFFFFFF, "Extension data");
        extensionSize = int32_t(size);
    }
    text.clear();
    // The characters, switching width where a CONTINUE record's option byte says so. Without a
    // CONTINUE record, reading its option byte fails with "Record is too short".
    bool wide = (options & OptionWide) != 0;
    bool ended = false;
    UnitDecoder decoder;
    while (count > 0) {
        // The division gives whole characters. A count of 10 with 6 compressed bytes left takes 6;
        // the CONTINUE record's option byte may then say wide, and the last 4 characters take 8
        // bytes.
        int32_t available = (_recordLength - _recordPosition) / (wide ? 2 : 1);
        if (available == 0) {
            nextContinue();
            wide = (read8() & OptionWide) != 0;
            continue;
        }
        int32_t take = std::min(available, count);
        const uint8_t* at = _data + _recordPosition;
        // A zero character ends the text but not the string: the rest of the count is still passed
        // over, so that the position ends up behind the last character.
        for (int32_t i = 0; i < take && !ended; ++i) {
            char16_t unit = wide ? char16_t(get16(at + 2 * i)) : char16_t(at[i]);
            ended = unit == 0;
            if (!ended)
                decoder.append(text, unit);
        }
        _recordPosition += take * (wide ? 2 : 1);
        count -= take;
    }
}

com::String Reader::dumpText() const
{
    com::String out;
    out.format("RECORD %04x %s\n", _type, _types->nameOf(_type));
    int32_t position = _recordPosition;
    while (position < _recordLength) {
        // Rows are aligned to 16 bytes from the record's start, and the dump begins at the read
        // position without moving it. From 0x13 in a record of 0x25 bytes, the first row has 3
        // blank places and ends at 0x20; the second shows 5 bytes and 11 blanks.
        int32_t lineStart = position & ~15;
        int32_t lineEnd = std::min(lineStart + 16, _recordLength);
        out.appendFormat("%04x:", position);
        com::String characters;
        for (int32_t at = lineStart; at < lineStart + 16; ++at) {
            if (at < position || at >= lineEnd) {
                out.appendText("   ");
                characters.appendCharacter(' ');
            } else {
                uint8_t byte = _data[at];
                out.appendFormat(" %02x", byte);
                characters.appendCharacter(byte < 32 || byte > 126 ? '.' : char(byte));
            }
        }
        out.appendFormat("  %s\n", characters.cString());
        position = lineEnd;
    }
    return out;
}

void Reader::dump() const
{
    com::String text = dumpText();
    com::FileStream::standardOutput()->writeAll(text.cString(), text.length());
}

}  // namespace biff
