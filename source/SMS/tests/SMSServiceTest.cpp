// The SMS client against a fake of the gateway on loopback over TLS (python3, a certificate of its
// own): the form of each send as python's email parser reads it, the credentials sent from the
// first request, the gateway's answers of every kind, and the balance and the account check.
#include <gtest/gtest.h>

#include <string>

#include "ApplicationTestSupport.h"
#include "SMS/SMSService.h"
#include "SMSFakeGateway.h"
#include "ShellPageSupport.h"
#include "core/comException.h"
#include "formats/Json.h"

namespace {

std::string traceOf(const com::Exception& failure) { return std::string(failure.traceText().text()) + "\n"; }

class SMSServiceTest : public shelltest::GuiProcess, public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(0, fake.port);
        fake.useForSMS();
        // A key as an older store kept it, in clear: read as it is (no database is needed).
        json::JsonObject* stored = json::JsonObject::create();
        stored->addBoolean("enabled", true);
        stored->addString("user", com::String("college"));
        stored->addString("key", com::String("K-77aa1-SECRET"));
        stored->addString("sender", com::String("name"));
        stored->addString("senderName", com::String("NthCollege"));
        stored->addString("senderNumber", com::String("0499 888 777"));
        settings.load(stored);
    }
    void TearDown() override { http::Connection::setTrustedCertificatesForTesting(nullptr); }

    SMSService* service()
    {
        SMSService* made = SMSService::create(&settings);
        made->setTimeout(2);
        return made;
    }
    SMSMessage* message()
    {
        SMSMessage* made = SMSMessage::create();
        made->to = "+61412345678";
        made->text = "Class moved to room 4";
        made->messageId = "old";
        return made;
    }
    // The failure of the send, or "sent".
    std::string sendResult(SMSMessage* sent)
    {
        try {
            service()->send(sent, nullptr);
        } catch (const com::Exception& failure) {
            return traceOf(failure);
        }
        return "sent";
    }
    template <class Call>
    std::string failureOf(Call call)
    {
        try {
            call();
        } catch (const com::Exception& failure) {
            return traceOf(failure);
        }
        return "";
    }

    apptest::PrivateHome home;
    com::AutoreleaseScope scope;
    apptest::TestApplication application;
    smstest::FakeGateway fake;
    SMSSettings settings;
};

// The fields in their order by sender kind, the text in UTF-8, the credentials on the first request.
TEST_F(SMSServiceTest, EachSendPostsItsFormOnce)
{
    struct Case {
        int kind;
        const char* text;
        const char* fields;
    } cases[] = {
        {SMSSettings::SenderName, "Class moved to room 4",
         "method=rest;to=+61412345678;message=Class moved to room 4;senderid=NthCollege;"},
        {SMSSettings::SenderNumber, "Caf\xe9 \x80 5",
         "method=rest;to=+61412345678;message=Caf\xc3\xa9 \xe2\x82\xac 5;senderid=0499 888 777;"},
        {SMSSettings::SenderNone, "Hi", "method=rest;to=+61412345678;message=Hi;"},
    };
    int request = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        settings.setSenderKind(each.kind);
        SMSMessage* sent = message();
        sent->text = each.text;
        EXPECT_EQ("sent", sendResult(sent));
        EXPECT_TRUE(sent->sent);
        EXPECT_STREQ("M-1", sent->messageId.text());
        ASSERT_EQ(++request, fake.requestCount());
        EXPECT_EQ("POST /rest/v2/send.json Basic Y29sbGVnZTpLLTc3YWExLVNFQ1JFVA==",
                  fake.show(request, "r['method'] + ' ' + r['path'] + ' ' + r['auth']"));
        EXPECT_EQ(each.fields, fake.fields(request));
    }
}

// Every answer but one accepted result leaves the message unsent with an empty id, and says why;
// a time-out says the message may have gone; nothing is sent twice.
TEST_F(SMSServiceTest, AnswersThatAreNotAcceptanceFailNamingTheFault)
{
    const std::string unexpected = "The SMS gateway gave an unexpected answer\n - Status: 200\n";
    const std::string two = R"({"recipientcount": 2, "messages": [{"result": "0000"}, {"result": "0000"}]})";
    struct Case {
        const char* status;
        std::string body;
        std::string trace;
    } cases[] = {
        {"200", R"({"recipientcount": 1, "messages": [{"result": "2006", "errortext": "Invalid number"}]})",
         "Click Send error\n - Code: 2006\n - Error: Invalid number\n - Mobile: +61412345678\n"},
        {"200", R"({"recipientcount": 1, "messages": [{"result": "2017"}]})",
         "Click Send error\n - Code: 2017\n - Error: \n - Mobile: +61412345678\n"},
        {"200", two, unexpected + " - Answer: " + two + "\n"},
        {"200", "", unexpected},
        {"200", R"({"recipientcount": 1})", unexpected + " - Answer: {\"recipientcount\": 1}\n"},
        {"200", R"({"recipientcount": 1, "messages": [7]})",
         unexpected + " - Answer: {\"recipientcount\": 1, \"messages\": [7]}\n"},
        {"200", R"({"recipientcount": 1, "messages": [{}]})",
         unexpected + " - Answer: {\"recipientcount\": 1, \"messages\": [{}]}\n"},
        {"200", std::string(300, 'x'), unexpected + " - Answer: " + std::string(200, 'x') + "\n"},
        {"500", "<html>down</html>", "500"},
        {"401", "{}", "401"},
    };
    int sends = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        fake.answer(each.status, each.body);
        SMSMessage* sent = message();
        const std::string trace = sendResult(sent);
        if (each.trace.size() == 3)
            EXPECT_NE(std::string::npos, trace.find(each.trace)) << trace;
        else
            EXPECT_EQ(each.trace, trace);
        EXPECT_FALSE(sent->sent);
        EXPECT_STREQ("", sent->messageId.text());
        EXPECT_EQ(std::string::npos, trace.find("77aa1"));
        EXPECT_EQ(++sends, fake.requestCount());
    }
    fake.answer("silent", "");
    SMSMessage* sent = message();
    const std::string trace = sendResult(sent);
    EXPECT_NE(std::string::npos, trace.find("The SMS gateway did not answer: the message may have been sent")) << trace;
    EXPECT_FALSE(sent->sent);
    EXPECT_EQ(sends + 1, fake.requestCount());
}

// A disabled service, or no message, is the caller's mistake: refused before any request.
TEST_F(SMSServiceTest, ASendThatCannotBeMadeIsRefusedBeforeAnyRequest)
{
    auto expression = [&](SMSMessage* sent) {
        try {
            service()->send(sent, nullptr);
        } catch (const e::Assertion& failure) {
            return std::string(failure.expression());
        }
        return std::string("sent");
    };
    EXPECT_EQ("message", expression(nullptr));
    settings.setEnabled(false);
    EXPECT_EQ("_settings.enabled()", expression(message()));
    EXPECT_EQ(0, fake.requestCount());
    EXPECT_THROW(SMSService::create(nullptr), e::Assertion);
}

// The balance in cents, the credit as number or text; a refused account (401) reads nothing and
// raises nothing, while the check reports it; a disabled service asks nothing.
TEST_F(SMSServiceTest, BalanceAndCheckReadTheAccount)
{
    SMSBalance* balance = SMSBalance::create();
    service()->loadBalance(balance);
    EXPECT_TRUE(balance->valid);
    EXPECT_EQ(123400, balance->balance);
    EXPECT_EQ(100, balance->credit);
    EXPECT_STREQ("AU", balance->type.text());
    EXPECT_EQ("POST /rest/v2/balance.json country=AU;",
              fake.show(1, "r['method'] + ' ' + r['path']") + " " + fake.fields(1));
    EXPECT_TRUE(service()->checkAccount());

    struct Case {
        const char* status;
        const char* body;
        const char* result;
    } cases[] = {
        {"200", R"({"result": "0000", "balance": "12.34", "credit": "7", "type": "AU"})", "1234 7 AU valid"},
        {"200", R"({"result": "0000", "balance": 55, "credit": 3})", "0 3  valid"},
        {"200", R"({"result": "0000"})", "0 0  valid"},
        {"200", R"({"result": "0000", "balance": "lots"})", "failed"},
        {"200", R"({"result": "0000", "credit": "many"})", "failed"},
        {"200", R"({"result": "0000", "credit": [1]})", "failed"},
        {"200", R"({"result": "2001", "errortext": "Bad account"})", "failed"},
        {"200", R"({"balance": "1.00"})", "failed"},
        {"200", "", "failed"},
        {"401", R"({"response_code": "UNAUTHORIZED"})", "0 0  invalid"},
        {"500", "<html>down</html>", "failed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        fake.answer(each.status, each.body);
        balance->valid = true;
        std::string result;
        const std::string failure = failureOf([&] { service()->loadBalance(balance); });
        if (failure.empty())
            result = std::to_string(balance->balance) + " " + std::to_string(balance->credit) + " " +
                balance->type.text() + (balance->valid ? " valid" : " invalid");
        else
            result = "failed";
        EXPECT_EQ(each.result, result) << failure;
        if (!failure.empty()) {
            EXPECT_FALSE(balance->valid);
        }
    }

    // The check reads every answer alike: a 401 and a refusal are failures quoting the gateway.
    fake.answer("401", R"({"response_code": "UNAUTHORIZED"})");
    EXPECT_EQ("The SMS gateway gave an unexpected answer\n - Status: 401\n - Answer: "
              "{\"response_code\": \"UNAUTHORIZED\"}\n",
              failureOf([&] { service()->checkAccount(); }));
    fake.answer("200", R"({"result": "2001", "errortext": "Bad account"})");
    EXPECT_EQ("Click Send error\n - Code: 2001\n - Error: Bad account\n",
              failureOf([&] { service()->checkAccount(); }));
    fake.answerNormally();
    fake.write("key", "another");
    EXPECT_NE("", failureOf([&] { service()->checkAccount(); }));

    const int asked = fake.requestCount();
    settings.setEnabled(false);
    balance->valid = true;
    service()->loadBalance(balance);
    EXPECT_FALSE(balance->valid);
    EXPECT_EQ(asked, fake.requestCount());
    // The check does not look at the flag.
    EXPECT_NE("", failureOf([&] { service()->checkAccount(); }));
    EXPECT_EQ(asked + 1, fake.requestCount());
}

// The stored form: a "sender" word of another kind reads as none; the six values copy.
TEST(SMSSettingsTest, SenderWordsAndCopies)
{
    com::AutoreleaseScope scope;
    SMSSettings settings;
    EXPECT_EQ(SMSSettings::SenderNone, settings.senderKind());
    EXPECT_FALSE(settings.enabled());
    for (const auto& [word, kind] : {std::pair<const char*, int>{"name", SMSSettings::SenderName},
                                     {"number", SMSSettings::SenderNumber},
                                     {"none", SMSSettings::SenderNone},
                                     {"Name", SMSSettings::SenderNone}}) {
        json::JsonObject* stored = json::JsonObject::create();
        stored->addString("sender", com::String(word));
        settings.load(stored);
        EXPECT_EQ(kind, settings.senderKind()) << word;
    }
    settings.setSenderKind(SMSSettings::SenderNumber);
    settings.setSenderNumber("0412 345 678");
    settings.setUser("u");
    SMSSettings copy;
    copy.copyFrom(settings);
    EXPECT_EQ(SMSSettings::SenderNumber, copy.senderKind());
    EXPECT_STREQ("0412 345 678", copy.senderNumber().text());
    EXPECT_STREQ("u", copy.user().text());
    EXPECT_THROW(SMSSettings::senderWord(3), e::ShouldNotGetHere);
}

}  // namespace
