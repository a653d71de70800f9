#include "crypto/CryptographyContainer.h"
#include "EnvironmentScope.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "ChildTests.h"
#include "CryptoTestTools.h"
#include "FailureText.h"
#include "OutsideTool.h"
#include "ProtectTestSupport.h"
#include "RSATestSupport.h"
#include "StreamTestSupport.h"
#include "core/comException.h"
#include "crypto/ASN1Writer.h"
#include "crypto/CryptographyHash.h"
#include "crypto/CryptographyRequest.h"
#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace cryptography_container_test {

using crypto::ASN1Object;
using crypto::ASN1Writer;
using crypto::CryptographyBlob;
using crypto::CryptographyContainer;
using crypto::CryptographyHash;
using crypto::CryptographyKey;
using crypto::CryptographyRequest;
using crypto::CryptographySignature;

using cryptotest::text;

std::string win32Function(const std::function<void()>& action, uint32_t* code = nullptr)
{
    try {
        action();
    } catch (const e::Win32& failure) {
        if (code != nullptr)
            *code = failure.code();
        return failure.function().cString();
    }
    return "no failure";
}

int fileMode(const std::string& path)
{
    platform::Result<struct stat> info = platform::system::stat(path);
    return info ? int(info->st_mode & 0777) : -1;
}

bool endsWith(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

int count(const std::string& s, const std::string& part)
{
    int n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1))
        ++n;
    return n;
}

TEST(CryptographyContainerTest, KeyPairsPersistInPrivateFilesAndKeepTheirLength)
{
    PrivateDataHome home;
    CryptographyContainer* container = CryptographyContainer::open(com::String("Test/../Container"));
    EXPECT_EQ(container->folder(), CryptographyContainer::storeFolder() + "/Test%2F..%2FContainer");
    EXPECT_EQ(fileMode(container->folder()), 0700);
    CryptographyKey* made = container->userExchangeKey(1024, false);
    EXPECT_EQ(made->bits(), 1024);
    EXPECT_EQ(fileMode(container->folder() + "/Exchange Key"), 0600);

    CryptographyContainer* again = CryptographyContainer::open(com::String("Test/../Container"));
    CryptographyKey* found = again->userExchangeKey(0, true);
    EXPECT_EQ(found->publicBlob(), made->publicBlob());
    EXPECT_TRUE(found->isExportable());  // the stored mark, not the request's
    std::string failure = testing_support::failureText([&] { again->userExchangeKey(2048, false); });
    EXPECT_NE(failure.find("Key length does not match!"), std::string::npos) << failure;
    EXPECT_NE(failure.find(" - Request: 2048 bits"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not get user exchange key"), std::string::npos) << failure;

    // The signature pair is a pair of its own.
    EXPECT_NE(again->userSignatureKey(512, false)->publicBlob(), made->publicBlob());

    failure = testing_support::failureText([&] { container->createSignatureKey(2000, false); });
    EXPECT_NE(failure.find("Invalid key size"), std::string::npos) << failure;
    EXPECT_NE(failure.find(" - Size: 2000 bits"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not create a signature key"), std::string::npos) << failure;
    failure = testing_support::failureText([&] { container->userSignatureKey(2000, false); });
    EXPECT_NE(failure.find("Invalid key size"), std::string::npos) << failure;

    // A key file copied to another user's store cannot be read there.
    std::string copied = streamtest::readFile(container->folder() + "/Exchange Key");
    PrivateDataHome other;
    CryptographyContainer* stranger = CryptographyContainer::open(com::String("Test/../Container"));
    {
        FILE* file = std::fopen((stranger->folder() + "/Exchange Key").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(copied.data(), 1, copied.size(), file);
        std::fclose(file);
    }
    failure = testing_support::failureText([&] { stranger->userExchangeKey(0, false); });
    EXPECT_NE(failure.find("Could not unprotect data"), std::string::npos) << failure;

    unsigned char first[32] = {}, second[32] = {};
    stranger->generateRandom(first, 32);
    stranger->generateRandom(second, 32);
    EXPECT_NE(std::string(reinterpret_cast<char*>(first), 32), std::string(reinterpret_cast<char*>(second), 32));
}

TEST(CryptographyContainerTest, BlobSizesAndExportsMatchOpenssl)
{
    PrivateDataHome home;
    CryptographyContainer* container = CryptographyContainer::openDefault();
    EXPECT_STREQ(container->name().cString(), "Tessaveron Pty Ltd");
    struct Size {
        int bits, publicSize, privateSize;
    } sizes[] = {{512, 84, 308}, {1024, 148, 596}, {2048, 276, 1172}};
    for (const Size& size : sizes) {
        CryptographyKey* key = container->createExchangeKey(size.bits, false);
        EXPECT_EQ(int(key->publicBlob().size()), size.publicSize);
        EXPECT_EQ(int(key->privateBlob().size()), size.privateSize);
    }

    CryptographyKey* key = container->createSignatureKey(1024, false);
    com::String pem;
    key->exportPrivateKeyPEM(pem);
    std::string s = text(pem);
    EXPECT_EQ(s.rfind("-----BEGIN RSA PRIVATE KEY-----\n", 0), 0u);
    EXPECT_TRUE(endsWith(s, "==\r\n-----END RSA PRIVATE KEY-----\n") ||
                endsWith(s, "\n-----END RSA PRIVATE KEY-----\n"))
        << s;
    EXPECT_NE(s.find("\r\n"), std::string::npos);
    cryptotest::TemporaryFile privateFile(s);
    int exitCode = -1;
    std::string output = rsatest::openssl({"rsa", "-check", "-noout", "-in", privateFile.path()}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("RSA key ok"), std::string::npos) << output;

    com::String publicPem;
    key->exportPublicKeyPEM(publicPem);
    EXPECT_EQ(text(publicPem).rfind("-----BEGIN PUBLIC KEY-----\n", 0), 0u);
    cryptotest::TemporaryFile publicFile(text(publicPem));
    EXPECT_EQ(rsatest::openssl({"rsa", "-pubin", "-noout", "-modulus", "-in", publicFile.path()}),
              rsatest::openssl({"rsa", "-noout", "-modulus", "-in", privateFile.path()}));

    // The DER of the public key and openssl's agree byte for byte.
    cryptotest::ByteSink der;
    key->exportPublicKeyDER(der);
    cryptotest::TemporaryFile derFile("");
    rsatest::openssl({"rsa", "-pubin", "-in", publicFile.path(), "-outform", "DER", "-out", derFile.path()});
    EXPECT_EQ(der.bytes, streamtest::readFile(derFile.path()));
}

TEST(CryptographyContainerTest, CSourceTextOfKeyBlobs)
{
    PrivateDataHome home;
    CryptographyContainer* container = CryptographyContainer::open(com::String("arrays"));
    com::String out;
    container->createExchangeKey(512, false)->exportPublicKeyCArray(out, com::String("k"));
    std::string s = text(out);
    EXPECT_EQ(s.rfind("static BYTE k_data[84]=\n  {\n  0x06, 0x02, 0x00, 0x00, 0x00, 0xa4, 0x00, 0x00,", 0), 0u) << s;
    EXPECT_EQ(count(s, "0x"), 84);
    EXPECT_EQ(count(s, ",\n"), 7);
    EXPECT_TRUE(endsWith(s, ",\n  };\nstatic CryptographyBlob k={k_data, 84};\n")) << s;

    container->createExchangeKey(1024, false)->exportPublicKeyCArray(out, com::String("k"));
    s = text(out);
    EXPECT_EQ(count(s, ",\n"), 13);
    size_t lastLine = s.rfind("\n  0x");
    EXPECT_EQ(count(s.substr(lastLine), "0x"), 4);
    EXPECT_TRUE(endsWith(s, ",\n  };\nstatic CryptographyBlob k={k_data, 148};\n")) << s;

    container->createExchangeKey(512, false)->exportPrivateKeyCArray(out, com::String("p"));
    s = text(out);
    EXPECT_EQ(count(s, "0x"), 308);
    EXPECT_TRUE(endsWith(s, ",\n   };\nstatic CryptographyBlob p={p_data, 308};\n")) << s;
}

TEST(CryptographyContainerTest, NonExportableKeysAndImports)
{
    PrivateDataHome home;
    CryptographyContainer* container = CryptographyContainer::open(com::String("locked"));
    CryptographyKey* locked = container->createSignatureKey(512, true);
    uint32_t code = 0;
    EXPECT_EQ(win32Function(
                  [&] {
                      cryptotest::ByteSink sink;
                      locked->exportPrivateKeyDER(sink);
                  },
                  &code),
              "CryptExportKey(PRIVATEKEYBLOB)");
    EXPECT_EQ(code, crypto::NTE_BAD_KEY_STATE);
    std::string failure = testing_support::failureText([&] {
        com::String pem;
        locked->exportPrivateKeyPEM(pem);
    });
    EXPECT_NE(failure.find("Could not export public/private key (in PEM format)"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not export public/private key (in ASN.1 format)"), std::string::npos) << failure;
    // The mark travels with the stored pair.
    CryptographyKey* reopened = CryptographyContainer::open(com::String("locked"))->userSignatureKey(0, false);
    EXPECT_FALSE(reopened->isExportable());
    com::String out;
    EXPECT_EQ(win32Function([&] { reopened->exportPrivateKeyCArray(out, com::String("x")); }),
              "CryptExportKey(PRIVATEKEYBLOB)");

    CryptographyKey* open = CryptographyContainer::open(com::String("source"))->createExchangeKey(512, false);
    std::string privateBlob = open->privateBlob(), publicBlob = open->publicBlob();
    CryptographyBlob blob = {reinterpret_cast<const uint8_t*>(privateBlob.data()), int(privateBlob.size())};
    CryptographyKey* imported = container->importKey(blob);
    EXPECT_TRUE(imported->hasPrivateKey());
    EXPECT_FALSE(imported->isExportable());
    EXPECT_EQ(imported->publicBlob(), publicBlob);
    CryptographyKey* publicOnly = container->importKey(publicBlob.data(), int(publicBlob.size()));
    EXPECT_FALSE(publicOnly->hasPrivateKey());
    EXPECT_EQ(win32Function([&] {
                  cryptotest::ByteSink sink;
                  publicOnly->exportPrivateKeyDER(sink);
              }),
              "CryptExportKey(PRIVATEKEYBLOB)");
    std::string damaged = privateBlob;
    damaged[100] ^= 1;
    failure = testing_support::failureText([&] { container->importKey(damaged.data(), int(damaged.size())); });
    EXPECT_NE(failure.find("CryptImportKey()"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not import a signature key"), std::string::npos) << failure;

    CryptographyKey::PublicKeyInfo empty;
    ASN1Writer writer;
    EXPECT_EQ(testing_support::assertionText([&] { empty.writeTo(writer); }), "_data");
    CryptographyKey::PublicKeyInfo filled;
    filled.load(open);
    EXPECT_EQ(int(filled.size()), 84);
    failure = testing_support::failureText([&] { open->exportPublicKeyInfo(filled); });
    EXPECT_NE(failure.find("as._data==0"), std::string::npos) << failure;
}

TEST(CryptographyContainerTest, HashesSignAndVerify)
{
    PrivateDataHome home;
    CryptographyContainer* container = CryptographyContainer::open(com::String("hashes"));
    CryptographyHash* hash = container->newHash(1);
    hash->writeAll("abc", 3);
    uint32_t code = 0;
    EXPECT_EQ(win32Function([&] { hash->signWithSignatureKey(); }, &code), "CryptSignHash(size)");
    EXPECT_EQ(code, crypto::NTE_NO_KEY);
    CryptographyKey* key = container->userSignatureKey(1024, false);
    CryptographySignature* signature = hash->signWithSignatureKey();
    EXPECT_EQ(signature->length(), 128);
    EXPECT_TRUE(hash->verify(signature, key));
    signature->bytes()[5] ^= 1;
    EXPECT_FALSE(hash->verify(signature, key));
    signature->bytes()[5] ^= 1;

    // openssl reads the signature once it is turned to the usual byte order.
    std::string bytes(reinterpret_cast<const char*>(signature->bytes()), size_t(signature->length()));
    std::string reversed(bytes.rbegin(), bytes.rend());
    com::String publicPem;
    key->exportPublicKeyPEM(publicPem);
    cryptotest::TemporaryFile publicFile(text(publicPem)), data("abc"), signatureFile(reversed);
    int exitCode = -1;
    std::string output = rsatest::openssl(
        {"dgst", "-sha1", "-verify", publicFile.path(), "-signature", signatureFile.path(), data.path()}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output;

    std::string failure = testing_support::failureText([&] { container->newHash(2); });
    EXPECT_NE(failure.find("Unknown hash type"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not create a hash"), std::string::npos) << failure;

    CryptographySignature* decoded = CryptographySignature::fromHex(com::String("0aFf7"));
    com::String hex;
    decoded->toHex(hex);
    EXPECT_STREQ(hex.cString(), "0aff");
    for (const char* bad : {"", "0a ff"}) {
        failure = testing_support::failureText([&] { CryptographySignature::fromHex(com::String(bad)); });
        EXPECT_NE(failure.find(*bad ? "Signature has non-hexadecimal chanracters" : "Signature is empty"),
                  std::string::npos)
            << failure;
        EXPECT_NE(failure.find("Could not decode signature"), std::string::npos) << failure;
    }
}

TEST(CryptographyContainerTest, RequestIsSignedByTheContainerAndVerifies)
{
    PrivateDataHome home;
    CryptographyContainer* container = CryptographyContainer::open(com::String("requests"));
    CryptographyRequest* request = container->newExchangeRequest();
    std::string failure = testing_support::failureText([&] {
        cryptotest::ByteSink sink;
        request->exportDER(sink);
    });
    EXPECT_NE(failure.find("_subjectCount>0"), std::string::npos) << failure;
    EXPECT_NE(failure.find("Could not export certificate request (in ASN.1 format)"), std::string::npos) << failure;
    EXPECT_FALSE(std::filesystem::exists(container->folder() + "/Exchange Key"));

    request->addSubject(ASN1Object::commonName, com::String("Example Training"));
    request->addSubject(ASN1Object::emailAddress, com::String("admin@example.com"));
    EXPECT_EQ(request->subjectType(1), ASN1Object::emailAddress);
    failure = testing_support::failureText([&] { request->subjectValue(2); });
    EXPECT_NE(failure.find("CryptographyRequest::subject"), std::string::npos) << failure;

    com::String pem;
    request->exportPEM(pem);
    EXPECT_EQ(request->key()->bits(), crypto::DefaultKeyBits);
    EXPECT_FALSE(request->key()->isExportable());
    cryptotest::TemporaryFile file(text(pem));
    int exitCode = -1;
    std::string output = rsatest::openssl({"req", "-verify", "-noout", "-text", "-in", file.path()}, &exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    EXPECT_NE(output.find("verify OK"), std::string::npos) << output;
    EXPECT_NE(output.find("md5WithRSAEncryption"), std::string::npos) << output;

    // The signature is the container's signature of the request info, bytes reversed.
    cryptotest::ByteSink der;
    request->exportDER(der);
    std::string publicBlob = request->key()->publicBlob();
    // 30 82 LL LL, then the info's own header: 30 81 LL or 30 82 LL LL.
    ASSERT_EQ(uint8_t(der.bytes[5]), 0x81);
    std::string info = der.bytes.substr(4, 3 + uint8_t(der.bytes[6]));
    CryptographyHash* hash = container->newHash(0);
    hash->writeAll(info.data(), int(info.size()));
    CryptographySignature* signature = hash->signWithExchangeKey();
    std::string expected(reinterpret_cast<const char*>(signature->bytes()), size_t(signature->length()));
    EXPECT_EQ(der.bytes.substr(der.bytes.size() - 129),
              std::string(1, '\0') + std::string(expected.rbegin(), expected.rend()));

    // A second request finds the pair the first one made.
    CryptographyRequest* second = container->newExchangeRequest();
    second->addSubject(ASN1Object::commonName, com::String("x"));
    cryptotest::ByteSink ignored;
    second->exportDER(ignored);
    EXPECT_EQ(second->key()->publicBlob(), publicBlob);

    for (int i = 2; i < 10; ++i)
        request->addSubject(ASN1Object::organizationName, com::String("o"));
    EXPECT_EQ(testing_support::assertionText([&] { request->addSubject(ASN1Object::commonName, com::String("z")); }),
              "_subjectCount<sizeOfArray(_subject)");
}

std::string hexOf(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back("0123456789abcdef"[c >> 4]);
        out.push_back("0123456789abcdef"[c & 15]);
    }
    return out;
}

TEST(CryptographyContainerTest, AnotherProcessFindsTheSameKeyPair)
{
    PrivateDataHome home;
    CryptographyKey* key = CryptographyContainer::open(com::String("shared"))->userExchangeKey(512, true);
    platform::CapturedRun result;
    {
        testing_support::EnvironmentScope child;
        child.set("VANTO_CONTAINER_CHILD", "1");
        result = testing_support::runChildTests("CryptographyContainerChild.*");
    }
    EXPECT_NE(result.output.find("KEY:" + hexOf(key->publicBlob()) + ":0\n"), std::string::npos) << result.output;
}

// Run by the test above in a process of its own, with the same data folder.
TEST(CryptographyContainerChild, PrintsTheStoredExchangeKey)
{
    if (!platform::system::environmentValue("VANTO_CONTAINER_CHILD"))
        GTEST_SKIP();
    CryptographyKey* key =
        CryptographyContainer::open(com::String("shared"))->existingKey(crypto::AT_KEYEXCHANGE, "test");
    std::printf("KEY:%s:%d\n", hexOf(key->publicBlob()).c_str(), key->isExportable() ? 1 : 0);
    std::fflush(stdout);
}

}  // namespace cryptography_container_test
