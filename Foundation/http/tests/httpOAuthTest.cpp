/*
 * Signs OAuth requests with RSA and compares the signing text, the Authorization header and the
 * query path with strings built here. The nonce and timestamp are read back from the signed
 * request and put into the expected strings, so the comparison needs no fixed clock or random
 * source. A Python script then checks the signature against the public half of the key. Further
 * cases cover parameter order, header writing and the conditions the setters assert.
 */
#include <gtest/gtest.h>

#include <string>

#include "FailureText.h"
#include "FormatsTestSupport.h"
#include "OutsideTool.h"
#include "RSATestSupport.h"
#include "core/comObject.h"
#include "http/httpOAuth.h"
#include "platform/System.h"

namespace http_oauth_test {

using formatstest::str;

TEST(HttpOAuth, BaseStringAndHeaderLayout)
{
    ASSERT_FALSE(rsatest::generatedKey().der.empty());
    com::AutoreleaseScope scope;
    http::SignedOAuth* request = http::SignedOAuth::create(http::Request::Get);
    // The one consumer key fills both oauth_consumer_key and oauth_token, so "K" is expected twice
    // below.
    request->setConsumerKey("K");
    request->setKey(
        crypto::RSAPrivateKey::fromPKCS8(rsatest::generatedKey().der.data(), int(rsatest::generatedKey().der.size())));
    request->setPath("/api/x");
    request->addParameter("where", http::OAuthParameter::Query, "a b");
    // Signing comes last because the signed text covers the path, the parameters and the host
    // given here.
    request->sign("https://h");

    std::string base = str(request->baseString());
    std::string nonce = str(request->nonce());
    // 28 base64 characters encode 19 to 21 bytes. The characters '+', '/' and '=' can therefore
    // occur and need escaping below.
    EXPECT_EQ(nonce.size(), 28u);
    EXPECT_EQ(request->timestamp().length(), 10);
    std::string escapedNonce, twiceNonce;
    for (char c : nonce) {
        escapedNonce += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
        // The header carries the nonce escaped once, the base string twice, because there the
        // whole parameter list is escaped again: '+' becomes %2B, then %252B.
        twiceNonce += c == '+' ? "%252B" : c == '/' ? "%252F" : c == '=' ? "%253D" : std::string(1, c);
    }
    EXPECT_EQ(base,
              "GET&https%3A%2F%2Fh%2Fapi%2Fx&oauth_consumer_key%3DK%26oauth_nonce%3D" + twiceNonce +
                  "%26oauth_signature_method%3DRSA-SHA1%26oauth_timestamp%3D" + str(request->timestamp()) +
                  "%26oauth_token%3DK%26oauth_version%3D1.0%26where%3Da%2520b");
    // Only the Query parameter reaches the URL; the oauth_ values travel in the header.
    EXPECT_EQ(str(request->pathAndQuery()), "/api/x?where=a%20b");

    std::string header = str(request->authorization());
    size_t at = header.find("oauth_signature=\"");
    ASSERT_NE(at, std::string::npos);
    // The search text is 17 characters long, and its quote keeps it from matching
    // oauth_signature_method. The signature is taken from the header itself, so the next
    // comparison proves only the layout; Python proves the value.
    std::string signature = header.substr(at + 17, header.find('"', at + 17) - at - 17);
    EXPECT_EQ(header,
              "OAuth oauth_consumer_key=\"K\",oauth_nonce=\"" + escapedNonce + "\",oauth_signature=\"" + signature +
                  "\",oauth_signature_method=\"RSA-SHA1\",oauth_timestamp=\"" + str(request->timestamp()) +
                  "\",oauth_token=\"K\",oauth_version=\"1.0\"");

    // The signature verifies over the base string with an independent implementation.
    std::string errors;
    // A NUL separates the three inputs since none of these texts contains one. verify() raises on
    // a mismatch, so "verified" is printed only for a good signature.
    std::string verdict = testing_support::runPythonWithInput(
        "import sys, base64, urllib.parse\n"
        "from cryptography.hazmat.primitives import hashes, serialization\n"
        "from cryptography.hazmat.primitives.asymmetric import padding\n"
        "pem, base, sig = sys.stdin.buffer.read().split(b'\\0')\n"
        "key = serialization.load_pem_private_key(pem, None).public_key()\n"
        "key.verify(base64.b64decode(urllib.parse.unquote(sig.decode())), base, padding.PKCS1v15(), hashes.SHA1())\n"
        "print('verified')\n",
        rsatest::generatedKey().pem + '\0' + base + '\0' + signature, &errors);
    EXPECT_EQ(verdict, "verified\n") << errors;
}

TEST(HttpOAuth, ParametersSortByNameThenValueAndHeadersAreWritten)
{
    com::AutoreleaseScope scope;
    http::SignedOAuth* request = http::SignedOAuth::create(http::Request::Post);
    request->addParameter("b", http::OAuthParameter::Query, "2");
    request->addParameter("a", http::OAuthParameter::Query, "9");
    request->addParameter("b", http::OAuthParameter::Query, "1");
    request->addParameter("a", http::OAuthParameter::Protocol, "9");
    std::string order;
    for (const http::OAuthParameter& p : request->parameters())
        order += str(p.name) + str(p.value) + char('0' + p.kind) + " ";
    // Each group is name, value and kind digit. The two "a" parameters tie on name and value and
    // stay in the order they were added, Query (2) before Protocol (0).
    EXPECT_EQ(order, "a92 a90 b12 b22 ");

    struct Collect : http::Headers {
        std::string text;
        void addLines(const com::String& lines) override { text += str(lines); }
    } headers;
    request->setContentType("application/json");
    request->writeHeaders(headers);
    EXPECT_EQ(headers.text, "Content-Type: application/json\r\n");
    // Query parameters give even a POST no body.
    EXPECT_FALSE(request->hasBody());
    EXPECT_TRUE(request->hasHeaders());
}

TEST(HttpOAuth, ContractFaults)
{
    com::AutoreleaseScope scope;
    http::SignedOAuth* request = http::SignedOAuth::create(http::Request::Get);
    // The expected text is the source of the failed condition, so rewording an assertion in the
    // class breaks this test.
    EXPECT_EQ(testing_support::assertionText([&] { request->setPath("api/x"); }), "as.characterAtIndex(0)=='/'");
    EXPECT_EQ(testing_support::assertionText([&] { request->setKey(nullptr); }), "as");
}

}  // namespace http_oauth_test
