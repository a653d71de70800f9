// The page "Xero Integration" over the whole schema on real MariaDB and PostgreSQL servers, signed
// in, with the fake service on loopback: a fresh database idle at once and "Connect to Xero"
// making the key and putting the certificate on the clipboard; a set-up link asking the service
// first (busy with "Cancel"), a refusal on the error page; the consumer values saved with the
// secret masked, or left with "Discard Changes"; and both actions greyed and refused without the edit right on users.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Accounting/XeroIntegration.h"
#include "Accounting/XeroService.h"
#include "AccountingFakeService.h"
#include "FailureText.h"
#include "FolderTestSupport.h"
#include "LinkCertificate.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "OutsideTool.h"
#include "crypto/RSAPrivateKey.h"
#include "io/filePath.h"
#include "system/comClipboard.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvPageController.h"

namespace {

// The line a refusal ends with in the guest's session these tests sign in to.
const std::string GuestRefused = "\nSigned in as the guest, who may manage only Users and Roles: sign in again as your "
                                 "User (File > Exit, then start again) for the rights of its Role.";

class AccountingPageServerTest : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        ASSERT_NE(0, fake.port);
        fake.useForAccounting();
        showStart();
    }
    void TearDown() override
    {
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        OutsidePagesTest::TearDown();
    }

    static std::string publicPem(crypto::RSAPrivateKey* key)
    {
        com::String pem;
        key->publicKey()->writePem(pem);
        return pem.text();
    }
    // A link set up with the consumer key the fake knows and a key whose public half it has.
    void setUp()
    {
        application->renewAccountingKey();
        XeroSettings settings;
        settings.copyFrom(*application->accountingSettings());
        settings.setConsumerKey("CK-7Q2ZL");
        settings.setConsumerSecret("CS-41d7e-secret");
        application->setAccountingSettings(settings);
        fake.write("public.pem", publicPem(application->accountingSettings()->privateKey()));
    }
    std::string clipboard()
    {
        com::String text;
        com::Clipboard reading;
        return reading.getText(text) ? text.text() : "";
    }
    std::string organisationPath()
    {
        file::Path folder;
        application->documentsFolder(folder, com::String("Xero"));
        return std::string(folder.text()) + "/Organisation.txt";
    }

    accountingtest::FakeService fake;
};

TEST_P(AccountingPageServerTest, AFreshDatabaseConnectsAtOnce)
{
    com::AutoreleaseScope scope;
    XeroIntegrationPage* page = XeroIntegrationPage::create();
    open(page);
    EXPECT_EQ("Xero Integration", std::string(window()->document()->title().cString()));
    EXPECT_FALSE(page->busy());
    EXPECT_EQ(page, fore());
    EXPECT_EQ(0, fake.requestCount());
    const std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Service|Name:|Xero ([https://www.xero.com/au/])|Account")) << text;
    EXPECT_EQ("Connect to Xero", link("Connect to Xero"));
    EXPECT_EQ("Save Changes", link("Save Changes"));
    EXPECT_TRUE(page->secretEntry().masked());

    click("Connect to Xero");
    EXPECT_EQ(page, fore()) << document();
    application->loadAccountingSettings();
    const XeroSettings* stored = application->accountingSettings();
    ASSERT_NE(nullptr, stored->privateKey());
    EXPECT_EQ(2048, stored->privateKey()->bits());
    com::String privatePem;
    stored->privateKey()->writePKCS8Pem(privatePem);
    testing_support::writeFile(home.folder + "/key.pem", privatePem.text());
    platform::CapturedRun checked =
        testing_support::runTool({"openssl", "rsa", "-in", home.folder + "/key.pem", "-check", "-noout", "-text"});
    EXPECT_NE(std::string::npos, checked.output.find("RSA key ok")) << checked.output;
    EXPECT_NE(std::string::npos, checked.output.find("publicExponent: 65537")) << checked.output;
    EXPECT_STREQ("", stored->consumerKey().text());
    EXPECT_STREQ("", stored->consumerSecret().text());
    EXPECT_FALSE(stored->enabled());
    const std::string first = clipboard();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(std::string::npos, first.find("-----"));
    EXPECT_EQ(accountingtest::opensslKey(home.folder, publicPem(stored->privateKey())),
              accountingtest::certifiedKey(accountingtest::certificateFile(home.folder, first)));

    // Again, a second later (the serial number is the start of validity): a new certificate for
    // the same key.
    const std::string modulus = publicPem(stored->privateKey());
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    click("Connect to Xero");
    const std::string second = clipboard();
    EXPECT_NE(first, second);
    application->loadAccountingSettings();
    EXPECT_EQ(modulus, publicPem(application->accountingSettings()->privateKey()));
    EXPECT_EQ(accountingtest::opensslKey(home.folder, modulus),
              accountingtest::certifiedKey(accountingtest::certificateFile(home.folder, second)));
}

TEST_P(AccountingPageServerTest, ASetUpLinkAsksTheServiceFirst)
{
    com::AutoreleaseScope scope;
    setUp();
    // Busy while the service answers: the progress display and "Cancel" alone.
    fake.answer("slow", "");
    XeroIntegrationPage* page = XeroIntegrationPage::create();
    shown = page;
    start->pushPageForAnswer(page, qv::Page::Completion(start.get(), &shelltest::HomePage::completed), nullptr);
    pump();
    EXPECT_TRUE(page->busy());
    EXPECT_EQ("[Home]\nXero Integration\n[Cancel]\n", menus());
    EXPECT_EQ(std::string::npos, document().find("Service")) << document();
    settle();
    fake.answerNormally();
    EXPECT_FALSE(page->busy()) << document();
    ASSERT_EQ(1, fake.requestCount());
    EXPECT_EQ("ok", fake.show(1, "r['verdict']"));
    EXPECT_TRUE(std::filesystem::exists(organisationPath()));
    const std::string text = document();
    EXPECT_EQ(std::string::npos, text.find("41d7e")) << text;
    EXPECT_STREQ("CK-7Q2ZL", page->keyEntry().text().text());
    EXPECT_STREQ("CS-41d7e-secret", page->secretEntry().text().text());
    EXPECT_TRUE(page->secretEntry().masked());

    // A refusal shows on the error page; the page stays busy, its "Cancel" still there.
    std::filesystem::remove(organisationPath());
    fake.answer("500", "<html>down</html>");
    page = XeroIntegrationPage::create();
    open(page);
    EXPECT_NE(page, fore());
    EXPECT_NE(std::string::npos, document().find("The accounting service refused the request")) << document();
    EXPECT_TRUE(page->busy());
    EXPECT_EQ((std::vector<std::string>{"[Cancel]"}), shelltest::textLines(page->makeActionMenu()));
    EXPECT_FALSE(std::filesystem::exists(organisationPath()));
}

TEST_P(AccountingPageServerTest, TheConsumerValuesAreSavedWithTheSecretMasked)
{
    com::AutoreleaseScope scope;
    XeroIntegrationPage* page = XeroIntegrationPage::create();
    open(page);
    ASSERT_TRUE(page->keyEntry().focus());
    pump();
    typeText("CK-9");
    ASSERT_TRUE(page->secretEntry().focus());
    pump();
    typeText("CS-77aa1");
    EXPECT_EQ(std::string::npos, document().find("77aa1")) << document();
    click("Save Changes");
    EXPECT_EQ(page, fore());
    application->loadAccountingSettings();
    EXPECT_STREQ("CK-9", application->accountingSettings()->consumerKey().text());
    EXPECT_STREQ("CS-77aa1", application->accountingSettings()->consumerSecret().text());
    const std::string stored =
        other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") + " = 'Xero'");
    EXPECT_EQ(std::string::npos, stored.find("77aa1")) << stored;
}

// What was typed into the key and the secret can be left: "Discard Changes" goes back and keeps
// the stored values, also for a user who may not save.
TEST_P(AccountingPageServerTest, DiscardLeavesTheStoredValues)
{
    com::AutoreleaseScope scope;
    setUp();
    XeroIntegrationPage* page = XeroIntegrationPage::create();
    open(page);
    ASSERT_FALSE(page->busy()) << document();
    EXPECT_EQ("Discard Changes", link("Discard Changes"));
    ASSERT_TRUE(page->secretEntry().focus());
    pump();
    typeText("-typed");
    click("Discard Changes");
    EXPECT_NE(page, fore());
    application->loadAccountingSettings();
    EXPECT_STREQ("CK-7Q2ZL", application->accountingSettings()->consumerKey().text());
    EXPECT_STREQ("CS-41d7e-secret", application->accountingSettings()->consumerSecret().text());

    application->permissions().makeReadOnly();
    page = XeroIntegrationPage::create();
    open(page);
    EXPECT_EQ("Discard Changes", link("Discard Changes"));
}

TEST_P(AccountingPageServerTest, WithoutTheEditRightOnUsersBothActionsAreRefused)
{
    com::AutoreleaseScope scope;
    application->permissions().makeReadOnly();
    XeroIntegrationPage* page = XeroIntegrationPage::create();
    open(page);
    EXPECT_EQ("(Connect to Xero)", link("Connect to Xero"));
    EXPECT_EQ("(Save Changes)", link("Save Changes"));
    // Each greyed link followed says why, and does nothing.
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Connect to Xero") + GuestRefused,
              shelltest::followGreyed(window(), "Connect to Xero"));
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Save Changes") + GuestRefused,
              shelltest::followGreyed(window(), "Save Changes"));
    pump();
    json::JsonObject* stored = nullptr;
    EXPECT_FALSE(application->settingLoad(stored, "Xero"));
}

ODBC_ON_BOTH_SERVERS(AccountingPageServerTest);

}  // namespace
