// The field codec of NAT files (fixed-width fields, no separators) and RAPT files (fields ended by
// a tab). Each operation appends one field to a line being built or takes one field off the front
// of a line being read, so the record readers and writers call them field after field.
//
// Readers never fail: anything they cannot read becomes the empty text, the null number, the null
// date or the state none, and every reader consumes its whole field whatever it holds, so one bad
// field never shifts the fields after it. What they could not take as it stood is reported to the
// context the line reader hands them (NatReadContext), as one AvetmissReadProblem a field.
//
// Writers refuse what would break the line for every reader: a number or a year wider than its
// field (it would move every later field) and a text holding a byte outside the character set,
// printable ASCII (a line break splits the record, a tab shifts every later RAPT field, a NUL cuts
// the text, and a Windows-1252 letter can have the file refused where it is lodged). They also
// refuse what they could only write as another value: a state with no code and, in RAPT files, a
// text longer than its field's maximum. They throw e::Failure and append nothing. (A NAT text longer
// than its width is cut: the export cuts long names on purpose and refuses long codes itself.)
//
// Texts are Windows-1252, one byte a character; widths count characters. The export gives its texts
// their ASCII form before they reach the writers (NatText). The readers take a line's bytes above
// 0x7F as UTF-8 where they form UTF-8 sequences (files from other systems are often UTF-8, and
// their writers pad a field by its characters) and as Windows-1252 letters elsewhere (older files),
// before any field is read; each field holding such a letter gets a warning saying which reading it
// got, and a character outside the set (a control byte, a byte Windows-1252 leaves undefined, a
// character it lacks) becomes "?" with a warning, so nothing changes silently. A key is the one field
// where such a character is not "?": two keys that differ only there would read as one key and
// join two records' lines, so a key keeps the bytes the file holds and is a problem of its own
// (AvetmissReadReason::UnreadableKey), whose line's record is not imported.
#pragma once

#include <cstdint>
#include <vector>

#include "Avetmiss/AvetmissReadProblem.h"
#include "core/comString.h"
#include "values/comClock.h"
#include "values/comState.h"

// What remains of a line being read: a view of its bytes, whose readers take their fields off the
// front without copying the rest or moving it (a line of the activity file holds some forty
// fields). The bytes belong to the line it was made of, which must outlive it.
class NatLine {
public:
    NatLine() = default;
    explicit NatLine(const com::String& line) : _data(line.text()), _length(line.length()) {}

    const char* data() const { return _data; }
    int length() const { return _length; }
    bool isEmpty() const { return _length == 0; }
    // Drops the first n bytes (all of them when fewer remain).
    void dropFront(int n)
    {
        if (n > _length)
            n = _length;
        if (n > 0) {
            _data += n;
            _length -= n;
        }
    }
    // Drops from `line`, the text this view was made of, what has been taken off the view.
    void dropTakenFrom(com::String& line) const;

private:
    const char* _data = "";
    int _length = 0;
};

// Where the codec reports what it reads: one line of one file, the field about to be read, and the
// list the problems go to. The columns follow from how much of the line has been consumed.
class NatReadContext {
public:
    // How the characters of a field were read from bytes above 0x7F (lettersAt).
    enum Letters { Utf8 = 1, Windows1252 = 2, Lacking = 4 };

    // `line` is the line as the line reader took it, before any field was read; `fileIndex` is the
    // file's index in the title table, `lineNumber` the physical line from 1. The fields are read
    // from line(), the line with its bytes above 0x7F read as the class comment of NatField says
    // (a file's byte order mark is dropped before its first line reaches a line reader).
    NatReadContext(AvetmissReadProblems& problems, com::String file, int fileIndex, int lineNumber,
                   const com::String& line);

    // The line the fields are read from.
    const com::String& line() const { return _line; }
    // Whether the line held a byte above 0x7F.
    bool hasLetters() const { return !_readAs.empty(); }
    // Whether the n bytes at `data` lie in line() and every byte of line() is printable ASCII
    // (0x20-0x7E), as nearly every line of a file is: no field read there has a byte to report.
    bool isPlainAt(const char* data, int n) const
    {
        return _plain && data >= _line.text() && n <= _length - int(data - _line.text());
    }
    // The Letters of the `count` characters from column `start` of line() (from 1), with the first
    // character Windows-1252 lacks in `lacking`.
    int lettersAt(int start, int count, char32_t& lacking) const;
    // The code point of the character Windows-1252 lacks that line() holds as "?" at the column
    // (from 1), else 0.
    char32_t lackingAt(int column) const;

    // Names the field the next reader takes (its index in the file's titles); answers the context
    // for the reader's argument.
    NatReadContext* at(int field)
    {
        _field = field;
        return this;
    }

    const com::String& file() const { return _file; }
    int fileIndex() const { return _fileIndex; }
    int lineNumber() const { return _lineNumber; }
    int field() const { return _field; }
    // The first column of what remains of the line (from 1).
    int columnOf(const com::String& rest) const { return _length - rest.length() + 1; }
    int columnOf(const NatLine& rest) const { return _length - rest.length() + 1; }
    // Counts one more tab-separated field taken; answers its number (from 1).
    int takeTabField() { return ++_tabFields; }

    void report(int column, int width, bool tabSeparated, const char* data, int length, AvetmissReadReason reason,
                const com::String& reasonText);
    void lineProblem(const com::String& reasonText, AvetmissReadReason reason = AvetmissReadReason::Line);

private:
    AvetmissReadProblems& _problems;
    com::String _file;
    int _fileIndex;
    int _lineNumber;
    com::String _line;
    // For a line that held a byte above 0x7F, how each character of _line was read: 0 from an ASCII
    // byte, 1 as a Windows-1252 letter, 2 from a UTF-8 sequence, else the code point of a UTF-8
    // sequence that Windows-1252 lacks (read as "?"). Empty for a line of ASCII only.
    std::vector<char32_t> _readAs;
    int _length;
    bool _plain = false;
    int _field = AvetmissReadProblem::NoField;
    int _tabFields = 0;
};

class NatField {
public:
    // No field is wider than the blank fill it is cut from.
    static constexpr int MaximumWidth = 1000;

    // The character set of the files: printable ASCII, 0x20-0x7E.
    static bool isTextByte(unsigned char byte) { return byte >= 0x20 && byte <= 0x7E; }
    // What a reader keeps: the character set and the letters of Windows-1252 (0x80-0xFF but for the
    // five bytes 1252 leaves undefined), which older files and UTF-8 ones may hold, each field of
    // them with its warning.
    static bool isReadableByte(unsigned char byte);

    // Fixed-width fields.
    static void writeText(com::String& line, const com::String& text, int width);
    static void writeNumber(com::String& line, int32_t value, bool isNull, int width);
    static void writeDate(com::String& line, const com::Clock& date);
    static void writeState(com::String& line, const com::State& state);
    static void readText(com::String& line, com::String& text, int width, NatReadContext* context = nullptr);
    static void readNumber(com::String& line, int32_t& value, bool& isNull, int width,
                           NatReadContext* context = nullptr);
    static void readDate(com::String& line, com::Clock& date, NatReadContext* context = nullptr);
    static void readState(com::String& line, com::State& state, NatReadContext* context = nullptr);
    // The same readers on a view of the line, as the record readers take a line: what they read,
    // consume and report is the same.
    static void readText(NatLine& line, com::String& text, int width, NatReadContext* context = nullptr);
    static void readNumber(NatLine& line, int32_t& value, bool& isNull, int width, NatReadContext* context = nullptr);
    static void readDate(NatLine& line, com::Clock& date, NatReadContext* context = nullptr);
    static void readState(NatLine& line, com::State& state, NatReadContext* context = nullptr);
    // A key field, a record's own key or the one it names: read as readText reads a text, but a
    // character no reader can give (a byte outside the character set, a character Windows-1252
    // lacks) keeps the bytes the file holds (UTF-8 for a character read from UTF-8), so that keys
    // that differ only there stay apart, and the field is one problem, UnreadableKey, in place of
    // the warnings of its letters. Answers whether the key held such a character.
    static bool readKey(NatLine& line, com::String& key, int width, NatReadContext* context = nullptr);
    // The length less its trailing blanks of the field of `width` at the front of the line when
    // every byte of it is printable ASCII (so that reading it on a line without letters reports
    // nothing), else -1.
    static int plainTextLength(const NatLine& line, int width);
    // The same, told that the line is the context's own line (which may be null).
    static int plainTextLength(const NatLine& line, int width, const NatReadContext* context);

    // Tab-separated fields.
    static void writeTabText(com::String& line, const com::String& text, int maximumWidth);
    static void writeTabNumber(com::String& line, int32_t value, bool isNull);
    static void writeTabDate(com::String& line, const com::Clock& date);
    static void writeTabState(com::String& line, const com::State& state);
    static void readTabText(com::String& line, com::String& text, int maximumWidth, NatReadContext* context = nullptr);
    static void readTabNumber(com::String& line, int32_t& value, bool& isNull, int maximumWidth,
                              NatReadContext* context = nullptr);
    static void readTabDate(com::String& line, com::Clock& date, NatReadContext* context = nullptr);
    static void readTabState(com::String& line, com::State& state, NatReadContext* context = nullptr);
    // readKey of a tab-separated field.
    static bool readTabKey(com::String& line, com::String& key, int maximumWidth, NatReadContext* context = nullptr);
    // A field of exactly one character with no tab after it, glued to the next field: written as
    // the text's first character or a blank, read as one character (none before a tab) less a
    // trailing blank.
    static void writeGluedCharacter(com::String& line, const com::String& text);
    static void readGluedCharacter(com::String& line, com::String& text, NatReadContext* context = nullptr);
};
