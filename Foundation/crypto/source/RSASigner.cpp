/*
 * Signs and checks messages with RSA keys, and holds a signature in a fixed buffer that converts
 * to and from hex and Base64. A signer or verifier takes its key from a Crypto++ thunk, is fed the
 * message piece by piece through update, and finishes with sign or verify, which on return leave
 * it ready for the next message. These streaming classes use PKCS #1 v1.5 with SHA-1, while a
 * separate one-shot function checks PSS with SHA-256. The sinks let an ASN1Writer stream its
 * output into a signer or verifier.
 */
#include "crypto/RSASigner.h"

#include <algorithm>

#include <cryptopp/pssr.h>

#include "RSAThunk.h"
#include "core/comException.h"
#include "core/comText.h"
#include "crypto/ASN1Writer.h"
#include "crypto/HashAlgorithm.h"
#include "crypto/RSAPrivateKey.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"

namespace crypto {

// Changes the length only, not the bytes. Keeping it within 0 to MaximumBytes is what allows toHex
// to use a stack buffer of fixed size.
void RSASignature::setLength(int length)
{
    if (length < 0 || length > MaximumBytes)
        throw e::Assertion("length>=0 && length<=MaximumBytes", __FILE__, __LINE__);
    _length = length;
}

void RSASignature::toHex(com::String& text) const
{
    // Two digits for each byte at the greatest length, with no room for a terminator, so the
    // character count is passed along: 3 bytes give 6 characters.
    char buffer[2 * MaximumBytes];
    com::writeHex(buffer, _bytes, _length);
    text.setCharacters(buffer, 2 * _length);
}

void RSASignature::fromHex(const com::String& text)
{
    try {
        int n = hexByteCount(text, "RSA Signature", MaximumBytes);
        com::readHex(_bytes, text.cString(), n);
        // Set last, so a text that fails to decode leaves the former length in place.
        _length = n;
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not decode RSA Signature");
        failure.add(" - Signature: %s", text.text());
        throw;
    }
}

void RSASignature::toBase64(com::String& text) const
{
    base64::Base64::encodeToString(text, base64::Base64Encoder::SingleLine, _bytes, _length);
}

void RSASignature::fromBase64(const com::String& text)
{
    com::AutoreleaseScope scope;
    com::MemoryStream* stream = com::MemoryStream::create(text.length());
    base64::Base64::decodeStringToStream(stream, text);
    int size = stream->size();
    // Both bounds are checked before the copy because _bytes has room for MaximumBytes and no
    // more. A refused text leaves the old signature untouched.
    if (size <= 0)
        throw e::Failure("RSA Signature is empty");
    if (size > MaximumBytes)
        throw e::Failure("RSA Signature is to large");
    std::copy(stream->bytes(), stream->bytes() + size, _bytes);
    _length = size;
}

void RSASignature::writeTo(ASN1Writer& writer) const { writer.addBits(_bytes, _length); }

// ---- signer

RSASigner* RSASigner::create(RSAPrivateKey* privateKey)
{
    if (privateKey == nullptr)
        throw e::Assertion("privateKey", __FILE__, __LINE__);
    // The Crypto++ key sits in the thunk, not in the interface, so a key of another class ends in
    // the assertion below.
    RSAPrivateKeyThunk* thunk = dynamic_cast<RSAPrivateKeyThunk*>(privateKey);
    if (thunk == nullptr)
        throw e::Assertion("privateKeyThunk", __FILE__, __LINE__);
    RSASigner* signer = new RSASignerThunk(thunk->_key);
    // The caller gets no ownership: the signer lasts as long as the enclosing autorelease scope
    // unless it is retained.
    signer->autorelease();
    return signer;
}

void RSASigner::update(const com::String& text) { update(static_cast<const void*>(text.cString()), text.length()); }

void RSASigner::update(const char* text, int maximum)
{
    update(static_cast<const void*>(text), com::textLengthLimited(text, maximum));
}

void RSASigner::sign(RSASignature& signature)
{
    // The inner sign writes straight into the fixed buffer of the signature, so the key's size
    // must be checked before it runs; the length it returns is then recorded.
    if (signatureSize() > RSASignature::MaximumBytes)
        throw e::Assertion("signatureSize()<=RSASignature::MaximumBytes", __FILE__, __LINE__);
    signature.setLength(sign(signature.bytes()));
}

RSASignerThunk::RSASignerThunk(const CryptoPP::InvertibleRSAFunction& key)
{
    // Copies the key's values, so the signer does not depend on the key object afterwards.
    _signer.AccessKey().AssignFrom(key);
    _accumulator.reset(_signer.NewSignatureAccumulator(_rng));
}

// A new accumulator drops whatever was fed since the last signature.
void RSASignerThunk::restart() { _accumulator.reset(_signer.NewSignatureAccumulator(_rng)); }

void RSASignerThunk::update(const void* data, int length)
{
    if (length < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    // An empty piece never reaches Crypto++, so null data with length 0 is accepted.
    if (length > 0)
        _accumulator->Update(static_cast<const CryptoPP::byte*>(data), size_t(length));
}

int RSASignerThunk::signatureSize() { return int(_signer.SignatureLength()); }

int RSASignerThunk::sign(void* buffer)
{
    if (signatureSize() > RSASignature::MaximumBytes)
        throw e::Assertion("signatureSize()<=RSASignature::MaximumBytes", __FILE__, __LINE__);
    // The buffer must hold signatureSize() bytes. The final true restarts the accumulator, so the
    // next message needs no call to restart.
    return int(_signer.SignAndRestart(_rng, *_accumulator, static_cast<CryptoPP::byte*>(buffer), true));
}

// ---- verifier

RSAVerifier* RSAVerifier::create(RSAPublicKey* publicKey)
{
    if (publicKey == nullptr)
        throw e::Assertion("publicKey", __FILE__, __LINE__);
    RSAPublicKeyThunk* thunk = dynamic_cast<RSAPublicKeyThunk*>(publicKey);
    if (thunk == nullptr)
        throw e::Assertion("publicKeyThunk", __FILE__, __LINE__);
    RSAVerifier* verifier = new RSAVerifierThunk(thunk->_key);
    verifier->autorelease();
    return verifier;
}

void RSAVerifier::update(const com::String& text) { update(static_cast<const void*>(text.cString()), text.length()); }

void RSAVerifier::update(const char* text, int maximum)
{
    update(static_cast<const void*>(text), com::textLengthLimited(text, maximum));
}

bool RSAVerifier::verify(const RSASignature& signature) { return verify(signature.bytes(), signature.length()); }

RSAVerifierThunk::RSAVerifierThunk(const CryptoPP::RSAFunction& key)
{
    _verifier.AccessKey().AssignFrom(key);
    _accumulator.reset(_verifier.NewVerificationAccumulator());
}

void RSAVerifierThunk::restart() { _accumulator.reset(_verifier.NewVerificationAccumulator()); }

void RSAVerifierThunk::update(const void* data, int length)
{
    if (length < 0)
        throw e::Assertion("length>=0", __FILE__, __LINE__);
    if (length > 0)
        _accumulator->Update(static_cast<const CryptoPP::byte*>(data), size_t(length));
}

int RSAVerifierThunk::signatureSize() { return int(_verifier.SignatureLength()); }

bool RSAVerifierThunk::verify(const void* signature, int length)
{
    if (signatureSize() > RSASignature::MaximumBytes)
        throw e::Assertion("signatureSize()<=RSASignature::MaximumBytes", __FILE__, __LINE__);
    // The wrong length is an ordinary mismatch, not an error, so the caller gets false.
    if (signature == nullptr || length != signatureSize()) {
        // A signature of the wrong size cannot match; the next message starts clean all the same.
        restart();
        return false;
    }
    // The signature has to be in the accumulator before VerifyAndRestart compares it with the hash
    // of the message fed so far.
    _verifier.InputSignature(*_accumulator, static_cast<const CryptoPP::byte*>(signature), size_t(length));
    return _verifier.VerifyAndRestart(*_accumulator);
}

bool verifyPSSWithSHA256(RSAPublicKey* publicKey, const void* message, int64_t length, const void* signature,
                         int signatureLength)
{
    RSAPublicKeyThunk* thunk = dynamic_cast<RSAPublicKeyThunk*>(publicKey);
    if (thunk == nullptr)
        throw e::Assertion("publicKeyThunk", __FILE__, __LINE__);
    // An empty message may come with a null pointer; any other length needs data.
    if (length < 0 || (length > 0 && message == nullptr))
        throw e::Assertion("message", __FILE__, __LINE__);
    CryptoPP::RSASS<CryptoPP::PSS, CryptoPP::SHA256>::Verifier verifier(thunk->_key);
    // The sign is tested before the cast, since a negative length would turn into a huge size_t.
    if (signature == nullptr || signatureLength <= 0 || size_t(signatureLength) != verifier.SignatureLength())
        return false;
    return verifier.VerifyMessage(static_cast<const CryptoPP::byte*>(message), size_t(length),
                                  static_cast<const CryptoPP::byte*>(signature), size_t(signatureLength));
}

// The body runs twice, once to be hashed and once to be written out, so it must produce the same
// bytes both times or the signature will not match the output.
void writeSignedWithSHA1(com::Sink& sink, RSAPrivateKey* privateKey, const std::function<void(ASN1Writer&)>& body)
{
    com::AutoreleaseScope scope;
    RSASigner* signer = RSASigner::create(privateKey);
    RSASignature signature;
    {
        ASN1Writer tbs;
        body(tbs);
        // The first pass goes only to the signer; none of these bytes are kept for the output.
        RSASignerSink signing(signer);
        tbs.write(signing);
    }
    signer->sign(signature);
    // The outer sequence holds the body, the algorithm identifier with its null parameter, and the
    // signature, in that order.
    ASN1Writer whole;
    whole.beginSequence();
    body(whole);
    whole.beginSequence();
    whole.addObject(ASN1Object::sha1WithRSAEncryption);
    whole.addNull();
    whole.endSequence();
    signature.writeTo(whole);
    whole.endSequence();
    // The sink is first touched here, so a body or signer that throws leaves it without a partial
    // structure.
    whole.write(sink);
}

// ---- sinks

RSASignerSink::RSASignerSink(RSASigner* signer) : _signer(signer)
{
    if (_signer == nullptr)
        throw e::Assertion("_signer", __FILE__, __LINE__);
}

void RSASignerSink::write(const void* data, int32_t count, int32_t& taken)
{
    // Only feeds the hash; whoever owns the signer calls sign once the writing is done. The whole
    // piece is reported as taken because update either consumes it all or throws.
    _signer->update(data, count);
    taken = count;
}

RSAVerifierSink::RSAVerifierSink(RSAVerifier* verifier) : _verifier(verifier)
{
    if (_verifier == nullptr)
        throw e::Assertion("_verifier", __FILE__, __LINE__);
}

void RSAVerifierSink::write(const void* data, int32_t count, int32_t& taken)
{
    // As with the signer's sink, the verdict comes from a later call to verify on the same
    // verifier.
    _verifier->update(data, count);
    taken = count;
}

}  // namespace crypto
