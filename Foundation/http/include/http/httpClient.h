// The HTTP client's percent-encoding, shared by form bodies, OAuth signing and service clients.
#pragma once

#include "core/comCritical.h"
#include "core/comException.h"
#include "core/comString.h"

namespace http {

// Percent-encodes every byte except the unreserved characters of RFC 3986 (letters, digits,
// "-", ".", "_", "~"). A space becomes "+" in form style and "%20" when strict.
void escape(com::String& text, bool strict);

// Decodes "%XX" escapes in place; "+" stays. A truncated escape or a non-hexadecimal digit is
// malformed outside input and raises e::Failure "Malformed percent escape".
void unescape(com::String& text);

// The one HTTP client session of the process. Proxies come from the usual environment
// variables (http_proxy, https_proxy, no_proxy); automatic proxy discovery is not available.
class Client : public com::DisableCopying {
public:
    Client();
    ~Client() override;

    // Keeps the agent name sent with every request; a second call does nothing.
    void open(const char* agent);
    bool isOpen() const { return _open; }
    const com::String& agent() const { return _agent; }

    // The registered client; raises e::Failure "http::Client has NOT been created!" without one.
    static Client& session();
    static Client* registered();

    // The credentials to offer the configured proxy when it answers 407; false when none are known.
    bool proxyCredentials(com::String& userName, com::String& password);
    // Stores new proxy credentials (protected in the user's registry, or in memory for this run
    // when the registry cannot be written).
    void setProxyCredentials(const com::String& userName, const com::String& password);
    bool loadProxyCredentials(com::String& userName, com::String& password);
    bool saveProxyCredentials(const com::String& userName, const com::String& password);

private:
    com::String _agent;
    bool _open = false;
    com::Critical _lock;
    com::String _proxyPassword;
    com::String _proxyUserName;
};

class ClientSingletonException : public com::Exception {
public:
    void describe(com::Retained<e::Trace>& list) const override;
};

}  // namespace http
