// What the system lists of a DER certificate: issuer, subject and validity. The signature is not
// checked, so nothing read here may be trusted for more than showing it.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "crypto/X509Name.h"
#include "values/comClock.h"

namespace com {
class MemoryStream;
}

namespace crypto {

class RSACertificate : public com::Object {
public:
    static RSACertificate* fromStream(com::MemoryStream* stream);
    static RSACertificate* fromBytes(const void* data, int length);

    X509Name issuer;
    X509Name subject;
    com::Clock notBefore;  // UTC
    com::Clock notAfter;  // UTC
};

class RSACertificateThunk : public RSACertificate {};

}  // namespace crypto
