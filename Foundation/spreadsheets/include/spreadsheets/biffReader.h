// Reading BIFF8 records, the record format of an Excel 97-2003 workbook stream, one at a time.
//
// A record is a 4-byte header (type and data size, both 16-bit) followed by at most 8,224 bytes of
// data; a value that does not fit runs on in CONTINUE records that follow directly. The reader
// holds the current record in a buffer of its own (no allocation per record) and reads one header
// ahead, so that the end of the stream and a following CONTINUE record are known without seeking.
// The stream ends where no further header can be read, or at a header of type 0 and size 0 (the
// zero padding that ends short streams).
//
// Typed reads stay inside the current record and fail with a message that names the record, its
// position and what was being read. Strings are the exception: their characters, and the runs and
// extension data that follow them, run on into CONTINUE records.
//
// Strings come as UTF-16 or as its 8-bit form (Latin-1) and become Windows-1252 text: a character
// that Windows-1252 lacks reads as "?".
//
// Ownership: the reader retains its stream; the types (biffTypes.h) must outlive it. After a
// failure the reader stays on the record where it failed, and nothing more should be read.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"
#include "spreadsheets/biffTypes.h"

namespace biff {

class Reader : public com::Object {
public:
    static constexpr int32_t MaximumRecordSize = 8224;

    // A reader on the first record of the stream (autoreleased).
    static Reader* create(com::Stream* stream, const Types* types);

    // Moves to the next record that is not a CONTINUE record; false at the end of the stream.
    bool next();
    // Moves to the next record only when it is a CONTINUE record; tells whether it did.
    bool nextContinue();
    // next(), failing at the end with "Expecting more records after".
    void nextExpected();
    // When the current record has no data left, moves into the CONTINUE record that follows,
    // failing with "Expecting continue" when there is none.
    void needContinue();
    // Fails with "Unexpected record" unless the current record has the type.
    void expectRecord(uint16_t type);
    // Moves forward until the current record has the type (or either type); fails at the end.
    void findRecord(uint16_t type);
    void findEither(uint16_t type1, uint16_t type2);

    void read(void* buffer, int32_t length, const char* description);
    uint8_t read8();
    uint16_t read16();
    uint32_t read32();
    double readDouble();
    void readBinary(void* buffer, int32_t length);
    void expect8(uint8_t value);
    void expect16(uint16_t value);
    void expect32(uint32_t value);
    void skip(int32_t length, const char* description);
    void skipBinary(int32_t length);
    void skip8();
    void skip16();
    void skip32();
    // Skips inside the current record; more than it holds is a programming fault.
    void skipWithin(int32_t length);
    // Skip bytes, or units of 4 bytes, that may run on into CONTINUE records.
    void skipBytes(int32_t length);
    void skipQuads(int32_t count);

    // A string with an 8-bit count ("Short String") or a 16-bit count ("Long String"), its runs and
    // extension data skipped.
    void readShortString(com::String& text);
    void readLongString(com::String& text);
    // A string body: `count` characters after the option byte (bit 0: 16-bit characters; bit 2:
    // extension data; bit 3: formatting runs). The text ends at its first zero character.
    void readString(com::String& text, int32_t count, uint8_t options);
    // A long string whose runs and extension data the caller reads: their counts are returned.
    void readRichString(com::String& text, int32_t& runs, int32_t& extensionSize);

    uint16_t recordType() const { return _type; }
    int32_t recordLength() const { return _recordLength; }
    int32_t recordPosition() const { return _recordPosition; }
    // The bytes of the current record not read yet.
    int32_t remaining() const { return _recordLength - _recordPosition; }
    // Where the current record's header lies, counted from the reader's first record.
    int64_t recordOffset() const { return _recordOffset; }
    // The stream bytes consumed so far.
    int64_t consumed() const { return _consumed; }
    const char* recordName() const;

    // The current record from the read position: a "RECORD" line, then lines of 16 bytes with
    // their characters. dump() prints it to the standard output.
    com::String dumpText() const;
    void dump() const;

    void dealloc() override;

private:
    Reader(com::Stream* stream, const Types* types);
    bool move(bool first, bool continueOnly);
    void readBody(com::String& text, int32_t count, uint8_t options, int32_t& runs, int32_t& extensionSize);
    void readAhead();
    void tooShort(int32_t length, const char* description);
    void addRecordLine(com::Exception& failure, uint16_t type) const;
    [[noreturn]] void mismatch(const char* line, uint32_t value, uint32_t expected, const char* expectedLine);

    uint16_t _continueType;
    uint16_t _type = 0;
    int32_t _recordLength = 0;
    int32_t _recordPosition = 0;
    int64_t _recordOffset = 0;
    uint16_t _nextType = 0;
    int32_t _nextSize = 0;
    int64_t _consumed = 0;
    bool _atEnd = false;
    com::Retained<com::Stream> _stream;
    const Types* _types;
    uint8_t _data[MaximumRecordSize];
};

}  // namespace biff
