// The SMS pages over the whole schema on real MariaDB and PostgreSQL servers, signed in, with the
// fake gateway on loopback: the account page with and without a balance and the sender by its
// kind; the settings page with its sender entries following the choice, the sender name and
// number rules, the check with the gateway before anything is stored, a refused check changing
// nothing, and the links greyed and refused without the edit right on users. The key is never in
// a page's document.
#include <gtest/gtest.h>

#include <string>

#include "FailureText.h"
#include "OdbcServerFixture.h"
#include "OutsidePagesFixture.h"
#include "SMS/SMSPages.h"
#include "SMSFakeGateway.h"

namespace {

// The line a refusal ends with in the guest's session these tests sign in to.
const std::string GuestRefused = "\nSigned in as the guest, who may manage only Users and Roles: sign in again as your "
                                 "User (File > Exit, then start again) for the rights of its Role.";

const char* const Secret = "K-77aa1-SECRET";

class SMSPagesServerTest : public apptest::OutsidePagesTest {
protected:
    void SetUp() override
    {
        OutsidePagesTest::SetUp();
        ASSERT_NE(0, fake.port);
        fake.useForSMS();
        showStart();
    }
    void TearDown() override
    {
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        OutsidePagesTest::TearDown();
    }

    void store(bool enabled, int kind, const char* name = "", const char* number = "")
    {
        SMSSettings settings;
        settings.setEnabled(enabled);
        settings.setUser("college");
        settings.setKey(Secret);
        settings.setSenderKind(kind);
        settings.setSenderName(name);
        settings.setSenderNumber(number);
        application->setSmsSettings(settings);
    }
    std::string storedSetting()
    {
        return other("select " + quoted("json") + " from " + quoted("Setting") + " where " + quoted("name") +
                     " = 'SMS'");
    }
    void retype(fabrication::StringEntry& entry, const char* text)
    {
        entry.buffer().setString(com::String(text));
        pump();
    }
    // "name number": which sender entries may be typed in.
    static std::string enabledSenders(SMSSettingsPage* page)
    {
        return std::string(page->senderNameEntry().fieldCanTakeFocus() ? "name" : "-") + " " +
            (page->senderNumberEntry().fieldCanTakeFocus() ? "number" : "-");
    }

    smstest::FakeGateway fake;
};

TEST_P(SMSPagesServerTest, TheAccountPageShowsTheGatewayTheSenderAndTheBalance)
{
    store(true, SMSSettings::SenderName, "NthCollege", "0499 888 777");
    SMSManagePage* page = SMSManagePage::create();
    open(page);
    EXPECT_EQ("SMS Settings", std::string(window()->document()->title().cString()));
    std::string text = document();
    EXPECT_NE(std::string::npos, text.find("Service|Name:|Click Send ([https://www.clicksend.com])|Account")) << text;
    EXPECT_NE(std::string::npos, text.find("Sender ID:|NthCollege")) << text;
    EXPECT_NE(std::string::npos, text.find("Balance|Type:|AU|Balance:|$1,234.00|Credit:|100 SMS")) << text;
    EXPECT_EQ(std::string::npos, text.find("77aa1")) << text;
    EXPECT_EQ("POST /rest/v2/balance.json country=AU;",
              fake.show(1, "r['method'] + ' ' + r['path']") + " " + fake.fields(1));
    EXPECT_EQ("Edit SMS Settings", link("Edit SMS Settings"));

    // Refused credentials (401): no balance part and no error page.
    store(true, SMSSettings::SenderNumber, "NthCollege", "0499 888 777");
    fake.write("key", "another");
    page = SMSManagePage::create();
    open(page);
    EXPECT_EQ(page, fore());
    text = document();
    EXPECT_NE(std::string::npos, text.find("Sender ID:|0499 888 777")) << text;
    EXPECT_EQ(std::string::npos, text.find("Balance")) << text;

    // Disabled: no request, no balance, the sender of no kind written empty.
    const int asked = fake.requestCount();
    store(false, SMSSettings::SenderNone, "NthCollege", "0499 888 777");
    page = SMSManagePage::create();
    open(page);
    text = document();
    EXPECT_NE(std::string::npos, text.find("Enabled?:|No")) << text;
    EXPECT_EQ(std::string::npos, text.find("NthCollege")) << text;
    EXPECT_EQ(asked, fake.requestCount());

    // A failed reading shows the error page; the account page stays loading.
    store(true, SMSSettings::SenderNone);
    fake.answer("500", "<html>down</html>");
    page = SMSManagePage::create();
    open(page);
    EXPECT_NE(page, fore());
    EXPECT_TRUE(page->loading());

    // Without the edit right on users the settings cannot be opened.
    fake.answerNormally();
    application->permissions().makeReadOnly();
    page = SMSManagePage::create();
    open(page);
    EXPECT_EQ("(Edit SMS Settings)", link("Edit SMS Settings"));
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Edit SMS Settings") + GuestRefused,
              shelltest::followGreyed(window(), "Edit SMS Settings"));
    pump();
    EXPECT_EQ(page, fore());
}

TEST_P(SMSPagesServerTest, TheSenderEntriesFollowTheChoiceAndTheirRules)
{
    store(false, SMSSettings::SenderName, "NthCollege", "0499 888 777");
    SMSSettingsPage* page = SMSSettingsPage::create();
    open(page);
    EXPECT_EQ("Edit SMS Settings", std::string(window()->document()->title().cString()));
    EXPECT_TRUE(page->keyEntry().masked());
    EXPECT_EQ(std::string::npos, document().find("77aa1")) << document();
    // Only the value of the stored kind is filled.
    EXPECT_STREQ("NthCollege", page->senderNameEntry().text().text());
    EXPECT_STREQ("", page->senderNumberEntry().text().text());
    EXPECT_EQ("name -", enabledSenders(page));
    page->senderEntry().setValue(true);
    pump();
    EXPECT_EQ("- number", enabledSenders(page));
    page->senderEntry().clear();
    pump();
    EXPECT_EQ("- -", enabledSenders(page));

    // A name with a blank, a number that is no mobile: refused with their messages, nothing stored.
    const std::string before = storedSetting();
    page->senderEntry().setValue(false);
    pump();
    retype(page->senderNameEntry(), "Nth College");
    click("Save Changes");
    EXPECT_EQ(page, fore());
    EXPECT_NE(std::string::npos, menus().find("Sender Name can only contain letters or digits (no spaces)")) << menus();
    retype(page->senderNameEntry(), "Nth2College");
    page->senderEntry().setValue(true);
    pump();
    retype(page->senderNumberEntry(), "0299991234");
    click("Save Changes");
    EXPECT_EQ(page, fore());
    EXPECT_NE(std::string::npos, menus().find("Sender Number must be an Australian mobile number")) << menus();
    EXPECT_EQ(before, storedSetting());

    // A mobile is stored as the entry laid it out; a disabled service is saved without a check.
    retype(page->senderNumberEntry(), "0412345678");
    click("Save Changes");
    EXPECT_NE(page, fore());
    EXPECT_EQ(0, fake.requestCount());
    application->loadSmsSettings();
    const SMSSettings* saved = application->smsSettings();
    EXPECT_EQ(SMSSettings::SenderNumber, saved->senderKind());
    EXPECT_STREQ(page->senderNumberEntry().text().text(), saved->senderNumber().text());
    com::String international;
    EXPECT_TRUE(formatMobileNumber(international, saved->senderNumber()));
    EXPECT_STREQ("+61412345678", international.text());
    EXPECT_STREQ(Secret, saved->key().text());
    EXPECT_EQ(std::string::npos, storedSetting().find("77aa1")) << storedSetting();
}

TEST_P(SMSPagesServerTest, AnEnabledSettingIsStoredOnlyWhenTheGatewayAcceptsIt)
{
    store(false, SMSSettings::SenderNone);
    SMSSettingsPage* page = SMSSettingsPage::create();
    open(page);
    page->senderEntry().setValue(false);
    pump();
    retype(page->senderNameEntry(), "NthCollege");
    page->enabledEntry().setValue(true);
    pump();

    // Refused: the error page with the gateway's lines; the stored setting and the process's
    // object are as they were.
    const std::string before = storedSetting();
    fake.answer("200", R"({"result": "2001", "errortext": "Bad account"})");
    click("Save Changes");
    EXPECT_NE(page, fore());
    EXPECT_NE(std::string::npos, document().find("Click Send error")) << document();
    EXPECT_NE(std::string::npos, document().find("Bad account")) << document();
    EXPECT_EQ(before, storedSetting());
    EXPECT_FALSE(application->smsSettings()->enabled());
    EXPECT_EQ(SMSSettings::SenderNone, application->smsSettings()->senderKind());
    application->loadSmsSettings();
    EXPECT_FALSE(application->smsSettings()->enabled());
    EXPECT_EQ(1, fake.requestCount());
    EXPECT_EQ("Basic Y29sbGVnZTpLLTc3YWExLVNFQ1JFVA==", fake.show(1, "r['auth']"));

    // Accepted: stored, and the process's object holds the new values.
    fake.answerNormally();
    page = SMSSettingsPage::create();
    open(page);
    page->enabledEntry().setValue(true);
    page->senderEntry().setValue(false);
    pump();
    retype(page->senderNameEntry(), "NthCollege");
    click("Save Changes");
    EXPECT_NE(page, fore());
    EXPECT_EQ(2, fake.requestCount());
    EXPECT_TRUE(application->smsSettings()->enabled());
    EXPECT_STREQ("NthCollege", application->smsSettings()->senderName().text());
    EXPECT_NE(before, storedSetting());
    application->loadSmsSettings();
    EXPECT_TRUE(application->smsSettings()->enabled());
    EXPECT_EQ(SMSSettings::SenderName, application->smsSettings()->senderKind());
}

TEST_P(SMSPagesServerTest, SavingNeedsTheEditRightOnUsers)
{
    store(false, SMSSettings::SenderNone);
    application->permissions().makeReadOnly();
    SMSSettingsPage* page = SMSSettingsPage::create();
    open(page);
    EXPECT_EQ("(Save Changes)", link("Save Changes"));
    const std::string before = storedSetting();
    EXPECT_EQ(std::string("Access Denied\n - Access denied to: Save Changes") + GuestRefused,
              shelltest::followGreyed(window(), "Save Changes"));
    settle();
    EXPECT_FALSE(page->saving());
    EXPECT_EQ(page, fore());
    EXPECT_EQ(before, storedSetting());
}

ODBC_ON_BOTH_SERVERS(SMSPagesServerTest);

}  // namespace
