#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "EnvironmentScope.h"
#include "FailureText.h"
#include "FormatsTestSupport.h"
#include "HttpTestServer.h"
#include "ProtectTestSupport.h"
#include "RSATestSupport.h"
#include "core/comObject.h"
#include "crypto/comProtect.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "http/httpOAuth.h"
#include "http/httpRequest.h"
#include "platform/KeyStore.h"
#include "system/comRegistry.h"

namespace http_connection_test {

using formatstest::str;

std::string body(http::Response* response)
{
    com::Stream* stream = response->stream();
    std::string all;
    char buffer[1000];
    int32_t read = 0;
    do {
        stream->read(buffer, sizeof buffer, read);
        all.append(buffer, size_t(read));
    } while (read > 0);
    return all;
}

class HttpConnectionTest : public ::testing::Test {
protected:
    testing_support::HttpClientSetting setting;
    http::Client& client = setting.client;
    com::AutoreleaseScope scope;
};

TEST_F(HttpConnectionTest, PlainRequestsAndStatuses)
{
    testing_support::HttpTestServer server(false);
    ASSERT_NE(server.port, 0);
    http::Connection* connection = http::Connection::open("127.0.0.1", server.port, false);

    http::Response* ok = connection->requestNoBody("");
    EXPECT_EQ(ok->statusCode(), 200);
    EXPECT_EQ(str(ok->statusText()), "OK");
    EXPECT_EQ(str(ok->path()), "/");
    http::ResponseStream* stream = ok->stream();
    EXPECT_EQ(body(ok), "hello");
    EXPECT_EQ(stream->getSize(), 5);
    EXPECT_EQ(stream->position(), 5);
    EXPECT_EQ(server.request(1),
              "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port) + "\r\nUser-Agent: VantoTest\r\n\r\n");

    // No Content-Length: read to the end, no size.
    http::Response* open = connection->requestNoBody("nolength");
    EXPECT_EQ(body(open), std::string(5000, 'x'));
    EXPECT_FALSE(open->stream()->streamHasSize());
    EXPECT_EQ(open->stream()->position(), 5000);

    http::Response* missing = connection->requestNoBody("missing");
    EXPECT_EQ(missing->statusCode(), 404);
    EXPECT_EQ(str(missing->statusText()), "Not Found");
    std::string text = testing_support::failureText([&] { connection->requestOkNoBody("missing"); });
    EXPECT_EQ(text,
              "Requesting HTTP page\n - http://127.0.0.1:" + std::to_string(server.port) +
                  "/missing\n - Response Code: 404\n - Response Text: Not Found")
        << text;

    http::Response* head = connection->requestHeaders("/ok");
    EXPECT_EQ(head->statusCode(), 200);
    EXPECT_EQ(server.request(server.requestCount()).substr(0, 16), "HEAD /ok HTTP/1.");
}

// A body limit takes an answer up to it and ends a longer one there, with or without a stated
// length; no limit takes everything.
TEST_F(HttpConnectionTest, ABodyLimitEndsALongerAnswer)
{
    testing_support::HttpTestServer server(false);
    ASSERT_NE(server.port, 0);
    http::Connection* connection = http::Connection::open("127.0.0.1", server.port, false);
    struct Case {
        const char* path;
        int64_t limit;
        bool taken;
    } cases[] = {
        {"", 5, true}, {"", 4, false}, {"nolength", 5000, true}, {"nolength", 4999, false}, {"nolength", -1, true}};
    for (const Case& each : cases) {
        connection->setBodyLimit(each.limit);
        std::string text = testing_support::failureText([&] { connection->requestOkNoBody(each.path); });
        if (each.taken) {
            EXPECT_EQ("", text) << each.path << " " << each.limit;
        } else {
            EXPECT_NE(std::string::npos, text.find("The answer is longer than expected")) << text;
            EXPECT_NE(std::string::npos, text.find(" - Limit: " + std::to_string(each.limit) + " bytes")) << text;
        }
    }
}

TEST_F(HttpConnectionTest, ServerChallengeIsAnsweredOnce)
{
    testing_support::HttpTestServer server(false);
    http::Connection* connection = http::Connection::open("127.0.0.1", server.port, false);
    EXPECT_EQ(connection->requestNoBody("/auth")->statusCode(), 401);  // no credentials: no retry
    EXPECT_EQ(server.requestCount(), 1);

    connection->setCredentials("user", "secret");
    http::Response* response = connection->requestNoBody("/auth");
    EXPECT_EQ(response->statusCode(), 200);
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_EQ(server.request(2).find("Authorization"), std::string::npos);
    EXPECT_NE(server.request(3).find("Authorization: Basic dXNlcjpzZWNyZXQ=\r\n"), std::string::npos);
    // The scheme that worked is offered at once next time.
    EXPECT_EQ(connection->scheme(), http::Connection::Basic);
    EXPECT_EQ(connection->requestNoBody("/auth")->statusCode(), 200);
    EXPECT_EQ(server.requestCount(), 4);

    // Wrong credentials: one retry, then the 401 goes to the caller.
    connection->setCredentials("user", "wrong");
    EXPECT_EQ(connection->requestNoBody("/auth")->statusCode(), 401);
    EXPECT_EQ(server.requestCount(), 6);
}

TEST_F(HttpConnectionTest, ConnectionFailuresMapToTheirKinds)
{
    // A port nobody listens on.
    int port;
    {
        testing_support::HttpTestServer server(false);
        port = server.port;
    }
    http::Connection* refused = http::Connection::open("127.0.0.1", port, false);
    try {
        refused->requestNoBody("x");
        FAIL() << "no failure";
    } catch (const e::WinHttp& failure) {
        EXPECT_EQ(failure.code(), 12029u);
        EXPECT_TRUE(failure.isConnectionFailure());
        std::string text = str(failure.traceText());
        EXPECT_EQ(text.rfind("Requesting HTTP page\n - http://127.0.0.1:" + std::to_string(port) + "/x\n", 0), 0u)
            << text;
        EXPECT_NE(text.find(" - A connection with the server could not be established"), std::string::npos) << text;
    }

    testing_support::HttpTestServer slow(false);
    http::Connection* connection = http::Connection::open("127.0.0.1", slow.port, false);
    connection->setTimeout(1);
    try {
        connection->requestNoBody("/slow");
        FAIL() << "no failure";
    } catch (const e::WinHttp& failure) {
        EXPECT_EQ(failure.code(), 12002u);
        EXPECT_TRUE(failure.isConnectionFailure());
        std::string text = str(failure.traceText());
        EXPECT_NE(text.find(" - The operation timed out"), std::string::npos) << text;
        EXPECT_NE(text.find("Requesting HTTP page\n - http://127.0.0.1:" + std::to_string(slow.port) + "/slow"),
                  std::string::npos)
            << text;
    }
}

// Without a time-out of its own a request waits as WinHTTP's defaults do, 30 seconds for an answer,
// and then fails as a time-out instead of waiting for a silent server for ever. The test shortens
// the default wait, so that it ends in seconds where the program's would end in half a minute.
TEST_F(HttpConnectionTest, WithoutATimeOutASilentServerStillEndsTheWait)
{
    EXPECT_EQ(60, http::Connection::DefaultConnectSeconds);
    EXPECT_EQ(30, http::Connection::DefaultDataSeconds);
    testing_support::HttpTestServer silent(false);
    http::Connection* connection = http::Connection::open("127.0.0.1", silent.port, false);
    http::Connection::setDefaultDataSecondsForTesting(2);
    auto start = std::chrono::steady_clock::now();
    try {
        connection->requestNoBody("/silent");
        ADD_FAILURE() << "no failure";
    } catch (const e::WinHttp& failure) {
        EXPECT_EQ(failure.code(), 12002u);
    }
    http::Connection::setDefaultDataSecondsForTesting(0);
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The server answers after 40 seconds: the request gave up at its default wait, long before.
    EXPECT_GE(waited.count(), 1900);
    EXPECT_LT(waited.count(), 20000);
}

TEST_F(HttpConnectionTest, PathsCannotCarryHeaderLines)
{
    testing_support::HttpTestServer server(false);
    http::Connection* connection = http::Connection::open("127.0.0.1", server.port, false);
    for (const char* path : {"/x\r\nX-Injected: 1", "/x y"}) {
        std::string text = testing_support::failureText([&] { connection->requestNoBody(path); });
        EXPECT_NE(text.find("Win32 # 12005"), std::string::npos) << text;
        EXPECT_NE(text.find("The URL is invalid"), std::string::npos) << text;
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(HttpConnectionTest, TlsVerifiesTheServerCertificate)
{
    testing_support::HttpTestServer server(true);
    ASSERT_NE(server.port, 0);
    http::Connection* connection = http::Connection::openSecure("127.0.0.1", server.port);
    // Not in the system store: refused.
    try {
        connection->requestNoBody("/ok");
        FAIL() << "no failure";
    } catch (const e::WinHttp& failure) {
        EXPECT_EQ(failure.code(), 12175u);
        EXPECT_NE(str(failure.traceText()).find("Secure Failure: 00000008"), std::string::npos)
            << str(failure.traceText());
    }
    EXPECT_EQ(server.requestCount(), 0);

    http::Connection::setTrustedCertificatesForTesting(server.certificate().c_str());
    http::Response* response = connection->requestNoBody("/ok");
    http::Connection::setTrustedCertificatesForTesting(nullptr);
    EXPECT_EQ(response->statusCode(), 200);
    EXPECT_EQ(body(response), "hello");
    // The newest protocol is taken when the server offers it.
    EXPECT_EQ(server.tlsVersion(1), "TLSv1.3");

    // A trusted certificate for another name is refused as well.
    testing_support::HttpTestServer other(true, "DNS:other.invalid");
    http::Connection::setTrustedCertificatesForTesting(other.certificate().c_str());
    std::string text = testing_support::failureText(
        [&] { http::Connection::openSecure("127.0.0.1", other.port)->requestNoBody("/ok"); });
    http::Connection::setTrustedCertificatesForTesting(nullptr);
    EXPECT_NE(text.find("Win32 # 12175"), std::string::npos) << text;
    EXPECT_NE(text.find("Secure Failure: 00000010"), std::string::npos) << text;
    EXPECT_EQ(other.requestCount(), 0);

    // A server that never speaks TLS fails the channel itself.
    testing_support::HttpTestServer plain(false);
    text = testing_support::failureText(
        [&] { http::Connection::openSecure("127.0.0.1", plain.port)->requestNoBody("/ok"); });
    EXPECT_NE(text.find("Win32 # 12175"), std::string::npos) << text;
    EXPECT_NE(text.find("Secure Failure: 80000000"), std::string::npos) << text;
}

TEST_F(HttpConnectionTest, ProxyChallengeUsesStoredCredentialsOnce)
{
    testing_support::HttpTestServer proxy(false);
    std::string address = "http://127.0.0.1:" + std::to_string(proxy.port);
    testing_support::EnvironmentScope environment;
    environment.set("http_proxy", address).unset("no_proxy").unset("NO_PROXY");
    http::Connection* connection = http::Connection::open("example.invalid", 0, false);
    com::String user, password;
    EXPECT_FALSE(client.proxyCredentials(user, password));
    EXPECT_EQ(connection->requestNoBody("/x")->statusCode(), 407);
    EXPECT_EQ(proxy.requestCount(), 1);
    client.setProxyCredentials("proxy", "pass");
    // Kept protected, never readable in the key store.
    {
        com::Registry* key = com::Registry::create();
        ASSERT_TRUE(key->openCurrentUser("Software\\Tessaveron\\Proxy"));
        std::string blob(4096, '\0');
        int count = int(blob.size());
        ASSERT_TRUE(key->getBinary(blob.data(), count, "Proxy"));
        blob.resize(size_t(count));
        EXPECT_TRUE(com::isProtected(blob.data(), blob.size()));
        EXPECT_EQ(blob.find("pass"), std::string::npos);
        EXPECT_EQ(com::unprotect(blob), std::string("proxy\0pass", 10));
    }
    EXPECT_TRUE(client.proxyCredentials(user, password));
    EXPECT_EQ(str(user) + ":" + str(password), "proxy:pass");
    http::Response* response = connection->requestNoBody("/x");
    EXPECT_EQ(response->statusCode(), 200);
    EXPECT_EQ(body(response), "via proxy");
    std::string last = proxy.request(proxy.requestCount());
    EXPECT_EQ(last.rfind("GET http://example.invalid/x HTTP/1.1\r\n", 0), 0u) << last;
    EXPECT_NE(last.find("Proxy-Authorization: Basic cHJveHk6cGFzcw==\r\n"), std::string::npos) << last;
    EXPECT_EQ(proxy.request(proxy.requestCount() - 1).find("Proxy-Authorization"), std::string::npos);
}

// An HTTPS server behind a proxy: the proxy refuses the tunnel with 407 until it gets the
// stored credentials, which are offered in the scheme its challenge asks for.
TEST_F(HttpConnectionTest, ProxyChallengeForATunnelIsAnsweredWithEachScheme)
{
    testing_support::HttpTestServer server(true);
    ASSERT_NE(server.port, 0);
    http::Connection::setTrustedCertificatesForTesting(server.certificate().c_str());
    testing_support::EnvironmentScope environment;
    environment.unset("no_proxy").unset("NO_PROXY");
    struct Case {
        testing_support::TunnelProxy::Scheme scheme;
        const char* authorization;
    };
    for (const Case& one :
         {Case{testing_support::TunnelProxy::Basic, "Proxy-Authorization: Basic cHJveHk6cGFzcw=="},
          Case{testing_support::TunnelProxy::Digest, "Proxy-Authorization: Digest username=\"proxy\""}}) {
        SCOPED_TRACE(one.authorization);
        testing_support::TunnelProxy proxy(one.scheme);
        ASSERT_NE(proxy.port, 0);
        environment.set("https_proxy", "http://127.0.0.1:" + std::to_string(proxy.port));
        platform::KeyStore::setPath(com::Registry::Root::CurrentUser, setting.keys + "/" + std::to_string(proxy.port));
        http::Connection* connection = http::Connection::openSecure("127.0.0.1", server.port);

        // Without credentials the proxy's refusal is the answer, with its challenge.
        http::Response* refused = nullptr;
        std::string failure = testing_support::failureText([&] { refused = connection->requestNoBody("/ok"); });
        ASSERT_EQ(failure, "");
        EXPECT_EQ(refused->statusCode(), 407);
        EXPECT_EQ(str(refused->statusText()), "Proxy Authentication Required");
        com::String challenge;
        EXPECT_TRUE(refused->findHeader("Proxy-Authenticate", challenge));
        EXPECT_EQ(str(challenge).substr(0, one.scheme == testing_support::TunnelProxy::Basic ? 6 : 7),
                  one.scheme == testing_support::TunnelProxy::Basic ? "Basic " : "Digest ");
        EXPECT_EQ(proxy.tunnels(), 0);

        client.setProxyCredentials("proxy", "pass");
        http::Response* response = nullptr;
        failure = testing_support::failureText([&] { response = connection->requestNoBody("/ok"); });
        ASSERT_EQ(failure, "");
        EXPECT_EQ(response->statusCode(), 200);
        EXPECT_EQ(body(response), "hello");
        EXPECT_EQ(proxy.tunnels(), 1);
        std::string last;
        for (int n = 1; !proxy.request(n).empty(); ++n)
            last = proxy.request(n);
        EXPECT_EQ(last.rfind("CONNECT 127.0.0.1:" + std::to_string(server.port) + " HTTP/1.1\r\n", 0), 0u) << last;
        EXPECT_NE(last.find(one.authorization), std::string::npos) << last;
        EXPECT_EQ(server.request(server.requestCount()).rfind("GET /ok HTTP/1.1\r\n", 0), 0u);
    }
    http::Connection::setTrustedCertificatesForTesting(nullptr);
}

TEST_F(HttpConnectionTest, ProxyCredentialRules)
{
    EXPECT_NE(testing_support::failureText([&] {
                  client.setProxyCredentials("a b", "x");
              }).find("Invalid username or password"),
              std::string::npos);
    EXPECT_NE(testing_support::failureText([&] {
                  client.setProxyCredentials("ab", "");
              }).find("Invalid username or password"),
              std::string::npos);
    EXPECT_NE(testing_support::failureText([] { http::Client second; }).find("Cannot have two http::Client objects!"),
              std::string::npos);
}

TEST_F(HttpConnectionTest, SignedOAuthRequestCarriesItsHeaderAndQuery)
{
    testing_support::HttpTestServer server(false);
    const std::string& key = rsatest::generatedKey().der;
    ASSERT_FALSE(key.empty());
    http::Connection* connection = http::Connection::open("127.0.0.1", server.port, false);
    http::SignedOAuth* request = http::SignedOAuth::create(http::Request::Get);
    request->setConsumerKey("K");
    request->setKey(crypto::RSAPrivateKey::fromPKCS8(key.data(), int(key.size())));
    request->setPath("/auth");
    request->addParameter("page", http::OAuthParameter::Query, "2");
    // A refusal is the caller's to read, not an exception.
    http::Response* response = request->request(connection);
    EXPECT_EQ(response->statusCode(), 401);
    std::string sent = server.request(1);
    EXPECT_EQ(sent.rfind("GET /auth?page=2 HTTP/1.1\r\n", 0), 0u) << sent;
    EXPECT_NE(sent.find("Authorization: " + str(request->authorization()) + "\r\n"), std::string::npos) << sent;
}

// A TLS server on loopback whose certificate requests trust while it lasts.
struct TrustedServer {
    TrustedServer() { http::Connection::setTrustedCertificatesForTesting(server.certificate().c_str()); }
    ~TrustedServer() { http::Connection::setTrustedCertificatesForTesting(nullptr); }
    http::Connection* open() const { return http::Connection::openSecure("127.0.0.1", server.port); }

    testing_support::HttpTestServer server{true};
};

// HTTPS requests to one server, of one connection object or several, take turns on the network
// connection the first one opened, cookies and challenges included; other trust anchors are
// other TLS settings and never take a connection checked against the earlier ones. A plain
// HTTP request has a connection of its own.
TEST_F(HttpConnectionTest, RequestsToOneServerShareItsConnection)
{
    for (bool tls : {false, true}) {
        testing_support::HttpTestServer server(tls);
        ASSERT_NE(server.port, 0);
        if (tls)
            http::Connection::setTrustedCertificatesForTesting(server.certificate().c_str());
        http::Connection* connection = http::Connection::open("127.0.0.1", server.port, tls);
        EXPECT_EQ(body(connection->requestOkNoBody("/cookie")), "cookie");
        EXPECT_EQ(connection->requestHeadersOk("/ok")->statusCode(), 200);
        http::Form* form = http::Form::create(http::Form::UrlEncoded);
        form->addField("a", "1");
        EXPECT_EQ(body(connection->requestOk("/ok", form, nullptr)), "hello");
        connection->setCredentials("user", "secret");
        EXPECT_EQ(connection->requestNoBody("/auth")->statusCode(), 200);  // the challenge, then its answer
        http::Connection* another = http::Connection::open("127.0.0.1", server.port, tls);
        EXPECT_EQ(body(another->requestOkNoBody("/echo/2")), "/echo/2");
        ASSERT_EQ(server.requestCount(), 6) << tls;
        EXPECT_EQ(server.connectionCount(), tls ? 1 : 6) << tls;
        EXPECT_NE(server.request(6).find("\r\nCookie: kept=1\r\n"), std::string::npos) << server.request(6);
        http::Connection::clearCookies();
        if (!tls)
            continue;
        std::string copy = server.folder + "/copy.pem";
        testing_support::writeFile(copy, testing_support::readFile(server.certificate()));
        http::Connection::setTrustedCertificatesForTesting(copy.c_str());
        EXPECT_EQ(body(connection->requestOkNoBody("/echo/3")), "/echo/3");
        EXPECT_EQ(server.connectionCount(), 2);
        // The system store does not hold the test certificate: refused, open connections or not.
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        std::string text = testing_support::failureText([&] { connection->requestOkNoBody("/echo/4"); });
        EXPECT_NE(text.find("Secure Failure: 00000008"), std::string::npos) << text;
        EXPECT_EQ(server.requestCount(), 7);
    }
}

// A connection is kept only after an answer read whole that does not say "Connection: close":
// after any other, the next request gets its own answer on a new connection.
TEST_F(HttpConnectionTest, NoConnectionIsKeptAfterCloseOrAnAnswerNotReadWhole)
{
    TrustedServer trusted;
    const testing_support::HttpTestServer& server = trusted.server;
    http::Connection* connection = trusted.open();
    EXPECT_EQ(body(connection->requestOkNoBody("/ok")), "hello");
    struct Case {
        const char* name;
        std::function<void()> request;
    } cases[] = {
        {"close, though the server keeps it open",
         [&] { EXPECT_EQ(body(connection->requestOkNoBody("/closing")), "closing"); }},
        {"body over the limit",
         [&] {
             connection->setBodyLimit(4);
             std::string text = testing_support::failureText([&] { connection->requestOkNoBody("/echo/long"); });
             EXPECT_NE(text.find("The answer is longer than expected"), std::string::npos) << text;
             connection->setBodyLimit(-1);
         }},
        {"time-out, the answer still to come",
         [&] {
             connection->setTimeout(1);
             std::string text = testing_support::failureText([&] { connection->requestOkNoBody("/slow"); });
             EXPECT_NE(text.find("The operation timed out"), std::string::npos) << text;
             connection->setTimeout(0);
         }},
    };
    for (const Case& each : cases) {
        int before = server.connectionCount();
        each.request();
        EXPECT_EQ(server.connectionCount(), before) << each.name;
        EXPECT_EQ(body(connection->requestOkNoBody("/echo/next")), "/echo/next") << each.name;
        EXPECT_EQ(server.connectionCount(), before + 1) << each.name;
    }
}

// A request on a kept connection that the server had closed goes once more on a new connection,
// a POST with its whole body too; once any byte of the answer came it fails and is not sent again.
TEST_F(HttpConnectionTest, ARequestMeetingAClosedConnectionIsSentAgainOnlyBeforeAnyAnswer)
{
    TrustedServer trusted;
    const testing_support::HttpTestServer& server = trusted.server;
    http::Connection* connection = trusted.open();
    // The server closed the connection after its answer.
    EXPECT_EQ(body(connection->requestOkNoBody("/hangup")), "bye");
    EXPECT_EQ(body(connection->requestOkNoBody("/echo/1")), "/echo/1");
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(server.requestCount(), 2);

    // The server closes the connection as it reads the next request.
    connection->requestOkNoBody("/drop-next");
    http::Form* form = http::Form::create(http::Form::UrlEncoded);
    form->addField("a", "1");
    EXPECT_EQ(body(connection->requestOk("/echo/2", form, nullptr)), "/echo/2");
    ASSERT_EQ(server.requestCount(), 5);
    EXPECT_EQ(server.request(4), server.request(5));
    EXPECT_EQ(server.request(5).rfind("POST /echo/2 HTTP/1.1\r\n", 0), 0u) << server.request(5);
    EXPECT_EQ(server.request(5).substr(server.request(5).size() - 7), "\r\n\r\na=1") << server.request(5);
    EXPECT_EQ(server.connectionCount(), 3);

    // The server answers the next request with the start of a status line, then closes.
    for (http::Request* request : {static_cast<http::Request*>(nullptr), static_cast<http::Request*>(form)}) {
        connection->requestOkNoBody("/cut-next");
        int before = server.requestCount();
        std::string text = testing_support::failureText([&] { connection->requestOk("/echo/3", request, nullptr); });
        EXPECT_NE(text.find("Win32 # 12030"), std::string::npos) << text;
        EXPECT_EQ(server.requestCount(), before + 1) << text;
    }
    EXPECT_EQ(body(connection->requestOkNoBody("/echo/4")), "/echo/4");
}

// What one answer leaves in the transfer library is never read with the next: an answer whose first
// header line continues a line before it (a space or tab at its start) follows an answer with header
// lines, on its own connection, on the kept one, or as the second answer of a challenge, and is
// refused as an answer of its own.
TEST_F(HttpConnectionTest, AnAnswerContinuingALineIsNeverJoinedToTheAnswerBefore)
{
    const std::string continuing = "HTTP/1.1 200 OK\r\n Folded: onto nothing\r\n\r\n";
    struct Case {
        const char* name;
        std::string first;
        bool keepOpen;
        bool tls;
        bool challenged;
        int connections;
    } cases[] = {
        {"each on a new connection",
         "HTTP/1.1 500 Internal Server Error\r\nContent-Type: multipart/related; boundary=\"b\"\r\n"
         "Connection: close\r\n\r\n--b--\r\n",
         false, false, false, 2},
        {"on the kept connection", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", true, true, false, 1},
        {"the challenge and its answer",
         "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"r\"\r\nContent-Length: 0\r\n\r\n", false, false,
         true, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        testing_support::RawAnswerServer server({{each.first, each.keepOpen}, {continuing, false}}, each.tls);
        ASSERT_NE(server.port, 0);
        if (each.tls)
            http::Connection::setTrustedCertificatesForTesting(server.certificate().c_str());
        std::string text;
        if (each.challenged) {
            http::Connection* connection = http::Connection::open("127.0.0.1", server.port, false);
            connection->setCredentials("user", "secret");
            text = testing_support::failureText([&] { connection->requestNoBody("/soap"); });
        } else {
            http::Connection* first = http::Connection::open("127.0.0.1", server.port, each.tls);
            EXPECT_EQ(first->requestNoBody("/soap")->statusCode(), each.keepOpen ? 200 : 500);
            http::Connection* second = http::Connection::open("127.0.0.1", server.port, each.tls);
            text = testing_support::failureText([&] { second->requestNoBody("/soap"); });
        }
        http::Connection::setTrustedCertificatesForTesting(nullptr);
        EXPECT_NE(text.find("Requesting HTTP page"), std::string::npos) << text;
        EXPECT_NE(text.find("The server returned an invalid or unrecognized response"), std::string::npos) << text;
        EXPECT_EQ(server.connectionCount(), each.connections);
    }
}

// A connection unused for longer than the idle limit is closed, not taken for the next request.
TEST_F(HttpConnectionTest, AConnectionIdleTooLongIsNotReused)
{
    EXPECT_EQ(4, http::Connection::KeptIdleSeconds);
    TrustedServer trusted;
    http::Connection* connection = trusted.open();
    http::Connection::setKeptIdleSecondsForTesting(1);
    connection->requestOkNoBody("/ok");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    connection->requestOkNoBody("/ok");
    EXPECT_EQ(trusted.server.connectionCount(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    connection->requestOkNoBody("/ok");
    http::Connection::setKeptIdleSecondsForTesting(0);
    EXPECT_EQ(trusted.server.connectionCount(), 2);
}

// Threads sending to one server at once never share a connection: each answer is its own
// request's, and the connections are reused, never more than there are threads.
TEST_F(HttpConnectionTest, ThreadsSendingAtOnceNeverShareAConnection)
{
    TrustedServer trusted;
    constexpr int Threads = 4;
    constexpr int Each = 25;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            com::AutoreleaseScope threadScope;
            http::Connection* connection = trusted.open();
            for (int i = 0; i < Each; ++i) {
                std::string path = "/echo/" + std::to_string(t) + "-" + std::to_string(i);
                try {
                    com::AutoreleaseScope requestScope;
                    if (body(connection->requestOkNoBody(path.c_str())) != path)
                        ++wrong;
                } catch (const com::Exception&) {
                    ++wrong;
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(trusted.server.requestCount(), Threads * Each);
    EXPECT_LE(trusted.server.connectionCount(), Threads);
}

}  // namespace http_connection_test
