/*
 * Keeps the settings of outside services as JSON objects, opens connections to their servers,
 * reads their answers, and prepares student identifier requests. The settings classes for e-mail,
 * SMS and accounting share ServiceSettings, where ordinary members are plain JSON and secrets are
 * sealed with the installation's key. Reading accepts a secret in plain or sealed form, while
 * writing produces the sealed one. The outsideServer functions let values in the user's registry
 * take the place of the built-in host and port. The outsideAnswer functions turn a response into a
 * status and body, and raise failures that quote it.
 */
#include "Application/OutsideServices.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "Application/Application.h"
#include "core/comException.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/comProtect.h"
#include "formats/Base64.h"
#include "http/httpConnection.h"
#include "http/httpResponse.h"
#include "io/comMemoryStream.h"
#include "io/filePath.h"
#include "system/comRegistry.h"

ServiceSettings::ServiceSettings(const char* settingName) : _settingName(settingName)
{
    // Made before the process main, where no pool is open yet.
    com::AutoreleaseScope scope;
    _json = json::JsonObject::create();
}

ServiceSettings::~ServiceSettings() = default;

// Takes a clone, so later changes to these settings do not reach the stored object. Null stands
// for nothing stored and gives an empty object, which still counts as loaded.
void ServiceSettings::load(const json::JsonObject* stored)
{
    com::AutoreleaseScope scope;
    if (stored) {
        json::JsonObject* copy = nullptr;
        stored->clone()->isObject(copy);
        _json = copy;
    } else {
        _json = json::JsonObject::create();
    }
    _loaded = true;
}

// Clones for the same reason as load: after the call, a change on one side does not show on the
// other.
void ServiceSettings::assign(const ServiceSettings& other)
{
    com::AutoreleaseScope scope;
    json::JsonObject* copy = nullptr;
    other._json->clone()->isObject(copy);
    _json = copy;
    _loaded = true;
}

// Empties the members but leaves _loaded as it is.
void ServiceSettings::clear()
{
    com::AutoreleaseScope scope;
    _json = json::JsonObject::create();
}

// ---- Secrets ---------------------------------------------------------------------------------

namespace {

constexpr const char* SealedMember = "sealed";

// The installation's key, made when asked and there is none yet.
std::string installationKey(bool make)
{
    Application* application = Application::singleton();
    if (application == nullptr)
        throw e::Assertion("Application::singleton()", __FILE__, __LINE__);
    return application->installationKey(make);
}

}  // namespace

// Stores the secret as an object with a single Base64 member, for example {"key": {"sealed":
// "..."}}. The JSON type is what tells the forms apart: a string is plain text, an object is
// sealed. Base64 is needed because the sealed blob is binary.
void ServiceSettings::putSecret(const char* member, const com::String& text)
{
    com::AutoreleaseScope scope;
    // Asks for the key to be made if there is none, as the first secret may be stored before a key
    // exists.
    std::string key = installationKey(true);
    std::string blob = com::sealWithKey(key, text);
    std::fill(key.begin(), key.end(), '\0');
    com::String encoded;
    base64::Base64::encodeToString(encoded, blob.data(), int(blob.size()));
    json::JsonObject* sealed = json::JsonObject::create();
    sealed->addString(SealedMember, encoded);
    _json->replace(member, sealed);
}

// Returns false when the member is missing or has neither form. A sealed value that cannot be
// opened throws instead, so callers can tell an absent secret from an unreadable one.
bool ServiceSettings::findSecret(com::String& text, const char* member) const
{
    com::AutoreleaseScope scope;
    // The plain form is tried first, which keeps settings readable that sealPlainSecrets has not
    // been through.
    if (_json->findString(text, member))
        return true;
    const json::JsonObject* sealed = nullptr;
    com::String encoded;
    if (!_json->findObject(sealed, member) || !sealed->findString(encoded, SealedMember))
        return false;
    try {
        com::MemoryStream* blob = com::MemoryStream::create(encoded.length());
        base64::Base64::decodeToStream(blob, encoded.text(), encoded.length());
        // No key is made here: a fresh one could not open a blob that was sealed with another.
        std::string key = installationKey(false);
        text = com::openWithKey(key, blob->bytes(), size_t(blob->size()));
        std::fill(key.begin(), key.end(), '\0');
    } catch (com::Exception& failure) {
        // Adds the setting and member names to the exception and passes the same one on. The
        // secret itself is not part of the message.
        failure.beginContext();
        failure.add("Could not read a secret of the settings");
        failure.add(" - Setting: %s", _settingName);
        failure.add(" - Member: %s", member);
        throw;
    }
    return true;
}

// Only string members are picked up. Once sealed, a member is an object, so a second call leaves
// it alone.
void ServiceSettings::sealPlainSecrets()
{
    for (const char* member : _secrets) {
        com::String plain;
        if (_json->findString(plain, member))
            putSecret(member, plain);
    }
}

// ---- E-mail ----------------------------------------------------------------------------------

com::String EmailSettings::domain() const
{
    com::String domain("");
    json()->findString(domain, "domain");
    return domain;
}

void EmailSettings::setDomain(const com::String& domain) { json()->replaceString("domain", domain); }

// A missing member, or one that is not a boolean, reads as switched off.
bool EmailSettings::enabled() const
{
    bool enabled = false;
    return json()->findBoolean(enabled, "enabled") && enabled;
}

void EmailSettings::setEnabled(bool enabled) { json()->replaceBoolean("enabled", enabled); }

// The empty string stands for no key stored, while a key that cannot be opened throws from
// findSecret.
com::String EmailSettings::key() const
{
    com::String key("");
    findSecret(key, "key");
    return key;
}

// ---- SMS -------------------------------------------------------------------------------------

namespace {

// Gives an empty string for a missing member, so callers cannot tell that from a stored empty
// text.
com::String textMember(const ServiceSettings& settings, const char* member)
{
    com::String text("");
    settings.json()->findString(text, member);
    return text;
}

}  // namespace

bool SMSSettings::enabled() const
{
    bool enabled = false;
    return json()->findBoolean(enabled, "enabled") && enabled;
}

void SMSSettings::setEnabled(bool enabled) { json()->replaceBoolean("enabled", enabled); }

com::String SMSSettings::user() const { return textMember(*this, "user"); }

void SMSSettings::setUser(const com::String& user) { json()->replaceString("user", user); }

com::String SMSSettings::key() const
{
    com::String key("");
    findSecret(key, "key");
    return key;
}

// Reads leniently: a missing, unknown or differently cased word gives SenderNone, so "Name" is not
// taken for "name". These words must match those of senderWord, which writes them.
int SMSSettings::senderKind() const
{
    const com::String word = textMember(*this, "sender");
    if (std::strcmp(word.text(), "name") == 0)
        return SenderName;
    if (std::strcmp(word.text(), "number") == 0)
        return SenderNumber;
    return SenderNone;
}

// Strict where senderKind is lenient: an unknown kind throws, so setSenderKind cannot store a word
// that has no meaning.
const char* SMSSettings::senderWord(int kind)
{
    switch (kind) {
    case SenderName: return "name";
    case SenderNone: return "none";
    case SenderNumber: return "number";
    }
    throw e::ShouldNotGetHere(__FILE__, __LINE__);
}

void SMSSettings::setSenderKind(int kind) { json()->replaceString("sender", com::String(senderWord(kind))); }

com::String SMSSettings::senderName() const { return textMember(*this, "senderName"); }

void SMSSettings::setSenderName(const com::String& name) { json()->replaceString("senderName", name); }

com::String SMSSettings::senderNumber() const { return textMember(*this, "senderNumber"); }

void SMSSettings::setSenderNumber(const com::String& number) { json()->replaceString("senderNumber", number); }

// ---- Servers ---------------------------------------------------------------------------------

namespace outsideServer {

namespace {

bool openKey(com::Registry*& key, const char* service)
{
    key = com::Registry::create();
    return key->openCurrentUser(com::String::formatted("Software\\Tessaveron\\Vanto\\%s", service));
}

// True only for a value that exists and is not empty, so an empty registry value counts the same
// as none.
bool keyStoreText(const char* service, const char* name, com::String& value)
{
    com::AutoreleaseScope scope;
    com::Registry* key = nullptr;
    return openKey(key, service) && key->getString(value, name) && !value.isEmpty();
}

}  // namespace

com::String host(const char* service, const char* builtHost)
{
    com::String value;
    if (keyStoreText(service, "Host", value))
        return value;
    return com::String(builtHost);
}

// Returns 0 when no usable port is stored. Values outside 1 to 65535 are treated as absent: 65535
// is taken, 65536 gives 0.
int port(const char* service)
{
    com::AutoreleaseScope scope;
    com::Registry* key = nullptr;
    int32_t value = 0;
    if (openKey(key, service) && key->getInteger(value, "Port") && value > 0 && value < 65536)
        return value;
    return 0;
}

com::String certificates(const char* service)
{
    com::String value;
    keyStoreText(service, "CA File", value);
    return value;
}

http::Connection* open(const char* service, const char* builtHost)
{
    com::String anchors = certificates(service);
    if (!anchors.isEmpty())
        http::Connection::setTrustedCertificatesForTesting(anchors.text());
    return http::Connection::openSecure(host(service, builtHost), port(service));
}

http::Connection* openWithCredentials(const char* service, const char* builtHost, const com::String& user,
                                      const com::String& password, int timeout)
{
    http::Connection* connection = open(service, builtHost);
    connection->setCredentials(user, password);
    connection->useBasicAuthentication();
    // The credentials are set up for Basic authentication beforehand, and the connection is told
    // not to answer challenges.
    connection->setAnswersChallenges(false);
    // Zero or a negative timeout leaves the connection's own setting in place.
    if (timeout > 0)
        connection->setTimeout(timeout);
    return connection;
}

}  // namespace outsideServer

// ---- Answers ---------------------------------------------------------------------------------

namespace outsideAnswer {

// Copies the body into the Answer, which then no longer depends on the response. The copy goes by
// size, so zero bytes inside the body are kept. Without a stream the body stays empty.
Answer read(http::Response* response)
{
    Answer answer;
    answer.status = response->statusCode();
    com::Stream* stream = response->stream();
    if (stream != nullptr) {
        com::MemoryStream* memory = stream->toMemoryStream(nullptr);
        answer.body.assign(memory->bytes(), size_t(memory->size()));
    }
    return answer;
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// Makes a body fit for one line of an error message: cut to QuotedLimit bytes, with control
// characters turned into blanks so that its line breaks do not split the message.
std::string quoted(const std::string& body)
{
    std::string shown = body.substr(0, QuotedLimit);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return shown;
}

// Never returns. With quoteBody false only the status is reported, for answers whose content
// should stay out of messages.
void unexpected(const char* line, int status, const std::string& body, bool quoteBody)
{
    e::Failure failure(line);
    failure.add(" - Status: %d", status);
    if (quoteBody && !body.empty())
        failure.add(" - Answer: %s", quoted(body).c_str());
    throw failure;
}

// Returns the body as an object or throws through unexpected. Valid JSON of another type, such as
// an array, is refused as well.
const json::JsonObject* objectOf(const char* line, int status, const std::string& body, bool quoteBody)
{
    const json::JsonObject* object = nullptr;
    try {
        const json::Json* value = json::Json::parse(com::String(body.data(), int(body.size())));
        if (value != nullptr && value->isObject(object))
            return object;
    } catch (const com::Exception&) {
    }
    unexpected(line, status, body, quoteBody);
}

}  // namespace outsideAnswer

// ---- Accounting ------------------------------------------------------------------------------

com::String XeroSettings::consumerKey() const { return textMember(*this, "consumer-key"); }

void XeroSettings::setConsumerKey(const com::String& key) { json()->replaceString("consumer-key", key); }

com::String XeroSettings::consumerSecret() const
{
    com::String secret("");
    if (!findSecret(secret, "consumer-secret"))
        secret = com::String("");
    return secret;
}

bool XeroSettings::enabled() const
{
    bool enabled = false;
    return json()->findBoolean(enabled, "enabled") && enabled;
}

void XeroSettings::setEnabled(bool enabled) { json()->replaceBoolean("enabled", enabled); }

namespace {

constexpr const char* UnreadableKey = "Could not read the private key of the accounting service";

// The Base64 body of a PEM text: its armour lines and line breaks left out.
com::String pemBody(const com::String& pem)
{
    std::string body;
    const char* at = pem.text();
    while (*at != 0) {
        const char* end = std::strchr(at, '\n');
        std::string line(at, end ? size_t(end - at) : std::strlen(at));
        // rfind with position 0 tests only the start of the line, so this skips the BEGIN and END
        // lines.
        if (line.rfind("-----", 0) != 0)
            for (char c : line)
                if (c != '\r' && c != ' ' && c != '\t')
                    body += c;
        // The last line may lack a line break. Its text has been added by now, so the loop can
        // end.
        if (end == nullptr)
            break;
        at = end + 1;
    }
    return com::String(body.c_str());
}

crypto::RSAPrivateKey* keyFromBase64(const com::String& text, const char* member)
{
    try {
        return crypto::RSAPrivateKey::fromPKCS8Base64(text);
    } catch (com::Exception& failure) {
        // Names the member, since the key may come from either of two, and passes the same
        // exception on.
        failure.beginContext();
        failure.add("%s", UnreadableKey);
        failure.add(" - Member: %s", member);
        throw;
    }
}

}  // namespace

// Looks for the sealed PKCS#8 text first and then for the older, unsealed PEM member. Null means
// that neither holds a key, while a text that cannot be read as a key throws.
crypto::RSAPrivateKey* XeroSettings::privateKey() const
{
    com::String text("");
    if (findSecret(text, KeyMember) && !text.isEmpty())
        return keyFromBase64(text, KeyMember);
    com::String pem("");
    if (json()->findString(pem, OlderKeyMember) && !pem.isEmpty())
        return keyFromBase64(pemBody(pem), OlderKeyMember);
    return nullptr;
}

// Reads the key in full, so a damaged one throws here instead of giving false. The pool releases
// what was read.
bool XeroSettings::hasPrivateKey() const
{
    com::AutoreleaseScope scope;
    return privateKey() != nullptr;
}

void XeroSettings::setPrivateKey(crypto::RSAPrivateKey* key)
{
    com::AutoreleaseScope scope;
    // A null key is stored as a sealed empty text, which privateKey skips as no key.
    com::String text("");
    if (key != nullptr)
        key->writePKCS8Base64(text, base64::Base64Encoder::SingleLine);
    putSecret(KeyMember, text);
}

void XeroSettings::resetWithNewKey()
{
    com::AutoreleaseScope scope;
    // The accounting service checks the requests' signatures with this key: 2048 bits and the
    // exponent 65537 are today's smallest a service accepts for RSA.
    crypto::RSAPrivateKey* key = crypto::RSAPrivateKey::generate(KeyBits, KeyExponent);
    clear();
    setConsumerKey(com::String(""));
    setConsumerSecret(com::String(""));
    setEnabled(false);
    setPrivateKey(key);
}

// Moves settings with the older PEM member to the sealed form. Returns false, with nothing
// changed, when that member is absent, so a second call does nothing.
bool XeroSettings::upgradeKeyForm()
{
    com::AutoreleaseScope scope;
    com::String pem;
    if (!json()->findString(pem, OlderKeyMember))
        return false;
    // Read before load replaces the settings: if the PEM is unreadable, the exception leaves them
    // untouched. An empty PEM becomes a null key.
    crypto::RSAPrivateKey* key = pem.isEmpty() ? nullptr : keyFromBase64(pemBody(pem), OlderKeyMember);
    json::JsonObject* kept = json::JsonObject::create();
    // Only these members are carried over, which is how the older key member disappears. Any new
    // member that must survive the upgrade has to be listed here.
    for (const char* member : {"consumer-key", "consumer-secret", "enabled"}) {
        json::Json* value = nullptr;
        if (json()->find(value, member))
            kept->replace(member, value->clone());
    }
    load(kept);
    setPrivateKey(key);
    return true;
}

// The folder must end in "/" and use forward slashes. Case does not matter, so "C:/work/Release/"
// matches, but "C:/work/Release" does not.
bool USIService::isDevelopmentFolder(const com::String& folder)
{
    const char* text = folder.text();
    std::size_t length = std::strlen(text);
    for (const char* ending : {"/release/", "/debug/", "/signed/"}) {
        std::size_t size = std::strlen(ending);
        if (length >= size && strcasecmp(text + length - size, ending) == 0)
            return true;
    }
    return false;
}

// Fills in where the helper program lies and returns true when the path is that of a development
// build.
bool USIService::helperPath(file::Path& helper, const com::String& programFolder)
{
    if (!isDevelopmentFolder(programFolder)) {
        helper.setFolderAndName(programFolder, "Vanto.USI.exe");
        return false;
    }
    // The folder above the build folder: the text up to the "/" before the last name.
    com::String above;
    // Starting at length - 1 steps over the closing "/". For "C:/work/Release/", of 16 characters,
    // end goes from 15 down to 8, and the first 8 characters are "C:/work/".
    int end = programFolder.length() - 1;
    const char* text = programFolder.text();
    while (end > 0 && text[end - 1] != '/')
        --end;
    above.setLeft(programFolder, end);
    helper.setFolderAndName(above, "USI/bin/Release", "Vanto.USI.exe");
    return true;
}

// ---- Student identifier requests -------------------------------------------------------------

USICreate* USICreate::create() { return com::autorelease(new USICreate()); }

USILocate* USILocate::create() { return com::autorelease(new USILocate()); }

// Cuts the message around the given names, using usi and surname, which must be set beforehand.
// With usi "X1" and surname "Smith", "The USI is X1 for Ann Mary Smith." gives the lead-in "The
// USI is X1 for ", the given names "Ann Mary" and the trailer " Smith.".
void USILocate::splitMessage(const com::String& text)
{
    message = text;
    messageGivenNames = com::String("");
    messageTrailer = com::String("");
    messageLeadIn = com::String::formatted("The USI is %s for ", usi.text());
    const std::string whole(text.text());
    const std::string leadIn(messageLeadIn.text());
    if (whole.compare(0, leadIn.size(), leadIn) != 0)
        return;
    const std::string rest = whole.substr(leadIn.size());
    // The blank before and the full stop after keep a surname from matching inside a longer name:
    // "Smith" is not found in "Smithson.".
    const std::string tail = std::string(" ") + surname.text() + ".";
    const size_t at = rest.find(tail);
    if (at == std::string::npos) {
        messageLeadIn = com::String("");
        return;
    }
    messageGivenNames = com::String(rest.substr(0, at).c_str());
    messageTrailer = com::String(rest.substr(at).c_str());
}

USIVerify* USIVerify::create() { return com::autorelease(new USIVerify()); }

// Copies the four values into a new autoreleased request. A null contact throws.
USIVerify* USIVerify::createFromContact(const USIContact* contact)
{
    if (contact == nullptr)
        throw e::Assertion("contact", __FILE__, __LINE__);
    USIVerify* made = create();
    made->dateOfBirth = contact->dateOfBirth;
    made->givenName = contact->givenName;
    made->surname = contact->surname;
    made->usi = contact->usi;
    return made;
}
