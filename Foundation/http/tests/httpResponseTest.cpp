/*
 * Checks the error and header handling of HTTP responses without a network. Curl result codes are
 * turned into WinHTTP error numbers and their texts, and header lines are fed to a response one at
 * a time, as a transfer would deliver them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <curl/curl.h>
#include <string>
#include <vector>

#include "http/httpResponse.h"

TEST(HttpWinHttpError, CurlResultsMapToWinHttpNumbers)
{
    struct Case {
        CURLcode curl;
        uint32_t code;
        // True where no server was reached: timeout, failed name lookup or refused connection. TLS
        // and receive errors come later and count as false.
        bool connectionFailure;
    } cases[] = {
        {CURLE_OPERATION_TIMEDOUT, 12002, true},
        {CURLE_COULDNT_RESOLVE_HOST, 12007, true},
        {CURLE_COULDNT_RESOLVE_PROXY, 12007, true},
        {CURLE_COULDNT_CONNECT, 12029, true},
        {CURLE_PEER_FAILED_VERIFICATION, 12175, false},
        {CURLE_SSL_CONNECT_ERROR, 12175, false},
        {CURLE_RECV_ERROR, 12030, false},
        {CURLE_URL_MALFORMAT, 12005, false},
        {CURLE_BAD_FUNCTION_ARGUMENT, 12004, false},
    };
    // Several curl results may share a number: host and proxy lookup both give 12007, and both TLS
    // failures give 12175.
    for (const Case& c : cases) {
        e::WinHttp failure = e::WinHttp::fromCurl(c.curl, "curl_easy_perform");
        EXPECT_EQ(failure.code(), c.code) << c.curl;
        EXPECT_EQ(failure.isConnectionFailure(), c.connectionFailure) << c.curl;
    }
}

TEST(HttpWinHttpError, TextsComeFromTheWinHttpTable)
{
    std::string text = e::WinHttp(12007u, "curl_easy_perform").traceText().cString();
    EXPECT_NE(text.find("Win32 error"), std::string::npos) << text;
    EXPECT_NE(text.find(" - The server name or address could not be resolved"), std::string::npos) << text;
    EXPECT_NE(text.find(" - Win32 # 12007"), std::string::npos) << text;
    EXPECT_NE(text.find(" - Function: curl_easy_perform"), std::string::npos) << text;
    EXPECT_FALSE(e::WinHttp(12175u).isConnectionFailure());
    std::string unknown = e::WinHttp(12999u, "x").traceText().cString();
    // A number without a table entry still yields a text instead of failing.
    EXPECT_NE(unknown.find("Error message unavailable"), std::string::npos) << unknown;
}

TEST(HttpResponse, HeadersAreFoundByNameIgnoringCase)
{
    com::AutoreleaseScope scope;
    http::Response* response = http::Response::create();
    // A new status line discards what came before, so "Stale" from the interim 100 answer must
    // vanish. WWW-Authenticate-Info tests that a longer name doesn't match.
    for (const char* line :
         {"HTTP/1.1 100 Continue\r\n", "WWW-Authenticate: Stale\r\n", "\r\n", "HTTP/1.1 401 Unauthorized\r\n",
          "WWW-Authenticate-Info: no\r\n", "www-authenticate:  \tNTLM\r\n", "Content-Length: 12\r\n",
          "WWW-Authenticate: Basic realm=\"x\"\r\n", "\r\n"})
        response->receiveHeaderLine(line, std::strlen(line));
    EXPECT_EQ(response->statusCode(), 401);
    // Only the last answer's headers count; values lose their leading blanks and line end.
    EXPECT_EQ(response->headerValues("WWW-Authenticate"), (std::vector<std::string>{"NTLM", "Basic realm=\"x\""}));
    com::String value;
    ASSERT_TRUE(response->findHeader("content-length", value));
    EXPECT_STREQ(value.cString(), "12");
    // A mere prefix of a name, here of Content-Length, isn't a match.
    EXPECT_FALSE(response->findHeader("Content", value));
}
