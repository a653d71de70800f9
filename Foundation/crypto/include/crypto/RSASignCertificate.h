// A self-signed version 1 certificate for an RSA key: the subject is also the issuer, the serial
// number is the start of validity in packed BCD, and the signature is SHA-1 with RSA.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "crypto/X509Name.h"
#include "io/comStream.h"
#include "values/comClock.h"

namespace crypto {

class ASN1Writer;
class RSAPrivateKey;

class RSASignCertificate : public com::Object {
public:
    static RSASignCertificate* create(RSAPrivateKey* privateKey);

    void writeTo(com::Sink& sink);
    void writeToStream(com::Stream* stream);
    void writeBase64(com::Sink& sink, int mode);
    void writeBase64ToStream(com::Stream* stream, int mode);
    void base64Text(com::String& text, int mode);
    void writePem(com::Sink& sink);
    void writePemToStream(com::Stream* stream);
    void pemText(com::String& text);

    RSAPrivateKey* privateKey() const { return _privateKey; }

    X509Name _subject;
    com::Clock notBefore;  // UTC
    com::Clock notAfter;  // UTC

protected:
    ~RSASignCertificate() override;

private:
    explicit RSASignCertificate(RSAPrivateKey* privateKey);
    void writeBody(ASN1Writer& writer);

    RSAPrivateKey* _privateKey;  // retained
};

// A validity time as RFC 5280 has it: UTCTime for 1950 to 2049, GeneralizedTime otherwise.
void addCertificateTime(ASN1Writer& writer, const com::Clock& clock);

}  // namespace crypto
