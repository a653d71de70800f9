// A PKCS #10 certificate signing request for an RSA key, signed with SHA-1 and RSA.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "crypto/X509Name.h"
#include "io/comStream.h"

namespace crypto {

class ASN1Writer;
class RSAPrivateKey;

class RSARequest : public com::Object {
public:
    static RSARequest* create(RSAPrivateKey* privateKey);

    void writeTo(com::Sink& sink);
    void writeToStream(com::Stream* stream);
    // Base 64 in 64-character lines.
    void writeBase64(com::Sink& sink);
    void writePem(com::Sink& sink);
    void writePemToStream(com::Stream* stream);
    void pemText(com::String& text);

    RSAPrivateKey* privateKey() const { return _privateKey; }

    X509Name _subject;

protected:
    ~RSARequest() override;

private:
    explicit RSARequest(RSAPrivateKey* privateKey);
    void writeBody(ASN1Writer& writer);

    RSAPrivateKey* _privateKey;  // retained
};

}  // namespace crypto
