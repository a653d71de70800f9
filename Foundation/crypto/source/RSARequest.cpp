/*
 * Builds a PKCS#10 certificate request, signed with the private key it retains, and writes it as
 * DER, Base64 or PEM. The encoding happens in writeTo, which gives writeSignedWithSHA1 the
 * function writeBody to produce the signed part; the other output methods all end up in writeTo.
 */
#include "crypto/RSARequest.h"

#include "core/comException.h"
#include "crypto/ASN1Writer.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSASigner.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"

namespace crypto {

RSARequest* RSARequest::create(RSAPrivateKey* privateKey)
{
    com::Object::assertValid(privateKey, "privateKey", __FILE__, __LINE__);
    RSARequest* request = new RSARequest(privateKey);
    request->autorelease();
    return request;
}

RSARequest::RSARequest(RSAPrivateKey* privateKey) : _privateKey(com::retain(privateKey)) {}

RSARequest::~RSARequest() { com::release(_privateKey); }

void RSARequest::writeBody(ASN1Writer& writer)
{
    // PKCS#10 fixes this order: version, where 0 means the first version, then subject, then
    // public key.
    writer.beginSequence();
    writer.addInteger(0);
    _subject.writeTo(writer);
    _privateKey->publicKey()->writeTo(writer);
    writer.addUnknown();
    writer.endSequence();
}

void RSARequest::writeTo(com::Sink& sink)
{
    withContext("Could not export certificate request (in ASN.1 format)", [&] {
        // Checked before signing starts, so a request without a subject puts nothing into the
        // sink.
        if (_subject.isEmpty())
            throw e::Assertion("!_subject.isEmpty()", __FILE__, __LINE__);
        writeSignedWithSHA1(sink, _privateKey, [this](ASN1Writer& writer) { writeBody(writer); });
    });
}

void RSARequest::writeToStream(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    writeTo(sink);
}

void RSARequest::writeBase64(com::Sink& sink)
{
    base64::Base64Encoder encoder(base64::Base64Encoder::Lines64, sink);
    // The encoder is itself a sink, so writeTo runs straight into it; finish then writes the last
    // incomplete group.
    writeTo(encoder);
    encoder.finish();
}

void RSARequest::writePem(com::Sink& sink)
{
    withContext("Could not write certificate request (in PEM format)", [&] {
        std::string der = bytesWrittenBy([&](com::Sink& s) { writeTo(s); });
        writeRSAPem(sink, "CERTIFICATE REQUEST", der.data(), int(der.size()));
    });
}

void RSARequest::writePemToStream(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    writePem(sink);
}

void RSARequest::pemText(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePem(sink); });
}

}  // namespace crypto
