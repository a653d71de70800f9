// One web server (scheme, host, port) that requests are sent to. HTTPS requests of any connection
// object of the process to the same server, with the same trust anchors, take turns on the
// network connections the earlier ones left open (HTTP/1.1 persistent connections), one request
// at a time on each; a plain HTTP request has a connection of its own.
#pragma once

#include <cstdint>

#include "core/comObject.h"
#include "core/comString.h"
#include "http/httpRequest.h"
#include "http/httpResponse.h"

namespace http {

class Connection : public com::Object {
public:
    // Authentication schemes, as WinHTTP numbers them.
    enum Scheme { NoScheme = 0, Basic = 1, NTLM = 2, Passport = 4, Digest = 8, Negotiate = 16 };

    static Connection* open(const com::String& host, int port, bool secure);
    static Connection* openSecure(const com::String& host, int port) { return open(host, port, true); }

    void setCredentials(const com::String& userName, const com::String& password);
    void useBasicAuthentication() { _scheme = Basic; }
    // Whether a 401 challenge is answered by sending the request again with the credentials (the
    // default, set again by setCredentials); off, the 401 is the answer at once, so a request sent
    // with the basic scheme is never sent a second time.
    void setAnswersChallenges(bool answer) { _answer401 = answer; }
    void clearCredentials();
    // WinHTTP's waits, which a request without a time-out of its own keeps.
    static constexpr int DefaultConnectSeconds = 60;
    static constexpr int DefaultDataSeconds = 30;
    // A network connection left open for the next request is closed after this long unused:
    // before servers commonly drop one (Apache after 5 seconds), so that a request seldom meets a
    // connection the server is closing.
    static constexpr int KeptIdleSeconds = 4;
    // Seconds for connecting and for each wait for data; 0 keeps the defaults (60 seconds to
    // connect, 30 for each wait).
    void setTimeout(int seconds) { _timeout = seconds; }
    // The most bytes an answer's body may bring (below zero: no limit). A longer body ends the
    // transfer at the limit with e::Failure "The answer is longer than expected", so a download
    // whose size is known in advance never takes more.
    void setBodyLimit(int64_t bytes) { _bodyLimit = bytes; }

    const com::String& baseUrl() const { return _baseUrl; }
    bool isSecure() const { return _secure; }
    int scheme() const { return _scheme; }

    Response* request(const com::String& path, Request* request, com::Progress* progress);
    Response* requestNoBody(const com::String& path) { return request(path, nullptr, nullptr); }
    Response* requestOk(const com::String& path, Request* request, com::Progress* progress);
    Response* requestOkNoBody(const com::String& path) { return requestOk(path, nullptr, nullptr); }
    com::Stream* getStream(const com::String& path) { return requestOk(path, nullptr, nullptr)->stream(); }
    com::Stream* requestStream(const com::String& path, Request* r, com::Progress* progress)
    {
        return requestOk(path, r, progress)->stream();
    }
    Response* requestHeaders(const com::String& path);
    Response* requestHeadersOk(const com::String& path);

    Response* send(const com::String& path, int verb, Request* request, com::Progress* progress);

    // The process keeps the cookies that hosts set, in memory only, and sends each back to its
    // host on later requests of any connection (HTTPS only for one set secure). Forgets them all.
    static void clearCookies();
    // Trust anchors that replace the system store (PEM file); empty restores the system store.
    // Only tests that run their own server with its own certificate set this.
    static void setTrustedCertificatesForTesting(const char* pemFile);
    // The wait for data that a request without a time-out of its own keeps, for a test that shows
    // the wait ending without waiting half a minute; 0 restores DefaultDataSeconds.
    static void setDefaultDataSecondsForTesting(int seconds);
    // The idle time of kept connections, for a test that shows one closed without waiting for
    // KeptIdleSeconds; 0 restores it.
    static void setKeptIdleSecondsForTesting(int seconds);

private:
    Connection() = default;
    Response* requestWithVerb(const com::String& path, int verb, Request* request, com::Progress* progress,
                              const char* context);

    bool _hasCredentials = false;
    com::String _password;
    int _timeout = 0;
    int64_t _bodyLimit = -1;
    bool _answer401 = true;
    int _scheme = NoScheme;
    bool _secure = false;
    com::String _baseUrl;
    com::String _userName;
};

}  // namespace http
