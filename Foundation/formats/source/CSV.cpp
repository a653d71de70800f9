/*
 * Reads CSV text record by record into flat tables of fields and parts, where a part is the text
 * of a field on one line. open takes a reader from a stream after a self-check, and readRecord
 * then feeds lines to parseLine, a table-driven state machine that hands finished text to
 * storePart. The accessors look only at the current record, which the next readRecord replaces. A
 * quote left open at the end of a line or file is remembered in _openQuote and reported by the
 * following readRecord, after the incomplete record has been returned.
 */
#include "formats/CSV.h"

#include <array>
#include <atomic>
#include <cstring>

#include "core/comException.h"
#include "core/comUnicode.h"

namespace csv {

namespace {

// The values are the column numbers of transitions, so their order is fixed.
enum Class { Ordinary, Separator, Quote, Control };

// The values are the row numbers of transitions. Several states lead to the same successors and
// differ only in what parseLine does on entering them.
enum State {
    FieldStart,
    Unquoted,
    QuoteInUnquoted,
    QuoteOpened,
    Quoted,
    QuoteInQuoted,
    DoubledQuote,
    SeparatorAfterQuote,
    AfterQuote,
    Invalid
};

// Printable ASCII and tab are Ordinary. Bytes from 128 up are Control, so they are refused unless
// _utf8 is set, in which case parseLine handles them before it looks here.
constexpr std::array<unsigned char, 256> classTable = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = (b >= 32 && b <= 126) || b == 9 ? Ordinary : Control;
    table[','] = Separator;
    table['"'] = Quote;
    return table;
}();

// Rows are the present state, columns the class of the next byte. In QuoteInQuoted the last quote
// is still undecided: another quote makes a pair, a separator ends the field, and an ordinary byte
// is text after the closing quote.
constexpr unsigned char transitions[10][4] = {
    {Unquoted, FieldStart, QuoteOpened, Invalid},  // FieldStart
    {Unquoted, FieldStart, QuoteInUnquoted, Invalid},  // Unquoted
    {Unquoted, FieldStart, QuoteInUnquoted, Invalid},  // QuoteInUnquoted
    {Quoted, Quoted, QuoteInQuoted, Invalid},  // QuoteOpened
    {Quoted, Quoted, QuoteInQuoted, Invalid},  // Quoted
    {AfterQuote, SeparatorAfterQuote, DoubledQuote, Invalid},  // QuoteInQuoted
    {Quoted, Quoted, QuoteInQuoted, Invalid},  // DoubledQuote
    {Unquoted, FieldStart, QuoteOpened, Invalid},  // SeparatorAfterQuote
    {Unquoted, FieldStart, QuoteInUnquoted, Invalid},  // AfterQuote
    {Invalid, Invalid, Invalid, Invalid},  // Invalid
};

// Appends the bytes from a to b - 1.
void copy(com::String& pending, const char* data, int a, int b)
{
    if (b > a)
        pending.appendCharacters(data + a, b - a);
}

[[noreturn]] void utf8Failure(const char* message, int column, unsigned char byte)
{
    e::Failure failure(message);
    failure.add(" - column: %d", column);
    failure.add(" - byte: 0x%02x", byte);
    throw failure;
}

// The Windows-1252 byte of a UTF-8 sequence whose form is already checked,
// or "?" when the sequence is not a proper character or 1252 lacks it.
char windows1252Of(const unsigned char* bytes, int length)
{
    unsigned char lead = bytes[0];
    char32_t code;
    char32_t smallest;
    if (length == 2) {
        // parseLine gives stray continuation bytes 0x80 to 0xBF a length of 2, and they end here.
        if (lead < 0xC0)
            return '?';
        // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9, an e with an acute accent.
        code = (char32_t(lead & 0x1F) << 6) | (bytes[1] & 0x3F);
        smallest = 0x80;
    } else if (length == 3) {
        code = (char32_t(lead & 0x0F) << 12) | (char32_t(bytes[1] & 0x3F) << 6) | (bytes[2] & 0x3F);
        smallest = 0x800;
    } else {
        return '?';  // beyond the Basic Multilingual Plane: never in Windows-1252
    }
    // Refuses characters written in more bytes than they need, such as C1 81 for 0x41, and
    // surrogate halves.
    if (code < smallest || (code >= 0xD800 && code <= 0xDFFF))
        return '?';
    int byte = com::unicodeToWindows1252(code);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

// Set only when all cases have passed, so a failing self-check runs again at the next open.
std::atomic<bool> selfCheckPassed{false};

}  // namespace

CSVReader::CSVReader() {}

CSVReader::~CSVReader() { close(); }

// Closes the old stream first, so a failure in the self-check or the stream leaves the reader
// closed. The retain is paired with the release in close.
void CSVReader::open(com::Stream* stream, com::Progress* progress)
{
    close();
    test();
    com::StreamReader* reader = stream->reader(progress);
    reader->retain();
    _reader = reader;
}

void CSVReader::close()
{
    clearRecord();
    _lineNumber = 0;
    _recordNumber = 0;
    _openQuote = false;
    com::StreamReader* reader = _reader;
    _reader = nullptr;
    com::release(reader);
}

void CSVReader::setMinimumFieldCount(int count)
{
    if (count < 0 || count > MaximumFields)
        throw e::Assertion("as>=0 && as<=sizeOfArray(_field)", __FILE__, __LINE__);
    _minimumFieldCount = count;
}

// Only the counts go back to zero; old texts stay in _part until a new record overwrites them.
void CSVReader::clearRecord()
{
    _partCount = 0;
    _fieldCount = 0;
}

// Returns false at the end of the input. A line that fails to parse has already been consumed, so
// the next call goes on with the line after it.
bool CSVReader::readRecord()
{
    clearRecord();
    if (!_reader || _reader->atEnd()) {
        // The last record ended inside a quoted field. The flag is cleared before the throw, so a
        // further call returns false rather than failing again.
        if (_openQuote) {
            _openQuote = false;
            throw e::Failure("Quoted field open at end of file");
        }
        return false;
    }
    if (_openQuote) {
        _openQuote = false;
        throw e::Failure("Quoted field open at end of line");
    }
    try {
        ++_lineNumber;
        ++_recordNumber;
        com::String line = _reader->readLine();
        const char* data = line.cString();
        int length = line.length();
        // A byte order mark is dropped from the first line; left in place it would hide an opening
        // quote in the first field. Columns in messages then count from the byte after it.
        if (_lineNumber == 1 && length >= 3 && memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
            data += 3;
            length -= 3;
        }
        bool continues = parseLine(data, length, true);
        while (continues) {
            if (_reader->atEnd()) {
                _openQuote = true;
                break;
            }
            ++_lineNumber;
            line = _reader->readLine();
            continues = parseLine(line.cString(), line.length(), false);
        }
        // With 2 fields read and a minimum of 4, fields 2 and 3 are added and one more part is
        // used. storePart always leaves room for that part.
        if (_fieldCount < _minimumFieldCount) {
            if (_partCount > MaximumParts - 1)
                throw e::Assertion("_partCount<sizeOfArray(_part)", __FILE__, __LINE__);
            // Every filler field shares one empty part.
            for (int i = _fieldCount; i < _minimumFieldCount; ++i)
                _field[i] = Field{1, _partCount};
            _part[_partCount].clear();
            ++_partCount;
            _fieldCount = _minimumFieldCount;
        }
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not parse CSV record");
        failure.add(" - record # %d", _recordNumber);
        if (_lineNumber != _recordNumber)
            failure.add(" - line # %d", _lineNumber);
        throw;
    }
    return true;
}

// With newField true the text starts a field; otherwise it becomes a further part of the last
// field. newField is then set to true, since only the first text of a line can continue a field.
// Parts of one field therefore lie next to each other, as field and fieldPart need.
void CSVReader::storePart(com::String& pending, bool& newField)
{
    if (newField) {
        // A record wider than the field table fails here, before anything is written past it.
        if (_fieldCount >= MaximumFields) {
            e::Failure failure("Too many fields in CSV record");
            failure.add(" - Maximum: %d", int(MaximumFields));
            throw failure;
        }
        _field[_fieldCount] = Field{1, _partCount};
        ++_fieldCount;
    } else {
        ++_field[_fieldCount - 1].partCount;
        newField = true;
    }
    _part[_partCount] = pending;
    ++_partCount;
    pending.clear();
    // A field of many lines is the file's doing: an input failure, like too many fields.
    if (_partCount >= MaximumParts)
        throw e::Failure("_partCount<sizeOfArray(_part)");
}

// s marks the first byte not yet copied to pending, so bytes are copied in runs that break where a
// quote is dropped. For "a""b",c the pair copies a", the comma adds b and stores a"b, and the end
// of the line stores c. The result is true when a quoted field goes on in the next line.
bool CSVReader::parseLine(const char* data, int length, bool newField)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    // A continued line starts inside the quotes; QuoteOpened has the same successors as Quoted.
    int state = newField ? FieldStart : QuoteOpened;
    com::String pending;
    int s = 0;
    for (int i = 0; i < length;) {
        unsigned char byte = bytes[i];
        if (_utf8 && byte >= 0x80) {
            // The lead byte gives the length: up to 0xDF two bytes, up to 0xEF three, up to 0xF7
            // four; higher values never start a sequence.
            int n = byte <= 0xDF ? 2 : byte <= 0xEF ? 3 : byte <= 0xF7 ? 4 : 0;
            if (n == 0)
                utf8Failure("invalid UTF-8 first byte", i + 1, byte);
            if (length - i < n)
                utf8Failure("invalid UTF-8 short byte sequence", i + 1, byte);
            // The plain bytes before the sequence go first, because the sequence itself shrinks to
            // one Windows-1252 byte and s must then skip it.
            copy(pending, data, s, i);
            for (int k = 1; k < n; ++k)
                if ((bytes[i + k] & 0xC0) != 0x80)
                    utf8Failure("invalid UTF-8 secondary byte", i + k + 1, bytes[i + k]);
            pending.appendCharacter(windows1252Of(bytes + i, n));
            i += n;
            s = i;
            state = transitions[state][Ordinary];
            if (state == AfterQuote && !_lenientQuotes)
                throw e::Failure("Characters after a quoted field");
            continue;
        }
        state = transitions[state][classTable[byte]];
        switch (state) {
        case FieldStart:
            copy(pending, data, s, i);
            storePart(pending, newField);
            s = i + 1;
            break;
        // In lenient mode the quote stays as text, because s does not move.
        case QuoteInUnquoted:
            if (!_lenientQuotes)
                throw e::Failure("Quote character inside an un-quoted field");
            break;
        case QuoteOpened: s = i + 1; break;
        // The copy takes in the first quote of the pair, and s skips the second.
        case DoubledQuote:
            copy(pending, data, s, i);
            s = i + 1;
            break;
        case SeparatorAfterQuote:
            // The byte at i - 1 is the closing quote, which must not reach the field.
            copy(pending, data, s, i - 1);
            storePart(pending, newField);
            s = i + 1;
            break;
        case AfterQuote:
            if (!_lenientQuotes)
                throw e::Failure("Characters after a quoted field");
            // The closing quote is left out and s begins at the present byte, so "x"x gives xx.
            copy(pending, data, s, i - 1);
            s = i;
            break;
        case Invalid: {
            e::Failure failure("non-printable character");
            failure.add(" - column: %d", i + 1);
            failure.add(" - character: %d", int(byte));
            throw failure;
        }
        default: break;
        }
        ++i;
    }
    switch (state) {
    // An empty line, or one that ends in a separator, still has an empty last field, so a line of
    // x and a comma gives two fields.
    case FieldStart:
    case SeparatorAfterQuote: storePart(pending, newField); break;
    case Unquoted:
    case QuoteInUnquoted:
    case AfterQuote:
        copy(pending, data, s, length);
        storePart(pending, newField);
        break;
    case QuoteInQuoted:
        copy(pending, data, s, length - 1);
        storePart(pending, newField);
        break;
    default:  // inside a quoted field
        copy(pending, data, s, length);
        // In multi-line mode the result true asks the caller for the next line, whose start
        // becomes another part of this field; otherwise the text so far is kept as the field.
        if (_multiLine) {
            storePart(pending, newField);
            return true;
        }
        _openQuote = true;
        storePart(pending, newField);
        break;
    }
    return false;
}

void CSVReader::missingField(int index) const
{
    e::Failure failure("CSV field does not exist");
    failure.add(" - field: %d of %d", index, _fieldCount);
    failure.add(" - record # %d", _recordNumber);
    throw failure;
}

com::String CSVReader::field(int index) const
{
    com::String result;
    if (!field(result, index))
        missingField(index);
    return result;
}

// A missing field clears result and returns false. Parts are joined with line feeds, so x and y on
// two lines give x, a line feed and y.
bool CSVReader::field(com::String& result, int index) const
{
    if (!exists(index)) {
        result.clear();
        return false;
    }
    const Field& f = _field[index];
    if (f.partCount == 1) {
        result = _part[f.firstPart];
        return true;
    }
    result.clear();
    for (int p = 0; p < f.partCount; ++p) {
        if (p > 0)
            result.appendCharacter('\n');
        result.append(_part[f.firstPart + p]);
    }
    return true;
}

// A missing field counts as empty. A field of several parts does not, even if every part is empty,
// since its joined text holds line feeds.
bool CSVReader::fieldIsEmpty(int index) const
{
    if (!exists(index))
        return true;
    const Field& f = _field[index];
    return f.partCount == 1 && _part[f.firstPart].isEmpty();
}

int CSVReader::fieldPartCount(int index) const { return exists(index) ? _field[index].partCount : 0; }

bool CSVReader::fieldPartCount(int& count, int index) const
{
    if (!exists(index))
        return false;
    count = _field[index].partCount;
    return true;
}

// The reference points into _part, so changes show in the current record, and a later record may
// overwrite the text.
com::String& CSVReader::fieldPart(int index, int part)
{
    if (exists(index) && part >= 0 && part < _field[index].partCount)
        return _part[_field[index].firstPart + part];
    e::Failure failure("CSV field does not exist");
    failure.add(" - field: %d of %d", index, _fieldCount);
    if (exists(index))
        failure.add(" - part: %d of %d", part, _field[index].partCount);
    else
        failure.add(" - part: %d of ?", part);
    failure.add(" - record # %d", _recordNumber);
    throw failure;
}

bool CSVReader::fieldPart(com::String& result, int index, int part) const
{
    if (exists(index) && part >= 0 && part < _field[index].partCount) {
        result = _part[_field[index].firstPart + part];
        return true;
    }
    result.clear();
    return false;
}

// A field of several parts shrinks to its first; the leftover parts stay in place so that later
// fields keep their positions. A missing index is ignored.
void CSVReader::setField(int index, const com::String& text)
{
    if (!exists(index))
        return;
    _field[index].partCount = 1;
    _part[_field[index].firstPart] = text;
}

void CSVReader::setFieldPart(int index, int part, const com::String& text)
{
    if (exists(index) && part >= 0 && part < _field[index].partCount)
        _part[_field[index].firstPart + part] = text;
}

// Each part is trimmed by itself, so blanks around an inner line feed go too.
void CSVReader::trimField(int index)
{
    if (!exists(index))
        return;
    const Field& f = _field[index];
    for (int p = 0; p < f.partCount; ++p) {
        com::String& text = _part[f.firstPart + p];
        com::String trimmed;
        trimmed.setTrimmed(text);
        text = trimmed;
    }
}

// ---------------------------------------------------------------------------
// The self-check

class CSVReaderTest : public com::DisableCopying {
public:
    void input(const char* line, bool expectFailure = false);
    void expectOpenQuote();
    void fieldCount(int expect);
    void field(int index, const char* expect);
    void fieldPartCount(int index, int expect);
    void fieldPart(int index, int part, const char* expect);

    CSVReader _csv;

private:
    [[noreturn]] void fail(e::Failure& failure);
    e::Failure failure(const char* first);
    void addContext(com::Exception& failure) const;

    const char* _input[10];
    int _inputCount = 0;
    // _moreText holds the last result of parseLine; _newRecord is true when the next line begins a
    // record. A record is fed through input, then checked with expectOpenQuote if needed, then
    // with fieldCount, which ends it, and then with the field checks.
    bool _moreText = false;
    bool _newRecord = true;
};

void CSVReaderTest::addContext(com::Exception& failure) const
{
    failure.add("Test Failed - CSVReader::test()");
    for (int i = 0; i < _inputCount; ++i)
        failure.add(" - Text: %s", _input[i]);
}

e::Failure CSVReaderTest::failure(const char* first)
{
    e::Failure failure = e::Failure::empty();
    addContext(failure);
    failure.add("%s", first);
    return failure;
}

void CSVReaderTest::fail(e::Failure& failure) { throw failure; }

void CSVReaderTest::input(const char* line, bool expectFailure)
{
    bool newRecord = _newRecord;
    if (newRecord) {
        _csv.clearRecord();
        _inputCount = 0;
    } else if (!_moreText) {
        e::Failure f = failure("Not expecting any more text");
        fail(f);
    }
    if (_inputCount >= 10)
        throw e::Assertion("_inputCount<sizeOfArray(_input)", __FILE__, __LINE__);
    _input[_inputCount++] = line;
    _newRecord = false;
    try {
        _moreText = _csv.parseLine(line, int(strlen(line)), newRecord);
    } catch (com::Exception& caught) {
        if (!expectFailure) {
            caught.beginContext();
            addContext(caught);
            throw;
        }
        _newRecord = true;
        _moreText = false;
        _csv._openQuote = false;
        return;
    }
    if (expectFailure) {
        e::Failure f = failure("Expecting an exception");
        fail(f);
    }
}

// Accepts either sign of an open quote: parseLine asking for another line in multi-line mode, or
// _openQuote otherwise. Clearing it lets fieldCount pass afterwards.
void CSVReaderTest::expectOpenQuote()
{
    if (_moreText) {
        _moreText = false;
        _newRecord = true;
    } else if (_csv._openQuote) {
        _csv._openQuote = false;
    } else {
        e::Failure f = failure("Expecting open quote");
        fail(f);
    }
}

void CSVReaderTest::fieldCount(int expect)
{
    if (_moreText) {
        e::Failure f = failure("Expecting more text");
        fail(f);
    }
    if (_csv._openQuote) {
        e::Failure f = failure("Unexpected open quote");
        fail(f);
    }
    _newRecord = true;
    if (_csv.fieldCount() != expect) {
        e::Failure f = failure("fieldCount()");
        f.add(" - Result: %d", _csv.fieldCount());
        f.add(" - Expect: %d", expect);
        fail(f);
    }
}

void CSVReaderTest::field(int index, const char* expect)
{
    int parts;
    if (!_csv.fieldPartCount(parts, index)) {
        e::Failure f = failure(com::String::formatted("field(%d)", index).cString());
        f.add(" - Does not exist");
        fail(f);
    }
    if (parts != 1) {
        e::Failure f = failure(com::String::formatted("field(%d) MULTI-PART", index).cString());
        f.add(" - Expect: %s", expect);
        fail(f);
    }
    com::String result;
    if (!_csv.field(result, index))
        throw e::Assertion("_csv.field(result, field)", __FILE__, __LINE__);
    if (!result.equalsText(expect)) {
        e::Failure f = failure(com::String::formatted("field(%d)", index).cString());
        f.add(" - Result: %s", result.text());
        f.add(" - Expect: %s", expect);
        fail(f);
    }
}

void CSVReaderTest::fieldPartCount(int index, int expect)
{
    int parts;
    if (!_csv.fieldPartCount(parts, index)) {
        e::Failure f = failure(com::String::formatted("fieldPartCount(%d)", index).cString());
        f.add(" - Does not exist");
        fail(f);
    }
    if (parts != expect) {
        e::Failure f = failure(com::String::formatted("fieldPartCount(%d)", index).cString());
        f.add(" - Result: %d", parts);
        f.add(" - Expect: %d", expect);
        fail(f);
    }
}

void CSVReaderTest::fieldPart(int index, int part, const char* expect)
{
    com::String result;
    if (!_csv.fieldPart(result, index, part)) {
        e::Failure f = failure(com::String::formatted("fieldPart(%d, %d)", index, part).cString());
        f.add(" - Does not exist");
        fail(f);
    }
    if (!result.equalsText(expect)) {
        e::Failure f = failure(com::String::formatted("fieldPart(%d, %d)", index, part).cString());
        f.add(" - Result: %s", result.text());
        f.add(" - Expect: %s", expect);
        fail(f);
    }
}

namespace {

// One self-check record: its lines and what they must give. A field written with line feeds
// is a field of several parts, one a line.
struct SelfCheckCase {
    const char* lines[3];
    bool fails;
    bool openQuote;
    int fieldCount;
    const char* fields[2];
};

constexpr SelfCheckCase strictCases[] = {
    {{""}, false, false, 1, {""}},
    {{","}, false, false, 2, {"", ""}},
    {{"x"}, false, false, 1, {"x"}},
    {{"x,"}, false, false, 2, {"x", ""}},
    {{"x\""}, true, false, 0, {}},
    {{"\""}, false, true, 1, {""}},
    {{"\"\""}, false, false, 1, {""}},
    {{"\"x"}, false, true, 1, {"x"}},
    {{"\"x\""}, false, false, 1, {"x"}},
    {{"\"x\","}, false, false, 2, {"x", ""}},
    {{"\"x\"x"}, true, false, 0, {}},
    {{"\",\""}, false, false, 1, {","}},
    {{"\"x\"\""}, false, true, 1, {"x\""}},
    {{"\"x\"\"\""}, false, false, 1, {"x\""}},
    {{"\"x\"\"x"}, false, true, 1, {"x\"x"}},
    {{"\"x\"\"x\""}, false, false, 1, {"x\"x"}},
};

constexpr SelfCheckCase lenientCases[] = {
    {{"x\""}, false, false, 1, {"x\""}},
    {{"x\"x"}, false, false, 1, {"x\"x"}},
    {{"x\","}, false, false, 2, {"x\"", ""}},
    {{"\"x\"x"}, false, false, 1, {"xx"}},
};

constexpr SelfCheckCase multiLineCases[] = {
    {{"\"x", "y\",x"}, false, false, 2, {"x\ny", "x"}},
    {{"\"x", "y", "z\",x"}, false, false, 2, {"x\ny\nz", "x"}},
    {{"\"x", "y"}, false, true, 1, {"x\ny"}},
};

template <size_t N>
void runSelfCheck(CSVReaderTest& t, const SelfCheckCase (&cases)[N])
{
    for (const SelfCheckCase& c : cases) {
        int lineCount = 0;
        while (lineCount < 3 && c.lines[lineCount])
            ++lineCount;
        for (int l = 0; l < lineCount; ++l)
            t.input(c.lines[l], c.fails && l == lineCount - 1);
        if (c.fails)
            continue;
        if (c.openQuote)
            t.expectOpenQuote();
        t.fieldCount(c.fieldCount);
        for (int i = 0; i < c.fieldCount; ++i) {
            const char* text = c.fields[i];
            if (!strchr(text, '\n')) {
                t.field(i, text);
                continue;
            }
            // Line feeds plus one: x, y and z on three lines make 3 parts.
            int partCount = 1;
            for (const char* p = text; (p = strchr(p, '\n')); ++p)
                ++partCount;
            t.fieldPartCount(i, partCount);
            for (int part = 0; part < partCount; ++part) {
                // Cuts one part at a time from text; without a further line feed the rest is the
                // last part.
                const char* end = strchr(text, '\n');
                com::String expect(text, end ? int(end - text) : int(strlen(text)));
                t.fieldPart(i, part, expect.text());
                text = end ? end + 1 : text;
            }
        }
    }
}

}  // namespace

// Threads that arrive together may each run the check; they share only the final flag, as every
// call has its own CSVReaderTest.
void CSVReader::test()
{
    if (selfCheckPassed.load())
        return;
    CSVReaderTest t;
    runSelfCheck(t, strictCases);
    t._csv.setLenientQuotes(true);
    runSelfCheck(t, lenientCases);
    // Switched back so that the multi-line cases run under the strict quote rules.
    t._csv.setLenientQuotes(false);
    t._csv.setMultiLine(true);
    runSelfCheck(t, multiLineCases);
    selfCheckPassed.store(true);
}

}  // namespace csv
