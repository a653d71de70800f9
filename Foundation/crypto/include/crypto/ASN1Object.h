// Interned ASN.1 object identifiers: one object per list of arcs for the life of the
// process, so identifiers are compared by pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/comObject.h"

namespace crypto {

class ASN1Object : public com::Object {
public:
    // The interned object for these arcs, made when absent; the texts (each may be null)
    // only name a new object: an existing one is returned unchanged.
    static ASN1Object* create(const uint32_t* components, int componentCount, const char* name = nullptr,
                              const char* longName = nullptr, const char* shortName = nullptr);
    static ASN1Object* create(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3, const char* name = nullptr,
                              const char* longName = nullptr, const char* shortName = nullptr);
    static ASN1Object* create(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint32_t c5, uint32_t c6,
                              const char* name = nullptr, const char* longName = nullptr,
                              const char* shortName = nullptr);
    // The interned object for DER content octets (no tag, no length).
    static ASN1Object* fromContent(const uint8_t* content, int contentLength);

    uint32_t component(int index) const;
    int componentCount() const { return int(_component.size()); }
    const uint32_t* components() const { return _component.data(); }
    const uint8_t* content() const { return _content.data(); }
    int contentLength() const { return int(_content.size()); }
    const char* name() const { return _name.c_str(); }
    const char* shortName() const { return _shortName.c_str(); }
    const char* longName() const { return _longName.c_str(); }
    uint32_t hash() const { return _hash; }
    bool equals(const uint32_t* components, int componentCount) const;

    static ASN1Object* commonName;
    static ASN1Object* country;
    static ASN1Object* domainComponent;
    static ASN1Object* emailAddress;
    static ASN1Object* givenName;
    static ASN1Object* localityName;
    static ASN1Object* md5withRSAEncryption;
    static ASN1Object* organizationName;
    static ASN1Object* organizationalUnitName;
    static ASN1Object* rsaEncryption;
    static ASN1Object* sha1WithRSAEncryption;
    static ASN1Object* stateOrProvinceName;
    static ASN1Object* surname;

private:
    ASN1Object(const uint32_t* components, int componentCount, uint32_t hash, const char* name, const char* longName,
               const char* shortName);

    friend class ASN1ObjectTable;

    std::vector<uint32_t> _component;
    std::vector<uint8_t> _content;
    uint32_t _hash;
    std::string _name;
    std::string _shortName;
    std::string _longName;
    ASN1Object* _next = nullptr;
};

}  // namespace crypto
