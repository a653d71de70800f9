// RSA signatures of PKCS #1 v1.5 with SHA-1 ("RSA-SHA1"): a signer over a private key, a
// verifier over a public key, sinks that feed them and the signature bytes with their texts.
#pragma once

#include <cstdint>
#include <functional>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace crypto {

class ASN1Writer;
class RSAPrivateKey;
class RSAPublicKey;

class RSASignature : public com::DisableCopying {
public:
    enum { MaximumBytes = 1024 };

    const uint8_t* bytes() const { return _bytes; }
    uint8_t* bytes() { return _bytes; }
    int length() const { return _length; }
    void setLength(int length);

    void toHex(com::String& text) const;
    void fromHex(const com::String& text);
    void toBase64(com::String& text) const;
    void fromBase64(const com::String& text);
    // A BIT STRING with no unused bits.
    void writeTo(ASN1Writer& writer) const;

private:
    uint8_t _bytes[MaximumBytes] = {};
    int _length = 0;
};

class RSASigner : public com::Object {
public:
    static RSASigner* create(RSAPrivateKey* privateKey);

    virtual void restart() = 0;
    virtual void update(const void* data, int length) = 0;
    virtual int signatureSize() = 0;
    // Returns the signature's length and starts a new message.
    virtual int sign(void* buffer) = 0;

    void update(const com::String& text);
    void update(const char* text, int maximum);
    void sign(RSASignature& signature);
};

class RSAVerifier : public com::Object {
public:
    static RSAVerifier* create(RSAPublicKey* publicKey);

    virtual void restart() = 0;
    virtual void update(const void* data, int length) = 0;
    virtual int signatureSize() = 0;
    // Whether the signature matches what was fed since the last restart; starts a new message.
    virtual bool verify(const void* signature, int length) = 0;

    void update(const com::String& text);
    void update(const char* text, int maximum);
    bool verify(const RSASignature& signature);
};

// SEQUENCE { body, sha1WithRSAEncryption, BIT STRING signature of the body's DER } into the sink:
// the signed form of certificates and certificate requests. The body is written twice, once to be
// signed and once to be sent, so it must write the same both times.
void writeSignedWithSHA1(com::Sink& sink, RSAPrivateKey* privateKey, const std::function<void(ASN1Writer&)>& body);

// Whether the signature is the RSA-PSS signature (SHA-256, MGF1 with SHA-256, a salt as long as the
// digest) of the message under the public key. Signatures of the wrong size never match.
bool verifyPSSWithSHA256(RSAPublicKey* publicKey, const void* message, int64_t length, const void* signature,
                         int signatureLength);

// Feeds every byte written to the signer (not retained).
class RSASignerSink : public com::Sink {
public:
    explicit RSASignerSink(RSASigner* signer);
    void prepareForSize(int32_t) override {}
    void prepareForMore(int32_t) override {}
    void write(const void* data, int32_t count, int32_t& taken) override;

private:
    RSASigner* _signer;
};

class RSAVerifierSink : public com::Sink {
public:
    explicit RSAVerifierSink(RSAVerifier* verifier);
    void prepareForSize(int32_t) override {}
    void prepareForMore(int32_t) override {}
    void write(const void* data, int32_t count, int32_t& taken) override;

private:
    RSAVerifier* _verifier;
};

}  // namespace crypto
