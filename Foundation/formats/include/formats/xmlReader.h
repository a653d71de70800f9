// Reading XML text into an item tree: a push parser fed block by block by a well.
//
// The reader decodes the bytes (UTF-8, UTF-16 either way, ASCII, or ISO-8859-1 taken as
// Windows-1252) into characters and runs each through a table-driven state machine that builds
// the tree as it goes. Item values are Windows-1252; a character Windows-1252 lacks is kept as
// its numeric reference. Strict by default; the lenient mode tolerates unquoted attribute
// values, stray quotes, non-ASCII bytes in ASCII input, attributes without values, the mismatched
// end tags of HTML and input that ends inside an element.
#pragma once

#include <cstdint>
#include <string>

#include "containers/comAtom.h"
#include "core/comException.h"
#include "core/comString.h"
#include "formats/comSharedTexts.h"
#include "formats/xmlItem.h"
#include "io/comStream.h"

namespace e {

// Malformed XML, placed by file, row and column.
class Xml : public com::Exception {
public:
    Xml() = default;
    Xml(const Xml&) = default;
    Xml(int row, int column, com::Atom* file) : _column(column), _row(row), _file(file) {}
    void describe(com::Retained<Trace>& list) const override;

    int row() const { return _row; }
    int column() const { return _column; }
    com::Atom* file() const { return _file; }

private:
    int _column = 0;
    int _row = 0;
    com::Atom* _file = nullptr;
};

}  // namespace e

namespace xml {

class Reader : public com::Sink {
public:
    Reader(Charset charset, com::Atom* file, int whitespace, bool lenient);
    ~Reader() override;

    // Reads a whole document from the well; the Document is autoreleased.
    Item* start(com::Well& well, com::Progress* progress);
    void write(const void* data, int32_t count, int32_t& taken) override;
    void writeDirect(const char* bytes, int32_t length, int32_t& taken);

    // The name of a state of the machine (for tests and messages).
    static const char* stateName(int state);
    int state() const { return _state; }

private:
    void take(const unsigned char* bytes, int length, bool end);
    int settleCharset();
    // Bytes of a character begun but not ended by the input so far.
    int pendingBytes() const;
    void decode(const unsigned char* bytes, int length);
    int plainRun(const unsigned char* bytes, int length);
    int attributeRun(const unsigned char* bytes, int length);
    int tagRun(const unsigned char* bytes, int length);
    int textRun(const unsigned char* bytes, int length);
    int characterRun(const unsigned char* bytes, int length, std::string& target);
    int indentRun(const unsigned char* bytes, int length);
    void endText();
    void endText(const com::String& text);
    int nameLength(const unsigned char* bytes, int length) const;
    void takeName(const unsigned char* bytes, int length);
    com::Atom* internName(const char* text, int length);
    static void gather(com::String& gathered, const unsigned char* bytes, int run);
    void emit(int code, const char* text, int length);
    void emitCodePoint(int code);
    void step(int code, const char* text, int length);
    void action(int action, int& next, int code, const char* text, int length);
    void close(int next);
    void checkEndTag();
    void applyEncoding();
    void appendReference(com::String& target);
    void add(Item* item, int line, int column);
    const char* describeCharacter(int code);
    [[noreturn]] void fail(e::Xml& failure, bool withStack);
    e::Xml failure(int line, int column, const char* format, ...) __attribute__((format(printf, 4, 5)));
    void addStack(e::Xml& failure);

    com::Atom* _nameAtom = nullptr;
    bool _atStart = true;
    char _decoded = 0;
    Charset _charset;
    // What an Automatic charset settles to when nothing names one.
    Charset _undeclared = ASCII;
    char _description[16] = {};
    com::String _markup;
    Item* _current = nullptr;
    int _tokenColumn = 0;
    int _tokenLine = 0;
    int _referenceNumber = 0;
    com::String _nameText;
    int _attributeColumn = 0;
    int _attributeLine = 0;
    int _whitespace;
    com::String _referenceText;
    int _bytesSeen = 0;
    unsigned char _sequence[8] = {};
    int _sequenceLength = 0;
    int _codePoint = 0;
    bool _carriageReturn = false;
    com::Atom* _file;
    int _stack[128] = {};
    int _depth = 0;
    int _state;
    int _column = 0;
    int _line = 1;
    com::String _text;
    com::String _value;
    std::string _pieceText;
    bool _lenient;
    com::Retained<Item> _document;
    unsigned char _prefix[3] = {};
    int _prefixLength = 0;
    com::SharedTexts _values;
    static constexpr int RecentNames = 64;
    com::Atom* _recentNames[RecentNames] = {};
};

}  // namespace xml
