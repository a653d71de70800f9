// Long columns: texts and binary values without a useful upper length.
//
// A memo (text) or image (binary) is held in memory in a buffer that grows in 256-byte steps
// and is read from a column in pieces of 4096 bytes. A blob is never held whole: as a parameter
// it is sent piece by piece while the statement runs (data at execution), as a result column
// it is poured from the driver into a stream in pieces of 16384 bytes. An XML blob keeps a
// document as an item tree and writes or reads it as text while it travels.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "formats/xmlItem.h"
#include "io/comStream.h"
#include "odbc/odbcBuffer.h"

namespace json {
class Json;
}

namespace odbc {

constexpr Length DataAtExecution = -2;  // SQL_DATA_AT_EXEC
// SQL_LEN_DATA_AT_EXEC of a length.
constexpr Length lengthAtExecution(Length n) { return -100 - n; }

class Memo : public com::DisableCopying {
public:
    Memo() = default;
    explicit Memo(const CharT& other);
    ~Memo() override;

    bool isNull() const { return _indicator == NullData; }
    bool isEmpty() const { return _indicator <= 0; }
    int length() const;
    bool endsWith(char c) const;
    void toString(com::String& text) const;
    const char* text() const { return isNull() ? nullptr : _buffer; }

    void setNull() { _indicator = NullData; }
    void setEmpty();
    // Null text gives NULL, n of 0 or less the empty text; the text ends at n or an earlier NUL.
    void setText(const char* text, int n);
    void setText(const char* text) { setText(text, cTextLength(text)); }
    void set(const char* text) { setText(text); }
    void setString(const com::String& text) { setText(text.text(), text.length()); }
    // On a memo without text this is setText; otherwise up to n characters (to a NUL) are added.
    void append(const char* text, int n);
    void append(const char* text) { append(text, cTextLength(text)); }
    void appendString(const com::String& text) { append(text.cString(), text.length()); }
    void appendChar(char c) { append(&c, 1); }
    // append, except that a null text or a count of 0 or less leaves the memo as it is.
    void appendIfAny(const char* text, int n);
    void assign(const Memo& other);
    void reserve(int n, bool keep);
    void trimTrailingBlanks();
    void trimTrailingLines();

    // Copies up to n characters from the position into the buffer (no terminator) and advances
    // the position by the count copied.
    void readAt(std::int32_t& position, void* buffer, std::int32_t n, std::int32_t& count);
    // The whole of a stream that has a size, read from its start when it can seek.
    void setFromStream(com::Stream* stream);
    // The text as one JSON value (autoreleased); the reader's errors pass on, the memo is kept.
    json::Json* parseJson() const;
    // The compact JSON text of the value; without one the memo is left empty.
    void setJson(const json::Json* value);

    int capacity() const { return _capacity; }
    char* buffer() { return _buffer; }
    Length* indicatorPointer() { return &_indicator; }

private:
    static int cTextLength(const char* text) { return text ? int(std::char_traits<char>::length(text)) : 0; }

    Length _indicator = NullData;
    std::int32_t _capacity = 0;
    char* _buffer = nullptr;
};

class Image : public com::DisableCopying {
public:
    Image() = default;
    Image(const Image& other);
    Image& operator=(const Image& other);
    ~Image() override;

    int length() const { return _length < 0 ? 0 : int(_length); }
    bool isNull() const { return _length == NullData; }
    bool isEmpty() const { return _length <= 0; }
    const std::uint8_t* bytes() const { return _buffer; }
    void setNull() { _length = NullData; }
    void setEmpty() { _length = 0; }
    void reserve(int n, bool keep);
    void set(const void* bytes, int n);
    void append(const void* bytes, int n);
    // The whole of a stream that has a size, read from its start when it can seek.
    void setFromStream(com::Stream* stream);

    int capacity() const { return _capacity; }
    std::uint8_t* buffer() { return _buffer; }
    Length* indicatorPointer() { return &_length; }

private:
    Length _length = NullData;
    std::int32_t _capacity = -1;
    std::uint8_t* _buffer = nullptr;
};

// Adapters over a memo they do not own: the memo must outlive them.

// Reads the memo's text; seeks land within 0 to the text's length.
class MemoReaderStream : public com::Stream {
public:
    // A new reader at position 0 (autoreleased).
    static MemoReaderStream* create(Memo& memo);

    std::int32_t position() override { return _position; }
    void read(void* data, std::int32_t count, std::int32_t& read) override;
    std::int32_t seekFromBeginning(std::int32_t offset) override;
    std::int32_t seekFromCurrent(std::int32_t offset) override;
    std::int32_t seekFromEnd(std::int32_t offset) override;
    std::int32_t getSize() override;
    bool streamCanRead() override { return true; }
    bool streamCanSeek() override { return true; }
    bool streamHasPosition() override { return true; }
    bool streamHasSize() override { return true; }

private:
    explicit MemoReaderStream(Memo& memo) : _memo(&memo) {}
    std::int32_t seekTo(std::int64_t target);

    Memo* _memo;
    std::int32_t _position = 0;
};

// Appends what is written to the memo's text.
class MemoWriterStream : public com::Stream {
public:
    // A new writer (autoreleased).
    static MemoWriterStream* create(Memo& memo);

    void write(const void* data, std::int32_t count, std::int32_t& written) override;
    bool streamCanWrite() override { return true; }

private:
    explicit MemoWriterStream(Memo& memo) : _memo(&memo) {}

    Memo* _memo;
};

// A memo as a sink (appends) and as a well (pours its text).
class MemoSink : public com::Sink {
public:
    explicit MemoSink(Memo& memo) : _memo(&memo) {}
    void write(const void* data, std::int32_t count, std::int32_t& taken) override;

private:
    Memo* _memo;
};

class MemoWell : public com::Well {
public:
    explicit MemoWell(const Memo& memo) : _memo(&memo) {}
    void writeTo(com::Sink& sink, com::Progress* progress) override;

private:
    const Memo* _memo;
};

class Blob : public com::DisableCopying {
public:
    enum Kind : std::int32_t { BinaryKind = 0, TextKind = 1 };

    explicit Blob(Kind kind) : _kind(kind) {}
    bool isNull() const { return _indicator == NullData; }
    void setNull() { _indicator = NullData; }
    void setAtExecution() { _indicator = DataAtExecution; }
    void setLengthAtExecution(Length n);
    Kind kind() const { return _kind; }
    Length indicator() const { return _indicator; }
    Length* indicatorPointer() { return &_indicator; }

    virtual void clear() = 0;
    virtual void readFrom(com::Well& well) = 0;
    virtual void writeTo(com::Sink& sink) = 0;

private:
    Length _indicator = NullData;
    Kind _kind;
};

// A blob whose value is a stream.
class Stream : public Blob {
public:
    explicit Stream(Kind kind) : Blob(kind) {}
    ~Stream() override;
    void setStream(com::Stream* stream);
    com::Stream* stream() const { return _stream.get(); }

    void clear() override;
    void readFrom(com::Well& well) override;
    void writeTo(com::Sink& sink) override;

private:
    com::Retained<com::Stream> _stream;
};

class Binary : public Stream {
public:
    Binary() : Stream(BinaryKind) {}
};

class Text : public Stream {
public:
    Text() : Stream(TextKind) {}
};

// A blob holding an XML document, travelling as its text. The option is the writer's format
// and the reader's whitespace mode (1: indented on the way out, indentation skipped on the way
// in).
class Xml : public Blob {
public:
    explicit Xml(int option) : Blob(TextKind), _option(option) {}
    ~Xml() override;
    // Keeps any item of the document to store; none makes the blob NULL.
    void setItem(xml::Item* item);
    xml::Item* item() const { return _item.get(); }
    int option() const { return _option; }

    void clear() override;
    // Reads a whole document; a text that does not parse raises and leaves the blob as it was.
    void readFrom(com::Well& well) override;
    // Writes the whole document that holds the item.
    void writeTo(com::Sink& sink) override;

private:
    std::int32_t _option;
    com::Retained<xml::Item> _item;
};

}  // namespace odbc
