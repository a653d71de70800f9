/*
 * Builds a certificate request signed with a key from the container and writes it as DER, Base64
 * or PEM. Subject entries must be added before exporting, since the DER export refuses an empty
 * list. The other formats all go through that DER export, so each export fetches the key and signs
 * anew. The kind given at creation selects both the public key placed in the request and the
 * private key that signs it.
 */
#include "crypto/CryptographyRequest.h"

#include "core/comException.h"
#include "crypto/ASN1Writer.h"
#include "crypto/CryptographyContainer.h"
#include "crypto/CryptographyHash.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/X509Name.h"
#include "formats/Base64.h"

namespace crypto {

CryptographyRequest* CryptographyRequest::create(CryptographyContainer* container, int kind)
{
    com::Object::assertValid(container, "container", __FILE__, __LINE__);
    CryptographyRequest* request = new CryptographyRequest(container, kind);
    request->autorelease();
    return request;
}

CryptographyRequest::CryptographyRequest(CryptographyContainer* container, int kind)
    : _container(com::retain(container)), _kind(kind)
{}

CryptographyRequest::~CryptographyRequest()
{
    com::release(_key);
    com::release(_container);
}

// Entries keep their order of adding, and repeated types are stored as separate entries. A full
// table throws and leaves the count unchanged.
void CryptographyRequest::addSubject(ASN1Object* type, const com::String& value)
{
    if (!(_subjectCount < MaximumSubjects))
        throw e::Assertion("_subjectCount<sizeOfArray(_subject)", __FILE__, __LINE__);
    _subject[_subjectCount].type = type;
    _subject[_subjectCount].value = value;
    ++_subjectCount;
}

ASN1Object* CryptographyRequest::subjectType(int index) const
{
    if (index < 0 || index >= _subjectCount)
        throw e::OutOfBounds(com::String("CryptographyRequest::subject"));
    return _subject[index].type;
}

const com::String& CryptographyRequest::subjectValue(int index) const
{
    if (index < 0 || index >= _subjectCount)
        throw e::OutOfBounds(com::String("CryptographyRequest::subject"));
    return _subject[index].value;
}

// The sink is touched only by the last step, so a failure in building or signing leaves it without
// partial output.
void CryptographyRequest::exportDER(com::Sink& sink)
{
    withContext("Could not export certificate request (in ASN.1 format)", [&] {
        if (!(_subjectCount > 0))
            throw e::Assertion("_subjectCount>0", __FILE__, __LINE__);
        // Temporary objects autoreleased during the export, such as the hash and the signature, go
        // away with this scope.
        com::AutoreleaseScope scope;
        CryptographyKey* key =
            _kind == 1 ? _container->userSignatureKey(0, true) : _container->userExchangeKey(0, true);
        // Retained before the old one is released, because a repeated export may return the same
        // key. The hold in _key also lets it outlive the scope above.
        com::retain(key);
        com::release(_key);
        _key = key;
        CryptographyKey::PublicKeyInfo info;
        info.load(key);
        // The name in the form of certificates: e-mail addresses as IA5String.
        X509Name subject;
        for (int i = 0; i < _subjectCount; ++i)
            subject.add(_subject[i].type, _subject[i].value);
        // Used twice, once for hashing and once for the final output. Both runs must give
        // identical bytes, or the signature would not match the request that carries it.
        auto writeInfo = [&](ASN1Writer& writer) {
            writer.beginSequence();
            writer.addInteger(0);
            subject.writeTo(writer);
            info.writeTo(writer);
            writer.addUnknown();
            writer.endSequence();
        };
        CryptographyHash* hash = _container->newHash(CryptographyHash::MD5);
        {
            ASN1Writer body;
            writeInfo(body);
            CryptographyHashSink hashing(hash);
            body.write(hashing);
        }
        // The choice by _kind must agree with the one for the public key above; otherwise the
        // request could not be verified with the key it contains. Signing also ends the hash, so
        // the body has to be written first.
        CryptographySignature* signature = _kind == 1 ? hash->signWithSignatureKey() : hash->signWithExchangeKey();
        com::Object::assertValid(signature, "signature", __FILE__, __LINE__);
        ASN1Writer whole;
        whole.beginSequence();
        writeInfo(whole);
        whole.beginSequence();
        // Names the signature algorithm and so has to agree with the MD5 hash created above.
        whole.addObject(ASN1Object::md5withRSAEncryption);
        whole.addNull();
        whole.endSequence();
        signature->writeTo(whole);
        whole.endSequence();
        whole.write(sink);
    });
}

void CryptographyRequest::exportDER(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    exportDER(sink);
}

void CryptographyRequest::exportBase64(com::Sink& sink)
{
    // The DER is collected in memory first, so a failed export sends nothing to the encoder. This
    // form has no header or footer lines, unlike PEM.
    std::string der = bytesWrittenBy([&](com::Sink& s) { exportDER(s); });
    base64::Base64Encoder encoder(base64::Base64Encoder::Lines64, sink);
    encoder.writeAll(der.data(), int(der.size()));
    // Has to follow the last write, as it closes the encoding.
    encoder.finish();
}

void CryptographyRequest::exportPEM(com::Sink& sink)
{
    // An error from the inner export picks up this context in addition to the ASN.1 one.
    withContext("Could not export certificate request (in PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { exportDER(s); });
        writeRSAPem(sink, "CERTIFICATE REQUEST", der.data(), int(der.size()));
    });
}

void CryptographyRequest::exportPEM(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    exportPEM(sink);
}

void CryptographyRequest::exportPEM(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { exportPEM(sink); });
}

}  // namespace crypto
