// Hashes, signatures and verification with the key pairs of a key container: MD5 or SHA-1,
// signed in PKCS #1 v1.5 and kept least significant byte first, as the platform gives them.
#pragma once

#include <cstdint>
#include <memory>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace CryptoPP {
class HashTransformation;
}

namespace crypto {

class ASN1Writer;
class CryptographyContainer;
class CryptographyKey;

class CryptographySignature : public com::Object {
public:
    // A new signature of `length` zero bytes (autoreleased).
    static CryptographySignature* create(int length);
    static CryptographySignature* fromHex(const com::String& text);

    void toHex(com::String& out) const;
    // A BIT STRING of the bytes in reverse order, most significant first.
    void writeTo(ASN1Writer& writer) const;

    uint8_t* bytes() { return _bytes; }
    const uint8_t* bytes() const { return _bytes; }
    int length() const { return _length; }

protected:
    ~CryptographySignature() override;

private:
    CryptographySignature() = default;
    uint8_t* _bytes = nullptr;  // owned
    int _length = 0;
};

class CryptographyHash : public com::Stream {
public:
    enum Type { MD5 = 0, SHA1 = 1 };

    // A new hash of the type on the container (autoreleased), already created.
    static CryptographyHash* create(CryptographyContainer* container, int type);

    void create();
    bool streamCanWrite() override { return true; }
    void write(const void* data, int32_t count, int32_t& written) override;

    CryptographySignature* signWithExchangeKey();
    CryptographySignature* signWithSignatureKey();
    bool verify(CryptographySignature* signature, CryptographyKey* with);

    int type() const { return _type; }
    CryptographyContainer* container() const { return _container; }

protected:
    ~CryptographyHash() override;

private:
    CryptographyHash(CryptographyContainer* container, int type);
    // The hash value; no data may follow once it is taken.
    const uint8_t* value();
    // EMSA-PKCS1-v1_5 of the value for a modulus of `size` bytes, most significant byte first.
    std::string encoded(int size);
    CryptographySignature* sign(uint32_t kind);

    CryptographyContainer* _container;  // retained
    int _type;
    std::unique_ptr<CryptoPP::HashTransformation> _hash;
    bool _finished = false;
    uint8_t _value[20] = {};
};

// Feeds every block written into the hash (retained).
class CryptographyHashSink : public com::Sink {
public:
    explicit CryptographyHashSink(CryptographyHash* hash);
    ~CryptographyHashSink() override;
    void write(const void* data, int32_t count, int32_t& taken) override;

private:
    CryptographyHash* _hash;
};

}  // namespace crypto
