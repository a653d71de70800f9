#include "crypto/RSACertificate.h"

#include <gtest/gtest.h>

#include <string>

#include "CalendarTestSupport.h"
#include "CryptoTestTools.h"
#include "FailureText.h"
#include "OutsideTool.h"
#include "RSATestSupport.h"
#include "StreamTestSupport.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSARequest.h"
#include "crypto/RSASignCertificate.h"
#include "io/comMemoryStream.h"
#include "values/comCalendar.h"

namespace rsa_certificate_test {

using crypto::ASN1Object;
using crypto::bytesWrittenBy;
using crypto::RSACertificate;
using crypto::RSAPrivateKey;
using crypto::RSARequest;
using crypto::RSASignCertificate;
using crypto::X509Name;

com::Clock clockOf(int year, int month, int day, int hour, int minute, int second)
{
    return com::Clock(testing_support::makeCalendar(year, month, day, hour, minute, second));
}

void fillSubject(X509Name& name)
{
    name.add(ASN1Object::country, com::String("AU"));
    name.add(ASN1Object::stateOrProvinceName, com::String("Victoria"));
    name.add(ASN1Object::organizationName, com::String("Example Training"));
    name.add(ASN1Object::commonName, com::String("Accounts Link"));
}

std::string der(RSASignCertificate* certificate)
{
    return bytesWrittenBy([&](com::Sink& s) { certificate->writeTo(s); });
}

std::string der(RSARequest* request)
{
    return bytesWrittenBy([&](com::Sink& s) { request->writeTo(s); });
}

std::string names(const X509Name& name)
{
    std::string text;
    for (int i = 0; i < name.count(); ++i) {
        if (i > 0)
            text += ",";
        text += name.at(i).value().cString();
    }
    return text;
}

// python3-cryptography checks the self-signature and prints the fields it parsed.
std::string pythonReadsCertificate(const std::string& bytes)
{
    return testing_support::runPythonWithInput(
        "import sys\n"
        "from cryptography import x509\n"
        "from cryptography.hazmat.primitives.asymmetric import padding\n"
        "from cryptography.hazmat.primitives import hashes\n"
        "c = x509.load_der_x509_certificate(sys.stdin.buffer.read())\n"
        "c.public_key().verify(c.signature, c.tbs_certificate_bytes, padding.PKCS1v15(), hashes.SHA1())\n"
        "print(c.version.name, hex(c.serial_number), c.issuer == c.subject, c.subject.rfc4514_string(),\n"
        "      c.not_valid_before.isoformat(), c.not_valid_after.isoformat())\n",
        bytes);
}

TEST(RSACertificateTest, SelfSignedCertificateFollowsTheExample)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(1024);
    RSASignCertificate* certificate = RSASignCertificate::create(key);
    fillSubject(certificate->_subject);
    certificate->notBefore = clockOf(2024, 3, 5, 7, 8, 9);
    certificate->notAfter = com::Clock(certificate->notBefore.value() + 1825 * com::Clock::Day);
    std::string bytes = der(certificate);

    EXPECT_NE(bytes.find(std::string("\x02\x07\x20\x24\x03\x05\x07\x08\x09", 9)), std::string::npos);
    EXPECT_NE(bytes.find("\x17\x0d"
                         "240305070809Z"),
              std::string::npos);
    EXPECT_NE(bytes.find("\x17\x0d"
                         "290304070809Z"),
              std::string::npos);
    EXPECT_EQ(pythonReadsCertificate(bytes),
              "v1 0x20240305070809 True CN=Accounts Link,O=Example Training,ST=Victoria,C=AU "
              "2024-03-05T07:08:09 2029-03-04T07:08:09\n");

    com::String pem;
    certificate->pemText(pem);
    cryptotest::TemporaryFile file(pem.cString());
    int exitCode = -1;
    std::string output =
        rsatest::openssl({"verify", "-auth_level", "0", "-CAfile", file.path(), file.path()}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output;

    RSACertificate* read = RSACertificate::fromBytes(bytes.data(), int(bytes.size()));
    EXPECT_EQ(names(read->issuer), "AU,Victoria,Example Training,Accounts Link");
    EXPECT_EQ(names(read->subject), names(read->issuer));
    EXPECT_EQ(read->notBefore.value(), certificate->notBefore.value());
    EXPECT_EQ(read->notAfter.value(), certificate->notAfter.value());

    com::MemoryStream* stream = com::MemoryStream::create(0);
    certificate->writeToStream(stream);
    stream->seekFromBeginning(0);
    EXPECT_EQ(RSACertificate::fromStream(stream)->notAfter.value(), certificate->notAfter.value());

    com::String base64;
    certificate->base64Text(base64, 0);
    EXPECT_EQ(std::string(base64.cString()).find('\n'), std::string::npos);
}

TEST(RSACertificateTest, TimesOutsideUtcTimeUseGeneralizedTime)
{
    // A clock never set is 1601-01-01; UTCTime would read it back as 2001, so GeneralizedTime says it.
    RSAPrivateKey* key = RSAPrivateKey::generate(512);
    RSASignCertificate* certificate = RSASignCertificate::create(key);
    certificate->_subject.add(ASN1Object::commonName, com::String("x"));
    std::string bytes = der(certificate);
    EXPECT_NE(bytes.find(std::string("\x02\x07\x16\x01\x01\x01\x00\x00\x00", 9)), std::string::npos);
    EXPECT_NE(bytes.find("\x18\x0f"
                         "16010101000000Z"),
              std::string::npos);
    RSACertificate* read = RSACertificate::fromBytes(bytes.data(), int(bytes.size()));
    EXPECT_EQ(read->notBefore.value(), 0);

    certificate->notBefore = clockOf(2049, 12, 31, 23, 59, 59);
    certificate->notAfter = clockOf(2060, 1, 2, 3, 4, 5);
    bytes = der(certificate);
    EXPECT_NE(bytes.find("\x17\x0d"
                         "491231235959Z"),
              std::string::npos);
    EXPECT_NE(bytes.find("\x18\x0f"
                         "20600102030405Z"),
              std::string::npos);
    EXPECT_EQ(pythonReadsCertificate(bytes).substr(0, 2), "v1");
    read = RSACertificate::fromBytes(bytes.data(), int(bytes.size()));
    EXPECT_EQ(read->notBefore.value(), certificate->notBefore.value());
    EXPECT_EQ(read->notAfter.value(), certificate->notAfter.value());
}

TEST(RSACertificateTest, ReadsVersion3CertificatesMadeByOpenssl)
{
    cryptotest::TemporaryFile keyFile(""), certificateFile("");
    int exitCode = -1;
    std::string output =
        rsatest::openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", keyFile.path(), "-subj",
                          "/C=AU/O=Hosted Data/CN=db.example.com/emailAddress=ops@example.com", "-days", "20000",
                          "-outform", "DER", "-out", certificateFile.path()},
                         &exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    std::string bytes = streamtest::readFile(certificateFile.path());
    RSACertificate* read = RSACertificate::fromBytes(bytes.data(), int(bytes.size()));
    EXPECT_EQ(names(read->subject), "AU,Hosted Data,db.example.com,ops@example.com");
    EXPECT_EQ(names(read->issuer), names(read->subject));
    com::Calendar end;
    end.setClock(read->notAfter);
    EXPECT_GT(end.year, 2049);  // GeneralizedTime
    EXPECT_LT(read->notBefore.value(), read->notAfter.value());
}

TEST(RSACertificateTest, FailuresCarryTheirContextLines)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(512);
    RSASignCertificate* certificate = RSASignCertificate::create(key);
    std::string failure = testing_support::failureText([&] { der(certificate); });
    EXPECT_NE(failure.find("!_subject.isEmpty()"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not export certificate (in ASN.1 format)"), std::string::npos) << failure;
    failure = testing_support::failureText([&] {
        cryptotest::ByteSink sink;
        certificate->writePem(sink);
    });
    EXPECT_NE(failure.find("Could not write certificate (in PEM format)"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not export certificate (in ASN.1 format)"), std::string::npos) << failure;

    RSARequest* request = RSARequest::create(key);
    failure = testing_support::failureText([&] {
        cryptotest::ByteSink sink;
        request->writePem(sink);
    });
    EXPECT_NE(failure.find("!_subject.isEmpty()"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not write certificate request (in PEM format)"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not export certificate request (in ASN.1 format)"), std::string::npos) << failure;

    std::string junk = "\x30\x05\x30\x03\x02\x01\x01";
    for (const std::string& bytes : {junk, std::string("garbage")}) {
        failure = testing_support::failureText([&] { RSACertificate::fromBytes(bytes.data(), int(bytes.size())); });
        EXPECT_NE(failure.find("Could not read certificate (in ASN1 format)"), std::string::npos) << failure;
    }
    EXPECT_EQ(testing_support::assertionText([] { RSASignCertificate::create(nullptr); }), "privateKey");
    EXPECT_EQ(testing_support::assertionText([] { RSARequest::create(nullptr); }), "privateKey");
}

// What a certificate from outside gets wrong is an input failure under the read context, never an
// assertion; bytes after the certificate are not taken as part of it.
TEST(RSACertificateTest, MalformedCertificatesAreInputFailures)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(512);
    RSASignCertificate* certificate = RSASignCertificate::create(key);
    fillSubject(certificate->_subject);
    certificate->notBefore = clockOf(2024, 3, 5, 7, 8, 9);
    certificate->notAfter = clockOf(2029, 3, 4, 7, 8, 9);
    const std::string bytes = der(certificate);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = bytes;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    struct {
        const char* what;
        std::string bytes;
        const char* failure;
    } cases[] = {
        {"a byte after it", bytes + std::string(1, '\0'),
         "Could not read certificate (in ASN1 format)\nBytes after the certificate\n - Count: 1"},
        {"a letter in a time", replaced("240305070809Z", "2403050708x9Z"),
         "Could not read certificate (in ASN1 format)\nisdigit(s[i])"},
        {"a time that is no time",
         replaced("\x17\x0d"
                  "240305070809Z",
                  std::string("\x05\x00", 2)),
         "Could not read certificate (in ASN1 format)\nfrom.Get(b) && b==CryptoPP::UTC_TIME"},
        {"a BMPString in a name",
         replaced("\x13\x02"
                  "AU",
                  "\x1e\x02"
                  "AU"),
         "Could not read certificate (in ASN1 format)\nExpecting string type for AttributeValue"},
    };
    for (const auto& c : cases) {
        std::string failure =
            testing_support::inputFailureText([&] { RSACertificate::fromBytes(c.bytes.data(), int(c.bytes.size())); });
        EXPECT_EQ(failure.substr(0, std::string(c.failure).size()), c.failure) << c.what << "\n" << failure;
    }
}

TEST(RSACertificateTest, RequestVerifiesInOpenssl)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(2048);
    RSARequest* request = RSARequest::create(key);
    request->_subject.add(ASN1Object::emailAddress, com::String("admin@example.com"));
    request->_subject.add(ASN1Object::commonName, com::String("Example Training"));
    std::string bytes = der(request);
    // SEQUENCE { SEQUENCE { INTEGER 0, Name ... A0 00 } ... }
    ASSERT_GT(bytes.size(), 20u);
    size_t infoAt = 4;  // 30 82 xx xx
    EXPECT_EQ(cryptotest::hex(bytes.substr(infoAt, 2)), "30 82");
    EXPECT_EQ(cryptotest::hex(bytes.substr(infoAt + 4, 4)), "02 01 00 30");
    size_t infoLength = (uint8_t(bytes[infoAt + 2]) << 8) | uint8_t(bytes[infoAt + 3]);
    EXPECT_EQ(cryptotest::hex(bytes.substr(infoAt + 4 + infoLength - 2, 2)), "A0 00");

    com::String pem;
    request->pemText(pem);
    cryptotest::TemporaryFile file(pem.cString());
    int exitCode = -1;
    std::string output = rsatest::openssl({"req", "-verify", "-noout", "-subject", "-in", file.path()}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("verify OK"), std::string::npos) << output;
    EXPECT_NE(output.find("emailAddress = admin@example.com"), std::string::npos) << output;
}

}  // namespace rsa_certificate_test
