#include "crypto/X509Name.h"

#include <cryptopp/asn.h>
#include <cryptopp/secblock.h>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "crypto/ASN1Writer.h"

namespace crypto {

namespace {

constexpr CryptoPP::byte kUtf8String = 0x0C;
constexpr CryptoPP::byte kPrintableString = 0x13;
constexpr CryptoPP::byte kTeletexString = 0x14;
constexpr CryptoPP::byte kIA5String = 0x16;

// What a name read from a certificate gets wrong is the input's fault: an e::Failure with the
// text of the check, never an assertion.
void refuseName(bool malformed, const char* text)
{
    if (malformed)
        throw e::Failure(text);
}

// Reads one definite length and exactly that many bytes; the length is bounded by what the
// enclosing element still holds, so a forged length cannot ask for a huge buffer.
void readContent(CryptoPP::BufferedTransformation& pair, CryptoPP::SecByteBlock& bytes, const char* expression)
{
    size_t len = 0;
    refuseName(!CryptoPP::BERLengthDecode(pair, len), "CryptoPP::BERLengthDecode(pair, len)");
    refuseName(len > pair.MaxRetrievable(), expression);
    bytes.New(len);
    refuseName(len != pair.Get(bytes, len), expression);
}

}  // namespace

void X509Name::add(ASN1Object* type, const com::String& value)
{
    if (_count >= MaximumCount)
        throw e::Assertion("_count<sizeOfArray(_item)", __FILE__, __LINE__);
    X509RelativeName& item = _item[_count];
    item._type = type;
    item._value = value;
    ++_count;
}

const X509RelativeName& X509Name::at(int index) const
{
    if (index < 0 || index >= _count)
        throw e::OutOfBounds("X509::at");
    return _item[index];
}

void X509Name::writeTo(ASN1Writer& writer) const
{
    writer.beginSequence();
    for (int i = 0; i < _count; ++i) {
        const X509RelativeName& item = _item[i];
        writer.beginSet();
        writer.beginSequence();
        writer.addObject(item._type);
        // PKCS #9 and RFC 4519 define these two as IA5String.
        if (item._type == ASN1Object::emailAddress || item._type == ASN1Object::domainComponent)
            writer.addIA5String(item._value);
        else
            writer.addString(item._value);
        writer.endSequence();
        writer.endSet();
    }
    writer.endSequence();
}

void X509Name::readFrom(CryptoPP::BufferedTransformation& source)
{
    clear();
    CryptoPP::BERSequenceDecoder name(source);
    while (!name.EndReached()) {
        CryptoPP::BERSetDecoder set(name);
        {
            CryptoPP::BERSequenceDecoder pair(set);
            CryptoPP::byte b = 0;
            refuseName(!(pair.Get(b) && b == CryptoPP::OBJECT_IDENTIFIER),
                       "pair.Get(b) && b==CryptoPP::OBJECT_IDENTIFIER");
            CryptoPP::SecByteBlock object;
            readContent(pair, object, "len==pair.Get(object, len)");
            ASN1Object* type = ASN1Object::fromContent(object.data(), int(object.size()));

            refuseName(!pair.Get(b), "pair.Get(b)");
            if (b != kUtf8String && b != kPrintableString && b != kTeletexString && b != kIA5String) {
                e::Failure failure("Expecting string type for AttributeValue");
                failure.add(" - ASN.1 Tag: %02x", b);
                failure.add(" - Expecting: %02x (Printable String)", kPrintableString);
                failure.add(" - Expecting: %02x (Teletex String)", kTeletexString);
                throw failure;
            }
            CryptoPP::SecByteBlock string;
            readContent(pair, string, "len==pair.Get(string, len)");
            size_t length = 0;
            while (length < string.size() && string[length] != 0)
                ++length;
            com::String value;
            if (b == kUtf8String) {
                // Our texts are Windows-1252; characters it lacks become "?".
                value.setText(com::ansiFromUtf8(reinterpret_cast<const char*>(string.data()), int(length)).c_str());
            } else {
                value.setCharacters(reinterpret_cast<const char*>(string.data()), int(length));
            }
            refuseName(_count >= MaximumCount, "_count<sizeOfArray(_item)");
            add(type, value);
            pair.MessageEnd();
        }
        // A relative name of several attributes cannot be held as one entry: keeping only its
        // first would show a name other than the one the certificate carries.
        refuseName(!set.EndReached(), "Expecting one AttributeTypeAndValue in RelativeDistinguishedName");
        set.MessageEnd();
    }
    name.MessageEnd();
}

}  // namespace crypto
