// RSA key pairs on Crypto++: generated or read from PKCS #1, PKCS #8 and X.509 DER, written as
// DER, PEM, base 64 or C source text. The Crypto++ objects behind them stay in the module's own
// sources (RSAThunk.h), so a file that uses keys does not compile Crypto++'s headers.
#pragma once

#include <functional>
#include <string>

#include "core/comException.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace com {
class MemoryStream;
}

namespace crypto {

class ASN1Writer;
class RSAPublicKey;

class RSAPrivateKey : public com::Object {
public:
    static RSAPrivateKey* generate(int bits);
    // With the given public exponent (odd, at least 3), such as 65537 for keys that services check.
    static RSAPrivateKey* generate(int bits, long exponent);
    static RSAPrivateKey* fromPKCS1(const void* data, int length);
    static RSAPrivateKey* fromPKCS1Stream(com::MemoryStream* stream);
    static RSAPrivateKey* fromPKCS8(const void* data, int length);
    static RSAPrivateKey* fromPKCS8Stream(com::MemoryStream* stream);
    static RSAPrivateKey* fromPKCS8Base64(const com::String& text);

    virtual RSAPublicKey* publicKey() = 0;
    virtual int bits() = 0;
    virtual void writePKCS1(com::Sink& sink) = 0;
    virtual void writePKCS8(com::Sink& sink) = 0;

    void writePKCS1ToStream(com::Stream* stream);
    void writePKCS1(com::String& text);
    void writePKCS8ToStream(com::Stream* stream);
    void writePKCS8(com::String& text);
    void writePKCS1Pem(com::Sink& sink);
    void writePKCS1PemToStream(com::Stream* stream);
    void writePKCS1Pem(com::String& text);
    void writePKCS8Pem(com::Sink& sink);
    void writePKCS8PemToStream(com::Stream* stream);
    void writePKCS8Pem(com::String& text);
    void writePKCS8Base64(com::Sink& sink, int mode);
    void writePKCS8Base64ToStream(com::Stream* stream, int mode);
    void writePKCS8Base64(com::String& text, int mode);
    // C source text declaring the DER as a byte array; never used to build a key into the program.
    void writePKCS1Source(com::Sink& sink, const com::String& name);
    void writePKCS1SourceToStream(com::Stream* stream, const com::String& name);
    void writePKCS1Source(com::String& text, const com::String& name);
    void writePKCS8Source(com::Sink& sink, const com::String& name);
    void writePKCS8SourceToStream(com::Stream* stream, const com::String& name);
    void writePKCS8Source(com::String& text, const com::String& name);
};

class RSAPublicKey : public com::Object {
public:
    static RSAPublicKey* fromX509(const void* data, int length);
    static RSAPublicKey* fromX509Stream(com::MemoryStream* stream);

    virtual int bits() = 0;
    virtual void writeX509(com::Sink& sink) = 0;

    void writeX509ToStream(com::Stream* stream);
    void writeX509(com::String& text);
    void writePem(com::Sink& sink);
    void writePemToStream(com::Stream* stream);
    void writePem(com::String& text);
    void writeSource(com::Sink& sink, const com::String& name);
    void writeSourceToStream(com::Stream* stream, const com::String& name);
    void writeSource(com::String& text, const com::String& name);
    // The SubjectPublicKeyInfo as one element of a DER tree.
    void writeTo(ASN1Writer& writer);
};

// The C source text of a DER blob: heading, then up to twelve byte values a line.
void writeRSASource(com::Sink& sink, const char* heading, int bits, const com::String& name, const void* data,
                    int length);
// Runs work; a failure it raises gets line as the first line of a new context.
template <class Work>
void withContext(const char* line, Work work)
{
    try {
        work();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("%s", line);
        throw;
    }
}
// The bytes a writer puts into a sink.
std::string bytesWrittenBy(const std::function<void(com::Sink&)>& write);
// Sets a string to the bytes a writer puts into a sink (through a memory stream).
void writeIntoString(com::String& text, const std::function<void(com::Sink&)>& write);
// PEM: header, base 64 in 64-character lines, footer, each followed by a line feed.
void writeRSAPem(com::Sink& sink, const char* label, const void* data, int length);

}  // namespace crypto
