// A PKCS #10 certificate request for one of a key container's key pairs, signed with MD5 and
// RSA by the container.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "crypto/ASN1Object.h"
#include "io/comStream.h"

namespace crypto {

class CryptographyContainer;
class CryptographyKey;

class CryptographyRequest : public com::Object {
public:
    enum { MaximumSubjects = 10 };

    // kind 0: the container's exchange pair; 1: its signature pair (autoreleased).
    static CryptographyRequest* create(CryptographyContainer* container, int kind);

    void addSubject(ASN1Object* type, const com::String& value);
    ASN1Object* subjectType(int index) const;
    const com::String& subjectValue(int index) const;
    int subjectCount() const { return _subjectCount; }

    void exportDER(com::Sink& sink);
    void exportDER(com::Stream* stream);
    void exportBase64(com::Sink& sink);
    void exportPEM(com::Sink& sink);
    void exportPEM(com::Stream* stream);
    void exportPEM(com::String& text);

    // The pair the last export used (null before).
    CryptographyKey* key() const { return _key; }

protected:
    ~CryptographyRequest() override;

private:
    CryptographyRequest(CryptographyContainer* container, int kind);

    CryptographyContainer* _container;  // retained
    CryptographyKey* _key = nullptr;  // retained
    int _kind;
    struct Entry {
        ASN1Object* type = nullptr;
        com::String value;
    } _subject[MaximumSubjects];
    int _subjectCount = 0;
};

}  // namespace crypto
