/*
 * Translates libcurl failures into WinHTTP error numbers and collects the answer to a request.
 * Header lines and body chunks are gathered in a Response, where a new status line discards what
 * an earlier answer left. The body can then be taken in one of two ways, as a raw stream or as a
 * decoded MIME message; the first choice empties the stored body and rules out the other. Header
 * lookups work on the raw header text, which stays in place after that.
 */
#include "http/httpResponse.h"

#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <strings.h>

#include "http/httpConnection.h"

#include "platform/Win32Error.h"

namespace e {

namespace {

// The message table of winhttp.dll for the numbers this client produces.
bool winHttpText(uint32_t code, com::String& text)
{
    const char* message = nullptr;
    switch (code) {
    case WinHttp::Timeout: message = "The operation timed out"; break;
    case WinHttp::InternalError: message = "An internal error occurred in the Microsoft Windows HTTP Services"; break;
    case WinHttp::InvalidUrl: message = "The URL is invalid"; break;
    case WinHttp::UnrecognizedScheme: message = "The URL does not use a recognized protocol"; break;
    case WinHttp::NameNotResolved: message = "The server name or address could not be resolved"; break;
    case WinHttp::OperationCancelled: message = "The operation has been canceled"; break;
    case WinHttp::CannotConnect: message = "A connection with the server could not be established"; break;
    case WinHttp::ConnectionError: message = "The connection with the server was terminated abnormally"; break;
    case WinHttp::ResendRequest: message = "The request must be resent"; break;
    case WinHttp::HeaderNotFound: message = "The requested header could not be located"; break;
    case WinHttp::InvalidServerResponse: message = "The server returned an invalid or unrecognized response"; break;
    case WinHttp::RedirectFailed: message = "The HTTP redirect request failed"; break;
    case WinHttp::SecureFailure: message = "A security error occurred"; break;
    case WinHttp::AutodetectionFailed: message = "Error detecting proxy"; break;
    // Returning false leaves text untouched and tells the caller that the number is not in this
    // table.
    default: return false;
    }
    text.setText(message);
    return true;
}

const com::Dll winHttpModule("winhttp.dll", -1, winHttpText);

}  // namespace

const com::Dll& WinHttp::module() { return winHttpModule; }

// Reads the thread's last error at construction, so it has to be created right after the failing
// call, before another call can replace that value.
WinHttp::WinHttp() : Win32(winHttpModule, platform::lastWin32Error()) {}

WinHttp::WinHttp(const char* function) : Win32(winHttpModule, platform::lastWin32Error(), com::String(function)) {}

WinHttp::WinHttp(uint32_t code) : Win32(winHttpModule, code) {}

WinHttp::WinHttp(uint32_t code, const com::String& function) : Win32(winHttpModule, code, function) {}

// Several libcurl results share one WinHTTP number, so the mapping cannot be reversed; fromCurl
// therefore adds libcurl's own text.
uint32_t WinHttp::codeFromCurl(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK: return 0;
    case CURLE_OPERATION_TIMEDOUT: return Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return NameNotResolved;
    case CURLE_COULDNT_CONNECT: return CannotConnect;
    case CURLE_URL_MALFORMAT: return InvalidUrl;
    case CURLE_UNSUPPORTED_PROTOCOL: return UnrecognizedScheme;
    case CURLE_ABORTED_BY_CALLBACK: return OperationCancelled;
    // These arise when data is being exchanged, after the connection was made, and so are kept
    // apart from CannotConnect.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return ConnectionError;
    case CURLE_SEND_FAIL_REWIND: return ResendRequest;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return InvalidServerResponse;
    case CURLE_TOO_MANY_REDIRECTS: return RedirectFailed;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED: return SecureFailure;
    // This is a plain Win32 number and not one of WinHTTP's, so winHttpText has no text for it.
    case CURLE_OUT_OF_MEMORY: return 8;  // ERROR_NOT_ENOUGH_MEMORY
    // Results without a case of their own, CURLE_WRITE_ERROR among them, end up here.
    default: return InternalError;
    }
}

// Refines a SecureFailure into its cause; other failures give 0 and verifyResult is not looked at.
// For example, CURLE_PEER_FAILED_VERIFICATION with result 10 gives CertificateDateInvalid, while
// CURLE_SSL_CONNECT_ERROR with result 0 gives SecurityChannelError.
uint32_t WinHttp::secureFailureFromCurl(int curlCode, long verifyResult)
{
    if (codeFromCurl(curlCode) != SecureFailure)
        return 0;
    // Numbers of OpenSSL's X509_V_ERR_* results.
    switch (verifyResult) {
    case 0:
    case 1:
        // No chain failure: a chain that does not verify fails the handshake with its own
        // result. libcurl checks the name itself, before it reads the chain's result (left
        // unset), and refuses the peer when the certificate does not carry it; anything
        // else failed in the channel.
        return curlCode == CURLE_PEER_FAILED_VERIFICATION ? CertificateNameInvalid : SecurityChannelError;
    case 2:  // unable to get issuer certificate
    case 18:  // self-signed certificate
    case 19:  // self-signed certificate in chain
    case 20:  // unable to get local issuer certificate
    case 21:  // unable to verify the first certificate
    case 27:  // certificate not trusted
        return InvalidCertificateAuthority;
    case 9:  // not yet valid
    case 10:  // expired
        return CertificateDateInvalid;
    case 23: return CertificateRevoked;
    case 3:  // unable to get certificate revocation list
    case 11:  // revocation list not yet valid
    case 12:  // revocation list expired
        return CertRevocationFailed;
    case 26: return CertificateWrongUsage;  // unsuitable purpose
    case 62:  // host name mismatch
    case 64:  // IP address mismatch
        return CertificateNameInvalid;
    // The certificate was refused for a reason that has no closer number above.
    default: return InvalidCertificate;
    }
}

WinHttp WinHttp::fromCurl(int curlCode, const com::String& function)
{
    WinHttp failure(codeFromCurl(curlCode), function);
    // Keeps the detail that the mapping drops: a send error and a receive error have the same code
    // but different libcurl texts.
    failure.add(" - libcurl: %s", curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    return failure;
}

bool WinHttp::isConnectionFailure() const
{
    // ConnectionError is not included, because it stands for an exchange that broke off once
    // connected, when the server may already have received the request.
    return code() == Timeout || code() == NameNotResolved || code() == CannotConnect;
}

}  // namespace e

namespace http {

// Takes over the body. The size is passed separately because it is the one announced in
// Content-Length, which can differ from the bytes received; read goes by the bytes.
ResponseStream* ResponseStream::create(std::string body, int size)
{
    return com::autorelease(new ResponseStream(std::move(body), size));
}

void ResponseStream::read(void* data, int32_t count, int32_t& read)
{
    read = 0;
    if (count <= 0)
        return;
    int available = int(_body.size()) - _read;
    // Gives what is left when less than count remains, and 0 at the end. With 10 bytes in the body
    // and 8 already read, a request for 4 returns 2 and the next one 0.
    read = count < available ? count : available;
    if (read > 0)
        std::memcpy(data, _body.data() + _read, size_t(read));
    _read += read;
}

Response* Response::create() { return com::autorelease(new Response()); }

void Response::bind(Connection* connection, const com::String& path)
{
    COM_ASSERT(connection);
    _connection = connection;
    // Address and path are stored in the response itself, so they can still be reported after
    // stream or message has dropped the connection.
    _baseUrl = connection->baseUrl();
    _path = path;
}

void Response::resetStatus()
{
    // The status stays 200 until a status line with a code arrives.
    _statusCode = 200;
    _statusText.clear();
    _rawHeaders.clear();
    _body.clear();
    _secureFailure = 0;
}

bool Response::receiveBodyWithin(const char* data, size_t length)
{
    // A negative limit means none. The sum is made in 64 bits so that it does not wrap where
    // size_t is narrower. A chunk is taken whole or not at all: with a limit of 10 and 8 bytes
    // held, 2 more are accepted, but a chunk of 3 is refused and the 8 remain.
    if (_bodyLimit >= 0 && uint64_t(_body.size()) + length > uint64_t(_bodyLimit)) {
        _bodyOverLimit = true;
        return false;
    }
    _body.append(data, length);
    return true;
}

void Response::receiveHeaderLine(const char* data, size_t length)
{
    // Each answer of the exchange (an interim 100, a challenge answered inside the library)
    // starts with its status line; only the last answer's headers are kept.
    if (length >= 5 && std::memcmp(data, "HTTP/", 5) == 0) {
        _rawHeaders.clear();
        _body.clear();
        // HTTP/1.1 404 Not Found gives code 404 and text Not Found; HTTP/2 200 has no second blank
        // and gives an empty text. A line without any blank leaves the previous status as it was.
        std::string line(data, length);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        size_t code = line.find(' ');
        if (code != std::string::npos) {
            _statusCode = std::atoi(line.c_str() + code + 1);
            size_t text = line.find(' ', code + 1);
            if (text != std::string::npos)
                _statusText.setCharacters(line.data() + text + 1, int(line.size() - text - 1));
            else
                _statusText.clear();
        }
    }
    // The status line is stored too; headerValues counts on it being first and skips one line.
    _rawHeaders.append(data, length);
}

// Replaces just the status; headers and body stay as they were received.
void Response::setProxyRefusal()
{
    _statusCode = 407;
    _statusText.setText("Proxy Authentication Required");
}

// Returns the values of all headers with this name in the order received, so a repeated Set-Cookie
// gives one entry per line. Names are compared without regard to case.
std::vector<std::string> Response::headerValues(const char* name) const
{
    std::vector<std::string> values;
    size_t nameLength = std::strlen(name);
    // The status line comes first and is no header.
    size_t at = _rawHeaders.find('\n');
    while (at != std::string::npos && at + 1 < _rawHeaders.size()) {
        size_t start = at + 1;
        size_t end = _rawHeaders.find('\n', start);
        std::string line = _rawHeaders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        // The length test comes first so that the colon is looked up inside the line. Requiring
        // the colon right after the name keeps a longer name with the same beginning from
        // matching.
        if (line.size() > nameLength && line[nameLength] == ':' && ::strncasecmp(line.c_str(), name, nameLength) == 0) {
            size_t v = nameLength + 1;
            while (v < line.size() && (line[v] == ' ' || line[v] == '\t'))
                ++v;
            values.push_back(line.substr(v));
        }
        at = end;
    }
    return values;
}

// The first value wins when a header is repeated; value is left unchanged when there is none.
bool Response::findHeader(const char* name, com::String& value) const
{
    std::vector<std::string> values = headerValues(name);
    if (values.empty())
        return false;
    value.setCharacters(values.front().data(), int(values.front().size()));
    return true;
}

int Response::contentLength() const
{
    com::String length;
    if (!findHeader("Content-Length", length))
        return 0;
    long size = std::strtol(length.text(), nullptr, 10);
    // A missing, unreadable, negative or too large length becomes 0, so 0 does not prove an empty
    // body. For example, 2147483648 no longer fits an int and gives 0.
    return size > 0 && size <= 0x7FFFFFFF ? int(size) : 0;
}

ResponseStream* Response::stream()
{
    // Later calls get the same stream, at whatever position earlier reading has left it.
    if (_stream.get())
        return _stream.get();
    // message has already consumed the body, so there is nothing left to stream.
    if (_message.get())
        return nullptr;
    _stream = ResponseStream::create(std::move(_body), contentLength());
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    _body.clear();
    _connection = nullptr;
    return _stream.get();
}

mime::Message* Response::message(com::Progress* progress)
{
    if (_message.get())
        return _message.get();
    if (_stream.get())
        return nullptr;
    // The decoder takes the header block as lines each ended by a NUL, the block by an empty
    // line; the status line comes first.
    std::string headers;
    size_t start = 0;
    while (start < _rawHeaders.size()) {
        size_t end = _rawHeaders.find('\n', start);
        // The last line may lack its line break; it then runs to the end of the text.
        if (end == std::string::npos)
            end = _rawHeaders.size();
        size_t stop = end;
        while (stop > start && _rawHeaders[stop - 1] == '\r')
            --stop;
        // Empty lines are left out, because the decoder would take one for the end of the block.
        // The lines A: 1 and B: 2 become A: 1, NUL, B: 2, NUL, and the end is added after the
        // loop.
        if (stop > start) {
            // A NUL inside a line would cut it short for the decoder.
            for (size_t i = start; i < stop; ++i)
                headers.push_back(_rawHeaders[i] == '\0' ? ' ' : _rawHeaders[i]);
            headers.push_back('\0');
        }
        start = end + 1;
    }
    // Each line already has its own NUL, so the next one forms the empty line that closes the
    // block.
    headers.append(2, '\0');
    // Holds a reference of its own to the stream while the decoder reads from it.
    com::Retained<ResponseStream> body(ResponseStream::create(std::move(_body), contentLength()));
    _body.clear();
    _message = mime::Message::decode(headers.data(), body.get(), progress);
    _connection = nullptr;
    return _message.get();
}

}  // namespace http

namespace e {

void Http::describe(com::Retained<Trace>& list) const
{
    writeLine(list, "Requesting HTTP page");
    // A failure without a response is described by the first line alone.
    if (const http::Response* response = _response.get()) {
        writeLine(list, " - %s%s", response->baseUrl().text(), response->path().text());
        writeLine(list, " - Response Code: %02d", response->statusCode());
        writeLine(list, " - Response Text: %s", response->statusText().text());
    }
}

}  // namespace e
