/*
 * Creates a self-signed X.509 certificate: the subject doubles as issuer, and the key whose public
 * half goes into the body also signs it. The method writeTo checks the subject and passes
 * writeBody to writeSignedWithSHA1; the Base64 and PEM writers wrap its output, and the stream and
 * text variants wrap those. The subject and the validity times must be set before writing.
 */
#include "crypto/RSASignCertificate.h"

#include <cstdio>

#include "core/comException.h"
#include "crypto/ASN1Writer.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSASigner.h"
#include "formats/Base64.h"
#include "io/comMemoryStream.h"
#include "values/comCalendar.h"

namespace crypto {

namespace {

// Packs the last two decimal digits into one byte so that they read the same in hex: 59 becomes 16
// * 5 + 9 = 0x59, and 2051 gives 0x51 because the hundreds are dropped.
uint8_t bcd(int value) { return uint8_t(16 * (value / 10 % 10) + value % 10); }

}  // namespace

// Years 1950 to 2049 fit the two-digit form, so 2049 is written as 49 in 13 characters; 2051 takes
// the four-digit form in 15. Readers depend on this split to recover the century.
void addCertificateTime(ASN1Writer& writer, const com::Clock& clock)
{
    com::Calendar calendar;
    calendar.setClock(clock);
    char text[32];
    uint8_t tag;
    int length;
    if (calendar.year >= 1950 && calendar.year <= 2049) {
        tag = 0x17;
        length = std::snprintf(text, sizeof(text), "%02d%02d%02d%02d%02d%02dZ", calendar.year % 100, calendar.month,
                               calendar.day, calendar.hour, calendar.minute, calendar.second);
    } else {
        tag = 0x18;
        length = std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02dZ", calendar.year, calendar.month,
                               calendar.day, calendar.hour, calendar.minute, calendar.second);
    }
    // A tag byte, a length byte and the text. One length byte is enough because DER uses the short
    // form below 128.
    com::MemoryStream* element = com::MemoryStream::create(2 + length);
    uint8_t header[2] = {tag, uint8_t(length)};
    element->writeAll(header, 2);
    element->writeAll(text, length);
    writer.addEncoded(element->takeBlock());
}

RSASignCertificate* RSASignCertificate::create(RSAPrivateKey* privateKey)
{
    com::Object::assertValid(privateKey, "privateKey", __FILE__, __LINE__);
    RSASignCertificate* certificate = new RSASignCertificate(privateKey);
    certificate->autorelease();
    return certificate;
}

RSASignCertificate::RSASignCertificate(RSAPrivateKey* privateKey) : _privateKey(com::retain(privateKey)) {}

RSASignCertificate::~RSASignCertificate() { com::release(_privateKey); }

void RSASignCertificate::writeBody(ASN1Writer& writer)
{
    com::Calendar start;
    start.setClock(notBefore);
    // The serial number is notBefore as seven BCD bytes: 2051-02-03 04:05:06 gives 20 51 02 03 04
    // 05 06 in hex.
    uint8_t serial[7] = {bcd(start.year / 100), bcd(start.year),   bcd(start.month), bcd(start.day),
                         bcd(start.hour),       bcd(start.minute), bcd(start.second)};
    // X.509 fixes the order: serial, signature algorithm, issuer, validity, subject, public key.
    // There is no version element, which stands for version 1.
    writer.beginSequence();
    writer.addIntegerBytes(serial, 7);
    writer.beginSequence();
    writer.addObject(ASN1Object::sha1WithRSAEncryption);
    writer.addNull();
    writer.endSequence();
    _subject.writeTo(writer);
    writer.beginSequence();
    addCertificateTime(writer, notBefore);
    addCertificateTime(writer, notAfter);
    writer.endSequence();
    _subject.writeTo(writer);
    _privateKey->publicKey()->writeTo(writer);
    writer.endSequence();
}

void RSASignCertificate::writeTo(com::Sink& sink)
{
    withContext("Could not export certificate (in ASN.1 format)", [&] {
        if (_subject.isEmpty())
            throw e::Assertion("!_subject.isEmpty()", __FILE__, __LINE__);
        writeSignedWithSHA1(sink, _privateKey, [this](ASN1Writer& writer) { writeBody(writer); });
    });
}

void RSASignCertificate::writeToStream(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    writeTo(sink);
}

void RSASignCertificate::writeBase64(com::Sink& sink, int mode)
{
    base64::Base64Encoder encoder(mode, sink);
    writeTo(encoder);
    encoder.finish();
}

void RSASignCertificate::writeBase64ToStream(com::Stream* stream, int mode)
{
    com::Stream::Sink sink(stream);
    writeBase64(sink, mode);
}

void RSASignCertificate::base64Text(com::String& text, int mode)
{
    writeIntoString(text, [&](com::Sink& sink) { writeBase64(sink, mode); });
}

void RSASignCertificate::writePem(com::Sink& sink)
{
    withContext("Could not write certificate (in PEM format)", [&] {
        // Signing is complete before the header line is written, so a failure there leaves no
        // partial PEM text.
        std::string der = bytesWrittenBy([&](com::Sink& s) { writeTo(s); });
        writeRSAPem(sink, "CERTIFICATE", der.data(), int(der.size()));
    });
}

void RSASignCertificate::writePemToStream(com::Stream* stream)
{
    com::Stream::Sink sink(stream);
    writePem(sink);
}

void RSASignCertificate::pemText(com::String& text)
{
    writeIntoString(text, [&](com::Sink& sink) { writePem(sink); });
}

}  // namespace crypto
