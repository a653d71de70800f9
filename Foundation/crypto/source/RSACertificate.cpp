/*
 * Reads an X.509 certificate in DER from a stream or a byte array and keeps its issuer, subject
 * and validity period. Both entry points wrap their input as a Crypto++ source and hand it to
 * read, which walks the nested sequences in the order the standard fixes and steps over the parts
 * it does not keep. When decoding fails, the half-filled certificate is released and an exception
 * says that it could not be read.
 */
#include "crypto/RSACertificate.h"

#include <cryptopp/asn.h>
#include <cryptopp/filters.h>

#include <cctype>

#include "CryptoPPAdapter.h"
#include "core/comException.h"
#include "crypto/RSAPrivateKey.h"
#include "io/comMemoryStream.h"
#include "values/comCalendar.h"

namespace crypto {

namespace {

// Turns n characters into a number, "2051" giving 2, 20, 205, 2051. The caller must have checked
// that they are digits.
int digits(const char* s, int n)
{
    int value = 0;
    for (int i = 0; i < n; ++i)
        value = value * 10 + (s[i] - '0');
    return value;
}

// UTCTime (YYMMDDHHMMSSZ) or, for years outside 1950 to 2049, GeneralizedTime (YYYYMMDDHHMMSSZ).
void readTime(CryptoPP::BufferedTransformation& from, com::Clock& clock)
{
    // The certificate is outside input: a malformed time is its failure, with the check's text.
    CryptoPP::byte b = 0;
    if (!(from.Get(b) && (b == CryptoPP::UTC_TIME || b == CryptoPP::GENERALIZED_TIME)))
        throw e::Failure("from.Get(b) && b==CryptoPP::UTC_TIME");
    size_t len = 0;
    if (!CryptoPP::BERLengthDecode(from, len))
        throw e::Failure("CryptoPP::BERLengthDecode(from, len)");
    char temp[32];
    // The size test comes first and leaves one byte for the terminator, so a length above 31 fails
    // before anything is copied into temp.
    if (len > sizeof(temp) - 1 || len != from.Get(reinterpret_cast<CryptoPP::byte*>(temp), len))
        throw e::Failure("len==from.Get(temp, len)");
    temp[len] = 0;
    if (b == CryptoPP::UTC_TIME) {
        clock.setAsn1UtcTime(temp, int(len));
        return;
    }
    // Fourteen digits and a Z: "20510203040506Z" becomes 2051-02-03, 04:05:06.
    bool good = len == 15 && temp[14] == 'Z';
    for (int i = 0; good && i < 14; ++i)
        good = std::isdigit(static_cast<unsigned char>(temp[i])) != 0;
    com::Calendar calendar;
    if (good) {
        calendar.year = uint16_t(digits(temp, 4));
        calendar.month = uint16_t(digits(temp + 4, 2));
        calendar.day = uint16_t(digits(temp + 6, 2));
        calendar.hour = uint16_t(digits(temp + 8, 2));
        calendar.minute = uint16_t(digits(temp + 10, 2));
        calendar.second = uint16_t(digits(temp + 12, 2));
        good = calendar.isValid();
    }
    if (!good)
        throw e::Failure(com::String::formatted("Invalid ASN.1 Generalized Time, %s", temp));
    clock.setCalendar(calendar);
}

RSACertificate* read(CryptoPP::BufferedTransformation& source)
{
    RSACertificate* certificate = new RSACertificateThunk();
    try {
        CryptoPP::BERSequenceDecoder whole(source);
        {
            CryptoPP::BERSequenceDecoder body(whole);
            CryptoPP::byte tag = 0;
            // Versions 2 and 3 carry an explicit [0] version before the serial number.
            if (body.Peek(tag) && tag == 0xA0) {
                CryptoPP::BERGeneralDecoder version(body, 0xA0);
                version.SkipAll();
                version.MessageEnd();
            }
            // The serial is decoded only to move past it; its value is not kept.
            CryptoPP::Integer serial;
            serial.BERDecode(body);
            {
                CryptoPP::BERSequenceDecoder algorithm(body);
                algorithm.SkipAll();
                algorithm.MessageEnd();
            }
            certificate->issuer.readFrom(body);
            {
                CryptoPP::BERSequenceDecoder validity(body);
                readTime(validity, certificate->notBefore);
                readTime(validity, certificate->notAfter);
                validity.MessageEnd();
            }
            certificate->subject.readFrom(body);
            // Skips the public key and any extensions; MessageEnd throws if a sequence still has
            // unread content.
            body.SkipAll();
            body.MessageEnd();
        }
        // What remains is the signature algorithm and the signature, which are passed over and not
        // evaluated.
        whole.SkipAll();
        whole.MessageEnd();
        // A certificate is one element: bytes after it mean the data is not the certificate it claims.
        if (const CryptoPP::lword after = source.MaxRetrievable()) {
            e::Failure failure("Bytes after the certificate");
            failure.add(" - Count: %llu", static_cast<unsigned long long>(after));
            throw failure;
        }
    } catch (com::Exception& failure) {
        certificate->release();
        failure.beginContext();
        failure.add("Could not read certificate (in ASN1 format)");
        throw;
    } catch (...) {
        // Crypto++ errors land here and are replaced by one message; the branch above keeps the
        // text of the program's own exceptions and adds to it.
        certificate->release();
        throw e::Failure("Could not read certificate (in ASN1 format)");
    }
    certificate->autorelease();
    return certificate;
}

}  // namespace

RSACertificate* RSACertificate::fromStream(com::MemoryStream* stream)
{
    com::Object::assertValid(stream, "stream", __FILE__, __LINE__);
    StreamToCryptoPP source(stream);
    return read(source);
}

RSACertificate* RSACertificate::fromBytes(const void* data, int length)
{
    if (length < 0 || (length > 0 && data == nullptr))
        throw e::Failure("Could not read certificate (in ASN1 format)");
    // With pumpAll true the bytes move at once into the source's own queue, where read takes them
    // and counts what is left over.
    CryptoPP::StringSource source(static_cast<const CryptoPP::byte*>(data), size_t(length), true);
    return read(source);
}

}  // namespace crypto
