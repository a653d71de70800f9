/*
 * Computes MD5, SHA-1 and SHA-2 digests, plain or keyed as HMAC, by wrapping Crypto++ hash objects
 * behind two base classes. A create function picks the template instance for a type and returns it
 * autoreleased; the caller then feeds it with update and ends with final or verify, and Crypto++
 * restarts the hash after either. The text and HashDigest overloads check their arguments and then
 * go through the virtual byte versions. HashDigest keeps a fixed buffer plus the length in use and
 * converts to and from hex, and HashAlgorithmSink lets code that writes to a sink feed a hash.
 */
#include "crypto/HashAlgorithm.h"

#include <cstring>

#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/hmac.h>
#include <cryptopp/md5.h>
#include <cryptopp/sha.h>

#include "core/comException.h"
#include "core/comText.h"

namespace crypto {

namespace {

// Crypto++ takes lengths as size_t: a negative int would read far past the caller's bytes.
void checkInput(const void* data, int length)
{
    if (length < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    if (length > 0 && data == nullptr)
        throw e::Assertion("data!=0", __FILE__, __LINE__);
}

template <class Hash>
class HashAlgorithmOf : public HashAlgorithm {
public:
    explicit HashAlgorithmOf(Type type) : HashAlgorithm(type) {}
    void restart() override { _hash.Restart(); }
    void update(const void* data, int length) override
    {
        checkInput(data, length);
        if (length > 0)
            _hash.Update(static_cast<const CryptoPP::byte*>(data), size_t(length));
    }
    int digestSize() override { return int(_hash.DigestSize()); }
    void final(uint8_t* bytes) override { _hash.Final(bytes); }
    bool verify(const uint8_t* bytes) override { return _hash.Verify(bytes); }

private:
    Hash _hash;
};

template <class Hash>
class HMACAlgorithmOf : public HMACAlgorithm {
public:
    HMACAlgorithmOf(Type type, const void* key, int keyLength)
        : HMACAlgorithm(type), _hmac(static_cast<const CryptoPP::byte*>(key), size_t(keyLength))
    {}
    void restart() override { _hmac.Restart(); }
    void update(const void* data, int length) override
    {
        checkInput(data, length);
        if (length > 0)
            _hmac.Update(static_cast<const CryptoPP::byte*>(data), size_t(length));
    }
    int digestSize() override { return int(_hmac.DigestSize()); }
    void final(uint8_t* bytes) override { _hmac.TruncatedFinal(bytes, _hmac.DigestSize()); }
    bool verify(const uint8_t* bytes) override { return _hmac.TruncatedVerify(bytes, _hmac.DigestSize()); }

private:
    CryptoPP::HMAC<Hash> _hmac;
};

using HashAlgorithm_MD5 = HashAlgorithmOf<CryptoPP::Weak::MD5>;
using HashAlgorithm_SHA1 = HashAlgorithmOf<CryptoPP::SHA1>;
using HashAlgorithm_SHA224 = HashAlgorithmOf<CryptoPP::SHA224>;
using HashAlgorithm_SHA256 = HashAlgorithmOf<CryptoPP::SHA256>;
using HashAlgorithm_SHA384 = HashAlgorithmOf<CryptoPP::SHA384>;
using HashAlgorithm_SHA512 = HashAlgorithmOf<CryptoPP::SHA512>;
using HMACAlgorithm_MD5 = HMACAlgorithmOf<CryptoPP::Weak::MD5>;
using HMACAlgorithm_SHA1 = HMACAlgorithmOf<CryptoPP::SHA1>;
using HMACAlgorithm_SHA224 = HMACAlgorithmOf<CryptoPP::SHA224>;
using HMACAlgorithm_SHA256 = HMACAlgorithmOf<CryptoPP::SHA256>;
using HMACAlgorithm_SHA384 = HMACAlgorithmOf<CryptoPP::SHA384>;
using HMACAlgorithm_SHA512 = HMACAlgorithmOf<CryptoPP::SHA512>;

// Being noreturn lets create's default branch end here, so algorithm is never used unassigned
// after the switch.
[[noreturn]] void throwUnknownType(const char* line, int type)
{
    e::Failure failure(line);
    failure.add(" - Type: %d", type);
    throw failure;
}

}  // namespace

HashAlgorithm* HashAlgorithm::create(Type type)
{
    HashAlgorithm* algorithm;
    switch (type) {
    case MD5: algorithm = new HashAlgorithm_MD5(type); break;
    case SHA1: algorithm = new HashAlgorithm_SHA1(type); break;
    case SHA224: algorithm = new HashAlgorithm_SHA224(type); break;
    case SHA256: algorithm = new HashAlgorithm_SHA256(type); break;
    case SHA384: algorithm = new HashAlgorithm_SHA384(type); break;
    case SHA512: algorithm = new HashAlgorithm_SHA512(type); break;
    default: throwUnknownType("Unknown HashAlgorithm::Type", int(type));
    }
    algorithm->autorelease();
    return algorithm;
}

HMACAlgorithm* HMACAlgorithm::create(Type type, const void* key, int keyLength)
{
    checkInput(key, keyLength);
    // An empty key may arrive as null; it is replaced by the address of a static byte so that the
    // HMAC constructor gets a real pointer. keyLength stays 0, so the byte itself is not read as
    // key material.
    static const CryptoPP::byte noKey = 0;
    if (keyLength == 0)
        key = &noKey;
    HMACAlgorithm* algorithm;
    switch (type) {
    case MD5: algorithm = new HMACAlgorithm_MD5(type, key, keyLength); break;
    case SHA1: algorithm = new HMACAlgorithm_SHA1(type, key, keyLength); break;
    case SHA224: algorithm = new HMACAlgorithm_SHA224(type, key, keyLength); break;
    case SHA256: algorithm = new HMACAlgorithm_SHA256(type, key, keyLength); break;
    case SHA384: algorithm = new HMACAlgorithm_SHA384(type, key, keyLength); break;
    case SHA512: algorithm = new HMACAlgorithm_SHA512(type, key, keyLength); break;
    default: throwUnknownType("Unknown HMACAlgorithm::Type", int(type));
    }
    algorithm->autorelease();
    return algorithm;
}

void HashAlgorithm::update(const com::String& text)
{
    if (text.isEmpty())
        return;
    update(text.cString(), text.length());
}

// Hashes text up to its terminator or maxLength characters, whichever comes first: "abc" with
// maxLength 2 hashes "ab". Null text or a limit of 0 or less is ignored here, whereas update
// throws for a negative length.
void HashAlgorithm::updateText(const char* text, int maxLength)
{
    if (text == nullptr || maxLength <= 0)
        return;
    int n = 0;
    // The limit is tested before the character is read, so an unterminated buffer of maxLength
    // characters is not overrun.
    while (n < maxLength && text[n] != 0)
        ++n;
    if (n > 0)
        update(text, n);
}

void HashAlgorithm::final(HashDigest& digest)
{
    int size = digestSize();
    // The byte version writes digestSize() bytes without knowing the buffer's size, so the check
    // has to come first.
    if (size > HashDigest::MaximumBytes)
        throw e::Assertion("digestSize()<=HashDigest::MaximumBytes", __FILE__, __LINE__);
    final(digest.bytes());
    digest.setLength(size);
}

bool HashAlgorithm::verify(const HashDigest& digest)
{
    // A wrong length answers false before the hash is finished, so the data fed so far stays in
    // place; the byte version below finishes and restarts it.
    if (digest.length() != digestSize())
        return false;
    return verify(digest.bytes());
}

HashDigest::HashDigest() : _bytes{}, _length(0) {}

void HashDigest::setLength(int length)
{
    if (length < 0 || length > MaximumBytes)
        throw e::Assertion("length>=0 && length<=MaximumBytes", __FILE__, __LINE__);
    _length = length;
}

// Returns how many bytes the hex text stands for, 40 digits giving 20; maximum is in bytes too.
// The argument what names the value in error messages.
int hexByteCount(const com::String& text, const char* what, int maximum)
{
    if (text.isEmpty())
        throw e::Failure(com::String::formatted("%s is empty", what));
    const char* s = text.cString();
    int count = text.length();
    for (int i = 0; i < count; ++i)
        if (!com::isHexDigit(s[i]))
            throw e::Failure(com::String::formatted("%s has non-hexadecimal chanracters", what));
    if (count / 2 > maximum)
        throw e::Failure(com::String::formatted("%s is to long", what));
    return count / 2;
}

void HashDigest::setHex(const com::String& text)
{
    try {
        // The text is checked in full before readHex runs, so a text rejected here leaves the old
        // digest untouched.
        int n = hexByteCount(text, "Hash Digest", MaximumBytes);
        com::readHex(_bytes, text.cString(), n);
        _length = n;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not decode Hash Digest");
        failure.add(" - Digest: %s", text.text());
        throw;
    }
}

void HashDigest::toHex(com::String& out) const
{
    // There is no room for a terminator; the length goes to setCharacters instead: a 20-byte
    // digest yields 40 characters.
    char text[2 * MaximumBytes];
    com::writeHex(text, _bytes, _length);
    out.setCharacters(text, 2 * _length);
}

HashAlgorithmSink::HashAlgorithmSink(HashAlgorithm* algorithm) : _algorithm(algorithm)
{
    if (_algorithm == nullptr)
        throw e::Assertion("_algorithm", __FILE__, __LINE__);
}

HashAlgorithmSink::~HashAlgorithmSink() { _algorithm = nullptr; }

void HashAlgorithmSink::write(const void* data, int count, int& taken)
{
    // Set before update, so that a throw leaves the caller with a count of 0.
    taken = 0;
    _algorithm->update(data, count);
    taken = count;
}

}  // namespace crypto
