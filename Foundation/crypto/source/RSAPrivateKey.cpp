/*
 * Generates RSA keys, reads them from DER or Base64, and writes them as DER, PEM, Base64 or C
 * source; it also holds the adapters between the program's streams and Crypto++. Each format has
 * one method that does the work on a sink, and the stream and string variants wrap their target in
 * a sink and call it. PEM and C source start from the DER bytes, collected in memory by
 * bytesWrittenBy. The Thunk classes hold the Crypto++ key in _key and supply the DER encoding the
 * other writers build on.
 */
#include "crypto/RSAPrivateKey.h"

#include <cryptopp/osrng.h>
#include <cryptopp/queue.h>

#include <algorithm>
#include <functional>
#include <string>

#include "CryptoPPAdapter.h"
#include "RSAThunk.h"
#include "core/comException.h"
#include "crypto/ASN1Writer.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"

namespace crypto {

namespace {

template <class Write>
void intoStream(com::Stream* stream, Write write)
{
    com::Stream::Sink sink(stream);
    write(sink);
}

// The pkcs8 flag selects the layout: true expects the PKCS#8 wrapper with its algorithm
// identifier, false the bare PKCS#1 key, whose decoder is told that all remaining bytes are its
// size.
RSAPrivateKeyThunk* readPrivate(CryptoPP::BufferedTransformation& source, bool pkcs8)
{
    RSAPrivateKeyThunk* key = new RSAPrivateKeyThunk();
    try {
        if (pkcs8)
            key->_key.BERDecode(source);
        else
            key->_key.BERDecodePrivateKey(source, false, size_t(source.MaxRetrievable()));
    } catch (...) {
        key->release();
        // The decoder's own message says nothing a user can act on.
        throw e::Failure("Could not read private key (in ASN1 format)");
    }
    // Only a fully decoded key is handed to the pool; a caller that keeps it must retain it.
    key->autorelease();
    return key;
}

RSAPublicKeyThunk* readPublic(CryptoPP::BufferedTransformation& source)
{
    RSAPublicKeyThunk* key = new RSAPublicKeyThunk();
    try {
        key->_key.BERDecode(source);
    } catch (...) {
        key->release();
        throw e::Failure("Could not read public key (in ASN1 format)");
    }
    key->autorelease();
    return key;
}

}  // namespace

// Runs write against a sink that appends to a string and returns the result. Callers use it to
// have the whole encoding before they send anything on, so an encoding error leaves their own
// target untouched.
std::string bytesWrittenBy(const std::function<void(com::Sink&)>& write)
{
    struct Collect : com::Sink {
        void write(const void* data, int count, int& taken) override
        {
            bytes.append(static_cast<const char*>(data), size_t(count));
            taken = count;
        }
        std::string bytes;
    } collect;
    write(collect);
    return collect.bytes;
}

// Runs write against a memory stream and puts the bytes into text. The string is set only after
// write returns, so it keeps its old content when write throws.
void writeIntoString(com::String& text, const std::function<void(com::Sink&)>& write)
{
    // Opened before the stream is created, so that temporary objects autoreleased during the write
    // go when this function returns; the text is filled while the stream still exists.
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(4096);
    com::Stream::Sink sink(stream);
    write(sink);
    text.setCharacters(stream->bytes(), stream->size());
}

// Wraps the data as Base64 lines of 64 characters between a header and a footer carrying label. 48
// bytes make one full line, 50 bytes a full line and a short one.
void writeRSAPem(com::Sink& sink, const char* label, const void* data, int length)
{
    std::string text = bytesWrittenBy([&](com::Sink& lines) {
        base64::Base64Encoder encoder(base64::Base64Encoder::Lines64, lines);
        encoder.writeAll(data, length);
        encoder.finish();
    });
    // The encoder ends a full last line with CR LF; with the line feed before the footer that
    // would leave an empty line, which PEM readers refuse.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    sink.writeFormat("-----BEGIN %s-----\n", label);
    sink.writeAll(text.data(), int(text.size()));
    sink.writeFormat("\n-----END %s-----\n", label);
}

// The heading is a format string that must take exactly one int, filled with bits. The bytes
// follow as a C array called name, twelve to a row.
void writeRSASource(com::Sink& sink, const char* heading, int bits, const com::String& name, const void* data,
                    int length)
{
    com::String text;
    text.format(heading, bits);
    text.appendFormat("static Byte %s[%d]=\n  {\n ", name.cString(), length);
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (int i = 0; i < length; ++i) {
        text.appendFormat(" 0x%02x,", bytes[i]);
        // Rows break after indexes 11, 23 and so on; with 14 bytes the second row holds two and
        // the closing newline comes from the test after the loop, which a full last row does not
        // need.
        if (i % 12 == 11)
            text.appendText("\n ");
    }
    if (length % 12 != 0)
        text.appendText("\n");
    text.appendText("  };\n");
    sink.writeString(text);
}

// ---- private keys

RSAPrivateKey* RSAPrivateKey::generate(int bits) { return generate(bits, 17); }

RSAPrivateKey* RSAPrivateKey::generate(int bits, long exponent)
{
    // RSA needs an exponent with an inverse modulo p-1 and q-1; those are even, so an even
    // exponent cannot work, and 1 would leave messages unchanged.
    if (exponent < 3 || exponent % 2 == 0)
        throw e::Assertion("exponent", __FILE__, __LINE__);
    RSAPrivateKeyThunk* key = new RSAPrivateKeyThunk();
    try {
        CryptoPP::NonblockingRng rng;
        key->_key.Initialize(rng, unsigned(bits), CryptoPP::Integer(exponent));
    } catch (...) {
        key->release();
        throw;
    }
    key->autorelease();
    return key;
}

RSAPrivateKey* RSAPrivateKey::fromPKCS1(const void* data, int length)
{
    if (length < 0 || (length > 0 && data == nullptr))
        throw e::Failure("Could not read private key (in ASN1 format)");
    CryptoPP::StringSource source(static_cast<const CryptoPP::byte*>(data), size_t(length), true);
    return readPrivate(source, false);
}

RSAPrivateKey* RSAPrivateKey::fromPKCS1Stream(com::MemoryStream* stream)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    StreamToCryptoPP source(stream);
    return readPrivate(source, false);
}

RSAPrivateKey* RSAPrivateKey::fromPKCS8(const void* data, int length)
{
    if (length < 0 || (length > 0 && data == nullptr))
        throw e::Failure("Could not read private key (in ASN1 format)");
    CryptoPP::StringSource source(static_cast<const CryptoPP::byte*>(data), size_t(length), true);
    return readPrivate(source, true);
}

RSAPrivateKey* RSAPrivateKey::fromPKCS8Stream(com::MemoryStream* stream)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    StreamToCryptoPP source(stream);
    return readPrivate(source, true);
}

RSAPrivateKey* RSAPrivateKey::fromPKCS8Base64(const com::String& text)
{
    com::MemoryStream* stream = com::MemoryStream::create(text.length());
    base64::Base64::decodeStringToStream(stream, text);
    // Decoding leaves the position behind the last byte; without the rewind the reader would find
    // nothing.
    stream->seekFromBeginning(0);
    return fromPKCS8Stream(stream);
}

void RSAPrivateKey::writePKCS1ToStream(com::Stream* stream)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS1(sink); });
}
void RSAPrivateKey::writePKCS1(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS1(sink); });
}
void RSAPrivateKey::writePKCS8ToStream(com::Stream* stream)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS8(sink); });
}
void RSAPrivateKey::writePKCS8(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS8(sink); });
}

// The label says RSA PRIVATE KEY because the content is the bare PKCS#1 structure; PKCS#8 content
// goes under PRIVATE KEY, and readers tell the two apart by it.
void RSAPrivateKey::writePKCS1Pem(com::Sink& sink)
{
    withContext("Could not write private key (in PKCS#1 PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writePKCS1(s); });
        writeRSAPem(sink, "RSA PRIVATE KEY", der.data(), int(der.size()));
    });
}
void RSAPrivateKey::writePKCS1PemToStream(com::Stream* stream)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS1Pem(sink); });
}
void RSAPrivateKey::writePKCS1Pem(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS1Pem(sink); });
}

void RSAPrivateKey::writePKCS8Pem(com::Sink& sink)
{
    withContext("Could not write private key (in PKCS#8 PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writePKCS8(s); });
        writeRSAPem(sink, "PRIVATE KEY", der.data(), int(der.size()));
    });
}
void RSAPrivateKey::writePKCS8PemToStream(com::Stream* stream)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS8Pem(sink); });
}
void RSAPrivateKey::writePKCS8Pem(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS8Pem(sink); });
}

void RSAPrivateKey::writePKCS8Base64(com::Sink& sink, int mode)
{
    std::string der = bytesWrittenBy([&](com::Sink& s) { writePKCS8(s); });
    base64::Base64Encoder encoder(mode, sink);
    encoder.writeAll(der.data(), int(der.size()));
    // Base64 works on three bytes at a time, so one or two may still be held back until finish
    // writes the last group.
    encoder.finish();
}
void RSAPrivateKey::writePKCS8Base64ToStream(com::Stream* stream, int mode)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS8Base64(sink, mode); });
}
void RSAPrivateKey::writePKCS8Base64(com::String& text, int mode)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS8Base64(sink, mode); });
}

void RSAPrivateKey::writePKCS1Source(com::Sink& sink, const com::String& name)
{
    withContext("Could not write private key (in PKCS#1 C source format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writePKCS1(s); });
        writeRSASource(sink, "// %d-bit PKCS#1 (RSA) Private Key\n", bits(), name, der.data(), int(der.size()));
    });
}
void RSAPrivateKey::writePKCS1SourceToStream(com::Stream* stream, const com::String& name)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS1Source(sink, name); });
}
void RSAPrivateKey::writePKCS1Source(com::String& text, const com::String& name)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS1Source(sink, name); });
}

void RSAPrivateKey::writePKCS8Source(com::Sink& sink, const com::String& name)
{
    withContext("Could not write private key (in PKCS#8 C source format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writePKCS8(s); });
        writeRSASource(sink, "// %d-bit PKCS#8 Private Key\n", bits(), name, der.data(), int(der.size()));
    });
}
void RSAPrivateKey::writePKCS8SourceToStream(com::Stream* stream, const com::String& name)
{
    intoStream(stream, [&](com::Sink& sink) { writePKCS8Source(sink, name); });
}
void RSAPrivateKey::writePKCS8Source(com::String& text, const com::String& name)
{
    writeIntoString(text, [&](com::Sink& sink) { writePKCS8Source(sink, name); });
}

// Builds a new key object on each call from the modulus and public exponent alone, so nothing
// private is carried over.
RSAPublicKey* RSAPrivateKeyThunk::publicKey()
{
    RSAPublicKeyThunk* key = new RSAPublicKeyThunk();
    key->_key.Initialize(_key.GetModulus(), _key.GetPublicExponent());
    key->autorelease();
    return key;
}

// Counts the significant bits of the modulus: 2048 for a key whose top bit is bit 2047.
int RSAPrivateKeyThunk::bits() { return int(_key.GetModulus().BitCount()); }

// Writes the bare PKCS#1 structure; DEREncode in writePKCS8 adds the version and algorithm
// identifier around it.
void RSAPrivateKeyThunk::writePKCS1(com::Sink& sink)
{
    SinkToCryptoPP target(sink);
    _key.DEREncodePrivateKey(target);
}

void RSAPrivateKeyThunk::writePKCS8(com::Sink& sink)
{
    SinkToCryptoPP target(sink);
    _key.DEREncode(target);
}

// ---- public keys

RSAPublicKey* RSAPublicKey::fromX509(const void* data, int length)
{
    if (length < 0 || (length > 0 && data == nullptr))
        throw e::Failure("Could not read public key (in ASN1 format)");
    CryptoPP::StringSource source(static_cast<const CryptoPP::byte*>(data), size_t(length), true);
    return readPublic(source);
}

RSAPublicKey* RSAPublicKey::fromX509Stream(com::MemoryStream* stream)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    StreamToCryptoPP source(stream);
    return readPublic(source);
}

void RSAPublicKey::writeX509ToStream(com::Stream* stream)
{
    intoStream(stream, [&](com::Sink& sink) { writeX509(sink); });
}
void RSAPublicKey::writeX509(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writeX509(sink); });
}

void RSAPublicKey::writePem(com::Sink& sink)
{
    withContext("Could not write public key (in PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writeX509(s); });
        writeRSAPem(sink, "PUBLIC KEY", der.data(), int(der.size()));
    });
}
void RSAPublicKey::writePemToStream(com::Stream* stream)
{
    intoStream(stream, [&](com::Sink& sink) { writePem(sink); });
}
void RSAPublicKey::writePem(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePem(sink); });
}

void RSAPublicKey::writeSource(com::Sink& sink, const com::String& name)
{
    withContext("Could not write public key (in C source format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writeX509(s); });
        writeRSASource(sink, "// %d-bit RSA Public Key\n", bits(), name, der.data(), int(der.size()));
    });
}
void RSAPublicKey::writeSourceToStream(com::Stream* stream, const com::String& name)
{
    intoStream(stream, [&](com::Sink& sink) { writeSource(sink, name); });
}
void RSAPublicKey::writeSource(com::String& text, const com::String& name)
{
    writeIntoString(text, [&](com::Sink& sink) { writeSource(sink, name); });
}

// Puts the key's complete X.509 encoding into a larger ASN.1 structure as one ready-made element,
// as certificates and requests need.
void RSAPublicKey::writeTo(ASN1Writer& writer)
{
    com::MemoryStream* stream = com::MemoryStream::create(1024);
    writeX509ToStream(stream);
    writer.addEncoded(stream->takeBlock());
}

int RSAPublicKeyThunk::bits() { return int(_key.GetModulus().BitCount()); }

void RSAPublicKeyThunk::writeX509(com::Sink& sink)
{
    SinkToCryptoPP target(sink);
    _key.DEREncode(target);
}

// ---- adapters

size_t SinkToCryptoPP::Put2(const CryptoPP::byte* inString, size_t length, int, bool)
{
    // Crypto++ also makes empty puts, for example to signal the end of a message; they carry no
    // data.
    if (length > 0)
        _sink.writeAll(inString, int(length));
    // Zero tells Crypto++ that no bytes were left unprocessed.
    return 0;
}

CryptoPP::lword StreamToCryptoPP::MaxRetrievable() const
{
    // A position beyond the end would make the difference negative and turn into a huge unsigned
    // count, hence the test.
    int32_t left = _stream->getSize() - _stream->position();
    return left > 0 ? CryptoPP::lword(left) : 0;
}

// Moves up to transferBytes from the stream to target in pieces of 128, so 300 bytes go as 128,
// 128 and 44. On return transferBytes holds the number actually read, which is smaller if the
// stream ends early or target blocks.
size_t StreamToCryptoPP::TransferTo2(CryptoPP::BufferedTransformation& target, CryptoPP::lword& transferBytes,
                                     const std::string& channel, bool blocking)
{
    CryptoPP::lword wanted = transferBytes;
    CryptoPP::lword done = 0;
    CryptoPP::byte buffer[128];
    while (done < wanted) {
        // The minimum is taken in lword, since callers may ask for far more than an int32_t holds;
        // the result is at most 128 and fits.
        int32_t ask = int32_t(std::min<CryptoPP::lword>(sizeof(buffer), wanted - done));
        int32_t got = 0;
        _stream->read(buffer, ask, got);
        if (got <= 0)
            break;
        size_t blocked = target.ChannelPut2(channel, buffer, size_t(got), 0, blocking);
        done += CryptoPP::lword(got);
        if (blocked != 0) {
            transferBytes = done;
            return blocked;
        }
    }
    transferBytes = done;
    return 0;
}

// Copies a range without consuming it: begin and end count from the current position, which is
// restored at the end, and begin is advanced past what was copied. With 30 bytes left, begin 10
// and end 50, last becomes 30, bytes 10 to 29 are copied, and the seek back is 30.
size_t StreamToCryptoPP::CopyRangeTo2(CryptoPP::BufferedTransformation& target, CryptoPP::lword& begin,
                                      CryptoPP::lword end, const std::string& channel, bool blocking) const
{
    if (!_stream->streamCanSeek())
        throw e::Assertion("_stream->streamCanSeek()", __FILE__, __LINE__);
    CryptoPP::lword available = MaxRetrievable();
    if (begin >= available || begin >= end)
        return 0;
    CryptoPP::lword last = std::min(end, available);
    _stream->seekFromCurrent(int32_t(begin));
    // Tracks the distance from the starting position, beginning with the skipped part, so that one
    // relative seek can undo it all.
    int32_t moved = int32_t(begin);
    size_t blocked = 0;
    CryptoPP::byte buffer[1024];
    while (begin < last) {
        int32_t ask = int32_t(std::min<CryptoPP::lword>(sizeof(buffer), last - begin));
        int32_t got = 0;
        _stream->read(buffer, ask, got);
        if (got <= 0)
            break;
        moved += got;
        blocked = target.ChannelPut2(channel, buffer, size_t(got), 0, blocking);
        begin += CryptoPP::lword(got);
        if (blocked != 0)
            break;
    }
    _stream->seekFromCurrent(-moved);
    return blocked;
}

}  // namespace crypto
