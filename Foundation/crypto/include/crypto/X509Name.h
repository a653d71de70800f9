// Distinguished names of certificates and certificate requests: up to ten attributes,
// each an object identifier with a text value, in the order added.
#pragma once

#include "core/comObject.h"
#include "core/comString.h"
#include "crypto/ASN1Object.h"

namespace CryptoPP {
class BufferedTransformation;
}

namespace crypto {

class ASN1Writer;

class X509RelativeName : public com::DisableCopying {
public:
    ASN1Object* type() const { return _type; }
    const com::String& value() const { return _value; }

private:
    friend class X509Name;
    ASN1Object* _type = nullptr;  // interned, not retained
    com::String _value;
};

class X509Name : public com::DisableCopying {
public:
    enum { MaximumCount = 10 };

    void add(ASN1Object* type, const com::String& value);
    const X509RelativeName& at(int index) const;
    int count() const { return _count; }
    bool isEmpty() const { return _count == 0; }
    void clear() { _count = 0; }

    // The Name (RDNSequence) with one SET per attribute.
    void writeTo(ASN1Writer& writer) const;
    // Replaces the content with the name at the source's position (its SEQUENCE).
    void readFrom(CryptoPP::BufferedTransformation& source);

private:
    int _count = 0;
    X509RelativeName _item[MaximumCount];
};

}  // namespace crypto
