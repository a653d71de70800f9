// Hashes data with MD5 or SHA-1, then makes or checks RSA signatures over the digest using
// Crypto++ keys. Data goes in through write, directly or by way of the sink, until the first
// request for the digest closes the hash to further input. Signing and verifying both build the
// same padded block from that digest, so a signature matches only if its RSA result equals the
// block byte for byte. Signatures are kept least significant byte first, the reverse of Crypto++
// integers. The macro has to come before the md5.h include, which otherwise rejects the Weak
// namespace.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include "crypto/CryptographyHash.h"

#include <cryptopp/md5.h>
#include <cryptopp/osrng.h>
#include <cryptopp/rsa.h>
#include <cryptopp/sha.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/comException.h"
#include "core/comText.h"
#include "crypto/ASN1Writer.h"
#include "crypto/CryptographyContainer.h"
#include "crypto/HashAlgorithm.h"

namespace crypto {

// ---- signatures

CryptographySignature* CryptographySignature::create(int length)
{
    if (length < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    CryptographySignature* signature = new CryptographySignature();
    // The extra byte keeps the allocation non-empty for length 0, and the trailing parentheses
    // zero the buffer. _length excludes that byte.
    signature->_bytes = new uint8_t[size_t(length) + 1]();
    signature->_length = length;
    signature->autorelease();
    return signature;
}

CryptographySignature::~CryptographySignature() { delete[] _bytes; }

// The byte count is worked out first so that the signature can be allocated at its final size and
// the digits decoded straight into it. Failures gain a context line and are rethrown.
CryptographySignature* CryptographySignature::fromHex(const com::String& text)
{
    try {
        int n = hexByteCount(text, "Signature", INT_MAX);
        CryptographySignature* signature = create(n);
        com::readHex(signature->_bytes, text.cString(), n);
        return signature;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not decode signature");
        throw;
    }
}

void CryptographySignature::toHex(com::String& out) const
{
    // Each byte takes two digits, so a 128-byte signature gives 256 characters.
    std::string text(size_t(2 * _length), '\0');
    com::writeHex(text.data(), _bytes, _length);
    out.setCharacters(text.data(), int(text.size()));
}

// The stored bytes run from least to most significant, hence the reversing call.
void CryptographySignature::writeTo(ASN1Writer& writer) const { writer.addBitsReversed(_bytes, _length); }

// ---- hashes

CryptographyHash* CryptographyHash::create(CryptographyContainer* container, int type)
{
    com::Object::assertValid(container, "container", __FILE__, __LINE__);
    CryptographyHash* hash = new CryptographyHash(container, type);
    try {
        hash->create();
    } catch (...) {
        // The hash is not yet autoreleased here, so this release is what frees it and its hold on
        // the container.
        hash->release();
        throw;
    }
    hash->autorelease();
    return hash;
}

CryptographyHash::CryptographyHash(CryptographyContainer* container, int type)
    : _container(com::retain(container)), _type(type)
{}

CryptographyHash::~CryptographyHash() { com::release(_container); }

void CryptographyHash::create()
{
    // An unknown type throws before _finished is touched and leaves _hash as it was.
    try {
        if (_type == MD5)
            _hash.reset(new CryptoPP::Weak::MD5());
        else if (_type == SHA1)
            _hash.reset(new CryptoPP::SHA1());
        else
            throw e::Failure("Unknown hash type");
        _finished = false;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not create a hash");
        throw;
    }
}

void CryptographyHash::write(const void* data, int32_t count, int32_t& written)
{
    // Cleared first, so a caller that catches an error sees that nothing was taken.
    written = 0;
    if (!_hash)
        throw e::Win32(crypto::NTE_BAD_HASH_STATE, com::String("CryptHashData()"));
    // Once signed, the value is fixed, as on the platform.
    if (_finished)
        throw e::Win32(crypto::NTE_BAD_HASH_STATE, com::String("CryptHashData()"));
    // A null pointer is accepted only together with a count of zero, which then does nothing.
    if (count < 0 || (count > 0 && data == nullptr))
        throw e::Win32(crypto::NTE_BAD_LEN, com::String("CryptHashData()"));
    if (count > 0)
        _hash->Update(static_cast<const CryptoPP::byte*>(data), size_t(count));
    written = count;
}

// Final resets the Crypto++ object, so a second call would yield the digest of empty input. The
// result is therefore kept in _value, and _finished makes later calls return it and makes write
// refuse more data.
const uint8_t* CryptographyHash::value()
{
    if (!_finished) {
        _hash->Final(_value);
        _finished = true;
    }
    return _value;
}

// Builds the block of PKCS #1 v1.5 signatures: 0, 1, a run of FF bytes, 0, the algorithm prefix,
// the digest. For MD5 and size 128 the prefix and digest take 18 + 16 = 34 bytes, so FF fills 2 to
// 92, the zero is at 93, the prefix starts at 94 and the digest at 112. Calling this closes the
// hash to writing.
std::string CryptographyHash::encoded(int size)
{
    static const uint8_t md5Prefix[] = {0x30, 0x20, 0x30, 0x0c, 0x06, 0x08, 0x2a, 0x86, 0x48,
                                        0x86, 0xf7, 0x0d, 0x02, 0x05, 0x05, 0x00, 0x04, 0x10};
    static const uint8_t sha1Prefix[] = {0x30, 0x21, 0x30, 0x09, 0x06, 0x05, 0x2b, 0x0e,
                                         0x03, 0x02, 0x1a, 0x05, 0x00, 0x04, 0x14};
    const uint8_t* prefix = _type == MD5 ? md5Prefix : sha1Prefix;
    int prefixSize = _type == MD5 ? int(sizeof(md5Prefix)) : int(sizeof(sha1Prefix));
    int digestSize = _type == MD5 ? 16 : 20;
    int infoSize = prefixSize + digestSize;
    // Eleven bytes cover the three fixed ones and at least eight of FF; MD5 thus needs a size of
    // 45 or more.
    if (size < infoSize + 11)
        throw e::Win32(crypto::NTE_BAD_LEN, com::String("CryptSignHash()"));
    std::string block(size_t(size), char(0xFF));
    block[0] = 0;
    block[1] = 1;
    block[size_t(size - infoSize - 1)] = 0;
    std::memcpy(&block[size_t(size - infoSize)], prefix, size_t(prefixSize));
    std::memcpy(&block[size_t(size - digestSize)], value(), size_t(digestSize));
    return block;
}

CryptographySignature* CryptographyHash::sign(uint32_t kind)
{
    CryptographyKey* key = _container->existingKey(kind, "CryptSignHash(size)");
    // Rounds up to whole bytes, so 1024 and 1023 bits both give 128.
    int size = (key->bits() + 7) / 8;
    CryptographySignature* signature = CryptographySignature::create(size);
    try {
        std::string block = encoded(size);
        CryptoPP::Integer m(reinterpret_cast<const CryptoPP::byte*>(block.data()), block.size());
        CryptoPP::AutoSeededRandomPool rng;
        // The random pool serves Crypto++ for blinding the private key operation; the signature
        // itself does not depend on it.
        CryptoPP::Integer s = key->privateFunction().CalculateInverse(rng, m);
        // Encoding to the full size pads with leading zeros, which the reversal moves to the end.
        s.Encode(signature->bytes(), size_t(size), CryptoPP::Integer::UNSIGNED);
        std::reverse(signature->bytes(), signature->bytes() + size);
    } catch (const CryptoPP::Exception&) {
        // Crypto++ errors become the library's own kind here, so that they do not leave as foreign
        // exceptions.
        throw e::Win32(crypto::NTE_FAIL, com::String("CryptSignHash()"));
    }
    return signature;
}

CryptographySignature* CryptographyHash::signWithExchangeKey()
{
    try {
        return sign(crypto::AT_KEYEXCHANGE);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not sign hash with exchange key");
        throw;
    }
}

CryptographySignature* CryptographyHash::signWithSignatureKey()
{
    try {
        return sign(crypto::AT_SIGNATURE);
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not sign hash with signature key");
        throw;
    }
}

bool CryptographyHash::verify(CryptographySignature* signature, CryptographyKey* with)
{
    com::Object::assertValid(signature, "signature", __FILE__, __LINE__);
    com::Object::assertValid(with, "with", __FILE__, __LINE__);
    int size = (with->bits() + 7) / 8;
    // A wrong length is an ordinary mismatch, answered with false. A key too small for the block
    // throws instead, from encoded.
    if (signature->length() != size)
        return false;
    try {
        std::string block = encoded(size);
        std::string bytes(reinterpret_cast<const char*>(signature->bytes()), size_t(size));
        // Works on a copy, leaving the caller's signature in its stored order.
        std::reverse(bytes.begin(), bytes.end());
        CryptoPP::Integer s(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
        // The RSA function is defined only for values below the modulus, so larger ones are
        // refused before it is applied.
        if (s >= with->publicFunction().GetModulus())
            return false;
        CryptoPP::Integer m = with->publicFunction().ApplyFunction(s);
        // The fixed size restores the block's leading zero byte, which the integer loses. The
        // comparison then covers padding and prefix as well as the digest.
        std::string recovered(size_t(size), '\0');
        m.Encode(reinterpret_cast<CryptoPP::byte*>(&recovered[0]), size_t(size), CryptoPP::Integer::UNSIGNED);
        return recovered == block;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not verify hash");
        throw;
    }
}

// ---- sink

CryptographyHashSink::CryptographyHashSink(CryptographyHash* hash) : _hash(hash)
{
    // Checked before retaining; if it throws, the destructor does not run and releases nothing.
    com::Object::assertValid(hash, "hash", __FILE__, __LINE__);
    _hash->retain();
}

CryptographyHashSink::~CryptographyHashSink() { _hash->release(); }

void CryptographyHashSink::write(const void* data, int32_t count, int32_t& taken) { _hash->write(data, count, taken); }

}  // namespace crypto
