#pragma once
// Comma-separated text, one record at a time, from a line reader.
//
// A field may be quoted; a quoted field may hold commas and doubled quotes and,
// with the multi-line option, line ends: such a field is kept as one part per
// physical line and reads back with the parts joined by line feeds. Options:
// multi-line quoted fields, lenient quotes and UTF-8 input (characters that
// Windows-1252 holds keep their byte, others become "?"); all off at first.
// A minimum field count fills short records up with empty fields.

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace com {
class Progress;
}

namespace csv {

class CSVReaderTest;

class CSVReader : public com::DisableCopying {
public:
    enum { MaximumFields = 100, MaximumParts = 200 };

    CSVReader();
    ~CSVReader() override;

    void open(com::Stream* stream, com::Progress* progress = nullptr);
    void close();

    void setMinimumFieldCount(int count);
    int minimumFieldCount() const { return _minimumFieldCount; }
    void setMultiLine(bool on) { _multiLine = on; }
    void setLenientQuotes(bool on) { _lenientQuotes = on; }
    void setUtf8(bool on) { _utf8 = on; }
    bool multiLine() const { return _multiLine; }
    bool lenientQuotes() const { return _lenientQuotes; }
    bool utf8() const { return _utf8; }

    // The next record; false at the end of the input.
    bool readRecord();
    void clearRecord();

    int fieldCount() const { return _fieldCount; }
    int recordNumber() const { return _recordNumber; }
    int lineNumber() const { return _lineNumber; }

    // The text of a field; a multi-part field gives its parts joined by line feeds.
    com::String field(int index) const;
    bool field(com::String& result, int index) const;
    bool fieldIsEmpty(int index) const;
    int fieldPartCount(int index) const;
    bool fieldPartCount(int& count, int index) const;
    com::String& fieldPart(int index, int part);
    bool fieldPart(com::String& result, int index, int part) const;
    void setField(int index, const com::String& text);
    void setFieldPart(int index, int part, const com::String& text);
    void trimField(int index);

    // The built-in self-check; runs once per process until it has passed.
    static void test();

private:
    friend class CSVReaderTest;

    struct Field {
        int32_t partCount;
        int32_t firstPart;
    };

    // Parses one physical line; answers whether the record goes on with the next line.
    bool parseLine(const char* data, int length, bool newField);
    void storePart(com::String& pending, bool& newField);
    [[noreturn]] void missingField(int index) const;
    bool exists(int index) const { return index >= 0 && index < _fieldCount; }

    Field _field[MaximumFields];
    int32_t _fieldCount = 0;
    int32_t _lineNumber = 0;
    int32_t _minimumFieldCount = 0;
    com::String _part[MaximumParts];
    int32_t _partCount = 0;
    bool _openQuote = false;
    bool _multiLine = false;
    com::StreamReader* _reader = nullptr;
    int32_t _recordNumber = 0;
    bool _lenientQuotes = false;
    bool _utf8 = false;
};

}  // namespace csv
