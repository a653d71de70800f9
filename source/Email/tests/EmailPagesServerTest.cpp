// The e-mail pages over the whole schema on real MariaDB and PostgreSQL servers, signed in, with
// the fake service on loopback: the account page of a disabled, an enabled and a refused account;
// the settings page listing the domains with the stored key, "Check" with a typed key, a typed
// character clearing the choices, a listing without active domains, "Save Changes" needing a key
// and a domain and saving the key sealed; the links greyed and refused without the edit right on
// users. The key is never in a page's document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Email/EmailPages.h"
#include "EmailFakeService.h"
#include "FailureText.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "crypto/comProtect.h"
#include "formats/Base64.h"
#include "toolkit/qvLink.h"
#include "toolkit/qvOptionValue.h"
#include "toolkit/qvPageController.h"

namespace {

// The line a refusal ends with in the guest's session these tests sign in to.
const std::string GuestRefused = "\nSigned in as the guest, who may manage only Users and Roles: sign in again as your "
                                 "User (File > Exit, then start again) for the rights of its Role.";

const char* const Secret = "k-3f9c0-secret";

class EmailPagesServerTest : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        ASSERT_NE(0, fake.port);
        fake.useForEmail();
        showStart();
    }
    void TearDown() override
    {
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        OutsidePagesTest::TearDown();
    }

    void store(bool enabled, const char* key, const char* domain = "mg.example.org")
    {
        EmailSettings settings;
        settings.setEnabled(enabled);
        if (key)
            settings.setKey(key);
        settings.setDomain(domain);
        application->setEmailSettings(settings);
    }
    std::vector<std::string> choices(EmailSettingsPage* page)
    {
        std::vector<std::string> texts;
        qv::OptionValue& options = page->domainEntry().options();
        qv::OptionItem* item = nullptr;
        for (int i = 0; options.itemAt(i, item); ++i)
            texts.push_back(item->text().text());
        return texts;
    }

    emailtest::FakeService fake;
};

TEST_P(EmailPagesServerTest, TheAccountPageShowsTheServiceAndItsTotals)
{
    // Disabled: "No", no totals, no request.
    store(false, Secret);
    EmailManagePage* page = EmailManagePage::create();
    open(page);
    EXPECT_EQ("Email Settings", std::string(window()->document()->title().cString()));
    std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Service|Name:|Mailgun ([https://www.mailgun.com])|Account")) << text;
    EXPECT_NE(std::string::npos, text.find("Enabled?:|No")) << text;
    EXPECT_EQ(std::string::npos, text.find("Statistics")) << text;
    EXPECT_FALSE(page->loading());
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_EQ("Edit Email Settings", link("Edit Email Settings"));

    // Enabled: the three totals, read with the stored key.
    store(true, Secret);
    page = EmailManagePage::create();
    open(page);
    text = document();
    EXPECT_NE(std::string::npos, text.find("Enabled?:|Yes")) << text;
    EXPECT_NE(std::string::npos, text.find("Statistics (1 month)")) << text;
    EXPECT_NE(std::string::npos, text.find("Statistics (1 month)|Accepted:|12|Delivered:|10|Failed:|1")) << text;
    EXPECT_EQ(std::string::npos, text.find(Secret));
    ASSERT_EQ(1, fake.requestCount());
    EXPECT_EQ("Basic YXBpOmstM2Y5YzAtc2VjcmV0", fake.show(1, "r['auth']"));

    // A key the service refuses.
    fake.write("key", "another");
    page = EmailManagePage::create();
    open(page);
    text = document();
    EXPECT_NE(std::string::npos, text.find("Enabled?:|Yes|API Key:|Invalid")) << text;
    EXPECT_EQ(std::string::npos, text.find("Statistics")) << text;

    // A reading that fails shows the error once; the page then offers the settings, which could
    // mend it, instead of asking again at every build.
    fake.answer("500", "<html>down</html>");
    page = EmailManagePage::create();
    open(page);
    EXPECT_NE(page, fore());
    EXPECT_NE(std::string::npos, document().find("The e-mail service gave an unexpected answer")) << document();
    EXPECT_FALSE(page->loading());
    EXPECT_EQ((std::vector<std::string>{"[Edit Email Settings]"}), shelltest::textLines(page->makeActionMenu()));
    const int asked = fake.requestCount();
    page->refresh();
    settle();
    EXPECT_EQ(asked, fake.requestCount());
    fake.answerNormally();

    // Without the edit right on users the settings cannot be opened.
    application->permissions().makeReadOnly();
    page = EmailManagePage::create();
    open(page);
    EXPECT_EQ("(Edit Email Settings)", link("Edit Email Settings"));
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Edit Email Settings") + GuestRefused,
              shelltest::followGreyed(window(), "Edit Email Settings"));
    pump();
    EXPECT_EQ(page, fore());
}

TEST_P(EmailPagesServerTest, TheSettingsPageListsTheDomainsOfTheKeyTyped)
{
    store(true, Secret, "b.example.org");
    EmailSettingsPage* page = EmailSettingsPage::create();
    open(page);
    EXPECT_EQ("Edit Email Settings", std::string(window()->document()->title().cString()));
    EXPECT_EQ((std::vector<std::string>{"b.example.org", "mg.example.org"}), choices(page));
    EXPECT_TRUE(page->listed());
    EXPECT_EQ("-", link("Check"));
    EXPECT_TRUE(page->keyEntry().masked());
    std::string text = document();
    EXPECT_EQ(std::string::npos, text.find(Secret)) << text;
    EXPECT_EQ(std::string::npos, text.find("3f9c0")) << text;
    EXPECT_EQ("GET /v3/domains Basic YXBpOmstM2Y5YzAtc2VjcmV0",
              fake.show(1, "r['method'] + ' ' + r['path'] + ' ' + r['auth']"));

    // One character typed into the key clears the choices and brings "Check" back.
    ASSERT_TRUE(page->keyEntry().focus());
    pump();
    typeText("k");
    EXPECT_FALSE(page->listed());
    EXPECT_TRUE(choices(page).empty());
    EXPECT_EQ("Check", link("Check"));
    typeText("-3f9c0-secretx");
    EXPECT_EQ(std::string::npos, document().find("secretx"));

    // "Check" lists with the key typed; a listing without an active domain keeps "Check".
    fake.write("key", std::string(Secret) + "x");
    fake.write("domains", R"({"items": [{"name": "x.example.org", "state": "disabled"}]})");
    click("Check");
    EXPECT_EQ(2, fake.requestCount());
    EXPECT_EQ("Basic " +
                  testing_support::runPython(
                      "import base64; print(base64.b64encode(b'api:k-3f9c0-secretx').decode(), end='')"),
              fake.show(2, "r['auth']"));
    EXPECT_TRUE(choices(page).empty());
    EXPECT_EQ("Check", link("Check"));

    // "Save Changes" needs a domain; with one chosen the key is saved sealed.
    fake.write("domains", R"({"items": [{"name": "mg.example.org", "state": "active"}]})");
    click("Check");
    EXPECT_EQ((std::vector<std::string>{"mg.example.org"}), choices(page));
    click("Save Changes");
    EXPECT_EQ(page, fore());
    EXPECT_NE(std::string::npos, menus().find("cannot be left blank!")) << menus();
    page->domainEntry().options().select(0);
    page->domainEntry().selectionChanged(page->domainEntry().menu());
    click("Save Changes");
    EXPECT_NE(page, fore());
    const std::string stored =
        other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") + " = 'Email'");
    EXPECT_EQ(std::string::npos, stored.find("3f9c0")) << stored;
    application->loadEmailSettings();
    EXPECT_STREQ("k-3f9c0-secretx", application->emailSettings()->key().text());
    EXPECT_STREQ("mg.example.org", application->emailSettings()->domain().text());
}

TEST_P(EmailPagesServerTest, WithoutAKeyTheSettingsPageOffersCheckAndRefusesToSave)
{
    store(false, nullptr, "");
    EmailSettingsPage* page = EmailSettingsPage::create();
    open(page);
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_EQ("Check", link("Check"));
    EXPECT_TRUE(choices(page).empty());
    // A blank key: "Check" starts no listing and "Save Changes" saves nothing.
    click("Check");
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_NE(std::string::npos, menus().find("API Key cannot be left blank!")) << menus();
    click("Save Changes");
    EXPECT_EQ(page, fore());

    // A key sealed under another installation's key is typed again.
    {
        com::String blob;
        std::string sealed = com::sealWithKey(com::newSealingKey(), com::String("lost"));
        base64::Base64::encodeToString(blob, sealed.data(), int(sealed.size()));
        other("update " + quoted("Setting") + " set " + quoted("json") + " = '{\"key\": {\"sealed\": \"" + blob.text() +
              "\"}, \"enabled\": true}' where " + quoted("name") + " = 'Email'");
        application->loadEmailSettings();
    }
    page = EmailSettingsPage::create();
    open(page);
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_EQ("Check", link("Check"));
    EXPECT_STREQ("", page->keyEntry().text().text());

    // Without the edit right on users both actions are greyed and refused.
    application->permissions().makeReadOnly();
    page = EmailSettingsPage::create();
    open(page);
    EXPECT_EQ("(Save Changes)", link("Save Changes"));
    EXPECT_EQ("(Check)", link("Check"));
    ASSERT_TRUE(page->keyEntry().focus());
    pump();
    typeText(Secret);
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Check") + GuestRefused,
              shelltest::followGreyed(window(), "Check"));
    settle();
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_FALSE(page->listingRequested());
}

// Without a listing the domain is typed, so the settings are saved offline: with no key stored
// nothing is asked of the service; with a key stored but the service out of reach, the stored
// domain is kept after the error. A blank domain is refused by its caption.
TEST_P(EmailPagesServerTest, WithoutAListingTheDomainIsTypedAndSaved)
{
    store(false, nullptr, "");
    EmailSettingsPage* page = EmailSettingsPage::create();
    open(page);
    ASSERT_NE(nullptr, page->typedDomainEntry().field());
    EXPECT_EQ(nullptr, page->domainEntry().field());
    ASSERT_TRUE(page->keyEntry().focus());
    pump();
    typeText(Secret);
    click("Save Changes");
    EXPECT_EQ(page, fore());
    EXPECT_NE(std::string::npos, menus().find("Domain cannot be left blank!")) << menus();
    ASSERT_TRUE(page->typedDomainEntry().focus());
    pump();
    typeText("mg.example.org");
    click("Save Changes");
    EXPECT_NE(page, fore());
    EXPECT_EQ(0, fake.requestCount());
    application->loadEmailSettings();
    EXPECT_STREQ(Secret, application->emailSettings()->key().text());
    EXPECT_STREQ("mg.example.org", application->emailSettings()->domain().text());

    // The service does not answer: the form comes back with the stored domain, which saves.
    store(true, Secret, "b.example.org");
    fake.answer("500", "<html>down</html>");
    page = EmailSettingsPage::create();
    open(page);
    EXPECT_EQ(1, fake.requestCount());
    if (fore() != page)
        fore()->previousStep();
    settle();
    ASSERT_EQ(page, fore()) << document();
    EXPECT_FALSE(page->listed());
    EXPECT_STREQ("b.example.org", page->typedDomainEntry().text().text());
    click("Save Changes");
    EXPECT_NE(page, fore()) << menus();
    application->loadEmailSettings();
    EXPECT_STREQ("b.example.org", application->emailSettings()->domain().text());
    fake.answerNormally();

    // After a listing the domain is chosen; a key typed again brings the typed domain back with
    // the one chosen.
    page = EmailSettingsPage::create();
    open(page);
    ASSERT_TRUE(page->listed());
    EXPECT_EQ(nullptr, page->typedDomainEntry().field());
    page->domainEntry().options().selectByText(com::String("mg.example.org"));
    page->domainEntry().selectionChanged(page->domainEntry().menu());
    ASSERT_TRUE(page->keyEntry().focus());
    pump();
    typeText("x");
    EXPECT_FALSE(page->listed());
    ASSERT_NE(nullptr, page->typedDomainEntry().field());
    EXPECT_STREQ("mg.example.org", page->typedDomainEntry().text().text());
    // "Check" with the key typed (the focus selected the whole key, so "x" took its place): the
    // domain typed is chosen among the account's.
    fake.write("key", "x");
    click("Check");
    ASSERT_TRUE(page->listed());
    ASSERT_NE(nullptr, page->domainEntry().options().selectedItem());
    EXPECT_STREQ("mg.example.org", page->domainEntry().options().selectedItem()->text().text());
}

ODBC_ON_BOTH_SERVERS(EmailPagesServerTest);

}  // namespace
