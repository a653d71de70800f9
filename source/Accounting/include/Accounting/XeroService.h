// The client of the accounting service's API: one GET of the linked account's organisation record,
// signed with OAuth 1.0a and RSA-SHA1 under the settings' private key, written to
// "Organisation.txt" in the documents folder's "Xero" folder. Only a status of 200 to 299 counts as
// done; a refusal fails with the service's own words. It runs on a worker thread and only reads
// its settings, which the GUI thread loaded before.
//
// The self-signed certificate of the link (certificateText) carries only the public key: the user
// gives it to the service, which then checks the requests' signatures with it.
#pragma once

#include "Application/OutsideServices.h"
#include "core/comObject.h"
#include "core/comString.h"

namespace crypto {
class RSAPrivateKey;
}

class XeroService : public com::Object {
public:
    // The name of the user's key store entries that replace the built host ("Host", "Port", "CA File").
    static constexpr const char* ServerKey = "Accounting";
    static constexpr const char* OrganisationPath = "/api.xro/2.0/Organisation";

    // A client over the settings (not null), autoreleased; the settings outlive it.
    static XeroService* create(const XeroSettings* settings);
    // A client over the application's settings.
    static XeroService* createForApplication();
    static const char* builtHost();
    static const char* webSite();

    bool isEnabled() const;
    // Seconds to wait for an answer; 0 keeps the client's own.
    void setTimeout(int seconds) { _timeout = seconds; }
    // Sends the request and writes the answer's body to "Organisation.txt". Without a private key
    // or a consumer key nothing is sent and it fails.
    void getOrganisation();

private:
    explicit XeroService(const XeroSettings* settings) : _settings(settings) {}

    const XeroSettings* _settings;
    int _timeout = 0;
};

namespace accounting {

// The failure of a refused request: "Unauthorized" for 401, else "The accounting service refused
// the request" with " - Status: %d"; then one " - %s: %s" line per name=value pair of a form body
// (percent-decoded, "+" kept). A 401 body that is no form still ends in the 401 failure.
[[noreturn]] void refused(int status, const std::string& body);

// The self-signed certificate of the link for the key, valid from now for 1825 days: Base64 of
// its DER in lines of 64 characters separated by CR LF, without armour.
com::String certificateText(crypto::RSAPrivateKey* key);

}  // namespace accounting
