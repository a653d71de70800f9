// The accounting client against a fake of the service on loopback over TLS (python3, a certificate
// of its own) that verifies each request's RSA-SHA1 signature with the public key: the answers of
// every kind and what each leaves in "Organisation.txt"; and the link's certificate as openssl
// reads it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Accounting/XeroService.h"
#include "AccountingFakeService.h"
#include "ApplicationTestSupport.h"
#include "FolderTestSupport.h"
#include "LinkCertificate.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "core/comException.h"
#include "crypto/RSAPrivateKey.h"
#include "formats/Base64.h"
#include "formats/Json.h"
#include "io/filePath.h"

namespace {

std::string traceOf(const com::Exception& failure) { return std::string(failure.traceText().text()) + "\n"; }

// One key for the suite: making a 2048-bit key takes a while.
crypto::RSAPrivateKey* suiteKey()
{
    static com::Retained<crypto::RSAPrivateKey> key = [] {
        com::AutoreleaseScope scope;
        return com::Retained<crypto::RSAPrivateKey>(crypto::RSAPrivateKey::generate(XeroSettings::KeyBits));
    }();
    return key;
}

class AccountingServiceTest : public shelltest::GuiProcess, public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(0, fake.port);
        fake.useForAccounting();
        com::String pem;
        suiteKey()->publicKey()->writePem(pem);
        fake.write("public.pem", pem.text());
        // The plain form of a store that sealed nothing yet is read as it is (no database needed).
        com::String der;
        suiteKey()->writePKCS8Base64(der, base64::Base64Encoder::SingleLine);
        json::JsonObject* stored = json::JsonObject::create();
        stored->addString("consumer-key", com::String("CK-7Q2ZL"));
        stored->addString("consumer-secret", com::String("CS-secret"));
        stored->addBoolean("enabled", true);
        stored->addString("private-key", der);
        settings.load(stored);
    }
    void TearDown() override { http::Connection::setTrustedCertificatesForTesting(nullptr); }

    std::string organisationPath()
    {
        file::Path folder;
        application.documentsFolder(folder, com::String("Xero"));
        return std::string(folder.text()) + "/Organisation.txt";
    }
    // The failure of the request, or "done".
    std::string result()
    {
        try {
            XeroService* service = XeroService::create(&settings);
            service->setTimeout(2);
            service->getOrganisation();
        } catch (const com::Exception& failure) {
            return traceOf(failure);
        }
        return "done";
    }

    apptest::PrivateHome home;
    com::AutoreleaseScope scope;
    apptest::TestApplication application;
    accountingtest::FakeService fake;
    XeroSettings settings;
};

// The signed request passes the fake's check and its body becomes the organisation's record.
TEST_F(AccountingServiceTest, ASignedRequestWritesTheOrganisation)
{
    EXPECT_EQ("done", result());
    ASSERT_EQ(1, fake.requestCount());
    EXPECT_EQ("ok", fake.show(1, "r['verdict']"));
    EXPECT_EQ("GET /api.xro/2.0/Organisation", fake.show(1, "r['method'] + ' ' + r['path']"));
    EXPECT_EQ(R"({"Organisations": [{"Name": "North College"}]})", testing_support::readFile(organisationPath()));

    // A key the service does not know is refused in the service's words.
    com::AutoreleaseScope inner;
    com::String other;
    crypto::RSAPrivateKey::generate(1024)->publicKey()->writePem(other);
    fake.write("public.pem", other.text());
    EXPECT_EQ(
        "Unauthorized\n - oauth_problem: signature_invalid\n - oauth_problem_advice: Failed to validate signature\n",
        result());
}

// Every answer but 200 to 299 fails and leaves no record; a 401 lists its form's pairs decoded.
TEST_F(AccountingServiceTest, ARefusalFailsAndWritesNothing)
{
    struct Case {
        const char* status;
        const char* body;
        const char* failure;
    };
    const Case cases[] = {
        {"401", "oauth_problem=token_rejected&oauth_problem_advice=Token%20expired+today",
         "Unauthorized\n - oauth_problem: token_rejected\n - oauth_problem_advice: Token expired+today\n"},
        {"401", "", "Unauthorized\n"},
        {"401", "no pairs here", "Unauthorized\n"},
        {"401", "a=%zz", "Unauthorized\n"},
        {"500", "<html>Server error</html>", "The accounting service refused the request\n - Status: 500\n"},
        {"503", "reason=busy", "The accounting service refused the request\n - Status: 503\n - reason: busy\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + c.body);
        fake.answer(c.status, c.body);
        EXPECT_EQ(c.failure, result());
        EXPECT_FALSE(std::filesystem::exists(organisationPath()));
    }
}

// No answer in time fails; without a key or a consumer key nothing is sent.
TEST_F(AccountingServiceTest, NoAnswerOrNoKeyFails)
{
    fake.answer("silent", "");
    EXPECT_NE("done", result());
    EXPECT_FALSE(std::filesystem::exists(organisationPath()));
    fake.answerNormally();
    const int sent = fake.requestCount();

    settings.setConsumerKey(com::String(""));
    EXPECT_NE(std::string::npos, result().find("not connected"));
    settings.setConsumerKey(com::String("CK-7Q2ZL"));
    settings.json()->replaceString(XeroSettings::KeyMember, com::String(""));
    EXPECT_NE(std::string::npos, result().find("not connected"));
    EXPECT_EQ(sent, fake.requestCount());
}

// The certificate: Base64 in CR LF lines of 64 without armour; as openssl reads it, a version 1
// self-signed certificate with exactly C, ST, O and CN, 1825 days, the key's public key.
TEST_F(AccountingServiceTest, TheCertificateCarriesThePublicKey)
{
    const std::string text = accounting::certificateText(suiteKey()).text();
    ASSERT_FALSE(text.empty());
    std::string::size_type at = 0;
    while (at < text.size()) {
        const std::string::size_type end = text.find("\r\n", at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        EXPECT_EQ(std::string::npos,
                  line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="));
        if (end == std::string::npos)
            break;
        EXPECT_EQ(64U, line.size());
        at = end + 2;
    }
    const std::string path = accountingtest::certificateFile(home.folder, text);
    platform::CapturedRun shown = testing_support::runTool(
        {"openssl", "x509", "-in", path, "-noout", "-subject", "-nameopt", "RFC2253", "-startdate", "-enddate"});
    ASSERT_EQ(0, shown.exitCode) << shown.output;
    EXPECT_NE(std::string::npos,
              shown.output.find("subject=CN=Vanto software,O=Tessaveron Australia Pty Ltd,ST=Victoria,C=AU"))
        << shown.output;
    const std::string days = testing_support::runPython(
        "import datetime, subprocess\n"
        "f = lambda o: datetime.datetime.strptime(subprocess.run(['openssl', 'x509', '-in', '" +
        path +
        "', '-noout', o], capture_output=True, text=True).stdout.split('=', 1)[1].strip(), '%b %d %H:%M:%S %Y %Z')\n"
        "print((f('-enddate') - f('-startdate')).total_seconds() / 86400, end='')\n");
    EXPECT_EQ("1825.0", days);
    platform::CapturedRun verified = testing_support::runTool({"openssl", "verify", "-CAfile", path, path});
    EXPECT_EQ(0, verified.exitCode) << verified.output;
    com::String publicPem;
    suiteKey()->publicKey()->writePem(publicPem);
    EXPECT_EQ(accountingtest::opensslKey(home.folder, publicPem.text()), accountingtest::certifiedKey(path));
}

}  // namespace
