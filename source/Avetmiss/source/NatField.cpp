#include "Avetmiss/NatField.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "values/comCalendar.h"

namespace {

// Every blank fill is cut from this text, so no field is wider than it.
struct Blanks {
    char text[NatField::MaximumWidth];
    Blanks() { std::memset(text, ' ', sizeof(text)); }
};

const char* blanks()
{
    static const Blanks fill;
    return fill.text;
}

void appendBlanks(com::String& line, int count)
{
    if (count > 0)
        line.appendCharacters(blanks(), count);
}

void checkWidth(int width)
{
    if (width < 0 || width > NatField::MaximumWidth)
        throw e::Assertion("width>=0 && width<=1000", __FILE__, __LINE__);
}

// Refuses a text that would break the line for every reader (a line break, a tab, a NUL...).
void checkTextBytes(const com::String& text)
{
    const char* data = text.text();
    for (int i = 0; i < text.length(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        if (!NatField::isTextByte(byte))
            throw e::Failure(com::String::formatted("Byte 0x%02X outside the character set", byte));
    }
}

// The bytes of a field as a message quotes them.
com::String quoted(const com::String& text) { return avetmissVisibleBytes(text); }

e::Failure tooLong(const com::String& text, int maximum)
{
    return e::Failure(com::String::formatted("Text \"%s\" longer than %d character%s", quoted(text).text(), maximum,
                                             maximum == 1 ? "" : "s"));
}

// com::String's own copies end a text at a NUL and fill the rest with zeros, as C would; a field
// holding one must keep its bytes (to report them) and above all the fields after it, so the
// codec moves bytes itself.
void setBytes(com::String& target, const char* data, int n)
{
    if (n <= 0) {
        // Most fields of a file are blank, read into texts that are empty already.
        if (!target.isEmpty())
            target.clear();
        return;
    }
    com::String::Ref* ref = com::String::Ref::create(n);
    std::memcpy(ref->characters(), data, size_t(n));
    ref->setLength(n);
    target.adoptRef(ref);
}

// Reads each byte outside the character set as "?", as a character Windows-1252 lacks is read: the
// byte itself would go on into the database, where every writer of the files refuses it.
void setQuestionMarks(com::String& text, const char* data, int n)
{
    setBytes(text, data, n);
    if (n <= 0)
        return;
    char* bytes = text.ref()->characters();
    for (int i = 0; i < n; ++i)
        if (!NatField::isReadableByte(static_cast<unsigned char>(bytes[i])))
            bytes[i] = '?';
}

// Drops the first n bytes of the line, in place when its buffer is its own.
void dropFront(com::String& line, int n)
{
    const int length = line.length();
    if (n >= length) {
        line.clear();
        return;
    }
    if (n <= 0)
        return;
    com::String::Ref* ref = line.ref();
    if (ref->retainCount() == 1) {
        std::memmove(ref->characters(), ref->characters() + n, size_t(length - n));
        ref->setLength(length - n);
        return;
    }
    setBytes(line, line.text() + n, length - n);
}

// Short codes ("Y", "20", "YNN") are most of the fields of a file: each distinct one of digits,
// capitals and "@" is made once and shared by every record that holds it (a shared text is copied
// before any change, so no holder sees another's). Slots are filled once, by whichever thread
// comes first, and kept for the life of the process.
class SharedCodes {
public:
    // The shared text of the bytes, or false when they are no short code.
    bool find(const char* data, int n, com::String& text)
    {
        if (n < 1 || n > 3)
            return false;
        int index = 0;
        for (int i = 0; i < n; ++i) {
            const int symbol = symbolOf(data[i]);
            if (symbol < 0)
                return false;
            index = index * Symbols + symbol;
        }
        std::atomic<com::String::Ref*>& slot = _slots[Offsets[n] + index];
        com::String::Ref* ref = slot.load(std::memory_order_acquire);
        if (!ref) {
            com::String::Ref* made = com::String::Ref::create(n);
            std::memcpy(made->characters(), data, size_t(n));
            made->setLength(n);
            if (slot.compare_exchange_strong(ref, made, std::memory_order_acq_rel))
                ref = made;
            else
                made->release();
        }
        text.adoptRef(com::retain(ref));
        return true;
    }

private:
    static constexpr int Symbols = 37;
    static constexpr int Offsets[4] = {0, 0, Symbols, Symbols + Symbols* Symbols};

    static int symbolOf(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'Z')
            return 10 + (c - 'A');
        return c == '@' ? 36 : -1;
    }

    std::atomic<com::String::Ref*> _slots[Symbols + Symbols * Symbols + Symbols * Symbols * Symbols] = {};
};

SharedCodes& sharedCodes()
{
    static SharedCodes codes;
    return codes;
}

constexpr std::uint64_t EachByte = 0x0101010101010101u;
constexpr std::uint64_t HighBits = 0x8080808080808080u;

// Whether each of the eight bytes of the word is printable ASCII (0x20-0x7E): one byte below 0x20
// borrows into its high bit, one above 0x7E carries into it or has it.
std::uint64_t textFaults(std::uint64_t word)
{
    const std::uint64_t below = (word - EachByte * 0x20) & ~word & HighBits;
    const std::uint64_t above = ((word + EachByte) | word) & HighBits;
    return below | above;
}

bool allTextBytes(std::uint64_t word) { return textFaults(word) == 0; }

// How many of the first n bytes, whole words of eight, are printable ASCII before the first word
// that is not.
int textWordsLength(const char* data, int n)
{
    int at = 0;
    for (std::uint64_t word; at + 8 <= n; at += 8) {
        std::memcpy(&word, data + at, 8);
        if (!allTextBytes(word))
            break;
    }
    return at;
}

// The length of the bytes less their trailing blanks; most fields of a file are blank fill.
int trimmedLength(const char* data, int n)
{
    for (std::uint64_t word; n >= 8; n -= 8) {
        std::memcpy(&word, data + n - 8, 8);
        if (word != EachByte * ' ')
            break;
    }
    while (n > 0 && data[n - 1] == ' ')
        --n;
    return n;
}

void trimTrailingBlanks(com::String& text)
{
    int end = text.length();
    while (end > 0 && text.text()[end - 1] == ' ')
        --end;
    if (end < text.length())
        setBytes(text, text.text(), end);
}

// Takes the first `width` bytes of the line (all of it when shorter) into `raw`.
void takeFixed(com::String& line, com::String& raw, int width)
{
    const int n = width < line.length() ? width : line.length();
    setBytes(raw, line.text(), n);
    dropFront(line, n);
}

// Takes the line up to its first tab, the tab consumed; `raw` is the whole field.
void takeTabbed(com::String& line, com::String& raw)
{
    const void* tab = std::memchr(line.text(), '\t', size_t(line.length()));
    if (tab) {
        const int at = int(static_cast<const char*>(tab) - line.text());
        setBytes(raw, line.text(), at);
        dropFront(line, at + 1);
    } else {
        raw.assign(line);
        line.clear();
    }
}

// Step by step the number form of the files: blanks, an optional sign, digits, an optional "."
// and digits whose value is dropped, blanks. Overflow is no number.
bool parseNumber(const char* text, int length, int32_t& value, bool& fractionDropped)
{
    const char* p = text;
    const char* end = p + length;
    fractionDropped = false;
    while (p < end && *p == ' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    int64_t magnitude = 0;
    const char* digits = p;
    while (p < end && *p >= '0' && *p <= '9') {
        magnitude = magnitude * 10 + (*p++ - '0');
        if (magnitude > int64_t(INT32_MAX) + 1)
            return false;
    }
    if (p == digits)
        return false;
    if (p < end && *p == '.') {
        const char* fraction = ++p;
        while (p < end && *p >= '0' && *p <= '9') {
            if (*p != '0')
                fractionDropped = true;
            ++p;
        }
        if (p == fraction)
            return false;
    }
    while (p < end && *p == ' ')
        ++p;
    if (p != end)
        return false;
    const int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX)
        return false;
    value = int32_t(signedValue);
    return true;
}

// ddmmyyyy after blanks, a date of the calendar; the null clock when it is not.
bool parseCompactDate(const char* text, int length, com::Clock& date)
{
    const char* p = text;
    const char* end = p + length;
    while (p < end && *p == ' ')
        ++p;
    if (end - p != 8)
        return false;
    for (const char* q = p; q < end; ++q)
        if (*q < '0' || *q > '9')
            return false;
    auto number = [](const char* at, int n) {
        int result = 0;
        for (int i = 0; i < n; ++i)
            result = result * 10 + (at[i] - '0');
        return result;
    };
    com::Calendar calendar;
    calendar.day = uint16_t(number(p, 2));
    calendar.month = uint16_t(number(p + 2, 2));
    calendar.year = uint16_t(number(p + 4, 4));
    if (calendar.day < 1 || calendar.day > 31 || calendar.month < 1 || calendar.month > 12 || !calendar.isValidDate())
        return false;
    date.setCalendar(calendar);
    return true;
}

}  // namespace

// Context

namespace {

// The code point of the UTF-8 sequence of two to four bytes at `data`, with its length in `used`;
// 0 when the bytes there are no such sequence (a lone byte, a cut one, an overlong form, a
// surrogate, past U+10FFFF), as a Windows-1252 text's letters almost never are.
char32_t utf8Sequence(const unsigned char* data, int available, int& used)
{
    const unsigned char lead = data[0];
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (available < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((data[i] & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (data[i] & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    used = length;
    return value;
}

}  // namespace

NatReadContext::NatReadContext(AvetmissReadProblems& problems, com::String file, int fileIndex, int lineNumber,
                               const com::String& line)
    : _problems(problems), _file(std::move(file)), _fileIndex(fileIndex), _lineNumber(lineNumber), _line(line)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(line.text());
    const int length = line.length();
    // Sixteen bytes at a time: every line of a file of a million lines passes here.
    int first = 0;
    std::uint64_t faults = 0;
    for (std::uint64_t low, high; first + 16 <= length; first += 16) {
        std::memcpy(&low, bytes + first, 8);
        std::memcpy(&high, bytes + first + 8, 8);
        if ((low | high) & HighBits)
            break;
        faults |= textFaults(low) | textFaults(high);
    }
    if (first < length && first + 16 > length && length >= 16) {
        // The rest within the last sixteen bytes of the line, some of them seen already.
        std::uint64_t low, high;
        std::memcpy(&low, bytes + length - 16, 8);
        std::memcpy(&high, bytes + length - 8, 8);
        if (((low | high) & HighBits) == 0) {
            faults |= textFaults(low) | textFaults(high);
            first = length;
        }
    }
    for (; first < length && bytes[first] < 0x80; ++first)
        faults |= bytes[first] < 0x20 || bytes[first] == 0x7F;
    _plain = first == length && faults == 0;
    if (first < length) {
        // The ASCII front as it is, then each byte or sequence read as one character.
        std::string read(line.text(), size_t(first));
        _readAs.assign(size_t(first), 0);
        for (int at = first; at < length;) {
            int used = 1;
            const char32_t code = bytes[at] < 0x80 ? 0 : utf8Sequence(bytes + at, length - at, used);
            if (code == 0) {
                // A byte 1252 leaves undefined is no letter: the readers read it as "?".
                read.push_back(char(bytes[at]));
                _readAs.push_back(bytes[at] >= 0x80 && NatField::isReadableByte(bytes[at]) ? 1 : 0);
            } else {
                const int windows = com::unicodeToWindows1252(code);
                const bool kept = windows >= 0 && NatField::isReadableByte(static_cast<unsigned char>(windows));
                read.push_back(kept ? char(windows) : '?');
                _readAs.push_back(kept ? 2 : code);
            }
            at += used;
        }
        com::String::Ref* ref = com::String::Ref::create(int(read.size()));
        std::memcpy(ref->characters(), read.data(), read.size());
        ref->setLength(int(read.size()));
        _line = com::String(ref);
    }
    _length = _line.length();
}

int NatReadContext::lettersAt(int start, int count, char32_t& lacking) const
{
    int letters = 0;
    lacking = 0;
    const int end = std::min(start - 1 + count, int(_readAs.size()));
    for (int at = std::max(start - 1, 0); at < end; ++at) {
        const char32_t how = _readAs[size_t(at)];
        if (how == 1) {
            letters |= Windows1252;
        } else if (how == 2) {
            letters |= Utf8;
        } else if (how != 0) {
            if (!(letters & Lacking))
                lacking = how;
            letters |= Lacking;
        }
    }
    return letters;
}

char32_t NatReadContext::lackingAt(int column) const
{
    if (column < 1 || size_t(column) > _readAs.size())
        return 0;
    const char32_t how = _readAs[size_t(column - 1)];
    return how > 2 ? how : 0;
}

void NatReadContext::report(int column, int width, bool tabSeparated, const char* data, int length,
                            AvetmissReadReason reason, const com::String& reasonText)
{
    AvetmissReadProblem problem;
    problem.file = _file;
    problem.line = _lineNumber;
    problem.fileIndex = _fileIndex;
    problem.field = _field;
    problem.column = column;
    problem.width = width;
    problem.tabSeparated = tabSeparated;
    setBytes(problem.bytes, data, length);
    problem.reason = reason;
    problem.reasonText = reasonText;
    _problems.add(std::move(problem));
}

void NatReadContext::lineProblem(const com::String& reasonText, AvetmissReadReason reason)
{
    _problems.addLineProblem(_file, _fileIndex, _lineNumber, reasonText, reason);
}

namespace {

com::String outsideTheSet(unsigned char byte)
{
    return com::String::formatted("byte 0x%02X outside the character set, read as \"?\"", byte);
}

// Where a field was and what it held, for the problems of one reader.
struct FieldPlace {
    NatReadContext* context;
    int column;
    int width;
    bool tabSeparated;
    // The field's bytes as the line held them, in the line's buffer or in a text of the reader's.
    const char* raw;
    int rawLength;

    void report(AvetmissReadReason reason, const com::String& reasonText) const
    {
        if (context)
            context->report(column, width, tabSeparated, raw, rawLength, reason, reasonText);
    }

    // Says how the field's letters were read, for the `count` characters from column `start` of
    // its line (NatReadContext::lettersAt); `text` is what the field reads as.
    void reportLetters(int start, int count, const char* text, int textLength) const
    {
        if (!context || !context->hasLetters())
            return;
        char32_t lacking = 0;
        const int letters = context->lettersAt(start, count, lacking);
        const com::String shown = avetmissVisibleBytes(text, textLength);
        if (letters & NatReadContext::Utf8)
            report(AvetmissReadReason::ReadAsUtf8, com::String::formatted("read as UTF-8: \"%s\"", shown.text()));
        if (letters & NatReadContext::Windows1252)
            report(AvetmissReadReason::ReadAsWindows1252,
                   com::String::formatted("read as Windows-1252: \"%s\"", shown.text()));
        if (letters & NatReadContext::Lacking)
            report(
                AvetmissReadReason::OutsideCharacterSet,
                com::String::formatted("character U+%04X has no Windows-1252 form, read as \"?\"", unsigned(lacking)));
    }

    // Reports the field's first byte outside the character set and reads each such byte of `text`
    // (the field as read) as "?".
    void checkBytes(com::String& text) const
    {
        for (int i = 0; i < rawLength; ++i) {
            const unsigned char byte = static_cast<unsigned char>(raw[i]);
            if (!NatField::isReadableByte(byte)) {
                report(AvetmissReadReason::OutsideCharacterSet, outsideTheSet(byte));
                setQuestionMarks(text, text.text(), text.length());
                return;
            }
        }
    }
};

// Takes the field at the front of the line: its first `width` bytes (all of it when shorter),
// whose text is the first `textLength` of them (trailing blanks cut). The bytes stay the line's.
FieldPlace takeFixedField(NatLine& line, int width, NatReadContext* context, int& textLength)
{
    checkWidth(width);
    const int n = width < line.length() ? width : line.length();
    FieldPlace place{context, context ? context->columnOf(line) : 0, width, false, line.data(), n};
    textLength = trimmedLength(line.data(), n);
    place.reportLetters(place.column, n, line.data(), textLength);
    line.dropFront(n);
    return place;
}

// The UTF-8 bytes of a code point, as a file read as UTF-8 held them.
void appendUtf8(std::string& bytes, char32_t code)
{
    if (code < 0x800) {
        bytes.push_back(char(0xC0 | (code >> 6)));
    } else if (code < 0x10000) {
        bytes.push_back(char(0xE0 | (code >> 12)));
        bytes.push_back(char(0x80 | ((code >> 6) & 0x3F)));
    } else {
        bytes.push_back(char(0xF0 | (code >> 18)));
        bytes.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        bytes.push_back(char(0x80 | ((code >> 6) & 0x3F)));
    }
    bytes.push_back(char(0x80 | (code & 0x3F)));
}

// The key of the `n` bytes at `data`, from column `start` of the context's line, when one of its
// characters no reader can give (a byte outside the set, a character Windows-1252 lacks, which the
// line holds as "?"): the bytes as the file held them, trailing blanks cut, and the first such
// character in words. False, `key` untouched, for a key every reader reads alike.
bool unreadableKey(const char* data, int n, int start, const NatReadContext* context, com::String& key,
                   com::String& reason)
{
    const bool letters = context != nullptr && context->hasLetters();
    int first = -1;
    char32_t lacking = 0;
    for (int i = letters ? 0 : textWordsLength(data, n); i < n && first < 0; ++i) {
        lacking = letters ? context->lackingAt(start + i) : 0;
        if (lacking != 0 || !NatField::isReadableByte(static_cast<unsigned char>(data[i])))
            first = i;
    }
    if (first < 0)
        return false;
    std::string bytes;
    bytes.reserve(size_t(n) + 8);
    for (int i = 0; i < n; ++i) {
        const char32_t code = letters ? context->lackingAt(start + i) : 0;
        if (code != 0)
            appendUtf8(bytes, code);
        else
            bytes.push_back(data[i]);
    }
    setBytes(key, bytes.data(), trimmedLength(bytes.data(), int(bytes.size())));
    if (lacking != 0)
        reason = com::String::formatted(
            "key holding character U+%04X, which Windows-1252 lacks: the record of this line is not imported",
            unsigned(lacking));
    else
        reason = com::String::formatted(
            "key holding byte 0x%02X, outside the character set: the record of this line is not imported",
            unsigned(static_cast<unsigned char>(data[first])));
    return true;
}

// Takes the line up to its first tab into `raw`, which the place's bytes are.
FieldPlace takeTabField(com::String& line, com::String& raw, com::String& text, int maximumWidth,
                        NatReadContext* context)
{
    const int tabField = context ? context->takeTabField() : 0;
    const int start = context ? context->columnOf(line) : 0;
    takeTabbed(line, raw);
    FieldPlace place{context, tabField, 0, true, raw.text(), raw.length()};
    // The last field of a line is held to its maximum too: taken whole, it would be more than the
    // writer can give back.
    if (raw.length() > maximumWidth) {
        setBytes(text, raw.text(), maximumWidth);
        place.report(AvetmissReadReason::TooLong,
                     com::String::formatted("longer than %d characters: \"%s\"", maximumWidth, quoted(raw).text()));
    } else {
        text.assign(raw);
    }
    trimTrailingBlanks(text);
    place.reportLetters(start, raw.length(), text.text(), text.length());
    return place;
}

void readNumberFrom(const FieldPlace& place, const char* text, int length, int32_t& value, bool& isNull)
{
    value = 0;
    isNull = true;
    if (length == 0)
        return;
    int32_t parsed = 0;
    bool fractionDropped = false;
    if (!parseNumber(text, length, parsed, fractionDropped)) {
        place.report(AvetmissReadReason::NotANumber,
                     com::String::formatted("not a number: \"%s\"", avetmissVisibleBytes(text, length).text()));
        return;
    }
    value = parsed;
    isNull = false;
    if (fractionDropped)
        place.report(AvetmissReadReason::FractionDropped,
                     com::String::formatted("fraction dropped: \"%s\" read as %d",
                                            avetmissVisibleBytes(text, length).text(), parsed));
    else if (parsed < 0)
        place.report(AvetmissReadReason::BelowZero,
                     com::String::formatted("below zero: \"%s\", which no field of the files holds, read as %d",
                                            avetmissVisibleBytes(text, length).text(), parsed));
}

bool hasNul(const com::String& text) { return std::memchr(text.text(), 0, size_t(text.length())) != nullptr; }

void appendTab(com::String& line) { line.appendCharacter('\t'); }

}  // namespace

bool NatField::isReadableByte(unsigned char byte)
{
    if (isTextByte(byte))
        return true;
    return byte >= 0x80 && byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D;
}

// Fixed-width writers: each field is made whole and appended to the line once. A file of a million
// lines takes tens of millions of fields, and an append of the line costs more than the few bytes
// of a field.

void NatField::writeText(com::String& line, const com::String& text, int width)
{
    checkWidth(width);
    checkTextBytes(text);
    // The text holds no NUL (checked), so the string's own append copies it whole.
    const int n = text.length() < width ? text.length() : width;
    if (n == 0 || n == width) {
        line.appendCharacters(n ? text.text() : blanks(), width);
        return;
    }
    char field[MaximumWidth];
    std::memcpy(field, text.text(), size_t(n));
    std::memset(field + n, ' ', size_t(width - n));
    line.appendCharacters(field, width);
}

void NatField::writeNumber(com::String& line, int32_t value, bool isNull, int width)
{
    checkWidth(width);
    if (isNull) {
        appendBlanks(line, width);
        return;
    }
    // "%0*d" by hand: a file of a million lines writes millions of numbers.
    char digits[16];
    int n = 0;
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    const int length = n + (value < 0 ? 1 : 0);
    // Written in full it would make the line longer and move every later field.
    if (length > width)
        throw e::Failure(com::String::formatted("Number %d wider than %d digits", value, width));
    char field[MaximumWidth];
    int at = 0;
    if (value < 0)
        field[at++] = '-';
    std::memset(field + at, '0', size_t(width - length));
    at += width - length;
    while (n > 0)
        field[at++] = digits[--n];
    line.appendCharacters(field, at);
}

void NatField::writeDate(com::String& line, const com::Clock& date)
{
    if (date.isNull()) {
        appendBlanks(line, 8);
        return;
    }
    com::Calendar calendar;
    calendar.setClock(date);
    // A fifth digit of the year would make the line longer and move every later field.
    if (calendar.year > 9999)
        throw e::Failure(com::String::formatted("Year %d wider than 4 digits", calendar.year));
    const int parts[] = {calendar.day / 10,    calendar.day % 10,        calendar.month / 10,     calendar.month % 10,
                         calendar.year / 1000, calendar.year / 100 % 10, calendar.year / 10 % 10, calendar.year % 10};
    char field[8];
    for (int at = 0; at < 8; ++at)
        field[at] = char('0' + parts[at]);
    line.appendCharacters(field, 8);
}

void NatField::writeState(com::String& line, const com::State& state)
{
    if (state.isValid())
        line.appendText(state.avetmissCode());
    else if (state.value() == 0)
        appendBlanks(line, 2);
    else
        throw e::Failure(com::String::formatted("State %d has no code", state.value()));
}

// Fixed-width readers

void NatField::readText(com::String& line, com::String& text, int width, NatReadContext* context)
{
    NatLine rest(line);
    readText(rest, text, width, context);
    rest.dropTakenFrom(line);
}

void NatField::readNumber(com::String& line, int32_t& value, bool& isNull, int width, NatReadContext* context)
{
    NatLine rest(line);
    readNumber(rest, value, isNull, width, context);
    rest.dropTakenFrom(line);
}

void NatField::readDate(com::String& line, com::Clock& date, NatReadContext* context)
{
    NatLine rest(line);
    readDate(rest, date, context);
    rest.dropTakenFrom(line);
}

void NatField::readState(com::String& line, com::State& state, NatReadContext* context)
{
    NatLine rest(line);
    readState(rest, state, context);
    rest.dropTakenFrom(line);
}

void NatField::readText(NatLine& line, com::String& text, int width, NatReadContext* context)
{
    // The hot path of a file of a million lines: one copy of the trimmed text (none for a short
    // code), the field's bytes quoted from the line only for a problem.
    checkWidth(width);
    const int n = width < line.length() ? width : line.length();
    const char* data = line.data();
    // Printable ASCII, nearly every byte of a file, is readable eight bytes at a time; a line the
    // context found plain needs no look.
    const bool plain = context != nullptr && context->isPlainAt(data, n);
    bool outside = false;
    for (int i = plain ? n : textWordsLength(data, n); i < n; ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        if ((byte < 0x20 || byte > 0x7E) && !isReadableByte(byte)) {
            if (context) {
                const FieldPlace place{context, context->columnOf(line), width, false, data, n};
                place.report(AvetmissReadReason::OutsideCharacterSet, outsideTheSet(byte));
            }
            outside = true;
            break;
        }
    }
    const int end = trimmedLength(data, n);
    if (outside)
        setQuestionMarks(text, data, end);
    else if (!sharedCodes().find(data, end, text))
        setBytes(text, data, end);
    if (context && context->hasLetters()) {
        const FieldPlace place{context, context->columnOf(line), width, false, data, n};
        place.reportLetters(place.column, n, text.text(), text.length());
    }
    line.dropFront(n);
}

bool NatField::readKey(NatLine& line, com::String& key, int width, NatReadContext* context)
{
    checkWidth(width);
    const int n = width < line.length() ? width : line.length();
    const bool plain = context != nullptr && context->isPlainAt(line.data(), n);
    const int start = context ? context->columnOf(line) : 0;
    com::String reason;
    if (plain || !unreadableKey(line.data(), n, start, context, key, reason)) {
        readText(line, key, width, context);
        return false;
    }
    if (context) {
        const FieldPlace place{context, start, width, false, line.data(), n};
        place.report(AvetmissReadReason::UnreadableKey, reason);
    }
    line.dropFront(n);
    return true;
}

int NatField::plainTextLength(const NatLine& line, int width, const NatReadContext* context)
{
    const int n = width < line.length() ? width : line.length();
    if (context && context->isPlainAt(line.data(), n))
        return trimmedLength(line.data(), n);
    return plainTextLength(line, width);
}

int NatField::plainTextLength(const NatLine& line, int width)
{
    static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
    const int n = width < line.length() ? width : line.length();
    const char* data = line.data();
    int at = textWordsLength(data, n);
    if (at + 8 <= n)
        return -1;
    if (at < n) {
        if (line.length() - at >= 8) {
            // The last bytes with those of the next fields after them, which count as blanks.
            std::uint64_t word;
            std::memcpy(&word, data + at, 8);
            const std::uint64_t kept = (std::uint64_t(1) << (8 * (n - at))) - 1;
            if (!allTextBytes((word & kept) | (EachByte * ' ' & ~kept)))
                return -1;
        } else {
            for (; at < n; ++at)
                if (!isTextByte(static_cast<unsigned char>(data[at])))
                    return -1;
        }
    }
    return trimmedLength(data, n);
}

void NatField::readNumber(NatLine& line, int32_t& value, bool& isNull, int width, NatReadContext* context)
{
    int length = 0;
    const FieldPlace place = takeFixedField(line, width, context, length);
    readNumberFrom(place, place.raw, length, value, isNull);
}

void NatField::readDate(NatLine& line, com::Clock& date, NatReadContext* context)
{
    int length = 0;
    const FieldPlace place = takeFixedField(line, 8, context, length);
    date.clear();
    if (length == 0 || parseCompactDate(place.raw, length, date))
        return;
    date.clear();
    place.report(
        AvetmissReadReason::NotADate,
        com::String::formatted("not a date (ddmmyyyy): \"%s\"", avetmissVisibleBytes(place.raw, length).text()));
}

void NatField::readState(NatLine& line, com::State& state, NatReadContext* context)
{
    int length = 0;
    const FieldPlace place = takeFixedField(line, 2, context, length);
    state.clear();
    if (length == 0)
        return;
    const char* p = place.raw;
    if (length == 2 && p[0] >= '0' && p[0] <= '9' && p[1] >= '0' && p[1] <= '9') {
        const int value = (p[0] - '0') * 10 + (p[1] - '0');
        if ((value >= 1 && value < 10) || value == 99) {
            state.setValueUnchecked(value);
            return;
        }
        // "00" is the code of no state: read as none, which the writer gives back as blanks.
        if (value == 0) {
            place.report(AvetmissReadReason::NotAStateCode, com::String("\"00\" read as no state"));
            return;
        }
    }
    place.report(AvetmissReadReason::NotAStateCode,
                 com::String::formatted("not a state code: \"%s\"", avetmissVisibleBytes(p, length).text()));
}

void NatLine::dropTakenFrom(com::String& line) const { ::dropFront(line, line.length() - _length); }

// Tab-separated writers

void NatField::writeTabText(com::String& line, const com::String& text, int maximumWidth)
{
    checkTextBytes(text);
    // Cut to its maximum it would read back as another text (a key as another key).
    if (text.length() > maximumWidth)
        throw tooLong(text, maximumWidth);
    line.appendCharacters(text.text(), text.length());
    appendTab(line);
}

void NatField::writeTabNumber(com::String& line, int32_t value, bool isNull)
{
    if (!isNull)
        line.appendFormat("%d", value);
    appendTab(line);
}

void NatField::writeTabDate(com::String& line, const com::Clock& date)
{
    if (!date.isNull()) {
        com::Calendar calendar;
        calendar.setClock(date);
        // Its reader takes ten characters: a fifth digit of the year would be cut.
        if (calendar.year > 9999)
            throw e::Failure(com::String::formatted("Year %d wider than 4 digits", calendar.year));
        line.appendFormat("%02d/%02d/%04d", calendar.day, calendar.month, calendar.year);
    }
    appendTab(line);
}

void NatField::writeTabState(com::String& line, const com::State& state)
{
    // Other (9) and Overseas (99) have no short code in these files: they are written empty.
    if (state.isAustralian())
        line.appendText(state.code());
    else if (!state.isValid() && state.value() != 0)
        throw e::Failure(com::String::formatted("State %d has no code", state.value()));
    appendTab(line);
}

void NatField::writeGluedCharacter(com::String& line, const com::String& text)
{
    if (text.length() > 1)
        throw tooLong(text, 1);
    const unsigned char first = text.isEmpty() ? ' ' : static_cast<unsigned char>(text.text()[0]);
    if (!isTextByte(first))
        throw e::Failure(com::String::formatted("Byte 0x%02X outside the character set", first));
    line.appendCharacter(char(first));
}

// Tab-separated readers

void NatField::readTabText(com::String& line, com::String& text, int maximumWidth, NatReadContext* context)
{
    com::String raw;
    takeTabField(line, raw, text, maximumWidth, context).checkBytes(text);
}

bool NatField::readTabKey(com::String& line, com::String& key, int maximumWidth, NatReadContext* context)
{
    const void* tab = std::memchr(line.text(), '\t', size_t(line.length()));
    const int length = tab ? int(static_cast<const char*>(tab) - line.text()) : line.length();
    const int start = context ? context->columnOf(line) : 0;
    com::String reason;
    com::String held;
    if (!unreadableKey(line.text(), std::min(length, maximumWidth), start, context, held, reason)) {
        readTabText(line, key, maximumWidth, context);
        return false;
    }
    const int tabField = context ? context->takeTabField() : 0;
    com::String raw;
    takeTabbed(line, raw);
    const FieldPlace place{context, tabField, 0, true, raw.text(), raw.length()};
    key = held;
    place.report(AvetmissReadReason::UnreadableKey, reason);
    return true;
}

void NatField::readTabNumber(com::String& line, int32_t& value, bool& isNull, int maximumWidth, NatReadContext* context)
{
    com::String raw, text;
    const FieldPlace place = takeTabField(line, raw, text, maximumWidth, context);
    readNumberFrom(place, text.text(), text.length(), value, isNull);
}

void NatField::readTabDate(com::String& line, com::Clock& date, NatReadContext* context)
{
    com::String raw, text;
    const FieldPlace place = takeTabField(line, raw, text, 10, context);
    date.clear();
    if (text.isEmpty())
        return;
    try {
        // The parser reads a C text: a NUL would end the date early.
        if (hasNul(text))
            throw e::Failure("NUL in a date");
        com::Calendar calendar;
        calendar.setDateText(text.cString(), false);
        date.setCalendar(calendar);
        return;
    } catch (com::Exception&) {
        // The day-first parser's own message names forms of its own; the file's is dd/mm/yyyy.
    }
    date.clear();
    place.report(AvetmissReadReason::NotADate,
                 com::String::formatted("not a date (dd/mm/yyyy): \"%s\"", quoted(text).text()));
}

void NatField::readTabState(com::String& line, com::State& state, NatReadContext* context)
{
    com::String raw, text;
    const FieldPlace place = takeTabField(line, raw, text, 8, context);
    state.clear();
    if (text.isEmpty())
        return;
    const int value = hasNul(text) ? 0 : com::State::fromCode(text);
    if (value != 0) {
        state.setValueUnchecked(value);
        return;
    }
    place.report(AvetmissReadReason::NotAStateCode,
                 com::String::formatted("not a state code: \"%s\"", quoted(text).text()));
}

void NatField::readGluedCharacter(com::String& line, com::String& text, NatReadContext* context)
{
    const int tabField = context ? context->takeTabField() : 0;
    const int start = context ? context->columnOf(line) : 0;
    com::String raw;
    takeFixed(line, raw, line.length() > 0 && line.text()[0] != '\t' ? 1 : 0);
    const FieldPlace place{context, tabField, 0, true, raw.text(), raw.length()};
    text.assign(raw);
    trimTrailingBlanks(text);
    place.reportLetters(start, raw.length(), text.text(), text.length());
    place.checkBytes(text);
}
