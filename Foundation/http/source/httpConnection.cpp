#include "http/httpConnection.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <curl/curl.h>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <strings.h>
#include <utility>
#include <vector>

#include "http/httpClient.h"
#include "httpText.h"
#include "io/comStream.h"
#include "platform/System.h"
#include "system/comProgress.h"

namespace http {

namespace {

std::mutex trustLock;
std::string trustFile;

std::string trustedCertificates()
{
    std::lock_guard<std::mutex> guard(trustLock);
    return trustFile;
}

void initialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The header lines of one request, in the transfer library's list.
class CurlHeaders : public Headers {
public:
    ~CurlHeaders() override { curl_slist_free_all(_list); }

    void addLines(const com::String& lines) override
    {
        std::string all(text(lines), size_t(lines.length()));
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find("\r\n", start);
            std::string line = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty())
                addLine(line);
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
    }

    void addLine(const std::string& line)
    {
        if (::strncasecmp(line.c_str(), "Content-Type:", 13) == 0)
            _hasContentType = true;
        _list = curl_slist_append(_list, line.c_str());
    }

    bool hasContentType() const { return _hasContentType; }
    curl_slist* list() const { return _list; }

private:
    curl_slist* _list = nullptr;
    bool _hasContentType = false;
};

class StringSink : public com::Sink {
public:
    void write(const void* data, int32_t count, int32_t& taken) override
    {
        taken = count > 0 ? count : 0;
        if (taken > 0)
            bytes.append(static_cast<const char*>(data), size_t(taken));
    }
    std::string bytes;
};

// The body of one send, handed to the transfer library as it asks for it, so the progress
// follows the bytes that actually leave.
struct Upload {
    std::string bytes;
    size_t sent = 0;
    com::Progress* progress = nullptr;
    std::exception_ptr failure;
};

size_t onRead(char* buffer, size_t size, size_t count, void* context)
{
    Upload& upload = *static_cast<Upload*>(context);
    size_t n = std::min(size * count, upload.bytes.size() - upload.sent);
    std::memcpy(buffer, upload.bytes.data() + upload.sent, n);
    upload.sent += n;
    if (upload.progress) {
        // An exception must not cross the library; it is raised again once the call returns.
        try {
            upload.progress->setPercent(int32_t(upload.sent), int32_t(upload.bytes.size()));
        } catch (...) {
            upload.failure = std::current_exception();
            return CURL_READFUNC_ABORT;
        }
    }
    return n;
}

// A send that must start again (an authentication handshake inside the library) rewinds.
int onSeek(void* context, curl_off_t offset, int origin)
{
    Upload& upload = *static_cast<Upload*>(context);
    if (origin != SEEK_SET || offset < 0 || size_t(offset) > upload.bytes.size())
        return CURL_SEEKFUNC_CANTSEEK;
    upload.sent = size_t(offset);
    return CURL_SEEKFUNC_OK;
}

size_t onBody(char* data, size_t size, size_t count, void* context)
{
    // Taking less than was given makes the library end the transfer.
    if (!static_cast<Response*>(context)->receiveBodyWithin(data, size * count))
        return 0;
    return size * count;
}

// The schemes the challenges of an answer offer, as WinHTTP numbers them.
int offeredSchemes(const Response& response, const char* header)
{
    int schemes = 0;
    for (const std::string& challenge : response.headerValues(header)) {
        std::string scheme = challenge.substr(0, challenge.find_first_of(" \t,"));
        if (::strcasecmp(scheme.c_str(), "Basic") == 0)
            schemes |= Connection::Basic;
        else if (::strcasecmp(scheme.c_str(), "NTLM") == 0)
            schemes |= Connection::NTLM;
        else if (::strcasecmp(scheme.c_str(), "Digest") == 0)
            schemes |= Connection::Digest;
        else if (::strcasecmp(scheme.c_str(), "Negotiate") == 0)
            schemes |= Connection::Negotiate;
    }
    return schemes;
}

// The preferred scheme of those offered: NTLM, Negotiate, Passport, Digest, Basic.
int chooseScheme(int offered)
{
    for (int scheme :
         {Connection::NTLM, Connection::Negotiate, Connection::Passport, Connection::Digest, Connection::Basic})
        if (offered & scheme)
            return scheme;
    return Connection::NoScheme;
}

unsigned long curlAuth(int scheme)
{
    switch (scheme) {
    case Connection::Basic: return CURLAUTH_BASIC;
    case Connection::NTLM: return CURLAUTH_NTLM;
    case Connection::Digest: return CURLAUTH_DIGEST;
    case Connection::Negotiate: return CURLAUTH_NEGOTIATE;
    }
    return CURLAUTH_NONE;
}

// The cookies of the process: one store in memory that every request shares, never written to
// a file, so that a site's session cookie set on one request goes back to that site on the next.
// libcurl's cookie engine keeps them by host and path, and sends one set secure over HTTPS only.
class CookieStore {
public:
    CookieStore() : _share(curl_share_init())
    {
        if (_share) {
            curl_share_setopt(_share, CURLSHOPT_LOCKFUNC, lock);
            curl_share_setopt(_share, CURLSHOPT_UNLOCKFUNC, unlock);
            curl_share_setopt(_share, CURLSHOPT_USERDATA, this);
            curl_share_setopt(_share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        }
    }
    ~CookieStore()
    {
        if (_share)
            curl_share_cleanup(_share);
    }
    CookieStore(const CookieStore&) = delete;
    CookieStore& operator=(const CookieStore&) = delete;

    static CookieStore& shared()
    {
        static CookieStore store;
        return store;
    }
    // The handle reads and keeps the store's cookies; the empty file name starts the engine
    // without reading any file.
    void join(CURL* curl)
    {
        if (!_share)
            return;
        curl_easy_setopt(curl, CURLOPT_SHARE, _share);
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    }

private:
    // The library locks the share itself (CURL_LOCK_DATA_SHARE) as well as the cookies when a
    // handle joins or leaves it; each kind of data has its own lock, as it may take one inside
    // another.
    static void lock(CURL*, curl_lock_data data, curl_lock_access, void* user)
    {
        if (data >= 0 && data < CURL_LOCK_DATA_LAST)
            static_cast<CookieStore*>(user)->_locks[data].lock();
    }
    static void unlock(CURL*, curl_lock_data data, void* user)
    {
        if (data >= 0 && data < CURL_LOCK_DATA_LAST)
            static_cast<CookieStore*>(user)->_locks[data].unlock();
    }

    CURLSH* _share;
    std::mutex _locks[CURL_LOCK_DATA_LAST];
};

CURL* newHandle()
{
    CURL* handle = curl_easy_init();
    if (!handle)
        throw e::WinHttp(uint32_t(e::WinHttp::InternalError), "WinHttpOpenRequest()");
    return handle;
}

// The handle of one send, made for it and gone with it. A handle the library used before keeps
// what its last answer left: libcurl 7.88 frees an answer's header lines when the next transfer
// starts and still holds the last of them, so that a first header line of the next answer that
// continues a line (a space or tab at its start) is joined onto the freed one. Nothing of one
// answer is so in reach of the next, nor of the same request sent again after a challenge.
struct Easy {
    Easy() : handle(newHandle()) {}
    ~Easy() { curl_easy_cleanup(handle); }
    Easy(const Easy&) = delete;
    Easy& operator=(const Easy&) = delete;

    CURL* handle;
};

// Whether any byte of an answer came on a connection before it closed, which the library does
// not tell: it sends a request again on a new connection when a reused one closed before a whole
// header line came, even after the first bytes of the status line, and a request must not go
// twice once its answer began. The library's trace of a TLS connection shows each record it
// reads (OpenSSL's record callback): the five bytes of its header, then for TLS 1.3, whose
// headers all say application data, the one byte of the type hidden inside; TLS 1.2 follows
// the header of a handshake or alert record with its message and that of application data with
// nothing. One request at a time, so no lock.
class AnswerWatch {
public:
    static constexpr unsigned char ApplicationData = 23;

    void start() { _answerBytes = _headerPending = _lines = _refusing = false; }
    void record(const unsigned char* data, size_t size)
    {
        if (size == 5) {
            // Two headers in a row: the first was TLS 1.2 application data.
            _answerBytes = _answerBytes || _headerPending;
            _headerPending = data[0] == ApplicationData;
        } else {
            if (size == 1 && data[0] == ApplicationData)
                _answerBytes = true;
            _headerPending = false;
        }
    }
    void line() { _lines = true; }
    // A connection of the request closes; one more after it would send the request again after
    // bytes of an answer of which no whole line came.
    void closing()
    {
        if ((_answerBytes || _headerPending) && !_lines)
            _refusing = true;
    }
    bool refusing() const { return _refusing; }

private:
    bool _answerBytes = false;
    bool _headerPending = false;
    bool _lines = false;
    bool _refusing = false;
};

// The connection a server's requests take turns on, in the cache of a multi handle of its own,
// with the watch of its connections (the library keeps the watch's address with each connection
// it makes, so the two live and go together). Each send runs a handle of its own on it.
struct Transfer {
    Transfer() : multi(curl_multi_init())
    {
        if (!multi)
            throw e::WinHttp(uint32_t(e::WinHttp::InternalError), "WinHttpOpenRequest()");
        curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1L);
    }
    ~Transfer() { curl_multi_cleanup(multi); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Runs the handle to its end as curl_easy_perform does, on this connection cache.
    CURLcode perform(CURL* handle)
    {
        CURLMcode state = curl_multi_add_handle(multi, handle);
        int running = 1;
        while (state == CURLM_OK && running > 0) {
            state = curl_multi_perform(multi, &running);
            if (state == CURLM_OK && running > 0)
                state = curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        CURLcode result = state == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_BAD_FUNCTION_ARGUMENT;
        if (state == CURLM_OK) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left))
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                    result = message->data.result;
        }
        curl_multi_remove_handle(multi, handle);
        return result;
    }

    CURLM* multi;
    AnswerWatch watch;
};

// Only what tells the watch the bytes of TLS records is read: nothing of the trace, which
// holds the request's header lines with their credentials, is kept.
int onTrace(CURL*, curl_infotype kind, char* data, size_t size, void* context)
{
    if (kind == CURLINFO_SSL_DATA_IN && size > 0)
        static_cast<AnswerWatch*>(context)->record(reinterpret_cast<const unsigned char*>(data), size);
    return 0;
}

// The library's sockets must not outlive a request in a program this process starts: a kept
// connection inherited by a child would stay open at the server until the child ends. No new
// connection is made where it would send the request again after the start of an answer.
curl_socket_t openSocket(void* context, curlsocktype, curl_sockaddr* address)
{
    if (static_cast<AnswerWatch*>(context)->refusing())
        return CURL_SOCKET_BAD;
    platform::Result<platform::FileDescriptor> made =
        platform::system::socket(address->family, address->socktype, address->protocol);
    return made ? made->release() : CURL_SOCKET_BAD;
}

int closeSocket(void* context, curl_socket_t socket)
{
    static_cast<AnswerWatch*>(context)->closing();
    platform::FileDescriptor(socket).reset();
    return 0;
}

struct HeaderSink {
    Response* response;
    AnswerWatch* watch;
};

size_t onHeader(char* data, size_t size, size_t count, void* context)
{
    HeaderSink& sink = *static_cast<HeaderSink*>(context);
    sink.watch->line();
    sink.response->receiveHeaderLine(data, size * count);
    return size * count;
}

// Connections are kept over TLS only, where the watch sees the bytes of an answer, and only
// with the OpenSSL back end, whose trace it reads.
bool keepsConnections(bool secure)
{
    static const bool openssl = [] {
        const curl_version_info_data* version = curl_version_info(CURLVERSION_NOW);
        return version && version->ssl_version && std::strncmp(version->ssl_version, "OpenSSL/", 8) == 0;
    }();
    return secure && openssl;
}

std::atomic<int> keptIdleSeconds{Connection::KeptIdleSeconds};

// Transfers kept between requests, each with the connection it left open (at most one), so that
// the next request to the same server skips the connection and the TLS handshake, which cost far
// more than the small requests of a long import. The library keeps a connection only after an
// answer read to its end without "Connection: close" and reuses it only for the same scheme,
// host, port and TLS settings (trust anchors and verification, checked when it was made); it
// sends a request again on a new connection when a reused one had been closed, which the watch
// allows only before any byte of the answer came. A transfer serves one request at a time: it
// leaves the pool for the request and goes back after it.
class HandlePool {
public:
    static constexpr size_t MostIdle = 8;

    HandlePool() { CookieStore::shared(); }  // made first, so it outlives the handles in it
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;

    static HandlePool& shared()
    {
        static HandlePool pool;
        return pool;
    }

    // A transfer for the server of the key: the one used last for it, or a new one.
    std::unique_ptr<Transfer> take(const std::string& key)
    {
        std::vector<std::unique_ptr<Transfer>> stale;
        std::unique_ptr<Transfer> found;
        {
            std::lock_guard<std::mutex> guard(_lock);
            dropStale(stale);
            for (size_t i = _idle.size(); i-- > 0;)
                if (_idle[i].key == key) {
                    found = std::move(_idle[i].transfer);
                    _idle.erase(_idle.begin() + std::ptrdiff_t(i));
                    break;
                }
        }
        stale.clear();  // closed outside the lock
        if (!found)
            found = std::make_unique<Transfer>();
        return found;
    }

    // The transfer of a request that ended well, for the next request to the same server.
    void give(const std::string& key, std::unique_ptr<Transfer> transfer)
    {
        std::vector<std::unique_ptr<Transfer>> stale;
        {
            std::lock_guard<std::mutex> guard(_lock);
            dropStale(stale);
            _idle.push_back({key, std::move(transfer), std::chrono::steady_clock::now()});
            if (_idle.size() > MostIdle) {
                stale.push_back(std::move(_idle.front().transfer));
                _idle.erase(_idle.begin());
            }
        }
    }

private:
    struct Idle {
        std::string key;
        std::unique_ptr<Transfer> transfer;
        std::chrono::steady_clock::time_point since;
    };

    // The stale transfers go to the caller, which closes them (a close may write to the socket)
    // once it has let go of the lock.
    void dropStale(std::vector<std::unique_ptr<Transfer>>& stale)
    {
        const auto oldest = std::chrono::steady_clock::now() - std::chrono::seconds(keptIdleSeconds.load());
        for (Idle& idle : _idle)
            if (idle.since <= oldest)
                stale.push_back(std::move(idle.transfer));
        _idle.erase(std::remove_if(_idle.begin(), _idle.end(), [](const Idle& idle) { return !idle.transfer; }),
                    _idle.end());
    }

    std::mutex _lock;
    std::vector<Idle> _idle;
};

// The transfer of one request: back to the pool when the request ended well, closed with its
// connection otherwise, so that nothing of a failed or abandoned answer is read as the next one.
class Lease {
public:
    explicit Lease(std::string key) : _key(std::move(key)), _transfer(HandlePool::shared().take(_key)) {}
    ~Lease()
    {
        if (_kept)
            HandlePool::shared().give(_key, std::move(_transfer));
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Transfer& transfer() const { return *_transfer; }
    void keep() { _kept = true; }

private:
    std::string _key;
    std::unique_ptr<Transfer> _transfer;
    bool _kept = false;
};

}  // namespace

void Connection::clearCookies()
{
    CURL* handle = newHandle();
    CookieStore::shared().join(handle);
    curl_easy_setopt(handle, CURLOPT_COOKIELIST, "ALL");
    curl_easy_cleanup(handle);
}

void Connection::setTrustedCertificatesForTesting(const char* pemFile)
{
    std::lock_guard<std::mutex> guard(trustLock);
    trustFile = pemFile ? pemFile : "";
}

namespace {

std::atomic<int> defaultDataSeconds{Connection::DefaultDataSeconds};

}  // namespace

void Connection::setDefaultDataSecondsForTesting(int seconds)
{
    defaultDataSeconds = seconds != 0 ? seconds : DefaultDataSeconds;
}

void Connection::setKeptIdleSecondsForTesting(int seconds)
{
    keptIdleSeconds = seconds != 0 ? seconds : KeptIdleSeconds;
}

Connection* Connection::open(const com::String& host, int port, bool secure)
{
    com::String baseUrl;
    baseUrl.format("%s://%s", secure ? "https" : "http", text(host));
    if (port != 0)
        baseUrl.appendFormat(":%d", port);
    try {
        Client::session();
        initialiseLibrary();
        Connection* connection = com::autorelease(new Connection());
        connection->_secure = secure;
        connection->_baseUrl = baseUrl;
        return connection;
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("Could not connect to %s", text(baseUrl));
        throw;
    }
}

void Connection::setCredentials(const com::String& userName, const com::String& password)
{
    _hasCredentials = true;
    _answer401 = true;
    _scheme = NoScheme;
    _userName = userName;
    _password = password;
}

void Connection::clearCredentials()
{
    _hasCredentials = false;
    _scheme = NoScheme;
}

Response* Connection::requestWithVerb(const com::String& given, int verb, Request* request, com::Progress* progress,
                                      const char* context)
{
    com::String path(given);
    bool slashAdded = given.characterAtIndex(0) != '/';
    if (slashAdded)
        path.format("/%s", text(given));
    try {
        return send(path, verb, request, progress);
    } catch (com::Exception& ex) {
        ex.beginContext();
        ex.add("%s", context);
        ex.add(" - %s%s%s", text(_baseUrl), slashAdded ? "/" : "", text(given));
        throw;
    }
}

Response* Connection::request(const com::String& path, Request* request, com::Progress* progress)
{
    return requestWithVerb(path, request ? request->verb() : Request::Get, request, progress, "Requesting HTTP page");
}

Response* Connection::requestOk(const com::String& path, Request* r, com::Progress* progress)
{
    Response* response = request(path, r, progress);
    if (!response->isSuccess())
        throw e::Http(response);
    return response;
}

Response* Connection::requestHeaders(const com::String& path)
{
    return requestWithVerb(path, Request::Head, nullptr, nullptr, "Requesting HTTP headers");
}

Response* Connection::requestHeadersOk(const com::String& path)
{
    Response* response = requestHeaders(path);
    if (!response->isSuccess())
        throw e::Http(response);
    return response;
}

Response* Connection::send(const com::String& path, int verb, Request* request, com::Progress* progress)
{
    Response* response = Response::create();
    response->bind(this, path);
    response->setBodyLimit(_bodyLimit);
    const char* verbText = Request::verbName(verb);

    std::string trust = trustedCertificates();
    Lease lease(std::string(text(_baseUrl)) + "\n" + trust);
    AnswerWatch& watch = lease.transfer().watch;
    std::string url = std::string(text(_baseUrl)) + text(path);
    HeaderSink headerSink{response, &watch};
    // Without a time-out of its own a request keeps the waits WinHTTP has by default: 60 seconds to
    // connect, 30 for each wait while sending or receiving. libcurl's own default waits for data
    // for ever, and a page thread stuck on a silent server holds its window open with it.
    const long connectWait = _timeout != 0 ? long(_timeout) : long(DefaultConnectSeconds);
    const long dataWait = _timeout != 0 ? long(_timeout) : long(defaultDataSeconds.load());

    CurlHeaders headers;
    if (request && request->hasHeaders())
        request->writeHeaders(headers);
    bool body = request && request->hasBody();
    // The library adds nothing the request did not ask for.
    headers.addLine("Accept:");
    headers.addLine("Expect:");
    if ((verb == Request::Post || verb == Request::Put) && !headers.hasContentType())
        headers.addLine("Content-Type:");

    int lastStatus = 0, serverScheme = NoScheme, proxyScheme = NoScheme;
    bool proxyRetried = false;
    com::String proxyUser, proxyPassword;
    Upload upload;
    upload.progress = progress;
    const com::String agent = Client::registered() ? Client::registered()->agent() : com::String();

    // Every send of the request, the first and each after a challenge, on a handle of its own.
    auto setUp = [&](CURL* curl) {
        CookieStore::shared().join(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, openSocket);
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETDATA, &watch);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
        curl_easy_setopt(curl, CURLOPT_CLOSESOCKETDATA, &watch);
        curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onTrace);
        curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &watch);
        curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXAGE_CONN, long(keptIdleSeconds.load()));
        if (!keepsConnections(_secure))
            curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerSink);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, response);
        // TLS 1.2 or later; the peer and its name are always verified.
        curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!trust.empty())
            curl_easy_setopt(curl, CURLOPT_CAINFO, trust.c_str());
        if (!agent.isEmpty())
            curl_easy_setopt(curl, CURLOPT_USERAGENT, text(agent));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectWait);
        // No byte for that long while sending or receiving ends the transfer as a time-out.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, dataWait);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.list());
        if (verb == Request::Head)
            curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
        else if (verb == Request::Post || verb == Request::Put)
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
        if (verb == Request::Put || verb == Request::Delete)
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, verbText);
        if (verb == Request::Post || verb == Request::Put) {
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, onRead);
            curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
            curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, onSeek);
            curl_easy_setopt(curl, CURLOPT_SEEKDATA, &upload);
        }
        if (proxyScheme != NoScheme) {
            curl_easy_setopt(curl, CURLOPT_PROXYAUTH, curlAuth(proxyScheme));
            curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, text(proxyUser));
            curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, text(proxyPassword));
        }
        if (serverScheme != NoScheme) {
            curl_easy_setopt(curl, CURLOPT_HTTPAUTH, curlAuth(serverScheme));
            curl_easy_setopt(curl, CURLOPT_USERNAME, text(_userName));
            curl_easy_setopt(curl, CURLOPT_PASSWORD, text(_password));
        }
        if (verb == Request::Post || verb == Request::Put)
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(upload.bytes.size()));
    };
    for (;;) {
        response->resetStatus();
        if (_scheme != NoScheme && serverScheme == NoScheme)
            serverScheme = _scheme;
        // The body is written afresh for every send, from the start.
        StringSink bodyBytes;
        if (body) {
            request->writeBody(bodyBytes, nullptr);
            if (int(bodyBytes.bytes.size()) != request->contentLength())
                throw e::Failure("Request body does not match its content length");
        }
        upload.bytes.swap(bodyBytes.bytes);
        upload.sent = 0;

        Easy easy;
        CURL* curl = easy.handle;
        setUp(curl);
        watch.start();
        CURLcode result = lease.transfer().perform(curl);
        // The request was not sent again after the answer began: it failed as the connection did.
        if (watch.refusing())
            result = CURLE_RECV_ERROR;
        // A header line that continues none (a space or tab at the start of the first after the
        // status line) libcurl refuses as a bad argument of the caller's: the answer is at fault.
        if (result == CURLE_BAD_FUNCTION_ARGUMENT && response->statusCode() != 0)
            result = CURLE_WEIRD_SERVER_REPLY;
        if (upload.failure)
            std::rethrow_exception(upload.failure);
        // A proxy that refuses the tunnel to an HTTPS server ends the transfer before the server
        // is reached, which the library reports as a failure; the refusal, with the challenge the
        // header lines kept, is the answer, so that the proxy login can be offered.
        long connectCode = 0;
        curl_easy_getinfo(curl, CURLINFO_HTTP_CONNECTCODE, &connectCode);
        if (connectCode == 407 && response->statusCode() != 407)
            response->setProxyRefusal();
        if (response->bodyOverLimit()) {
            e::Failure failure("The answer is longer than expected");
            failure.add(" - Limit: %lld bytes", static_cast<long long>(_bodyLimit));
            throw failure;
        }
        if (result != CURLE_OK && connectCode != 407) {
            long verify = 0;
            if (_secure)
                curl_easy_getinfo(curl, CURLINFO_SSL_VERIFYRESULT, &verify);
            uint32_t flags = e::WinHttp::secureFailureFromCurl(result, verify);
            response->setSecureFailure(flags);
            e::WinHttp failure = e::WinHttp::fromCurl(result, "WinHttpSendRequest");
            failure.add("Secure Failure: %08x", unsigned(flags));
            throw failure;
        }

        int status = response->statusCode();
        if (status == lastStatus)
            break;
        if (status == 401) {
            if (!_hasCredentials || !_answer401)
                break;
            serverScheme = chooseScheme(offeredSchemes(*response, "WWW-Authenticate"));
            if (serverScheme == NoScheme)
                break;
            lastStatus = 401;
            continue;
        }
        if (status == 407) {
            Client* client = Client::registered();
            if (proxyRetried || !client || !client->proxyCredentials(proxyUser, proxyPassword))
                break;
            proxyScheme = chooseScheme(offeredSchemes(*response, "Proxy-Authenticate"));
            if (proxyScheme == NoScheme)
                break;
            proxyRetried = true;
            lastStatus = 407;
            continue;
        }
        break;
    }
    _scheme = serverScheme;
    lease.keep();
    return response;
}

}  // namespace http
