/*
 * Keeps one shared instance per object identifier, so that equal identifiers are equal pointers.
 * Identifiers arrive as arcs through create or as encoded bytes through fromContent, which decodes
 * them and then calls create. create checks the arcs and passes them to a locked hash table, which
 * returns the known object or makes a new one with its encoded content and names. Nothing is taken
 * out of the table, so the pointers stay valid until exit. The common name attributes and RSA
 * algorithms are interned during static initialization.
 */
#include "crypto/ASN1Object.h"

#include <mutex>

#include "core/comException.h"
#include "core/comHash.h"

namespace crypto {

// The process-wide intern table. Certificates are read on worker threads while the
// GUI thread may look identifiers up, so every lookup and insertion takes the lock.
class ASN1ObjectTable {
public:
    // The local static is made on first use, so the table is there for the static initializers at
    // the end of this file, and for those of other files, whatever their order.
    static ASN1ObjectTable& shared()
    {
        // Never destroyed: holders keep plain pointers to interned objects until exit.
        static ASN1ObjectTable* table = new ASN1ObjectTable;
        return *table;
    }

    // The first call for an identifier fixes its names: a later call with other names gets the
    // existing object, and the names it passed are ignored.
    ASN1Object* intern(const uint32_t* components, int count, const char* name, const char* longName,
                       const char* shortName)
    {
        com::Hash hash;
        for (int i = 0; i < count; ++i)
            hash.addUnsigned(components[i]);
        uint32_t value = hash.value();
        // Takes just the address of the bucket; the pointer in it is read and changed under the
        // lock below.
        ASN1Object*& head = _bucket[value % kBuckets];
        std::lock_guard<std::mutex> lock(_mutex);
        // Different arcs can share a bucket or even a hash, so equal hashes still need the
        // comparison of the arcs.
        for (ASN1Object* object = head; object != nullptr; object = object->_next)
            if (object->_hash == value && object->equals(components, count))
                return object;
        ASN1Object* object = new ASN1Object(components, count, value, name, longName, shortName);
        object->_next = head;
        head = object;
        return object;
    }

private:
    static constexpr uint32_t kBuckets = 1009;
    std::mutex _mutex;
    ASN1Object* _bucket[kBuckets] = {};
};

namespace {

constexpr int kMaximumArcs = 16;

// Seven bits per byte, highest group first, with 0x80 set on every byte but the last. The groups
// are gathered lowest first and emitted backwards: 113549 gives 0D, 77, 06 and is written as 86 F7
// 0D. Five groups hold 35 bits, enough for any 32-bit value; zero gives the single byte 00.
void appendBase128(std::vector<uint8_t>& out, uint32_t value)
{
    uint8_t group[5];
    int n = 0;
    do {
        group[n++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (n > 1)
        out.push_back(uint8_t(group[--n] | 0x80));
    out.push_back(group[0]);
}

void check(bool condition, const char* expression, int line)
{
    if (!condition)
        throw e::Assertion(expression, __FILE__, line);
}

// Throws when the condition is true, the opposite sense of check above.
void refuse(bool malformed, const char* text)
{
    if (malformed)
        throw e::Failure(text);
}

}  // namespace

ASN1Object::ASN1Object(const uint32_t* components, int componentCount, uint32_t hash, const char* name,
                       const char* longName, const char* shortName)
    : _component(components, components + componentCount), _hash(hash)
{
    // The first two arcs share one number: 2.5 becomes 2 * 40 + 5 = 85, the byte 55. This reads
    // two components unchecked, relying on create for the count.
    appendBase128(_content, components[0] * 40 + components[1]);
    for (int i = 2; i < componentCount; ++i)
        appendBase128(_content, components[i]);
    if (name != nullptr) {
        _name = name;
    } else {
        for (int i = 0; i < componentCount; ++i) {
            if (i > 0)
                _name += '.';
            _name += std::to_string(components[i]);
        }
    }
    _longName = longName != nullptr ? longName : _name;
    _shortName = shortName != nullptr ? shortName : _name;
}

ASN1Object* ASN1Object::create(const uint32_t* components, int componentCount, const char* name, const char* longName,
                               const char* shortName)
{
    check(components != nullptr, "component", __LINE__);
    check(componentCount >= 2, "componentCount>=2", __LINE__);
    check(components[0] < 3, "component[0]<3", __LINE__);
    // 64-bit so that a huge second arc cannot wrap below the limit
    check(uint64_t(components[0]) * 40 + components[1] < 256, "((component[0]*40)+component[1])<256", __LINE__);
    for (int i = 2; i < componentCount; ++i)
        check(components[i] < 0x10000000, "component[i]<0x10000000", __LINE__);
    return ASN1ObjectTable::shared().intern(components, componentCount, name, longName, shortName);
}

ASN1Object* ASN1Object::create(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3, const char* name,
                               const char* longName, const char* shortName)
{
    const uint32_t components[] = {c0, c1, c2, c3};
    return create(components, 4, name, longName, shortName);
}

ASN1Object* ASN1Object::create(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint32_t c5,
                               uint32_t c6, const char* name, const char* longName, const char* shortName)
{
    const uint32_t components[] = {c0, c1, c2, c3, c4, c5, c6};
    return create(components, 7, name, longName, shortName);
}

ASN1Object* ASN1Object::fromContent(const uint8_t* content, int contentLength)
{
    // The content comes from outside (a certificate, a request): what it gets wrong is a failure
    // of the input, raised with the texts of create's checks, never an assertion.
    refuse(contentLength <= 0, "contentLength>0");
    check(content != nullptr, "content", __LINE__);
    uint32_t component[kMaximumArcs];
    int componentCount = 0;
    int at = 0;
    while (at < contentLength) {
        refuse(componentCount >= kMaximumArcs, "componentCount<sizeOfArray(component)");
        uint32_t value = 0;
        bool open = true;
        while (open && at < contentLength) {
            uint8_t b = content[at++];
            // A value with any of its top seven bits set would lose them in the shift by 7, so it
            // is refused first. The bytes 86 F7 0D run through 6 and 887 to 113549.
            refuse(value >> (8 * sizeof(value) - 7), "!(value>>(8*sizeof(value)-7))");
            value = (value << 7) | (b & 0x7F);
            open = (b & 0x80) != 0;
        }
        refuse(open, "!open");
        if (componentCount == 0) {
            // The first subidentifier packs two arcs; it may itself take two bytes (2.100.3 is 81 34 03).
            refuse(value >= 256, "((component[0]*40)+component[1])<256");
            // First arcs 0 and 1 take 40 second arcs each and the rest belongs to 2: 42 is 1.2 and
            // 85 is 2.5.
            uint32_t first = value < 40 ? 0 : value < 80 ? 1 : 2;
            component[componentCount++] = first;
            component[componentCount++] = value - 40 * first;
        } else {
            refuse(value >= 0x10000000, "component[i]<0x10000000");
            component[componentCount++] = value;
        }
    }
    // The refusals above cover the checks in create, so malformed input does not end in an
    // assertion. A known identifier comes back with its names, a new one with its dotted form.
    return create(component, componentCount);
}

uint32_t ASN1Object::component(int index) const
{
    if (index < 0 || index >= componentCount())
        throw e::OutOfBounds("ASN1Object::component");
    return _component[size_t(index)];
}

bool ASN1Object::equals(const uint32_t* components, int componentCount) const
{
    if (components == nullptr || componentCount != this->componentCount())
        return false;
    for (int i = 0; i < componentCount; ++i)
        if (_component[size_t(i)] != components[i])
            return false;
    return true;
}

// Until this file's static initialization has run these pointers are null, so static initializers
// elsewhere must not rely on them.
ASN1Object* ASN1Object::commonName = ASN1Object::create(2, 5, 4, 3, "commonName", "Common Name", "CN");
ASN1Object* ASN1Object::country = ASN1Object::create(2, 5, 4, 6, "country", "Country", "C");
ASN1Object* ASN1Object::domainComponent =
    ASN1Object::create(0, 9, 2342, 19200300, 100, 1, 25, "domainComponent", "Domain Component", "DC");
ASN1Object* ASN1Object::emailAddress =
    ASN1Object::create(1, 2, 840, 113549, 1, 9, 1, "emailAddress", "Email Address", nullptr);
ASN1Object* ASN1Object::givenName = ASN1Object::create(2, 5, 4, 42, "givenName", "Given Name", nullptr);
ASN1Object* ASN1Object::localityName = ASN1Object::create(2, 5, 4, 7, "localityName", "Locality Name", "L");
ASN1Object* ASN1Object::md5withRSAEncryption =
    ASN1Object::create(1, 2, 840, 113549, 1, 1, 4, "md5withRSAEncryption", nullptr, nullptr);
ASN1Object* ASN1Object::organizationName =
    ASN1Object::create(2, 5, 4, 10, "organizationName", "Organization Name", "O");
ASN1Object* ASN1Object::organizationalUnitName =
    ASN1Object::create(2, 5, 4, 11, "organizationalUnitName", "Organizational Unit Name", "OU");
ASN1Object* ASN1Object::rsaEncryption =
    ASN1Object::create(1, 2, 840, 113549, 1, 1, 1, "rsaEncryption", nullptr, nullptr);
ASN1Object* ASN1Object::sha1WithRSAEncryption =
    ASN1Object::create(1, 2, 840, 113549, 1, 1, 5, "sha1WithRSAEncryption", nullptr, nullptr);
ASN1Object* ASN1Object::stateOrProvinceName =
    ASN1Object::create(2, 5, 4, 8, "stateOrProvinceName", "State or Province Name", "ST");
ASN1Object* ASN1Object::surname = ASN1Object::create(2, 5, 4, 4, "surname", "Surname", nullptr);

}  // namespace crypto
