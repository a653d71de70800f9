// Errors of the HTTP client: failed transfers with their WinHTTP error numbers.
#pragma once

#include <cstdint>

#include "comException.h"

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

    // The WinHTTP error number of a libcurl result code (a CURLcode value); the one place
    // where the transfer library's results meet the numbers the client logic uses.
    static uint32_t codeFromCurl(int curlCode);
    // An exception for a failed libcurl call, with the transfer library's own text as detail.
    static WinHttp fromCurl(int curlCode, const com::String& function);

    // A time-out, an unknown host or a refused connection: the caller may treat it as offline.
    bool isConnectionFailure() const;

    // The module whose texts explain the WinHTTP numbers.
    static const com::Dll& module();
};

}  // namespace e
