// The objects through which the program reaches its outside services: the settings of the e-mail
// delivery service, of the SMS gateway and of the accounting service, each kept as one JSON
// object in the database's settings under its own name, and the student identifier service with
// the placement of its helper program, with the requests that pages hand the student identifier
// service and in which it writes its answers.
//
// The application object owns one of each for the life of the process. A settings object holds
// its stored object (retained) once loaded; the service clients read and add their own members.
//
// The secrets of the services (API keys, a consumer secret, a private key) live in the shared
// database, where every workstation must read them back, so the user's own protection key cannot
// seal them. They are sealed with AES-256-GCM under the installation's key, a setting of its own
// that the first secret makes (Application::installationKey): the service's setting, a dump of
// it, a trace or an error never shows a secret, while a reader of the whole database can still
// open them. In the stored object a sealed member is {"sealed": "<Base64 of the blob>"}; a plain
// text there (an older store's) is read as it is and sealed at the next save.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "core/comCritical.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "formats/Json.h"
#include "values/comClock.h"
#include "values/comState.h"

namespace com {
class NamedPipeServer;
}
namespace crypto {
class RSAPrivateKey;
}
namespace file {
class Path;
}
namespace framework {
class ModelOfChoiceItem;
}
namespace xml {
class Item;
}
namespace http {
class Connection;
class Response;
}  // namespace http

class ServiceSettings {
public:
    explicit ServiceSettings(const char* settingName);
    virtual ~ServiceSettings();
    ServiceSettings(const ServiceSettings&) = delete;
    ServiceSettings& operator=(const ServiceSettings&) = delete;

    // The name the settings are stored under ("Email", "SMS", "Xero").
    const char* settingName() const { return _settingName; }
    bool isLoaded() const { return _loaded; }
    // Takes a copy of the stored object; null gives empty settings. Marks them loaded.
    void load(const json::JsonObject* stored);
    // A copy of another object's values.
    void assign(const ServiceSettings& other);
    // Empty settings.
    void clear();
    // The values as they are stored (never null).
    json::JsonObject* json() const { return _json; }

    // Seals the text under the installation's key into the member (replacing what it held).
    void putSecret(const char* member, const com::String& text);
    // The member's secret: a sealed one opened, a plain text as it is; false when the member is
    // missing or of another kind. A seal that does not open (another installation's key, a changed
    // blob) fails with "Could not read a secret of the settings", the setting and the member.
    bool findSecret(com::String& text, const char* member) const;
    // Seals every secret member that still holds a plain text: done before each save.
    void sealPlainSecrets();

protected:
    // Names a member that holds a secret (a name that lives as long as the object).
    void declareSecret(const char* member) { _secrets.push_back(member); }

private:
    const char* _settingName;
    bool _loaded = false;
    com::Retained<json::JsonObject> _json;
    std::vector<const char*> _secrets;
};

// The e-mail delivery service's account: the sending domain, whether the service is used and the
// account's API key (a secret).
class EmailSettings : public ServiceSettings {
public:
    EmailSettings() : ServiceSettings("Email") { declareSecret("key"); }

    com::String domain() const;
    void setDomain(const com::String& domain);
    bool enabled() const;
    void setEnabled(bool enabled);
    // The API key in clear, empty when there is none; only for the request that sends it.
    com::String key() const;
    void setKey(const com::String& key) { putSecret("key", key); }
    void copyFrom(const EmailSettings& other) { assign(other); }
};

// The SMS gateway's account: whether the service is used, the account's user name and API key (a
// secret), and which sender identifier goes with each message: the alphanumeric name, the mobile
// number as it was typed (not normalised), or none.
class SMSSettings : public ServiceSettings {
public:
    enum SenderKind { SenderName = 0, SenderNone = 1, SenderNumber = 2 };

    SMSSettings() : ServiceSettings("SMS") { declareSecret("key"); }

    bool enabled() const;
    void setEnabled(bool enabled);
    com::String user() const;
    void setUser(const com::String& user);
    // The API key in clear, empty when there is none; only for the request that sends it.
    com::String key() const;
    void setKey(const com::String& key) { putSecret("key", key); }
    // The stored "sender": "name" and "number" name their kinds, any other text or none is
    // SenderNone.
    int senderKind() const;
    void setSenderKind(int kind);
    com::String senderName() const;
    void setSenderName(const com::String& name);
    com::String senderNumber() const;
    void setSenderNumber(const com::String& number);
    void copyFrom(const SMSSettings& other) { assign(other); }
    // The word stored for a sender kind; an unknown kind is a programming fault.
    static const char* senderWord(int kind);
};

// The accounting service's link: the consumer key and secret (a secret) the service issued,
// whether the account is used, and the RSA private key (a secret) that signs the requests, kept as
// Base64 of its PKCS #8 DER encoding under "private-key". An older store kept the key in clear as
// PEM under "privateKey": it is still read, and upgradeKeyForm moves it into the sealed member.
class XeroSettings : public ServiceSettings {
public:
    static constexpr int KeyBits = 2048;
    static constexpr long KeyExponent = 65537;
    static constexpr const char* KeyMember = "private-key";
    static constexpr const char* OlderKeyMember = "privateKey";

    XeroSettings() : ServiceSettings("Xero")
    {
        declareSecret("consumer-secret");
        declareSecret(KeyMember);
    }

    com::String consumerKey() const;
    void setConsumerKey(const com::String& key);
    // The consumer secret in clear, empty when there is none; only for the request that uses it.
    com::String consumerSecret() const;
    void setConsumerSecret(const com::String& secret) { putSecret("consumer-secret", secret); }
    bool enabled() const;
    void setEnabled(bool enabled);
    // The private key (autoreleased), or null when there is none. One that does not decode fails
    // with "Could not read the private key of the accounting service".
    crypto::RSAPrivateKey* privateKey() const;
    bool hasPrivateKey() const;
    // Seals the key's form into the settings; null leaves none.
    void setPrivateKey(crypto::RSAPrivateKey* key);
    // Empty consumer values, not enabled, and a newly generated private key of KeyBits bits.
    void resetWithNewKey();
    // Moves a key of the older PEM form into the sealed member: true when there was one.
    bool upgradeKeyForm();
    void copyFrom(const XeroSettings& other) { assign(other); }
};

// The server of an outside service: the build's host on the scheme's default port, unless the
// user's key store names another under the service's key ("Software\\Tessaveron\\Vanto\\<service>":
// "Host", "Port" and "CA File", the trust anchors of a test server).
namespace outsideServer {
com::String host(const char* service, const char* builtHost);
int port(const char* service);
com::String certificates(const char* service);
// A new HTTPS connection to the service's server, autoreleased.
http::Connection* open(const char* service, const char* builtHost);
// The same, sending the user name and password with the basic scheme from the first request and
// taking a 401 as the answer at once (a second try would send the request again); a timeout of 0
// keeps the client's.
http::Connection* openWithCredentials(const char* service, const char* builtHost, const com::String& user,
                                      const com::String& password, int timeout);
}  // namespace outsideServer

// What the readers of the services' answers share. An answer is outside input: one of another
// shape than expected fails with the reader's own first line, the status and at most the first
// 200 bytes of the body, never with an assertion.
namespace outsideAnswer {

constexpr int QuotedLimit = 200;

struct Answer {
    int status = 0;
    std::string body;
};

// The status and the whole body of the response.
Answer read(http::Response* response);
bool isSuccess(int status);
// The body's first bytes as one line: control characters become blanks.
std::string quoted(const std::string& body);
// The failure: the line, " - Status: %d", and (with quoteBody, when there is a body) " - Answer: ".
[[noreturn]] void unexpected(const char* line, int status, const std::string& body, bool quoteBody = true);
// The body as a JSON object, or the failure.
const json::JsonObject* objectOf(const char* line, int status, const std::string& body, bool quoteBody = true);

}  // namespace outsideAnswer

// ---- Student identifier requests -------------------------------------------------------------
//
// A page fills a request, a worker thread passes it to the service, and the service writes the
// answer into the same object; the page reads it back once the request's process completed, on
// the GUI thread. The objects are counted (made autoreleased by create); the page that made one
// retains it while it waits or shows the answer.

// One error of a create or locate answer.
struct USIError {
    com::String code;
    com::String message;
};

// One credential of the key store, as the helper lists it.
struct USICredential {
    // The name under which the helper logs the credential in.
    com::String alias;
    com::String deviceName;
    // The end of the credential's term, shown as it comes.
    com::String notAfter;
    com::String organisationABN;
    com::String organisationLegalName;
    bool isValid = false;
};

// The credentials of the key store and which of them is logged in (its index, or -1 for none).
struct USICredentials {
    std::vector<USICredential> list;
    int loggedIn = -1;
};

// The identity document sent with a create request: each kind adds its own element, with its
// children in the helper's order, to the create element.
class USIDocument : public com::Object {
public:
    virtual void write(xml::Item* create) const = 0;

protected:
    USIDocument() = default;
};

class USIBirthCertificate : public USIDocument {
public:
    static USIBirthCertificate* create();
    void write(xml::Item* create) const override;

    com::String certificateNumber;
    com::Clock printedDate;
    com::Clock registrationDate;
    com::String registrationNumber;
    com::State registrationState;
    com::String registrationYear;

private:
    USIBirthCertificate() = default;
};

class USIDriversLicence : public USIDocument {
public:
    static USIDriversLicence* create();
    void write(xml::Item* create) const override;

    com::String number;
    com::State state;

private:
    USIDriversLicence() = default;
};

class USIMedicare : public USIDocument {
public:
    static USIMedicare* create();
    // The expiry date is the year and month on a green card, the whole date on the others; a card
    // without a colour is a programming fault (e::Assertion "_cardColour").
    void write(xml::Item* create) const override;

    com::String cardNumber;
    int individualNumber = 0;
    com::Clock expiryDate;
    // An item of UniqueStudentIdentifierMedicareColour (blue, green, yellow).
    framework::ModelOfChoiceItem* cardColour = nullptr;
    com::String nameLine1;
    com::String nameLine2;
    com::String nameLine3;
    com::String nameLine4;

private:
    USIMedicare() = default;
};

class USIPassport : public USIDocument {
public:
    static USIPassport* create();
    void write(xml::Item* create) const override;

    com::String number;

private:
    USIPassport() = default;
};

class USIVisa : public USIDocument {
public:
    static USIVisa* create();
    void write(xml::Item* create) const override;

    com::String passportNumber;

private:
    USIVisa() = default;
};

// The person's details that create and locate send, and the identifier and errors of the answer.
class USIContact : public com::Object {
public:
    com::String countryOfBirthCode;
    com::Clock dateOfBirth;
    com::String email;
    // The identifier of the person's gender item.
    com::String gender;
    com::String givenName;
    com::String middleNames;
    com::String mobile;
    com::String nationalAddress1;
    com::String nationalAddress2;
    com::String nationalPostcode;
    com::State nationalState;
    com::String nationalSuburb;
    com::String phone;
    // The country classification's code, and its title (shown, not sent).
    com::String residentialCountryCode;
    com::String residentialCountryName;
    // The family name, or the single name of a person with one.
    com::String surname;
    com::String townOrCityOfBirth;
    // The answer's identifier.
    com::String usi;
    // The answer's errors, in the answer's order.
    std::vector<USIError> errors;

protected:
    USIContact() = default;
};

// A request to create a new identifier for the person.
class USICreate : public USIContact {
public:
    enum Result { Success = 0, Failure = 1, MatchFound = 2 };
    enum Verified { False = 0, True = 1, NotRequired = 2 };

    // A new empty request, autoreleased.
    static USICreate* create();

    // The identity document sent with the request (required).
    com::Retained<USIDocument> document;
    int result = Failure;
    int verified = NotRequired;

private:
    USICreate() = default;
};

// A request to find the identifier the person already has.
class USILocate : public USIContact {
public:
    enum Result {
        Exact = 0,
        MultipleExact = 1,
        MultipleNoContactMatch = 2,
        NoIdenticalStrongPartial = 3,
        NoMatch = 4,
        SingleNoContactMatch = 5
    };

    // A new empty request that sends every optional detail, autoreleased.
    static USILocate* create();

    // Keeps the answer's message and, when it reads "The USI is <usi> for <given names> <surname>."
    // (with the answer's identifier and the request's surname), its three parts: the lead-in up to
    // and with "for ", the given names, and the blank, surname and full stop after them. A message
    // that does not begin with the lead-in keeps the lead-in alone; one that begins with it but
    // lacks the tail keeps none of the parts.
    void splitMessage(const com::String& text);

    bool sendEmail = true;
    bool sendGivenName = true;
    bool sendMiddleNames = true;
    bool sendMobile = true;
    bool sendTownOrCityOfBirth = true;
    int result = NoMatch;
    com::String message;
    com::String messageLeadIn;
    com::String messageGivenNames;
    com::String messageTrailer;

private:
    USILocate() = default;
};

// A request to check an identifier against the person's names and date of birth.
class USIVerify : public com::Object {
public:
    // Valid means valid with every part matched; PartlyValid valid with some part not matched.
    enum Status { Deactivated = 0, Invalid = 1, Valid = 2, PartlyValid = 3 };

    // A new empty request, autoreleased.
    static USIVerify* create();
    // A new request with the contact's date of birth, given name, surname and identifier (an
    // answered create or locate); e::Assertion "contact" without one.
    static USIVerify* createFromContact(const USIContact* contact);

    com::String usi;
    com::String surname;
    com::String givenName;
    com::Clock dateOfBirth;
    int status = Invalid;
    bool surnameMatch = false;
    bool givenNameMatch = false;
    bool dateOfBirthMatch = false;

private:
    USIVerify() = default;
};

// The channel to the student identifier helper program: the program starts the helper with the
// path of a socket it has just made, and exchanges XML documents with it there, each preceded by
// its length in three bytes, least significant first. The key store is kept in the database and
// given to each new helper when first needed; the helper holds it and a logged-in credential for
// the life of its connection.
//
// Only the helper this service started may connect: the socket is the user's alone and the peer's
// process must be the one started, so no other program is handed the key store or a password. A
// helper the service lets go (after a failed exchange, before a new key store, at the end) is
// ended and reaped, so none lives on holding a key store or a log-in.
//
// Every public operation runs whole under one lock; callers are worker threads of pages, and a stop
// request to the calling worker cancels a waiting exchange. A failure inside the exchange resets
// the channel (the next operation starts a new helper); an error answer or an answer of another
// shape than expected keeps it.
class USIService {
public:
    // The longest message a three-byte length can announce.
    static constexpr int32_t LongestMessage = 0xFFFFFF;
    // How long a helper just started has to connect before the call fails.
    static constexpr int ConnectMilliseconds = 10000;

    USIService();
    ~USIService();
    USIService(const USIService&) = delete;
    USIService& operator=(const USIService&) = delete;

    // A development build runs from a folder that ends in "/release/", "/debug/" or "/signed/",
    // letters in any case (the folder with its closing "/").
    static bool isDevelopmentFolder(const com::String& folder);
    // Whether the running program lies in a development build's folder.
    static bool isDevelopmentLayout();
    // Where the helper program lies for a program in that folder: in a development build
    // "USI/bin/Release/Vanto.USI.exe" below the folder above it (answer true), else beside the
    // program (answer false).
    static bool helperPath(file::Path& helper, const com::String& programFolder);
    // Tests start a helper of their own (a path); null returns to the program's helper.
    static void setHelperForTesting(const char* program);
    // A test's shorter wait for a helper that never connects; 0 returns to ConnectMilliseconds.
    static void setConnectMillisecondsForTesting(int milliseconds);

    // Gives a new helper the stored key store, unless the helper holds it already; without a
    // stored key store nothing is sent.
    void loadKeyStore();
    // Starts a fresh helper, gives it the key store and stores the key store once the helper took
    // it (the request counter begins at 1 with the first one).
    void saveKeyStore(const com::String& text);
    // Gives the helper the key store; neither flag is set.
    void setKeyStore(const com::String& text);
    // The key store's credentials and the one logged in; false (nothing sent) while the helper
    // holds no key store.
    bool listCredentials(USICredentials& credentials);
    // 0 when logged in, 1 when the password is wrong.
    int login(const com::String& alias, const com::String& password);
    void logout();
    void verify(USIVerify* request);
    void create(USICreate* request);
    void locate(USILocate* request);
    // Lets the helper go: its connection closed, the process ended and reaped, both flags cleared.
    void disconnect();

    bool keyStoreReady() const { return _keyStoreReady; }
    bool loginReady() const { return _loginReady; }
    // The process of the helper connected now, 0 when none.
    pid_t helperProcess() const { return _helper; }

private:
    // Runs the step, adding the operation's line to a failure.
    static void operation(const char* contextLine, const std::function<void()>& step);
    // e::Assertion "_keyStoreReady" or "_loginReady" when the helper is not that far.
    void requireReady(bool login) const;
    void connect();
    // The next request identifier, its counter committed.
    com::String nextRequestId();
    // The answer's response element; `document` holds the answer document on return.
    xml::Item* callForResponse(xml::Item*& document);
    xml::Item* call(const xml::Item* document);
    void endHelper();

    com::Critical _lock;
    bool _keyStoreReady = false;
    bool _loginReady = false;
    com::Retained<com::NamedPipeServer> _pipe;
    pid_t _helper = 0;
};

// The documents of each operation and the readers of their answers, apart from the channel so that
// each can be checked as it is. An answer of another shape than expected fails with "The USI
// helper gave an unexpected answer" and the element, leaving the request as far as it was read.
namespace usiMessages {

// A new request document (autoreleased) whose root holds the operation element, handed back.
xml::Item* newRequest(const char* operation, xml::Item*& element);
// The key store's text, every "&" written so that the helper reads it back as "&".
xml::Item* setKeyStoreRequest(const com::String& text);
// The log-in request; with `diagnostic` its password is left empty.
xml::Item* loginRequest(const com::String& rto, const com::String& alias, const com::String& password,
                        const com::String& login, bool diagnostic);
xml::Item* verifyRequest(const USIVerify& request);
// Without a document: e::Assertion "create->document()".
xml::Item* createRequest(const USICreate& request, const com::String& requestId);
xml::Item* locateRequest(const USILocate& request, const com::String& requestId);
// The request identifier of a counter value at a local time (100-nanosecond units since 1601).
com::String requestId(int32_t counter, int64_t localTime);

// 0 for a "login" answer, 1 for "wrong-password".
int readLogin(const xml::Item* response);
void readCredentials(const xml::Item* response, USICredentials& credentials);
void readVerify(const xml::Item* response, USIVerify& request);
void readCreate(const xml::Item* response, USICreate& request);
void readLocate(const xml::Item* response, USILocate& request);
// The failure of an error answer: the nested form's lines, or the text of a plain error.
[[noreturn]] void raiseError(const xml::Item* error);
// The failure of an answer that lacks an element or holds elements where text belongs.
[[noreturn]] void unexpected(const xml::Item* within, const char* element);

}  // namespace usiMessages
