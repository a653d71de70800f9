/*
 * Reports HTTP failures under WinHTTP error numbers although the transfers are made by libcurl. A
 * libcurl result is mapped to the nearest WinHTTP code, the code is given its text by the table
 * here, and libcurl's own description is added to the failure. Callers can then test for a class
 * of failure without knowing libcurl's codes.
 */
#include "httpResponse.h"

#include <curl/curl.h>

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
    // Returning false leaves text untouched and tells the caller that this table has no entry, as
    // for the out-of-memory code 8 below.
    default: return false;
    }
    text.setText(message);
    return true;
}

// Ties the module name to the lookup above, so that failures made with this module can get their
// text from it.
const com::Dll winHttpModule("winhttp.dll", -1, winHttpText);

}  // namespace

const com::Dll& WinHttp::module()
{
    return winHttpModule;
}

// Reads the last error at construction, so create the failure straight after the call that failed,
// before another call can overwrite it.
WinHttp::WinHttp() : Win32(winHttpModule, platform::lastWin32Error()) {}

WinHttp::WinHttp(const char* function) : Win32(winHttpModule, platform::lastWin32Error(), com::String(function)) {}

WinHttp::WinHttp(uint32_t code) : Win32(winHttpModule, code) {}

WinHttp::WinHttp(uint32_t code, const com::String& function) : Win32(winHttpModule, code, function) {}

uint32_t WinHttp::codeFromCurl(int curlCode)
{
    // Several libcurl codes share one WinHTTP code, so the mapping cannot be reversed; fromCurl
    // keeps the lost detail as text.
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK: return 0;
    case CURLE_OPERATION_TIMEDOUT: return Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return NameNotResolved;
    case CURLE_COULDNT_CONNECT: return CannotConnect;
    case CURLE_URL_MALFORMAT: return InvalidUrl;
    case CURLE_UNSUPPORTED_PROTOCOL: return UnrecognizedScheme;
    case CURLE_ABORTED_BY_CALLBACK: return OperationCancelled;
    // These arise once a connection exists and then breaks, unlike CannotConnect, where none was
    // made. isConnectionFailure depends on that difference.
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE: return ConnectionError;
    case CURLE_SEND_FAIL_REWIND: return ResendRequest;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM: return InvalidServerResponse;
    case CURLE_TOO_MANY_REDIRECTS: return RedirectFailed;
    // Handshake, certificate, cipher and TLS engine problems all become the one security code.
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
    case CURLE_OUT_OF_MEMORY: return 8;  // ERROR_NOT_ENOUGH_MEMORY
    // Codes not listed, including those a newer libcurl may add, end here as an internal error.
    default: return InternalError;
    }
}

WinHttp WinHttp::fromCurl(int curlCode, const com::String& function)
{
    // For example, CURLE_PEER_FAILED_VERIFICATION gives SecureFailure, and the added libcurl text
    // tells that the certificate check was at fault.
    WinHttp failure(codeFromCurl(curlCode), function);
    failure.add(" - libcurl: %s", curl_easy_strerror(static_cast<CURLcode>(curlCode)));
    return failure;
}

bool WinHttp::isConnectionFailure() const
{
    // True where no connection was reached or the time ran out. ConnectionError is left out, since
    // there the exchange had already begun and the server may have acted on the request.
    return code() == Timeout || code() == NameNotResolved || code() == CannotConnect;
}

}  // namespace e
