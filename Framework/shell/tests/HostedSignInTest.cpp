// The hosted sign-in of the edit data source page against a loopback stand-in of the hosted
// service (HTTPS, replies from files, certificates issued by a CA of the test's own), and the SSL
// key and certificate rows. openssl judges the signature, the key and the certificate request.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FolderTestSupport.h"
#include "HttpTestServer.h"
#include "OutsideTool.h"
#include "ShellPageSupport.h"
#include "ShellTestSupport.h"
#include "core/comException.h"
#include "formats/Json.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "odbc/odbcSignOn.h"
#include "odbc/odbcSignOnEditor.h"
#include "odbc/odbcSignOnStore.h"
#include "shell/DataSourcePages.h"
#include "shell/EditDataSourcePage.h"
#include "shell/SslTexts.h"

namespace {

using namespace framework;
using Lines = std::vector<std::string>;

using testing_support::readFile;

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string joined(const Lines& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// A PEM file of a Base64 body, in lines of 64.
void writePem(const std::string& path, const char* label, const com::String& base64)
{
    std::string body;
    for (const char* c = base64.text(); *c; ++c)
        if (*c != '\r' && *c != '\n')
            body += *c;
    std::string text = std::string("-----BEGIN ") + label + "-----\n";
    for (size_t i = 0; i < body.size(); i += 64)
        text += body.substr(i, 64) + "\n";
    writeFile(path, text + "-----END " + label + "-----\n");
}

const char* const subject = "/emailAddress=ann@example.com/CN=Ann's College";

class HostedSignIn : public shelltest::GuiProcess, public shelltest::ApplicationDesk {
protected:
    void SetUp() override
    {
        shelltest::ApplicationDesk::SetUp();
        start();
        set = application.dataSourceSet();
        client.open("VantoTest");
        ASSERT_NE(0, server.port);
        http::Connection::setTrustedCertificatesForTesting(server.certificate().c_str());
        previousHost = odbc::SignOn::hostedServerName(1);
        odbc::SignOn::setHostedServerName(1, "localhost");
        hosted::setPort(server.port);
        // The installation's signing key, and the CA that issues the service's certificates.
        tool({"openssl", "genrsa", "-out", path("signing.pem"), "2048"});
        tool({"openssl", "pkcs8", "-topk8", "-nocrypt", "-in", path("signing.pem"), "-outform", "DER", "-out",
              path("signing.der")});
        tool({"openssl", "rsa", "-in", path("signing.pem"), "-pubout", "-out", path("signing-public.pem")});
        hosted::setSigningKey(base64Text(readFile(path("signing.der"))));
        tool({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=Test CA", "-days", "90",
              "-keyout", server.folder + "/ca-key.pem", "-out", server.folder + "/ca.pem"});
        writeFile(server.folder + "/certificate-days", "30");
        reply("request-token-vanto", R"({"success": true, "request-token": "RT-1"})");
        reply("verify-token", R"({"success": true, "access-token": "AT-1"})");
        signInReply("acct_login", R"([{"code": "db_one", "name": "One"}])");
    }
    void TearDown() override
    {
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        odbc::SignOn::setHostedServerName(1, previousHost);
        hosted::setPort(443);
        hosted::setSigningKey(com::String());
        shelltest::ApplicationDesk::TearDown();
    }
    std::string path(const char* name) const { return folders.folder + "/" + name; }
    void tool(const std::vector<std::string>& command)
    {
        platform::CapturedRun run = testing_support::runTool(command);
        ASSERT_EQ(0, run.exitCode) << command[0] << " " << command[1] << "\n" << run.output;
    }
    void reply(const char* name, const std::string& json) { writeFile(server.folder + "/reply-api-" + name, json); }
    void signInReply(const char* login, const char* dbs, const char* replySubject = subject)
    {
        reply("data-source",
              std::string(R"({"login": ")") + login +
                  R"(", "email": "ann@example.com", "issuer": "/CN=Test CA", "name": "Ann's College",)"
                  R"( "password": "pw-123", "subject": ")" +
                  replySubject + R"(", "dbs": )" + dbs + "}");
    }
    EditDataSourcePage* show(EditDataSourcePage* page)
    {
        EXPECT_TRUE(
            home->pushPageForAnswer(page, qv::Page::Completion(home.get(), &shelltest::HomePage::completed), page));
        pump();
        return page;
    }
    // Runs the page's threads until it rests in a state without one.
    void settle(EditDataSourcePage* page)
    {
        for (int i = 0; i < 5 && controller()->foreThread(); ++i)
            waitForThread(process);
        pump();
    }
    void signIn(EditDataSourcePage* page, const char* code = "123456")
    {
        page->emailText().setString("ann@example.com");
        page->sendCode();
        settle(page);
        if (page->state() != EditDataSourcePage::EnterCode)
            return;
        page->codeText().setString(code);
        page->verifyCode();
        settle(page);
    }
    // Back to the home page, past an error page and without saving.
    void leave(EditDataSourcePage* page)
    {
        if (fore() != page) {
            ASSERT_TRUE(page->becomeFore());
            pump();
        }
        qv::Link* discard = shelltest::findLink(menu("I would like to"), "Discard Changes");
        ASSERT_TRUE(discard);
        discard->click();
        pump();
        ASSERT_EQ(home.get(), fore());
    }
    // The body of the n-th request the service received.
    std::string body(int n) const
    {
        std::string request = server.request(n);
        size_t at = request.find("\r\n\r\n");
        return at == std::string::npos ? std::string() : request.substr(at + 4);
    }
    // A hosted definition holding a key and a certificate that lasts `days`, with the sign-in's
    // login and database.
    odbc::SignOn* addHosted(int days, const char* name = "Ann's College")
    {
        tool({"openssl", "req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", path("old.pem"), "-subj", subject,
              "-out", path("old.csr")});
        tool({"openssl", "x509", "-req", "-in", path("old.csr"), "-CA", server.folder + "/ca.pem", "-CAkey",
              server.folder + "/ca-key.pem", "-days", std::to_string(days), "-outform", "DER", "-out",
              path("old.der")});
        tool(
            {"openssl", "rsa", "-in", path("old.pem"), "-traditional", "-outform", "DER", "-out", path("old-key.der")});
        odbc::SignOnEditor editor;
        editor.createInSet(set);
        editor.setName(name);
        editor.setType(odbc::SignOn::MySQL);
        editor.setServer("localhost");
        editor.setDatabase("db_one");
        editor.setMode(odbc::SignOn::ServerAuthentication);
        editor.setPrompt(odbc::SignOn::Nothing);
        editor.setSharedUser("acct_login");
        editor.setSharedPassword("pw-123");
        editor.setSslCert(base64Text(readFile(path("old.der"))));
        editor.setSslKey(base64Text(readFile(path("old-key.der"))));
        return editor.save();
    }

    odbc::SignOnSet* set = nullptr;
    http::Client client;
    testing_support::HttpTestServer server{true};
    com::String previousHost;
};

// E-mail, code and the hosted form in order; the signature, the generated key and the certificate
// request pass openssl; the saved definition holds key and certificate, which its connection copy
// writes for MySQL, and neither the password nor the key leaves through the store or an export.
TEST_F(HostedSignIn, SignsInGeneratesAKeyAndRequestsTheCertificate)
{
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    EditDataSourcePage* page = show(EditDataSourcePage::createForAddHosted(stored, 1));
    EXPECT_EQ(EditDataSourcePage::EnterEmail, page->state());
    EXPECT_EQ((Lines{"Add Data Source", "Sign In", "You are signing into https://localhost.",
                     "Please enter the email assigned to your account.",
                     "A sign in code will be sent to your email address.", "Email:|"}),
              document());
    page->emailText().setString("  ");
    page->sendCode();
    EXPECT_STREQ("Email cannot be blank!", page->attention().text());
    page->emailText().setString("ann at example");
    page->sendCode();
    EXPECT_NE(std::string::npos, std::string(page->attention().text()).find("Invalid email address!"));
    EXPECT_EQ(0, server.requestCount());

    page->emailText().setString("ann@example.com");
    page->sendCode();
    settle(page);
    ASSERT_EQ(EditDataSourcePage::EnterCode, page->state()) << joined(document());
    EXPECT_NE(std::string::npos, server.request(1).find("POST /api/request-token-vanto "));
    EXPECT_NE(std::string::npos, server.request(1).find("Content-Type: application/json"));
    // The signature covers "timestamp|email|login" (an empty login ends it with the bar).
    std::string fields = testing_support::runPython(
        "import base64, json, re\n"
        "b = json.loads(open('" +
        server.folder +
        "/request-1', 'rb').read().split(b'\\r\\n\\r\\n', 1)[1])\n"
        "open('" +
        path("message") +
        "', 'w').write(b['timestamp'] + '|' + b['email'] + '|' + b['login'])\n"
        "open('" +
        path("signature") +
        "', 'wb').write(base64.b64decode(b['signature']))\n"
        "print(bool(re.fullmatch(r'\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d', b['timestamp'])), repr(b['login']))\n");
    EXPECT_EQ("True ''\n", fields);
    platform::CapturedRun verified =
        testing_support::runTool({"openssl", "dgst", "-sha1", "-verify", path("signing-public.pem"), "-signature",
                                  path("signature"), path("message")});
    EXPECT_EQ(0, verified.exitCode) << verified.output;

    // Five digits are refused without a request; letters never reach the field.
    page->codeText().setString("12345");
    page->verifyCode();
    EXPECT_STREQ("Code must be 6 digits!", page->attention().text());
    page->codeText().setString("1a2b3c");
    EXPECT_STREQ("123", page->codeText().text().text());
    EXPECT_EQ(1, server.requestCount());

    page->codeText().setString("123456");
    page->verifyCode();
    settle(page);
    ASSERT_EQ(EditDataSourcePage::HostedEditing, page->state()) << joined(document());
    ASSERT_EQ(page, fore()) << joined(document());
    // The members in any order: the writer keeps them in the order of their names' atoms, which
    // depends on what the process interned first.
    EXPECT_EQ("[('code', '123456'), ('email', 'ann@example.com'), ('request-token', 'RT-1')]\n",
              testing_support::runPython("import json\nprint(sorted(json.loads(open('" + server.folder +
                                         "/request-2', 'rb').read().split(b'\\r\\n\\r\\n', 1)[1]).items()))\n"));
    EXPECT_NE(std::string::npos, server.request(3).find("POST /api/data-source "));
    EXPECT_NE(std::string::npos, server.request(3).find("Authorization: Bearer AT-1"));
    EXPECT_EQ("null", body(3));
    EXPECT_NE(std::string::npos, server.request(4).find("POST /api/certificate "));
    EXPECT_NE(std::string::npos, server.request(4).find("Authorization: Bearer AT-1"));
    EXPECT_EQ(4, server.requestCount());

    // The key: 2048 bits, exponent 17; the request: signed by it, emailAddress then CN.
    EXPECT_TRUE(page->keyPresent());
    EXPECT_EQ(2048, page->keySize());
    writePem(path("generated.pem"), "RSA PRIVATE KEY", page->editor().sslKey());
    platform::CapturedRun check =
        testing_support::runTool({"openssl", "rsa", "-in", path("generated.pem"), "-check", "-text", "-noout"});
    EXPECT_EQ(0, check.exitCode) << check.output;
    EXPECT_NE(std::string::npos, check.output.find("RSA key ok"));
    EXPECT_NE(std::string::npos, check.output.find("Private-Key: (2048 bit"));
    EXPECT_NE(std::string::npos, check.output.find("publicExponent: 17 (0x11)"));
    platform::CapturedRun request = testing_support::runTool(
        {"openssl", "req", "-inform", "DER", "-in", server.folder + "/csr-4.der", "-verify", "-noout", "-subject"});
    EXPECT_EQ(0, request.exitCode) << request.output;
    EXPECT_NE(std::string::npos, request.output.find("subject=emailAddress = ann@example.com, CN = Ann's College"))
        << request.output;

    // The form: one database names the source after the account.
    EXPECT_TRUE(page->certificatePresent());
    EXPECT_EQ(subject, std::string(page->subjectText().text()));
    EXPECT_STREQ("/CN=Test CA", page->issuerText().text());
    EXPECT_STREQ("Ann's College", page->nameText().text().text());
    Lines shown = document();
    EXPECT_EQ("Sign In", shown[1]);
    EXPECT_NE(std::string::npos, joined(shown).find("Type:|Hosted\n"));
    EXPECT_NE(std::string::npos, joined(shown).find("SSL Certificate expires in 30 days"));
    EXPECT_NE(std::string::npos, joined(shown).find("Shared Password:|<9F><9F><9F><9F><9F><9F>\n"));
    EXPECT_EQ(std::string::npos, joined(shown).find("pw-123"));
    EXPECT_EQ(2, page->promptValue().itemCount());

    ASSERT_TRUE(page->save()) << page->attention().text();
    odbc::SignOn* saved = stored->object();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isHosted());
    EXPECT_STREQ("db_one", saved->database().text());
    EXPECT_STREQ("acct_login", saved->sharedUser().text());
    EXPECT_STREQ("pw-123", saved->sharedPassword().text());
    EXPECT_FALSE(saved->sslCert().isEmpty());
    EXPECT_FALSE(saved->sslKey().isEmpty());
    odbc::SignOn* connection = saved->connectionCopy();
    EXPECT_NE(std::string::npos, readFile(connection->sslKeyFile().native()).find("-----BEGIN RSA PRIVATE KEY-----"));
    EXPECT_NE(std::string::npos, readFile(connection->sslCertFile().native()).find("-----BEGIN CERTIFICATE-----"));

    std::string keyStart(saved->sslKey().text(), 40);
    saved->exportFile(file::Path(path("export.xml").c_str()));
    std::string exported = readFile(path("export.xml"));
    EXPECT_EQ(std::string::npos, exported.find("pw-123"));
    EXPECT_EQ(std::string::npos, exported.find(keyStart));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folders.folder)) {
        if (!entry.is_regular_file() || entry.path().string().find("/config") == std::string::npos)
            continue;
        std::string text = readFile(entry.path().string());
        EXPECT_EQ(std::string::npos, text.find("pw-123")) << entry.path();
        EXPECT_EQ(std::string::npos, text.find(keyStart)) << entry.path();
    }
    std::string keys = readFile(path("CurrentUser.keys"));
    EXPECT_EQ(std::string::npos, keys.find("pw-123"));
    EXPECT_EQ(std::string::npos, keys.find(keyStart));
}

// The replies that end a request otherwise: each leaves the page in its state with its text.
TEST_F(HostedSignIn, RepliesThatAreNotASignIn)
{
    struct Case {
        const char* requestReply;
        const char* verifyReply;
        EditDataSourcePage::State state;
        std::vector<std::string> texts;  // in the attention or on the error page
        const char* signInReply = nullptr;
    } cases[] = {
        {R"({"success": false, "not-registered": true})",
         "",
         EditDataSourcePage::EnterEmail,
         {"Email is not registered."}},
        {R"({"success": false, "error": "Quota exceeded"})",
         "",
         EditDataSourcePage::EnterEmail,
         {"API Error", "Error: Quota exceeded", "Could not send sign in code"}},
        {R"([1, 2])",
         "",
         EditDataSourcePage::EnterEmail,
         {"The hosted service's reply could not be read", "Reply: /api/request-token-vanto", "Fault: not a JSON object",
          "Could not send sign in code"}},
        {R"({"request-token": "RT"})",
         "",
         EditDataSourcePage::EnterEmail,
         {"Reply: /api/request-token-vanto", "Field: success", "Fault: missing or not true or false"}},
        {R"({"success": true, "request-token": ""})",
         "",
         EditDataSourcePage::EnterEmail,
         {"Reply: /api/request-token-vanto", "Field: request-token", "Fault: empty"}},
        {R"({"success": true, "request-token": "RT-1"})",
         R"({"success": false})",
         EditDataSourcePage::EnterEmail,
         {"Reply: /api/verify-token", "Field: error", "Could not verify sign in code"}},
        {R"({"success": true, "request-token": "RT-1"})",
         R"({"success": false, "try-again": true})",
         EditDataSourcePage::EnterCode,
         {"The sign in code is incorrect, please try again."}},
        {R"({"success": true, "request-token": "RT-1"})",
         R"({"success": false, "error": "Locked"})",
         EditDataSourcePage::EnterEmail,
         {"API Error", "Error: Locked", "Could not verify sign in code"}},
        {R"({"success": true, "request-token": "RT-1"})",
         R"({"success": true, "access-token": "AT-1"})",
         EditDataSourcePage::EnterEmail,
         {"The hosted service's reply could not be read", "Reply: /api/data-source", "Field: login",
          "Could not verify sign in code"},
         R"({"email": "ann@example.com"})"},
    };
    for (const Case& each : cases) {
        reply("request-token-vanto", each.requestReply);
        reply("verify-token", each.verifyReply);
        if (each.signInReply)
            reply("data-source", each.signInReply);
        com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
        EditDataSourcePage* page = show(EditDataSourcePage::createForAddHosted(stored, 1));
        signIn(page);
        std::string shown = joined(document()) + page->attention().text();
        EXPECT_EQ(each.state, page->state()) << each.requestReply << "\n" << shown;
        for (const std::string& text : each.texts)
            EXPECT_NE(std::string::npos, shown.find(text)) << text << "\n" << shown;
        leave(page);
    }
}

// A sign-in reply that lacks a field, or holds one of another type, is refused with the reply and
// the field named: the reply is the service's, never a check of the program's own.
TEST(HostedSignInReply, EachFieldItNeeds)
{
    const std::string whole = R"("email": "e", "issuer": "i", "name": "n", "password": "p", "subject": "s")";
    struct Case {
        std::string reply;
        const char* field;
        const char* fault;
    } cases[] = {
        {R"({"login": "x"})", "email", "missing or not a text"},
        {R"({"login": "x", "email": "e", "name": "n", "password": "p", "subject": "s", "dbs": []})", "issuer",
         "missing or not a text"},
        {R"({"login": "x", "email": "e", "issuer": "i", "password": "p", "subject": "s", "dbs": []})", "name",
         "missing or not a text"},
        {R"({"login": "x", "email": "e", "issuer": "i", "name": "n", "subject": "s", "dbs": []})", "password",
         "missing or not a text"},
        {R"({"login": "x", "email": "e", "issuer": "i", "name": "n", "password": "p", "dbs": []})", "subject",
         "missing or not a text"},
        {R"({"login": "x", "email": 7, "issuer": "i", "name": "n", "password": "p", "subject": "s", "dbs": []})",
         "email", "missing or not a text"},
        {R"({"login": "x", )" + whole + "}", "dbs", "missing or not a list"},
        {R"({"login": "x", )" + whole + R"(, "dbs": {"code": "c"}})", "dbs", "missing or not a list"},
        {R"({"login": "x", )" + whole + R"(, "dbs": [{"code": "c", "name": "n"}, 1]})", "dbs[1]", "not an object"},
        {R"({"login": "x", )" + whole + R"(, "dbs": [{"name": "n"}]})", "dbs[0].code", "missing or not a text"},
        {R"({"login": "x", )" + whole + R"(, "dbs": [{"code": "c", "name": null}]})", "dbs[0].name",
         "missing or not a text"},
    };
    for (const Case& each : cases) {
        com::AutoreleaseScope scope;
        json::JsonObject* object = nullptr;
        json::Json* parsed = json::Json::parse(com::String(each.reply.c_str()));
        ASSERT_TRUE(parsed && parsed->isObject(object)) << each.reply;
        com::Retained<EditDataSourceSignIn> signIn;
        signIn.adopt(new EditDataSourceSignIn());
        try {
            signIn->read(object);
            ADD_FAILURE() << "read: " << each.reply;
        } catch (const e::Failure& failure) {
            EXPECT_EQ(std::string("The hosted service's reply could not be read\nReply: /api/data-source\nField: ") +
                          each.field + "\nFault: " + each.fault,
                      failure.traceText().cString())
                << each.reply;
        }
    }
}

// An edit of an existing hosted source that is not registered says so; a login other than the
// source's, or a database it cannot use, ends the sign-in; a new source with no database ends
// too, and with two it is named after the account and the first.
TEST_F(HostedSignIn, WhatTheSignInMustMatch)
{
    odbc::SignOn* existing = addHosted(90);
    reply("request-token-vanto", R"({"success": false, "not-registered": true})");
    EditDataSourcePage* page = show(EditDataSourcePage::createForEdit(existing));
    EXPECT_EQ(EditDataSourcePage::EnterEmail, page->state());
    EXPECT_NE(std::string::npos, joined(document()).find("Please enter the email assigned to account, acct_login."));
    signIn(page);
    EXPECT_STREQ("Email is not registered OR does not match Data Source.", page->attention().text());

    reply("request-token-vanto", R"({"success": true, "request-token": "RT-1"})");
    signInReply("someone_else", R"([{"code": "db_one", "name": "One"}])");
    signIn(page);
    EXPECT_EQ(EditDataSourcePage::WrongSignIn, page->state());
    EXPECT_EQ((Lines{"Edit Data Source", "Wrong Sign In",
                     "Your login (someone_else) does not match the login of the existing Data Source (acct_login)."}),
              document());
    EXPECT_EQ((Lines{"[Discard Changes]"}), shelltest::textLines(menu("I would like to")));
    leave(page);

    signInReply("acct_login", R"([{"code": "db_two", "name": "Two"}])");
    page = show(EditDataSourcePage::createForEdit(existing));
    signIn(page);
    EXPECT_EQ(EditDataSourcePage::DatabaseNotAvailable, page->state());
    leave(page);

    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    signInReply("acct_login", "[]");
    page = show(EditDataSourcePage::createForAddHosted(stored, 1));
    signIn(page);
    EXPECT_EQ(EditDataSourcePage::NoDatabases, page->state());
    EXPECT_EQ("No Databases Available", document()[1]);
    leave(page);

    signInReply("acct_login", R"([{"code": "db_one", "name": "One"}, {"code": "db_two", "name": "Two"}])");
    page = show(EditDataSourcePage::createForAddHosted(stored, 1));
    signIn(page);
    ASSERT_EQ(EditDataSourcePage::HostedEditing, page->state());
    EXPECT_STREQ("Ann's College (One)", page->nameText().text().text());
    EXPECT_EQ(2, page->databasesValue().itemCount());
}

// A certificate with 45 days left is kept (with its warning); with 30 it is requested again and
// stored; a subject other than the service's is refused at save; "Generate Another" for the key
// drops the certificate.
TEST_F(HostedSignIn, RenewsWhatExpiresAndChecksWhatItStores)
{
    odbc::SignOn* existing = addHosted(45);
    com::String oldCertificate = existing->sslCert();
    EditDataSourcePage* page = show(EditDataSourcePage::createForEdit(existing));
    signIn(page);
    ASSERT_EQ(EditDataSourcePage::HostedEditing, page->state()) << joined(document());
    EXPECT_EQ(3, server.requestCount());
    EXPECT_NE(std::string::npos, joined(document()).find("SSL Certificate expires in 45 days"));
    EXPECT_TRUE(page->save()) << page->attention().text();
    leave(page);

    existing = addHosted(30, "Renewed");
    oldCertificate = existing->sslCert();
    page = show(EditDataSourcePage::createForRenewCertificate(existing));
    EXPECT_EQ("Renew SSL Certificate", title());
    signIn(page);
    // The renewed certificate is stored and the page completes at once.
    EXPECT_EQ(home.get(), fore()) << joined(document());
    EXPECT_EQ(7, server.requestCount());
    odbc::SignOn* renewed = nullptr;
    ASSERT_TRUE(set->findByName("Renewed", renewed));
    EXPECT_FALSE(renewed->sslCert().equals(oldCertificate));

    signInReply("acct_login", R"([{"code": "db_one", "name": "One"}])",
                "/CN=Ann's College/emailAddress=ann@example.com");
    page = show(EditDataSourcePage::createForEdit(addHosted(45, "Order")));
    signIn(page);
    ASSERT_EQ(EditDataSourcePage::HostedEditing, page->state());
    EXPECT_FALSE(page->save());
    EXPECT_STREQ("SSL Certificate's subject is not correct, please generate another!", page->attention().text());

    page->chooseKey(EditDataSourcePage::SSL_Set);
    EXPECT_TRUE(page->keyPresent());
    EXPECT_FALSE(page->certificatePresent());
    EXPECT_STREQ("No", page->certificateValue().selectedText().text());
    EXPECT_FALSE(page->save());
    EXPECT_STREQ("SSL Certificate must be generated!", page->attention().text());
}

// In the plain form a key file may be PKCS #1 or PKCS #8 (kept as PKCS #1); a file without a key
// keeps the layer's messages and changes nothing.
TEST_F(HostedSignIn, KeyFilesOfBothForms)
{
    tool({"openssl", "genrsa", "-out", path("pkcs8.pem"), "1024"});
    ASSERT_NE(std::string::npos, readFile(path("pkcs8.pem")).find("-----BEGIN PRIVATE KEY-----"));
    tool({"openssl", "rsa", "-in", path("pkcs8.pem"), "-traditional", "-out", path("pkcs1.pem")});
    writeFile(path("nothing.pem"), "no key here\n");
    com::Retained<EditDataSourcePage::Answer> stored = EditDataSourcePage::Answer::create(nullptr);
    EditDataSourcePage* page = show(EditDataSourcePage::createForAdd(odbc::SignOn::MySQL, stored));
    shelltest::ChosenFiles files;
    files.answers = {path("nothing.pem"), path("pkcs8.pem"), path("pkcs1.pem")};

    page->chooseKey(EditDataSourcePage::SSL_Set);
    EXPECT_FALSE(page->keyPresent());
    EXPECT_NE(std::string::npos, std::string(page->attention().text()).find("Cannot extract SSL Key from file"));
    EXPECT_NE(std::string::npos, std::string(page->attention().text()).find("Did not find beginning"));
    ASSERT_EQ(1u, files.asked.size());
    EXPECT_EQ("Select an SSL Key", files.asked[0].title);
    EXPECT_EQ("SSL Key (*.pem)|*.pem", files.asked[0].filter);

    page->chooseKey(EditDataSourcePage::SSL_Set);
    ASSERT_TRUE(page->keyPresent()) << page->attention().text();
    EXPECT_EQ(1024, page->keySize());
    writePem(path("kept.pem"), "RSA PRIVATE KEY", page->editor().sslKey());
    platform::CapturedRun kept =
        testing_support::runTool({"openssl", "rsa", "-in", path("kept.pem"), "-check", "-noout"});
    EXPECT_EQ(0, kept.exitCode) << kept.output;
    com::String fromPkcs8 = page->editor().sslKey();

    page->chooseKey(EditDataSourcePage::SSL_Set);
    EXPECT_TRUE(page->keyPresent());
    EXPECT_EQ(decodedBase64(fromPkcs8), decodedBase64(page->editor().sslKey()));
    EXPECT_STREQ("Yes", page->keyValue().selectedText().text());
    EXPECT_NE(std::string::npos, joined(document()).find("Key Size:  1024 bit"));

    // A certificate file: present, with its names; the plain form may also save without either.
    files.answers = {server.folder + "/ca.pem"};
    page->chooseCertificate(EditDataSourcePage::SSL_Set);
    EXPECT_TRUE(page->certificatePresent()) << page->attention().text();
    EXPECT_STREQ("/CN=Test CA", page->subjectText().text());
    EXPECT_EQ("Select an SSL Certificate", files.asked.back().title);
    page->chooseKey(EditDataSourcePage::SSL_Clear);
    page->chooseCertificate(EditDataSourcePage::SSL_Clear);
    page->nameText().setString("Plain");
    page->serverText().setString("db");
    page->databaseText().setString("vanto");
    ASSERT_TRUE(page->save()) << page->attention().text();
    EXPECT_TRUE(stored->object()->sslKey().isEmpty());
    EXPECT_TRUE(stored->object()->sslCert().isEmpty());
}

// The view of a definition with a key and a certificate shows the key's size and the names,
// emailAddress by its name.
TEST_F(HostedSignIn, TheViewShowsKeyAndCertificate)
{
    ASSERT_TRUE(home->pushPage(ViewDataSourcePage::create(addHosted(45))));
    pump();
    std::string shown = joined(document());
    EXPECT_NE(std::string::npos, shown.find("2048 bit")) << shown;
    EXPECT_NE(std::string::npos, shown.find(std::string("|") + subject + "\n")) << shown;
    EXPECT_NE(std::string::npos, shown.find("|/CN=Test CA\n")) << shown;
}

// The login page's warning link opens the renewal of the selected hosted source.
TEST_F(HostedSignIn, TheLoginPageOpensTheRenewal)
{
    addHosted(30);
    ASSERT_TRUE(application.startLogin(home));
    pump();
    qv::Link* renew = shelltest::findLink(window()->document(), "Renew SSL Certificate");
    ASSERT_TRUE(renew) << joined(document());
    renew->click();
    pump();
    EXPECT_EQ("Renew SSL Certificate", title());
    auto* page = dynamic_cast<EditDataSourcePage*>(fore());
    ASSERT_TRUE(page);
    EXPECT_EQ(EditDataSourcePage::EnterEmail, page->state());
}

}  // namespace
