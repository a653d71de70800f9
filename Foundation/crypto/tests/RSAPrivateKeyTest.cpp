#include "crypto/RSAPrivateKey.h"

#include <gtest/gtest.h>

#include <string>

#include "CryptoPPAdapter.h"
#include "CryptoTestTools.h"
#include "FailureText.h"
#include "RSATestSupport.h"
#include "StreamTestSupport.h"
#include "io/comMemoryStream.h"

namespace rsa_private_key_test {

using crypto::bytesWrittenBy;
using crypto::RSAPrivateKey;
using crypto::RSAPublicKey;
using crypto::StreamToCryptoPP;
using crypto::writeRSAPem;
using crypto::writeRSASource;
using cryptotest::text;

std::string pkcs1(RSAPrivateKey* key)
{
    return bytesWrittenBy([&](com::Sink& s) { key->writePKCS1(s); });
}

std::string pkcs8(RSAPrivateKey* key)
{
    return bytesWrittenBy([&](com::Sink& s) { key->writePKCS8(s); });
}

std::string x509(RSAPublicKey* key)
{
    return bytesWrittenBy([&](com::Sink& s) { key->writeX509(s); });
}

TEST(RSAPrivateKeyTest, GeneratedKeyHasExponent17AndPassesOpensslCheck)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(1024);
    EXPECT_EQ(key->bits(), 1024);
    RSAPublicKey* publicKey = key->publicKey();
    EXPECT_EQ(publicKey->bits(), 1024);

    com::String pem;
    key->writePKCS1Pem(pem);
    cryptotest::TemporaryFile file(text(pem));
    int exitCode = -1;
    std::string output = rsatest::openssl({"rsa", "-check", "-noout", "-text", "-in", file.path()}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("RSA key ok"), std::string::npos) << output;
    EXPECT_NE(output.find("publicExponent: 17 (0x11)"), std::string::npos) << output;

    // The public half carries the same modulus as the pair.
    com::String publicPem;
    publicKey->writePem(publicPem);
    cryptotest::TemporaryFile publicFile(text(publicPem));
    std::string fromPair = rsatest::openssl({"rsa", "-noout", "-modulus", "-in", file.path()});
    std::string fromPublic = rsatest::openssl({"rsa", "-pubin", "-noout", "-modulus", "-in", publicFile.path()});
    EXPECT_FALSE(fromPair.empty());
    EXPECT_EQ(fromPair, fromPublic);

    // PKCS #8 PEM is read by openssl as the same key.
    com::String pem8;
    key->writePKCS8Pem(pem8);
    cryptotest::TemporaryFile file8(text(pem8));
    EXPECT_EQ(rsatest::openssl({"rsa", "-noout", "-modulus", "-in", file8.path()}), fromPair);
}

TEST(RSAPrivateKeyTest, DerFormsRoundTrip)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(1024);
    std::string der1 = pkcs1(key), der8 = pkcs8(key);
    EXPECT_EQ(pkcs1(RSAPrivateKey::fromPKCS1(der1.data(), int(der1.size()))), der1);
    EXPECT_EQ(pkcs1(RSAPrivateKey::fromPKCS8(der8.data(), int(der8.size()))), der1);

    // A stream is read from its position, not from its start.
    com::MemoryStream* stream = com::MemoryStream::create(0);
    stream->writeAll("junk", 4);
    stream->writeAll(der8.data(), int(der8.size()));
    stream->seekFromBeginning(4);
    EXPECT_EQ(pkcs1(RSAPrivateKey::fromPKCS8Stream(stream)), der1);

    com::String base64;
    key->writePKCS8Base64(base64, 0);
    EXPECT_EQ(text(base64).find('\n'), std::string::npos);
    EXPECT_EQ(pkcs1(RSAPrivateKey::fromPKCS8Base64(base64)), der1);

    std::string spki = x509(key->publicKey());
    EXPECT_EQ(x509(RSAPublicKey::fromX509(spki.data(), int(spki.size()))), spki);
    com::MemoryStream* publicStream = com::MemoryStream::create(0);
    publicStream->writeAll(spki.data(), int(spki.size()));
    publicStream->seekFromBeginning(0);
    EXPECT_EQ(x509(RSAPublicKey::fromX509Stream(publicStream)), spki);
}

TEST(RSAPrivateKeyTest, ReadsKeysMadeByOpenssl)
{
    cryptotest::TemporaryFile pem("");
    int exitCode = -1;
    rsatest::openssl({"genrsa", "-out", pem.path(), "2048"}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    cryptotest::TemporaryFile der1(""), der8(""), spki("");
    rsatest::openssl({"rsa", "-in", pem.path(), "-traditional", "-outform", "DER", "-out", der1.path()});
    rsatest::openssl({"pkcs8", "-topk8", "-nocrypt", "-in", pem.path(), "-outform", "DER", "-out", der8.path()});
    rsatest::openssl({"rsa", "-in", pem.path(), "-pubout", "-outform", "DER", "-out", spki.path()});
    std::string bytes1 = streamtest::readFile(der1.path()), bytes8 = streamtest::readFile(der8.path()),
                bytesSpki = streamtest::readFile(spki.path());
    ASSERT_FALSE(bytes1.empty());

    RSAPrivateKey* key = RSAPrivateKey::fromPKCS1(bytes1.data(), int(bytes1.size()));
    EXPECT_EQ(key->bits(), 2048);
    EXPECT_EQ(pkcs1(key), bytes1);
    EXPECT_EQ(pkcs8(RSAPrivateKey::fromPKCS8(bytes8.data(), int(bytes8.size()))), bytes8);
    EXPECT_EQ(x509(key->publicKey()), bytesSpki);
    EXPECT_EQ(x509(RSAPublicKey::fromX509(bytesSpki.data(), int(bytesSpki.size()))), bytesSpki);
}

TEST(RSAPrivateKeyTest, UnreadableKeysFailWithOneLine)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(512);
    std::string der8 = pkcs8(key);
    std::string noise = "\x30\x82\x01\x00 random bytes that are no key";
    EXPECT_NE(testing_support::failureText([&] {
                  RSAPrivateKey::fromPKCS1(der8.data(), int(der8.size()));
              }).find("Could not read private key (in ASN1 format)"),
              std::string::npos);
    for (const std::string& bytes : {noise, std::string()}) {
        std::string failure =
            testing_support::failureText([&] { RSAPrivateKey::fromPKCS1(bytes.data(), int(bytes.size())); });
        EXPECT_NE(failure.find("Could not read private key (in ASN1 format)"), std::string::npos) << failure;
        failure = testing_support::failureText([&] { RSAPrivateKey::fromPKCS8(bytes.data(), int(bytes.size())); });
        EXPECT_NE(failure.find("Could not read private key (in ASN1 format)"), std::string::npos) << failure;
        failure = testing_support::failureText([&] { RSAPublicKey::fromX509(bytes.data(), int(bytes.size())); });
        EXPECT_NE(failure.find("Could not read public key (in ASN1 format)"), std::string::npos) << failure;
    }
}

TEST(RSAPrivateKeyTest, SourceTextLayout)
{
    unsigned char blob[24];
    for (int i = 0; i < 24; ++i)
        blob[i] = static_cast<unsigned char>(i * 11);
    cryptotest::ByteSink sink;
    writeRSASource(sink, "// %d-bit RSA Public Key\n", 512, com::String("k"), blob, 24);
    EXPECT_EQ(sink.bytes,
              "// 512-bit RSA Public Key\n"
              "static Byte k[24]=\n"
              "  {\n"
              "  0x00, 0x0b, 0x16, 0x21, 0x2c, 0x37, 0x42, 0x4d, 0x58, 0x63, 0x6e, 0x79,\n"
              "  0x84, 0x8f, 0x9a, 0xa5, 0xb0, 0xbb, 0xc6, 0xd1, 0xdc, 0xe7, 0xf2, 0xfd,\n"
              "   };\n");
    cryptotest::ByteSink shortSink;
    writeRSASource(shortSink, "// %d-bit PKCS#8 Private Key\n", 1024, com::String("p"), blob, 2);
    EXPECT_EQ(shortSink.bytes, "// 1024-bit PKCS#8 Private Key\nstatic Byte p[2]=\n  {\n  0x00, 0x0b,\n  };\n");

    RSAPrivateKey* key = RSAPrivateKey::generate(512);
    com::String source;
    key->writePKCS1Source(source, com::String("key"));
    EXPECT_EQ(text(source).rfind("// 512-bit PKCS#1 (RSA) Private Key\nstatic Byte key[", 0), 0u);
}

TEST(RSAPrivateKeyTest, PemLinesAre64CharactersJoinedByCrLf)
{
    RSAPrivateKey* key = RSAPrivateKey::generate(1024);
    com::String pem;
    key->writePKCS8Pem(pem);
    std::string s = text(pem);
    const std::string header = "-----BEGIN PRIVATE KEY-----\n", footer = "\n-----END PRIVATE KEY-----\n";
    ASSERT_EQ(s.rfind(header, 0), 0u);
    ASSERT_GE(s.size(), header.size() + footer.size());
    ASSERT_EQ(s.substr(s.size() - footer.size()), footer);
    std::string body = s.substr(header.size(), s.size() - header.size() - footer.size());
    size_t start = 0;
    while (true) {
        size_t end = body.find("\r\n", start);
        std::string line = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        if (end == std::string::npos) {
            EXPECT_LE(line.size(), 64u);
            EXPECT_GT(line.size(), 0u);
            break;
        }
        EXPECT_EQ(line.size(), 64u);
        start = end + 2;
    }
}

TEST(RSAPrivateKeyTest, PemOfWholeLinesHasNoEmptyLine)
{
    // 48 bytes fill exactly one 64-character line; the footer must follow it directly.
    std::string bytes(48, '\xff');
    cryptotest::ByteSink sink;
    writeRSAPem(sink, "X", bytes.data(), int(bytes.size()));
    EXPECT_EQ(sink.bytes, "-----BEGIN X-----\n" + std::string(64, '/') + "\n-----END X-----\n");
}

TEST(RSAPrivateKeyTest, StreamAdapterPeeksOnlyOnSeekableStreams)
{
    struct OneWay : com::Stream {
        bool streamCanSeek() override { return false; }
        int32_t getSize() override { return 10; }
        int32_t position() override { return 0; }
    };
    OneWay* stream = new OneWay();
    StreamToCryptoPP source(stream);
    CryptoPP::byte b = 0;
    EXPECT_EQ(testing_support::assertionText([&] { source.Peek(b); }), "_stream->streamCanSeek()");
    stream->release();
}

}  // namespace rsa_private_key_test
