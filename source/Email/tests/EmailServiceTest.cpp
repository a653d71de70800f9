// The e-mail client against a fake of the service on loopback over TLS (python3, a certificate of
// its own): the form of each message as python's email parser reads it, the key sent from the
// first request, the service's answers of every kind, and the domain and statistics readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ApplicationTestSupport.h"
#include "Email/EmailService.h"
#include "EmailFakeService.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "io/comMemoryStream.h"
#include "platform/System.h"

namespace {

// The failure's lines, each ended by a line feed.
std::string traceOf(const com::Exception& failure) { return std::string(failure.traceText().text()) + "\n"; }

// The fixture of the client's tests. gtest builds a new one for each test, so the fake's request
// count starts at zero and a change to the settings ends with its test. A test makes a message,
// shapes the fake's next answer, runs the client through the helpers, then compares the returned
// text with what the fake recorded. The helpers turn a failure into text, so accepted and failed
// calls can stand in one table.
class EmailServiceTest : public shelltest::GuiProcess, public ::testing::Test {
protected:
    // A fatal failure here keeps gtest from running the test body, so no test goes on with a fake
    // that has no port.
    void SetUp() override
    {
        ASSERT_NE(0, fake.port);
        fake.useForEmail();
        // A key as an older store kept it, in clear: read as it is (no database is needed).
        json::JsonObject* stored = json::JsonObject::create();
        // This domain comes back in the request paths the tests expect, as in
        // "/v3/mg.example.org/messages"; a change here must be made there too.
        stored->addString("domain", com::String("mg.example.org"));
        stored->addBoolean("enabled", true);
        stored->addString("key", com::String("k-3f9c0-secret"));
        settings.load(stored);
    }
    // The certificates are set through a static function, not on one connection, so they would
    // outlast the fixture and reach later tests in the same process.
    void TearDown() override { http::Connection::setTrustedCertificatesForTesting(nullptr); }

    // Makes a new client at each call over the fixture's settings, so a test changes the settings
    // first and then calls this. The short timeout bounds the wait in the "silent" case, where no
    // answer comes.
    EmailService* service()
    {
        EmailService* made = EmailService::create(&settings);
        made->setTimeout(2);
        return made;
    }
    // The message of the table's cases, before each case's changes.
    EmailMessage* message()
    {
        // The sender and the one recipient both have a name and a valid address, so an unchanged
        // message is accepted; each case then departs from it in just the point it tests.
        EmailMessage* made = EmailMessage::create();
        made->from()->email = "office@example.org";
        made->from()->name = "North College";
        made->subject = "Your results";
        made->html = "<p>Hello</p>";
        EmailMessageTo* to = made->addRecipient();
        to->email = "ann@example.org";
        to->name = "Ann Lee";
        return made;
    }
    // The failure of the send, or "sent".
    std::string sendResult(EmailMessage* sent)
    {
        // A failure's text ends with a line feed and "sent" has none, so the two results cannot be
        // taken for each other. An exception of another kind is not caught here and fails the test
        // through gtest.
        try {
            service()->send(sent, nullptr);
        } catch (const com::Exception& failure) {
            return traceOf(failure);
        }
        return "sent";
    }
    std::string tracePath(const char* name)
    {
        file::Path folder;
        application.documentsFolder(folder, com::String("Email"));
        return std::string(folder.text()) + "/" + name;
    }
    std::string traceFile(const char* name) { return testing_support::readFile(tracePath(name)); }

    // Members are built in this order and destroyed in reverse, so the home and the scope are
    // there before the application, the fake and the settings, and outlast them.
    apptest::PrivateHome home;
    com::AutoreleaseScope scope;
    apptest::TestApplication application;
    emailtest::FakeService fake;
    EmailSettings settings;
};

// One table of message -> the form the fake read and the result: every request carries the key
// from the first one (one upload each), the fields in their order, quoted display names, no line
// break in a header, UTF-8 throughout, and the files with their names.
TEST_F(EmailServiceTest, EachMessageGoesOutOnceInItsForm)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // that captured a local variable would not convert to it.
        void (*change)(EmailMessage*);
        std::vector<std::string> parts;  // "name|file name|type|value"
    };
    // The parts an unchanged message gives. The sender goes out twice with the same value, as
    // "from" and as "h:Sender". A part without a file name leaves the second column empty, hence
    // the two bars in a row.
    const std::string from = "from||text/plain|\"North College\" <office@example.org>";
    const std::string sender = "h:Sender||text/plain|\"North College\" <office@example.org>";
    const std::string subject = "subject||text/plain|Your results";
    const std::string html = "html||text/plain|<p>Hello</p>";
    const std::string ann = "to||text/plain|\"Ann Lee\" <ann@example.org>";
    const Case cases[] = {
        {"plain", [](EmailMessage*) {}, {from, sender, subject, html, ann}},
        {"copies in list order, a recipient without a name",
         [](EmailMessage* m) {
             // The Bcc is added before the Cc and expected before it, which shows that the list's
             // order counts and not the kind. Without a name the value is a space and the address
             // in angle brackets, with no empty quotes. The comma in "Smith, John" stays inside
             // quotes, where it cannot split the name into two addresses.
             EmailMessageTo* bcc = m->addRecipient();
             bcc->email = "audit@example.org";
             bcc->kind = EmailMessageTo::Bcc;
             EmailMessageTo* cc = m->addRecipient();
             cc->email = "boss@example.org";
             cc->name = "Smith, John";
             cc->kind = EmailMessageTo::Cc;
         },
         {from, sender, subject, html, ann, "bcc||text/plain| <audit@example.org>",
          "cc||text/plain|\"Smith, John\" <boss@example.org>"}},
        {"quotes, backslashes and line breaks",
         [](EmailMessage* m) {
             // Each line break character becomes one space, so "\r\n" gives two and the text after
             // it stays in the subject instead of starting a Bcc header.
             m->subject = "Results\r\nBcc: all@example.org";
             // In the quoted name a quote and a backslash each get a backslash before them, and
             // the final line feed becomes the space before the closing quote.
             m->recipients()[0]->name = "Ann \"Nan\" \\ Lee\n";
         },
         {from, sender, "subject||text/plain|Results  Bcc: all@example.org", html,
          "to||text/plain|\"Ann \\\"Nan\\\" \\\\ Lee \" <ann@example.org>"}},
        {"Windows-1252 as UTF-8",
         [](EmailMessage* m) {
             // The bytes 0x80, 0x93 and 0x94 tell Windows-1252 from Latin-1, where they are
             // control characters: 0x80 must arrive as the three bytes of the euro sign, while
             // 0xe9 becomes two bytes. A hex escape takes in all hex digits after it, so the
             // character following one here must not be such a digit.
             m->recipients()[0]->name = "Jos\xe9";
             m->subject = "Caf\xe9 \x80";
             m->html = "<p>\x93Hi\x94</p>";
         },
         {from, sender, "subject||text/plain|Caf\xc3\xa9 \xe2\x82\xac",
          "html||text/plain|<p>\xe2\x80\x9cHi\xe2\x80\x9d</p>", "to||text/plain|\"Jos\xc3\xa9\" <ann@example.org>"}},
        {"files: one part per kind and name",
         [](EmailMessage* m) {
             // Four files are added and three parts go out. The second attached "plan.txt"
             // replaces the content of the first but keeps its place ahead of the logo; the inline
             // "plan.txt" is of another kind and stays a part of its own.
             m->addFile(EmailMessageFile::Attachment, "plan.txt", com::MemoryStream::fromString("first"));
             m->addFile(EmailMessageFile::Inline, "logo.png", com::MemoryStream::fromString("png"));
             m->addFile(EmailMessageFile::Attachment, "plan.txt", com::MemoryStream::fromString("second"));
             m->addFile(EmailMessageFile::Inline, "plan.txt", com::MemoryStream::fromString("inline"));
         },
         {from, sender, subject, html, ann, "attachment|plan.txt|application/octet-stream|second",
          "inline|logo.png|image/png|png", "inline|plan.txt|application/octet-stream|inline"}},
        {"an inline picture says its type by its extension, in any case; an attached one does not",
         [](EmailMessage* m) {
             // "JPG" in capitals still gives image/jpeg, and a name without an extension falls
             // back to application/octet-stream. The attached logo.png gets that general type too,
             // although the same name sent inline is image/png.
             m->addFile(EmailMessageFile::Inline, "Photo.JPG", com::MemoryStream::fromString("jpg"));
             m->addFile(EmailMessageFile::Inline, "banner.gif", com::MemoryStream::fromString("gif"));
             m->addFile(EmailMessageFile::Inline, "logo", com::MemoryStream::fromString("none"));
             m->addFile(EmailMessageFile::Attachment, "logo.png", com::MemoryStream::fromString("png"));
         },
         {from, sender, subject, html, ann, "inline|Photo.JPG|image/jpeg|jpg", "inline|banner.gif|image/gif|gif",
          "inline|logo|application/octet-stream|none", "attachment|logo.png|application/octet-stream|png"}},
    };
    // The fake numbers requests from 1 and counts on through the whole table, so this counter is
    // raised once per case and never reset.
    int request = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EmailMessage* sent = message();
        each.change(sent);
        EXPECT_EQ("sent", sendResult(sent));
        EXPECT_TRUE(sent->sent);
        EXPECT_STREQ("<20261219.1@mg.example.org>", sent->id.text());
        // A client that first sent the request without the key and repeated it after a refusal
        // would raise the count by two and stop here.
        ASSERT_EQ(++request, fake.requestCount());
        EXPECT_EQ("POST /v3/mg.example.org/messages Basic YXBpOmstM2Y5YzAtc2VjcmV0",
                  fake.show(request, "r['method'] + ' ' + r['path'] + ' ' + r['auth']"));
        // The parts are joined into one text, so a part that is missing, surplus or out of order
        // fails the comparison as surely as a wrong value.
        std::string expected;
        for (const std::string& part : each.parts)
            expected += part + "\n";
        EXPECT_EQ(expected,
                  fake.show(request,
                            "''.join('%s|%s|%s|%s\\n' % (p['name'], p['filename'] or '', "
                            "p['type'], p['value']) for p in r['parts'])"));
    }
    // The trace keeps what was read, not the message.
    const std::string trace = traceFile("send.json");
    EXPECT_NE(std::string::npos, trace.find("Queued. Thank you.")) << trace;
    EXPECT_EQ(std::string::npos, trace.find("Hello"));
    EXPECT_EQ(std::string::npos, trace.find("3f9c0"));
    // The result is tested before it is read, since a failed stat has no info to look at. The mask
    // 0777 drops the file type bits; what is left must be 0600, reading and writing for the owner
    // alone.
    platform::Result<struct stat> info = platform::system::stat(tracePath("send.json"));
    ASSERT_TRUE(info);
    EXPECT_EQ(0600u, info->st_mode & 0777);
}

// Every answer but an accepted one leaves the message unsent with an empty id, and says why.
TEST_F(EmailServiceTest, AnswersThatAreNotAcceptanceFailNamingTheFault)
{
    // An empty trace marks the case with the long body, whose expected text is put together in the
    // loop.
    struct Case {
        const char* status;
        const char* body;
        std::string trace;
    };
    const std::string unexpected = "The e-mail service gave an unexpected answer\n";
    // Longer than the 200 characters of an answer that a failure quotes: of these 300, the last
    // 100 must be missing.
    const std::string longBody(300, 'x');
    // The 400 answer has a readable message, so the failure names the mail and gives the service's
    // reason; the others are reported by status and body. A status of 200 is not enough for
    // acceptance: an answer with a message but no id fails as well. An empty body leaves out the
    // "Answer" line, and the reported status is the one of the response, 500, not the 502 in the
    // page's text.
    const Case cases[] = {
        {"400", R"({"message": "'from' parameter is not a valid address."})",
         "Failed to send email\nFrom: North College <office@example.org>\nTo: Ann Lee <ann@example.org>\n"
         "To: Bo <bo@example.org>\nSubject: Your results\nError: 'from' parameter is not a valid address.\n"},
        {"500", "<html><body><h1>502 Bad Gateway</h1></body></html>",
         unexpected + " - Status: 500\n - Answer: <html><body><h1>502 Bad Gateway</h1></body></html>\n"},
        {"200", "", unexpected + " - Status: 200\n"},
        {"200", "[1, 2]", unexpected + " - Status: 200\n - Answer: [1, 2]\n"},
        {"200", R"({"message": "Queued. Thank you."})",
         unexpected + " - Status: 200\n - Answer: {\"message\": \"Queued. Thank you.\"}\n"},
        {"200", R"({"message": 7})", unexpected + " - Status: 200\n - Answer: {\"message\": 7}\n"},
        {"200", longBody.c_str(), ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.status) + " " + each.body);
        fake.answer(each.status, each.body);
        EmailMessage* sent = message();
        // An id left from an earlier send must be gone after a failed one, or the message would
        // seem to have been accepted under it.
        sent->id = "old";
        EmailMessageTo* bo = sent->addRecipient();
        bo->email = "bo@example.org";
        bo->name = "Bo";
        // The failure text lists both To recipients but not this copy, so the Cc must be there for
        // its absence to mean something.
        EmailMessageTo* cc = sent->addRecipient();
        cc->email = "cc@example.org";
        cc->kind = EmailMessageTo::Cc;
        std::string trace = sendResult(sent);
        if (each.trace.empty())
            EXPECT_EQ(unexpected + " - Status: 200\n - Answer: " + std::string(200, 'x') + "\n", trace);
        else
            EXPECT_EQ(each.trace, trace);
        EXPECT_FALSE(sent->sent);
        EXPECT_STREQ("", sent->id.text());
        EXPECT_EQ(std::string::npos, trace.find("k-3f9c0-secret"));
    }
    // The requests so far are kept as a base, so the counts below do not depend on the length of
    // the table.
    const int sends = fake.requestCount();

    // A wrong key: refused at once with its status, the message uploaded once.
    fake.answerNormally();
    // Changes the key the fake accepts while the client keeps its own, which gives the 401.
    fake.write("key", "another");
    EXPECT_EQ(unexpected + " - Status: 401\n - Answer: Forbidden\n", sendResult(message()));
    EXPECT_EQ(sends + 1, fake.requestCount());

    // No answer in time, or the connection closed: the message may have gone.
    for (const char* fault : {"silent", "close"}) {
        // Both faults come after the message may have been taken in, so the client must not repeat
        // the upload: a second one could deliver the mail twice. The final count shows this, with
        // one request for the wrong key and one for each fault.
        SCOPED_TRACE(fault);
        fake.answer(fault, "");
        EmailMessage* sent = message();
        std::string trace = sendResult(sent);
        EXPECT_NE(std::string::npos, trace.find("The e-mail service did not answer: the message may have been sent"))
            << trace;
        EXPECT_FALSE(sent->sent);
        EXPECT_STREQ("", sent->id.text());
    }
    EXPECT_EQ(sends + 3, fake.requestCount());
}

// The caller's own mistakes are assertions: a disabled service, a message without sender or
// recipient. An address that is none or more than one is the user's to mend. Nothing is sent.
TEST_F(EmailServiceTest, ASendThatCannotBeMadeIsRefusedBeforeAnyRequest)
{
    // Gives the text of the failed condition for an assertion and the trace for any other
    // com::Exception. The conditions are compared as written in the client, so rewording one
    // there, even to an equal one, changes the text expected here.
    auto assertion = [&](EmailMessage* sent, bool enabled) {
        // Set at every call and before the client is made, so no check depends on what the one
        // before it left.
        settings.setEnabled(enabled);
        try {
            service()->send(sent, nullptr);
        } catch (const e::Assertion& failure) {
            return std::string(failure.expression());
        } catch (const com::Exception& failure) {
            return traceOf(failure);
        }
        return std::string("sent");
    };
    EXPECT_EQ("_settings.enabled()", assertion(message(), false));
    EmailMessage* noSender = message();
    noSender->from()->email = "";
    EXPECT_EQ("!message->from()->email.isEmpty()", assertion(noSender, true));
    EmailMessage* nobody = message();
    nobody->clear();
    // The sender is filled in again after clear so that the check on the sender passes and the one
    // on the recipients is reached.
    nobody->from()->email = "office@example.org";
    EXPECT_EQ("!message->toIsEmpty()", assertion(nobody, true));
    // An address that is none, or that could name a second one, is refused naming the row.
    for (const char* address : {"", "bo@example.org>, all@example.org", "bo@example.org bcc@example.org",
                                "\"bo\"@example.org", "bo@example.org\r\nBcc: x@example.org"}) {
        SCOPED_TRACE(address);
        EmailMessage* wrong = message();
        // The first recipient is valid and this is the second, so the failure's "Recipient: 2"
        // shows that rows are counted from 1.
        EmailMessageTo* bo = wrong->addRecipient();
        bo->name = "Bo";
        bo->email = address;
        EXPECT_EQ(std::string("The recipient of the message has no valid e-mail address\n - Recipient: 2\n - Name: "
                              "Bo\n - Address: ") +
                      address + "\n",
                  assertion(wrong, true));
    }
    EmailMessage* badSender = message();
    badSender->from()->email = "office@example.org, all@example.org";
    EXPECT_EQ("The sender of the message has no valid e-mail address\n - Name: North College\n - Address: "
              "office@example.org, all@example.org\n",
              assertion(badSender, true));
    EXPECT_EQ("email", assertion(nullptr, true));
    // One count for all the calls above: even a message whose first recipient is valid must not go
    // out in part.
    EXPECT_EQ(0, fake.requestCount());
}

// Active domains only, in byte order; items without a state are passed over; an empty body is an
// empty list; a listing of another shape fails without quoting it (it carries the domains'
// passwords), and the trace keeps names and states only.
TEST_F(EmailServiceTest, TheActiveDomainsAreListedInByteOrder)
{
    // Returns the names joined by semicolons, or the failure's text. The list starts with "stale",
    // which no expected result contains, so a reading that added to the list without emptying it
    // would show.
    auto listed = [&] {
        adt::SortedList<com::String> list;
        list.insert(com::String("stale"));
        std::string names;
        try {
            service()->listDomains(list);
        } catch (const com::Exception& failure) {
            return traceOf(failure);
        }
        adt::SortedList<com::String>::Iterate walk(&list);
        for (com::String name; walk.next(name);)
            names += std::string(name.text()) + ";";
        return names;
    };
    EXPECT_EQ("b.example.org;mg.example.org;", listed());
    EXPECT_EQ("GET /v3/domains Basic YXBpOmstM2Y5YzAtc2VjcmV0",
              fake.show(1, "r['method'] + ' ' + r['path'] + ' ' + r['auth']"));
    const std::string trace = traceFile("domains.json");
    // The inactive domain is missing from the list but present in the trace, where its state can
    // explain why it was not offered.
    EXPECT_NE(std::string::npos, trace.find("x.example.org")) << trace;
    EXPECT_EQ(std::string::npos, trace.find("pw-"));

    // Compared as the whole text, so an added "Answer" line would fail the case. This is where a
    // listing differs from a send, whose failures do quote the body.
    const std::string unexpected = "The e-mail service gave an unexpected answer\n - Status: 200\n";
    // In the first case "B" has no state and "z" is not active, so two names remain; "Z" (0x5A)
    // comes before "a" (0x61) in byte order, where an order blind to case would turn them round.
    // An item without a state is passed over, but an active one without a name fails the whole
    // listing.
    struct Case {
        const char* body;
        std::string result;
    } cases[] = {
        {R"({"items": [{"name": "B"}, {"name": "a", "state": "active"}, {"name": "Z", "state": "active"},)"
         R"( {"name": "z", "state": "unverified"}]})",
         "Z;a;"},
        {R"({"items": [{"name": "x"}]})", ""},
        {"", ""},
        {R"({"items": []})", ""},
        {R"({"domains": []})", unexpected},
        {R"({"items": [1]})", unexpected},
        {R"({"items": [{"state": "active", "smtp_password": "pw-1"}]})", unexpected},
        {"<html>down</html>", unexpected},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        fake.answer("200", each.body);
        EXPECT_EQ(each.result, listed());
    }
    // With a status other than 200 the body is quoted again, unlike the malformed listings above.
    fake.answer("503", "<html>busy</html>");
    EXPECT_EQ("The e-mail service gave an unexpected answer\n - Status: 503\n - Answer: <html>busy</html>\n", listed());
}

// The totals from the one element of "stats"; zero or two elements fail; an empty body or a
// refused key leaves them invalid; a disabled service asks nothing.
TEST_F(EmailServiceTest, StatisticsAreReadFromTheOneElement)
{
    EmailStatistics* statistics = EmailStatistics::create();
    service()->loadStatistics(statistics);
    EXPECT_TRUE(statistics->_valid);
    EXPECT_EQ(12, statistics->_accepted);
    EXPECT_EQ(10, statistics->_delivered);
    EXPECT_EQ(1, statistics->_failed);
    EXPECT_EQ("GET /v3/mg.example.org/stats/total?event=accepted&event=delivered&event=failed&duration=1m",
              fake.show(1, "r['method'] + ' ' + r['path']"));
    EXPECT_NE(std::string::npos, traceFile("statistics.json").find("12"));

    // The failed total lies one level deeper than the other two, under "permanent". The cases
    // below leave out that level, or give a number as a string, and both must fail rather than
    // count as zero.
    const std::string one =
        R"({"accepted": {"total": 1}, "delivered": {"total": 2}, "failed": {"permanent": {"total": 3}}})";
    struct Case {
        const char* status;
        std::string body;
        // Either the three totals and the validity, or the word "unexpected" for a failure that
        // begins with the usual text.
        const char* result;
    } cases[] = {
        {"200", R"({"stats": [)" + one + "]}", "1 2 3 valid"},
        {"200", "", "0 0 0 invalid"},
        {"200", R"({"stats": []})", "unexpected"},
        {"200", R"({"stats": [)" + one + "," + one + "]}", "unexpected"},
        {"200", R"({"stats": [{"accepted": {"total": 1}, "delivered": {"total": 2}, "failed": {"total": 3}}]})",
         "unexpected"},
        {"200",
         R"({"stats": [{"accepted": {"total": "1"}, "delivered": {"total": 2}, "failed": {"permanent": {"total": 3}}}]})",
         "unexpected"},
        {"401", "Forbidden", "0 0 0 invalid"},
        {"500", "<html>down</html>", "unexpected"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        fake.answer(each.status, each.body);
        // The same object serves all cases and is made to look valid before each, so "0 0 0
        // invalid" proves that old totals are cleared: the first case leaves 2 and 3 in the other
        // two fields.
        statistics->_accepted = 9;
        statistics->_valid = true;
        std::string result;
        try {
            service()->loadStatistics(statistics);
            result = std::to_string(statistics->_accepted) + " " + std::to_string(statistics->_delivered) + " " +
                std::to_string(statistics->_failed) + (statistics->_valid ? " valid" : " invalid");
        } catch (const com::Exception& failure) {
            // Another failure is returned in full, so that a mismatch shows what really happened.
            result = traceOf(failure).find("The e-mail service gave an unexpected answer") == 0 ? "unexpected"
                                                                                                : traceOf(failure);
            // The flag was true before the call, so a failed reading must have cleared it before
            // throwing.
            EXPECT_FALSE(statistics->_valid);
        }
        EXPECT_EQ(each.result, result);
    }
    // A refused key ended above without an exception, unlike in a send; a disabled service ends
    // the same way, but without a request, which this count verifies.
    const int asked = fake.requestCount();
    settings.setEnabled(false);
    statistics->_valid = true;
    service()->loadStatistics(statistics);
    EXPECT_FALSE(statistics->_valid);
    EXPECT_EQ(0, statistics->_accepted);
    EXPECT_EQ(asked, fake.requestCount());
}

// The message model: files replaced by kind and name, the first To among copies, clear keeping the id.
TEST(EmailMessageTest, FilesAndRecipientsKeepTheirOrder)
{
    // This test has no fixture, so it opens its own scope before it creates the message.
    com::AutoreleaseScope scope;
    EmailMessage* message = EmailMessage::create();
    EmailMessageTo* recipient = nullptr;
    EXPECT_FALSE(message->firstTo(recipient));
    EmailMessageTo* cc = message->addRecipient();
    cc->kind = EmailMessageTo::Cc;
    EXPECT_FALSE(message->firstTo(recipient));
    // The kind is not set, so this also shows that a new recipient is a To; the Cc ahead of it in
    // the list is passed over.
    EmailMessageTo* to = message->addRecipient();
    ASSERT_TRUE(message->firstTo(recipient));
    EXPECT_EQ(to, recipient);
    // Adding the same kind and name gives back the same object, so a pointer held from the first
    // call stays the list's entry. Names are compared with case: "A" is a second file, and three
    // calls leave two entries.
    EmailMessageFile* first = message->addFile(EmailMessageFile::Attachment, "a", com::MemoryStream::fromString("1"));
    EXPECT_EQ(first, message->addFile(EmailMessageFile::Attachment, "a", com::MemoryStream::fromString("2")));
    EXPECT_NE(first, message->addFile(EmailMessageFile::Attachment, "A", com::MemoryStream::fromString("3")));
    EmailMessageFile* found = nullptr;
    EXPECT_FALSE(message->findFile(found, EmailMessageFile::Inline, "a"));
    ASSERT_TRUE(message->findFile(found, EmailMessageFile::Attachment, "a"));
    EXPECT_EQ(first, found);
    EXPECT_EQ(2u, message->files().size());
    // The id and the flag are both set first, so the checks after clear can tell the one that
    // stays from the one that is reset.
    message->id = "kept";
    message->sent = true;
    message->clear();
    EXPECT_TRUE(message->toIsEmpty());
    EXPECT_TRUE(message->files().empty());
    EXPECT_FALSE(message->sent);
    EXPECT_STREQ("kept", message->id.text());
    // A number that is no kind throws instead of giving a field name, so a wrong kind cannot go
    // out under a made-up field.
    EXPECT_THROW(EmailMessageTo::formField(3), e::ShouldNotGetHere);
    EXPECT_THROW(EmailMessageFile::formField(2), e::ShouldNotGetHere);
}

}  // namespace
