// Errors of the HTTP client: failed transfers with their WinHTTP error numbers.
#pragma once

#include <cstdint>

#include "core/comException.h"

namespace e {

// A failed HTTP client call. The transfer library's result codes are translated into the
// WinHTTP error numbers (12002 time-out, 12007 name not resolved, 12029 cannot connect, ...)
// that callers test; the message text comes from the "winhttp.dll" module table.
class WinHttp : public Win32 {
public:
    enum : uint32_t {
        Timeout = 12002,
        InternalError = 12004,
        InvalidUrl = 12005,
        UnrecognizedScheme = 12006,
        NameNotResolved = 12007,
        OperationCancelled = 12017,
        CannotConnect = 12029,
        ConnectionError = 12030,
        ResendRequest = 12032,
        HeaderNotFound = 12150,
        InvalidServerResponse = 12152,
        RedirectFailed = 12156,
        SecureFailure = 12175,
        AutodetectionFailed = 12180,
    };

    WinHttp();
    explicit WinHttp(const char* function);
    explicit WinHttp(uint32_t code);
    WinHttp(uint32_t code, const com::String& function);
    WinHttp(const WinHttp&) = default;

    // The flags of a failed TLS handshake, as WinHTTP reports them with a secure failure.
    enum : uint32_t {
        CertRevocationFailed = 0x1,
        InvalidCertificate = 0x2,
        CertificateRevoked = 0x4,
        InvalidCertificateAuthority = 0x8,
        CertificateNameInvalid = 0x10,
        CertificateDateInvalid = 0x20,
        CertificateWrongUsage = 0x40,
        SecurityChannelError = 0x80000000,
    };

    // The WinHTTP error number of a libcurl result code (a CURLcode value); the one place
    // where the transfer library's results meet the numbers the client logic uses.
    static uint32_t codeFromCurl(int curlCode);
    // The secure failure flags of a failed transfer from its libcurl result and the X.509
    // verification result of the peer's chain (0 when the transfer was no TLS failure).
    static uint32_t secureFailureFromCurl(int curlCode, long verifyResult);
    // An exception for a failed libcurl call, with the transfer library's own text as detail.
    static WinHttp fromCurl(int curlCode, const com::String& function);

    // A time-out, an unknown host or a refused connection: the caller may treat it as offline.
    bool isConnectionFailure() const;

    // The module whose texts explain the WinHTTP numbers.
    static const com::Dll& module();
};

}  // namespace e

#include <string>
#include <vector>

#include "formats/mimeMessage.h"
#include "io/comStream.h"

namespace http {

class Connection;

// The body of one answer. The transfer library hands the body over whole, so the stream
// reads from memory; position and size behave as for a body read from the network.
class ResponseStream : public com::Stream {
public:
    static ResponseStream* create(std::string body, int size);

    int32_t position() override { return _read; }
    void read(void* data, int32_t count, int32_t& read) override;
    int32_t getSize() override { return _size; }
    bool streamCanRead() override { return true; }
    bool streamHasPosition() override { return true; }
    bool streamHasSize() override { return _size != 0; }

private:
    ResponseStream(std::string body, int size) : _body(std::move(body)), _size(size) {}

    std::string _body;
    int _read = 0;
    int _size = 0;
};

class Response : public com::Object {
public:
    static Response* create();

    void bind(Connection* connection, const com::String& path);
    void resetStatus();

    int statusCode() const { return _statusCode; }
    const com::String& statusText() const { return _statusText; }
    const com::String& baseUrl() const { return _baseUrl; }
    const com::String& path() const { return _path; }
    uint32_t secureFailure() const { return _secureFailure; }

    bool isSuccess() const { return _statusCode >= 200 && _statusCode <= 299; }
    bool isClientError() const { return _statusCode >= 400 && _statusCode <= 499; }
    bool isProxyAuthenticationRequired() const { return _statusCode == 407; }

    // The body as a stream, made on first use; null once the message was taken.
    ResponseStream* stream();
    // The whole answer (status line, headers and body) as a MIME message, made on first use:
    // how multipart answers are read part by part. Null once the stream was taken.
    mime::Message* message(com::Progress* progress);
    // The raw header block of the answer: the status line and each header line, CR LF ended.
    const std::string& rawHeaders() const { return _rawHeaders; }
    // The values of the headers of that name (compared ignoring case), in the order received.
    std::vector<std::string> headerValues(const char* name) const;
    // A header's value (the first one of that name, compared ignoring case).
    bool findHeader(const char* name, com::String& value) const;

    // Used by the send loop.
    void receiveHeaderLine(const char* data, size_t length);
    void receiveBody(const char* data, size_t length) { _body.append(data, length); }
    // As receiveBody, but false (and nothing taken) once the body would pass the limit set.
    bool receiveBodyWithin(const char* data, size_t length);
    // The most body bytes the answer may bring; below zero, no limit.
    void setBodyLimit(int64_t bytes) { _bodyLimit = bytes; }
    bool bodyOverLimit() const { return _bodyOverLimit; }
    void setSecureFailure(uint32_t flags) { _secureFailure = flags; }
    // The proxy refused the tunnel with 407 without its answer reaching the header lines: the
    // status becomes that refusal, and what was received stays.
    void setProxyRefusal();

private:
    Response() = default;
    // The Content-Length value, 0 when the answer has none.
    int contentLength() const;

    int _statusCode = 200;
    int64_t _bodyLimit = -1;
    bool _bodyOverLimit = false;
    com::Retained<Connection> _connection;
    com::Retained<mime::Message> _message;
    uint32_t _secureFailure = 0;
    com::String _baseUrl;
    com::Retained<ResponseStream> _stream;
    com::String _statusText;
    com::String _path;
    std::string _rawHeaders;
    std::string _body;
};

}  // namespace http

namespace e {

// An answer outside 200 to 299 where the caller required success.
class Http : public com::Exception {
public:
    Http() = default;
    explicit Http(http::Response* response) : _response(response) {}
    Http(const Http&) = default;
    void describe(com::Retained<Trace>& list) const override;

    http::Response* response() const { return _response.get(); }

private:
    com::Retained<http::Response> _response;
};

}  // namespace e
