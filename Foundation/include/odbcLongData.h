// Long columns: texts and binary values without a useful upper length.
//
// A memo (text) or image (binary) is held in memory in a buffer that grows in 256-byte steps
// and is read from a column in pieces of 4096 bytes. A blob is never held whole: as a parameter
// it is sent piece by piece while the statement runs (data at execution), as a result column
// it is poured from the driver into a stream in pieces of 16384 bytes.
#pragma once

#include <cstdint>

#include "comObject.h"
#include "comStream.h"
#include "comString.h"
#include "odbcBuffer.h"

namespace odbc {

constexpr Length DataAtExecution = -2;  // SQL_DATA_AT_EXEC
// SQL_LEN_DATA_AT_EXEC of a length.
constexpr Length lengthAtExecution(Length n)
{
    return -100 - n;
}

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
    void setText(const char* text, int n);
    void set(const char* text) { setText(text, text ? int(std::char_traits<char>::length(text)) : 0); }
    void setString(const com::String& text) { setText(text.cString() ? text.cString() : "", text.length()); }
    void append(const char* text, int n);
    void appendString(const com::String& text) { append(text.cString(), text.length()); }
    void appendChar(char c) { append(&c, 1); }
    void assign(const Memo& other);
    void reserve(int n, bool keep);
    void trimTrailingBlanks();
    void trimTrailingLines();

    int capacity() const { return _capacity; }
    char* buffer() { return _buffer; }
    Length* indicatorPointer() { return &_indicator; }

private:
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

    int capacity() const { return _capacity; }
    std::uint8_t* buffer() { return _buffer; }
    Length* indicatorPointer() { return &_length; }

private:
    Length _length = NullData;
    std::int32_t _capacity = -1;
    std::uint8_t* _buffer = nullptr;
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
    explicit MemoWell(Memo& memo) : _memo(&memo) {}
    void writeTo(com::Sink& sink, com::Progress* progress) override;

private:
    Memo* _memo;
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

}  // namespace odbc
