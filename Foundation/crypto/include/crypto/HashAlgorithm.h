// One interface over the hash functions and their HMACs, chosen by a type number.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "io/comStream.h"

namespace crypto {

class HashDigest;

class HashAlgorithm : public com::Object {
public:
    // The numbers are stored and passed around; they also number the HMAC types.
    enum Type { MD5 = 0, SHA1 = 1, SHA224 = 2, SHA256 = 3, SHA384 = 4, SHA512 = 5 };

    // A new hash of that type, autoreleased, ready for update.
    static HashAlgorithm* create(Type type);

    Type type() const { return _type; }

    virtual void restart() = 0;
    virtual void update(const void* data, int length) = 0;
    virtual int digestSize() = 0;
    // Both leave the object restarted (an HMAC keeps its key).
    virtual void final(uint8_t* bytes) = 0;
    virtual bool verify(const uint8_t* bytes) = 0;

    void update(const com::String& text);
    // At most maxLength characters of a NUL-terminated text.
    void updateText(const char* text, int maxLength);
    void final(HashDigest& digest);
    // False, without finishing the running hash, when the digest has another length.
    bool verify(const HashDigest& digest);

protected:
    explicit HashAlgorithm(Type type) : _type(type) {}

private:
    Type _type;
};

class HMACAlgorithm : public HashAlgorithm {
public:
    using Type = HashAlgorithm::Type;

    // A new HMAC of that type keyed with keyLength bytes (zero included), autoreleased.
    static HMACAlgorithm* create(Type type, const void* key, int keyLength);

protected:
    explicit HMACAlgorithm(Type type) : HashAlgorithm(type) {}
};

class HashDigest : public com::DisableCopying {
public:
    enum { MaximumBytes = 64 };

    HashDigest();

    const uint8_t* bytes() const { return _bytes; }
    uint8_t* bytes() { return _bytes; }
    int length() const { return _length; }
    void setLength(int length);

    // Hexadecimal text in either case; an odd last character is ignored.
    void setHex(const com::String& text);
    // 2 x length lowercase hexadecimal characters.
    void toHex(com::String& out) const;

private:
    uint8_t _bytes[MaximumBytes];
    int _length;
};

// The number of bytes hexadecimal text holds (an odd last character is ignored), for digests
// and signatures of at most maximum bytes. Raises e::Failure "<what> is empty", "<what> has
// non-hexadecimal chanracters" or "<what> is to long".
int hexByteCount(const com::String& text, const char* what, int maximum);

// Feeds whatever is written to it into an algorithm, which the caller keeps alive.
class HashAlgorithmSink : public com::Sink {
public:
    explicit HashAlgorithmSink(HashAlgorithm* algorithm);
    ~HashAlgorithmSink() override;
    void write(const void* data, int count, int& taken) override;

private:
    HashAlgorithm* _algorithm;
};

}  // namespace crypto
