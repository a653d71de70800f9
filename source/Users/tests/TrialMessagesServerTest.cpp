// The user view's trial messages against the loopback fakes of the e-mail service and the SMS
// gateway, signed in over the whole schema on real servers: what each message carries, the given
// name escaped in the e-mail's HTML, a mobile that cannot be normalised sending nothing, and a
// disabled service refusing without a request.
#include <gtest/gtest.h>

#include <string>

#include "Application/Application.h"
#include "EmailFakeService.h"
#include "SMSFakeGateway.h"
#include "Users/SetPasswordPage.h"
#include "Users/UserPages.h"
#include "UsersTestSupport.h"
#include "http/httpConnection.h"

namespace {

class TrialMessagesServer : public userstest::UsersServer {
protected:
    void SetUp() override
    {
        UsersServer::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(0, mail.port);
        ASSERT_NE(0, sms.port);
        mail.useForEmail();
        sms.useForSMS();
    }
    void TearDown() override
    {
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        UsersServer::TearDown();
    }
    void services(bool enabled)
    {
        EmailSettings email;
        email.setEnabled(enabled);
        email.setKey("k-3f9c0-secret");
        email.setDomain("mg.example.org");
        application->setEmailSettings(email);
        SMSSettings text;
        text.setEnabled(enabled);
        text.setUser("college");
        text.setKey("K-77aa1-SECRET");
        text.setSenderKind(SMSSettings::SenderNone);
        application->setSmsSettings(text);
    }
    std::string parts(int request)
    {
        return mail.show(request, "''.join('%s|%s\\n' % (p['name'], p['value']) for p in r['parts'])");
    }

    emailtest::FakeService mail;
    smstest::FakeGateway sms;
};

TEST_P(TrialMessagesServer, TheMessagesGreetThePersonFromTheirOwnAddress)
{
    services(true);
    const int alice =
        user("alice", role("Office"), "$0$", person("Alice", "Smith", "0412 345 678", "alice@example.org"));
    ViewUserPage* page = ViewUserPage::create(var::Identity::create(alice), nullptr);
    open(page);
    page->trialEmailClicked(nullptr);
    ASSERT_EQ(1, mail.requestCount());
    const std::string sent = parts(1);
    EXPECT_NE(std::string::npos, sent.find("from|\"Alice Smith\" <alice@example.org>\n")) << sent;
    EXPECT_NE(std::string::npos, sent.find("to|\"Alice Smith\" <alice@example.org>\n")) << sent;
    EXPECT_NE(std::string::npos, sent.find("subject|Test email from Vanto software\n")) << sent;
    EXPECT_NE(std::string::npos,
              sent.find("html|<html><head></head><body><p>Hi Alice,</p><p>This is a test email "
                        "from Vanto software.</p></body></html>\n"))
        << sent;

    page->trialSmsClicked(nullptr);
    ASSERT_EQ(1, sms.requestCount());
    EXPECT_EQ("method=rest;to=+61412345678;message=Hi Alice,\nThis is a test SMS from Vanto software;", sms.fields(1));

    // Markup in the given name arrives as text.
    sendTrialEmail(com::String("<b>Al</b>"), com::String("Smith"), com::String("al@example.org"));
    EXPECT_NE(std::string::npos, parts(2).find("<p>Hi &lt;b&gt;Al&lt;/b&gt;,</p>")) << parts(2);

    // Not a mobile: nothing sent, nothing shown.
    sendTrialSms(com::String("Alice"), com::String("0512 345 678"));
    EXPECT_EQ(1, sms.requestCount());

    // A disabled service refuses before any request.
    services(false);
    EXPECT_THROW(page->trialEmailClicked(nullptr), com::Exception);
    EXPECT_THROW(page->trialSmsClicked(nullptr), com::Exception);
    EXPECT_EQ(2, mail.requestCount());
    EXPECT_EQ(1, sms.requestCount());
}

ODBC_ON_BOTH_SERVERS(TrialMessagesServer);

}  // namespace
