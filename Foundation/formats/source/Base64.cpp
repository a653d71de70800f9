/*
 * Converts bytes to base 64 text and back as a stream: encoder and decoder are sinks that take
 * blocks of any size and push results into another sink. What a block leaves unfinished is carried
 * to the next write: spare bytes and a partly filled line in the encoder, a chunk state and
 * undelivered bytes in the decoder. So finish() must follow the last write; the destructors of the
 * two do not call it. The one-call conversions at the end do this themselves, and the encoding
 * stream does it in dealloc().
 */
#include "formats/Base64.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "core/comException.h"
#include "io/comMemoryStream.h"

namespace base64 {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12 bits, so that a group of three bytes takes two look-ups.
struct CharacterPairs {
    char of[4096][2];
};

// The upper six bits of i choose the first character, the lower six the second: for 4D6h (1238),
// 1238 >> 6 is 19, 'T', and 1238 & 63 is 22, 'W'.
constexpr CharacterPairs makeCharacterPairs()
{
    CharacterPairs pairs{};
    for (int i = 0; i < 4096; ++i) {
        pairs.of[i][0] = alphabet[i >> 6];
        pairs.of[i][1] = alphabet[i & 63];
    }
    return pairs;
}

const CharacterPairs& characterPairs()
{
    static constexpr CharacterPairs pairs = makeCharacterPairs();
    return pairs;
}

// Both markers are negative while alphabet values are 0 to 63, so the sign alone tells them apart;
// the decoder's fast path relies on it.
const signed char Pad = -1;
const signed char Skip = -2;

// Built completely before any decoder can read it.
const signed char* decodingTable()
{
    static signed char table[256];
    static std::once_flag built;
    std::call_once(built, [] {
        // What the alphabet and '=' do not overwrite below stays Skip: line ends and spaces, but
        // also '-' and '_'.
        for (int i = 0; i < 256; ++i)
            table[i] = Skip;
        for (int i = 0; i < 64; ++i)
            table[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        table[static_cast<unsigned char>('=')] = Pad;
    });
    return table;
}

}  // namespace

// ---------------------------------------------------------------------------
// Base64Encoder

Base64Encoder::Base64Encoder(com::Sink& sink) : Base64Encoder(SingleLine, sink) {}

// Any style but Lines76 and Lines64 gives a single line. _line keeps a CR LF in front, so text
// starts at index 2 and _lineEnd is the width plus 2. The width, SingleLinePiece included, must be
// a multiple of four, because write() fills lines with whole groups until _lineAt equals _lineEnd.
Base64Encoder::Base64Encoder(int style, com::Sink& sink)
    : _singleLine(style != Lines76 && style != Lines64), _sink(sink),
      _lineEnd(style == Lines64       ? 66
                   : style == Lines76 ? 78
                                      : 2 + SingleLinePiece)
{
    _line[0] = '\r';
    _line[1] = '\n';
}

Base64Encoder::~Base64Encoder() = default;

// Counts line ends between lines only. With Lines76, 58 bytes give 80 characters and (80 - 1) / 76
// adds one line end, 82 in all. For size 0, -1 / 76 truncates to 0.
int Base64Encoder::encodedSize(int size) const
{
    int length = ((size + 2) / 3) * 4;
    if (!_singleLine)
        length += 2 * ((length - 1) / (_lineEnd - 2));
    return length;
}

void Base64Encoder::prepareForSize(int size) { _sink.prepareForSize(encodedSize(size)); }

void Base64Encoder::prepareForMore(int count) { _sink.prepareForMore(encodedSize(count)); }

void Base64Encoder::putGroup(uint32_t bits)
{
    char* at = _line + _lineAt;
    at[0] = alphabet[(bits >> 18) & 63];
    at[1] = alphabet[(bits >> 12) & 63];
    at[2] = alphabet[(bits >> 6) & 63];
    at[3] = alphabet[bits & 63];
    _lineAt += 4;
}

// The line end goes out in front of a line, so the first line, and each piece of a single line,
// leaves out the two leading bytes.
void Base64Encoder::writeLine()
{
    if (_firstLine || _singleLine)
        _sink.writeAll(_line + 2, _lineAt - 2);
    else
        _sink.writeAll(_line, _lineAt);
    _lineAt = 2;
    _firstLine = false;
}

// Completes the group begun by earlier calls, encodes whole groups straight into the line, then
// holds the last one or two bytes in _triple. Nothing may be written after finish(), since the
// padding may already be out.
void Base64Encoder::write(const void* data, int count, int& written)
{
    written = 0;
    COM_ASSERT(count >= 0);
    COM_ASSERT(!_writenEnd);
    const unsigned char* in = static_cast<const unsigned char*>(data);
    int left = count;
    if (left > 0 && _tripleAt != 0) {
        if (_tripleAt == 1) {
            if (left == 1) {
                _triple = (_triple << 8) | in[0];
                _tripleAt = 2;
                written = count;
                return;
            }
            _triple = (_triple << 16) | (uint32_t(in[0]) << 8) | in[1];
            in += 2;
            left -= 2;
        } else if (_tripleAt == 2) {
            _triple = (_triple << 8) | in[0];
            in += 1;
            left -= 1;
        } else {
            COM_ASSERT(_tripleAt == 0);
        }
        // A full line is always written out at the end of a call, so this fits.
        putGroup(_triple);
        _triple = 0;
        _tripleAt = 0;
    }
    while (left >= 3) {
        if (_lineAt == _lineEnd)
            writeLine();
        // The groups that fit the line, encoded through locals: a store through a char pointer
        // could change any field, so going through putGroup would read and write _lineAt for
        // every group.
        int groups = std::min(left / 3, (_lineEnd - _lineAt) / 4);
        char* at = _line + _lineAt;
        const CharacterPairs& pairs = characterPairs();
        for (int g = 0; g < groups; ++g, in += 3, at += 4) {
            uint32_t bits = (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
            std::memcpy(at, pairs.of[bits >> 12], 2);
            std::memcpy(at + 2, pairs.of[bits & 0xFFF], 2);
        }
        _lineAt += 4 * groups;
        left -= 3 * groups;
    }
    // Emptied now so that putGroup() in the next call, or the last group in finish(), finds room.
    if (_lineAt == _lineEnd)
        writeLine();
    for (int i = 0; i < left; ++i) {
        _triple = (_triple << 8) | in[i];
        ++_tripleAt;
    }
    written = count;
}

void Base64Encoder::finish()
{
    if (_writenEnd)
        return;
    // Set before anything is written, so a second call does nothing, even if the first one threw.
    _writenEnd = true;
    char* at = _line + _lineAt;
    if (_tripleAt == 1) {
        // Missing bytes count as zero bits: the single byte 41h becomes 410000h, whose top two
        // sextets are both 16, giving "QQ==".
        uint32_t bits = _triple << 16;
        at[0] = alphabet[(bits >> 18) & 63];
        at[1] = alphabet[(bits >> 12) & 63];
        at[2] = '=';
        at[3] = '=';
        _lineAt += 4;
    } else if (_tripleAt == 2) {
        uint32_t bits = _triple << 8;
        at[0] = alphabet[(bits >> 18) & 63];
        at[1] = alphabet[(bits >> 12) & 63];
        at[2] = alphabet[(bits >> 6) & 63];
        at[3] = '=';
        _lineAt += 4;
    }
    _triple = 0;
    _tripleAt = 0;
    // Encoding nothing writes nothing; otherwise the last line goes out even
    // when empty, which gives the trailing CR LF after a full line.
    if (_firstLine && _lineAt == 2)
        return;
    writeLine();
}

// ---------------------------------------------------------------------------
// Base64Decoder

Base64Decoder::Base64Decoder(com::Sink& sink) : _sink(sink) { decodingTable(); }

Base64Decoder::~Base64Decoder() = default;

// An upper bound, as pads and line ends yield no bytes. The product is 64 bits wide because 3 *
// size overflows an int from 715827883 on.
void Base64Decoder::prepareForSize(int size) { _sink.prepareForSize(int(3LL * size / 4)); }

void Base64Decoder::prepareForMore(int count) { _sink.prepareForMore(int(3LL * count / 4)); }

// Needs three free places in _buffer; write() provides them by flushing once _bufferAt exceeds
// BufferSize - 3.
void Base64Decoder::emit(uint32_t bits, int count)
{
    // bits holds a 24-bit group; its bytes leave from the high end.
    _buffer[_bufferAt++] = static_cast<unsigned char>(bits >> 16);
    if (count > 1)
        _buffer[_bufferAt++] = static_cast<unsigned char>(bits >> 8);
    if (count > 2)
        _buffer[_bufferAt++] = static_cast<unsigned char>(bits);
}

void Base64Decoder::flush()
{
    if (_bufferAt == 0)
        return;
    int count = _bufferAt;
    // Reset before the write, so bytes whose delivery threw are not sent again by a later flush.
    _bufferAt = 0;
    _sink.writeAll(_buffer, count);
}

// States 1 to 3 equal the characters read of a cut chunk; state 4 means two characters and a pad,
// hence reported as 3. On this failure the bytes still in the buffer are not delivered.
void Base64Decoder::finish()
{
    if (_state != 0) {
        int state = _state;
        _state = 0;
        auto failure = e::Failure("Base 64 text ends inside a chunk");
        failure.add(" - Characters: %d", state == 4 ? 3 : state);
        throw failure;
    }
    flush();
}

// The state is the place in the chunk: 0 between chunks, 1 to 3 after that many values, 4 after a
// pad at the third place. For "QUJD", CR LF, "RA==" the fast path gives 41h 42h 43h and the line
// end is dropped; R (17) and A (0) make _bits 1088, and the second pad emits 1088 * 4096 =
// 440000h, the byte 44h. On a throw, written stays 0 although earlier bytes may have reached the
// sink.
void Base64Decoder::write(const void* data, int count, int& written)
{
    written = 0;
    COM_ASSERT(count >= 0);
    const signed char* table = decodingTable();
    const unsigned char* in = static_cast<const unsigned char*>(data);
    for (int i = 0; i < count; ++i) {
        // Between chunks, whole chunks of four alphabet characters go at once; anything else (a
        // line end, a pad, a chunk cut by the end of the data) goes through the states below.
        if (_state == 0) {
            while (i + 4 <= count) {
                const signed char a = table[in[i]], b = table[in[i + 1]], c = table[in[i + 2]], d = table[in[i + 3]];
                // A negative entry sets the sign of the OR, so one test covers four characters.
                // The chunk is then left unread for the states below.
                if ((a | b | c | d) < 0)
                    break;
                const uint32_t bits = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
                _buffer[_bufferAt] = static_cast<unsigned char>(bits >> 16);
                _buffer[_bufferAt + 1] = static_cast<unsigned char>(bits >> 8);
                _buffer[_bufferAt + 2] = static_cast<unsigned char>(bits);
                _bufferAt += 3;
                i += 4;
                // As after every chunk: room is left for the next one.
                if (_bufferAt > BufferSize - 3)
                    flush();
            }
            if (i == count)
                break;
        }
        signed char v = table[in[i]];
        switch (_state) {
        case 0:
            // Skip matches neither test and is dropped. No other state tolerates it, so line ends
            // may stand only between chunks.
            if (v >= 0) {
                _bits = uint32_t(v);
                _state = 1;
            } else if (v == Pad) {
                throw e::Failure("Pad character at start of base 64 chunk");
            }
            break;
        case 1:
            if (v >= 0) {
                _bits = _bits * 64 + uint32_t(v);
                _state = 2;
            } else if (v == Skip) {
                throw e::Failure("Skip character at second of base 64 chunk");
            } else {
                throw e::Failure("Pad character at second of base 64 chunk");
            }
            break;
        case 2:
            if (v >= 0) {
                _bits = _bits * 64 + uint32_t(v);
                _state = 3;
            } else if (v == Skip) {
                throw e::Failure("Skip character at third of base 64 chunk");
            } else {
                // Two values hold the 12 bits of one byte, which is emitted only once the second
                // pad arrives.
                _state = 4;
            }
            break;
        case 3:
            if (v >= 0) {
                _bits = _bits * 64 + uint32_t(v);
                emit(_bits, 3);
                _state = 0;
                if (_bufferAt > BufferSize - 3)
                    flush();
            } else if (v == Skip) {
                throw e::Failure("Skip character at forth of base 64 chunk");
            } else {
                // Moves the 18 bits to the top of a 24-bit group: "QUI=" gives 66824 * 64 =
                // 414200h, so 41h and 42h leave. Back in state 0, chunks that follow a pad are
                // decoded too.
                emit(_bits * 64, 2);
                flush();
                _state = 0;
            }
            break;
        default:  // 4: a pad at the third position wants a pad at the fourth
            if (v >= 0) {
                throw e::Failure("Pad character missing at forth of base 64 chunk");
            } else if (v == Skip) {
                throw e::Failure("Skip character at forth of base 64 chunk");
            } else {
                emit(_bits * 4096, 1);
                flush();
                _state = 0;
            }
            break;
        }
    }
    written = count;
}

// ---------------------------------------------------------------------------
// Base64Encode

Base64Encode::Base64Encode(int style, com::Stream* target)
    : _target(target), _targetSink(target), _encoder(style, _targetSink)
{
    _target->retain();
}

void Base64Encode::finish() { _encoder.finish(); }

// Completes the text if finish() was not called before. The target is released only afterwards,
// because finish() still writes to it, and also on a throw, so that the reference is not leaked.
void Base64Encode::dealloc()
{
    com::Stream* target = _target;
    _target = nullptr;
    try {
        _encoder.finish();
    } catch (...) {
        target->release();
        throw;
    }
    target->release();
    com::Stream::dealloc();
}

void Base64Encode::prepareForSize(int size) { _encoder.prepareForSize(size); }

void Base64Encode::prepareForMore(int count) { _encoder.prepareForMore(count); }

bool Base64Encode::streamCanWrite() { return true; }

void Base64Encode::write(const void* data, int count, int& written) { _encoder.write(data, count, written); }

// ---------------------------------------------------------------------------
// Base64

const signed char* Base64::valueTable() { return decodingTable(); }

Base64Encode* Base64::encodeStream(com::Stream* writeTo) { return encodeStream(Base64Encoder::SingleLine, writeTo); }

Base64Encode* Base64::encodeStream(int style, com::Stream* writeTo)
{
    com::Object::assertValid(writeTo, "writeTo", __FILE__, __LINE__);
    auto* stream = new Base64Encode(style, writeTo);
    // A caller that keeps the stream beyond the autorelease pool must retain it.
    stream->autorelease();
    return stream;
}

namespace {

// Without finish(), data too short to fill a line would leave no output at all.
void encodeInto(com::Sink& sink, int style, const void* data, int length)
{
    Base64Encoder encoder(style, sink);
    encoder.prepareForSize(length);
    encoder.writeAll(data, length);
    encoder.finish();
}

// finish() delivers the bytes still buffered and throws if the text stops inside a chunk; full
// buffers may have reached the sink by then.
void decodeInto(com::Sink& sink, const char* text, int length)
{
    Base64Decoder decoder(sink);
    sink.prepareForSize(int(3LL * length / 4));
    decoder.writeAll(text, length);
    decoder.finish();
}

void takeString(com::String& result, com::MemoryStream* memory) { memory->copyTo(result); }

}  // namespace

void Base64::encodeToStream(com::Stream* target, int style, const void* data, int length)
{
    com::AutoreleaseScope scope;
    com::Stream::Sink sink(target);
    encodeInto(sink, style, data, length);
}

void Base64::encodeStringToStream(com::Stream* target, int style, const com::String& string)
{
    encodeToStream(target, style, string.cString(), string.length());
}

void Base64::encodeStringToStream(com::Stream* target, const com::String& string)
{
    encodeStringToStream(target, Base64Encoder::SingleLine, string);
}

void Base64::encodeStreamToStream(com::Stream* target, int style, com::Stream* source)
{
    com::AutoreleaseScope scope;
    com::Stream::Sink sink(target);
    Base64Encoder encoder(style, sink);
    // Blocks may end anywhere, as the encoder carries one or two bytes over to the next.
    source->writeTo(encoder, nullptr);
    encoder.finish();
}

void Base64::encodeToString(com::String& result, int style, const void* data, int length)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* memory = com::MemoryStream::create(0);
    com::Stream::Sink sink(memory);
    encodeInto(sink, style, data, length);
    takeString(result, memory);
}

void Base64::encodeToString(com::String& result, const void* data, int length)
{
    encodeToString(result, Base64Encoder::SingleLine, data, length);
}

void Base64::encodeStringToString(com::String& result, int style, const com::String& string)
{
    encodeToString(result, style, string.cString(), string.length());
}

void Base64::encodeStringToString(com::String& result, const com::String& string)
{
    encodeStringToString(result, Base64Encoder::SingleLine, string);
}

void Base64::decodeToStream(com::Stream* target, const char* text, int length)
{
    com::AutoreleaseScope scope;
    com::Stream::Sink sink(target);
    decodeInto(sink, text, length);
}

void Base64::decodeStringToStream(com::Stream* target, const com::String& string)
{
    decodeToStream(target, string.cString(), string.length());
}

void Base64::decodeStreamToStream(com::Stream* target, com::Stream* source)
{
    com::AutoreleaseScope scope;
    com::Stream::Sink sink(target);
    Base64Decoder decoder(sink);
    source->writeTo(decoder, nullptr);
    decoder.finish();
}

void Base64::decodeToString(com::String& result, const char* text, int length)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* memory = com::MemoryStream::create(0);
    com::Stream::Sink sink(memory);
    decodeInto(sink, text, length);
    // Reached only when decoding succeeded, so malformed text leaves result as it was.
    takeString(result, memory);
}

void Base64::decodeStreamToString(com::String& result, com::Stream* source)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* memory = com::MemoryStream::create(0);
    com::Stream::Sink sink(memory);
    Base64Decoder decoder(sink);
    source->writeTo(decoder, nullptr);
    // Must precede takeString(), as decoded bytes may still be in the decoder's buffer and not yet
    // in memory.
    decoder.finish();
    takeString(result, memory);
}

}  // namespace base64
