#pragma once
// Base-64 (RFC 4648, standard alphabet, "=" padding) as streaming filters.

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace base64 {

// Bytes written in come out as base-64 text in another sink: one unbroken
// line, or lines of 76 or 64 characters separated by CR LF.
// The text is complete only after finish(); the destructor writes nothing.
class Base64Encoder : public com::Sink {
public:
    enum Style { SingleLine = 0, Lines76 = 1, Lines64 = 2 };

    explicit Base64Encoder(com::Sink& sink);
    Base64Encoder(int style, com::Sink& sink);
    ~Base64Encoder() override;

    void prepareForSize(int size) override;
    void prepareForMore(int count) override;
    void write(const void* data, int count, int& written) override;

    // Writes the pending group with its pad characters and the last line;
    // does nothing the second time.
    void finish();

private:
    int encodedSize(int size) const;
    void writeLine();
    void putGroup(uint32_t bits);

    int _lineAt = 2;
    bool _singleLine;
    // Single-line text has no line to end: it goes out in pieces of this many characters, so that
    // a sink pays one write for each piece rather than one for each 76 characters.
    static constexpr int SingleLinePiece = 4096;
    char _line[2 + SingleLinePiece];
    bool _firstLine = true;
    com::Sink& _sink;
    uint32_t _triple = 0;
    int _tripleAt = 0;
    int _lineEnd;
    bool _writenEnd = false;
};

// Base-64 text written in comes out as bytes in another sink. Characters
// outside the alphabet are skipped between chunks. Buffered bytes reach the
// sink through flush(); finish() also refuses text that stops inside a chunk.
class Base64Decoder : public com::Sink {
public:
    explicit Base64Decoder(com::Sink& sink);
    ~Base64Decoder() override;

    void prepareForSize(int size) override;
    void prepareForMore(int count) override;
    void write(const void* data, int count, int& written) override;

    void flush();
    // The end of the text: a last chunk of one to three characters without its
    // pad characters is an error, not silently dropped. Then flushes.
    void finish();

private:
    void emit(uint32_t bits, int count);

    int _state = 0;
    // Decoded bytes wait here for the sink: a sink pays one write for each buffer, not for each
    // few chunks.
    static constexpr int BufferSize = 3072;
    unsigned char _buffer[BufferSize];
    com::Sink& _sink;
    int _bufferAt = 0;
    uint32_t _bits = 0;
};

// A write-only stream that encodes what is written to it into a target
// stream. finish() completes the text; dealloc finishes it when nobody did.
class Base64Encode : public com::Stream {
public:
    Base64Encode(int style, com::Stream* target);

    void dealloc() override;
    void prepareForSize(int size) override;
    void prepareForMore(int count) override;
    bool streamCanWrite() override;
    void write(const void* data, int count, int& written) override;

    void finish();

private:
    com::Stream* _target;
    com::Stream::Sink _targetSink;
    Base64Encoder _encoder;
};

class Base64 : public com::DisableCopying {
public:
    // The value of each byte: 0 to 63 for the alphabet, -1 for the pad
    // character "=", -2 for every other byte.
    static const signed char* valueTable();

    static Base64Encode* encodeStream(com::Stream* writeTo);
    static Base64Encode* encodeStream(int style, com::Stream* writeTo);

    static void encodeToStream(com::Stream* target, int style, const void* data, int length);
    static void encodeStringToStream(com::Stream* target, int style, const com::String& string);
    static void encodeStringToStream(com::Stream* target, const com::String& string);
    static void encodeStreamToStream(com::Stream* target, int style, com::Stream* source);
    static void encodeToString(com::String& result, int style, const void* data, int length);
    static void encodeToString(com::String& result, const void* data, int length);
    static void encodeStringToString(com::String& result, int style, const com::String& string);
    static void encodeStringToString(com::String& result, const com::String& string);

    static void decodeToStream(com::Stream* target, const char* text, int length);
    static void decodeStringToStream(com::Stream* target, const com::String& string);
    static void decodeStreamToStream(com::Stream* target, com::Stream* source);
    static void decodeToString(com::String& result, const char* text, int length);
    static void decodeStreamToString(com::String& result, com::Stream* source);
};

}  // namespace base64
