/*
 * Percent-escapes and unescapes text in place, and keeps the one client object of the process with
 * its agent name and proxy login. The constructor registers the object in an atomic pointer, which
 * `session()` and `registered()` read, so a client must exist before a connection is opened. The
 * proxy login lives either protected in the current user's registry or, when it cannot be stored
 * there, in memory. Setting and reading it take the same lock.
 */
#include "http/httpClient.h"

#include "core/comException.h"
#include "core/comText.h"
#include "crypto/comProtect.h"
#include "system/comRegistry.h"

#include <atomic>
#include <string>

namespace http {

namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~';
}

}  // namespace

// Works byte by byte: "a b" becomes "a%20b" when strict and "a+b" otherwise. Text that needs no
// escape is left untouched, without building a copy.
void escape(com::String& text, bool strict)
{
    const int length = text.length();
    const char* data = text.cString();
    int i = 0;
    while (i < length && isUnreserved(static_cast<unsigned char>(data[i])))
        ++i;
    if (i == length)
        return;
    com::String result;
    result.reserve(length + 16);
    int run = 0;
    // Runs one step past the last byte so that the unescaped tail is copied too before the loop
    // ends.
    for (; i <= length; ++i) {
        if (i < length && isUnreserved(static_cast<unsigned char>(data[i])))
            continue;
        result.appendCharacters(data + run, i - run);
        if (i == length)
            break;
        unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == ' ' && !strict)
            result.appendCharacter('+');
        else
            result.appendFormat("%%%02X", c);
        run = i + 1;
    }
    text = result;
}

// A '+' stays a '+', so only strict escapes come back as they were. Text with a malformed escape
// is left unchanged, as the result is assigned last.
void unescape(com::String& text)
{
    const int length = text.length();
    const char* data = text.cString();
    int next = 0;
    while (next < length && data[next] != '%')
        ++next;
    if (next == length)
        return;
    com::String result;
    result.reserve(length);
    int run = 0;
    for (; next < length; ++next) {
        if (data[next] != '%')
            continue;
        result.appendCharacters(data + run, next - run);
        // An escape needs three bytes: "%4" at the end of the text throws.
        if (length - next < 3 || !com::isHexDigit(data[next + 1]) || !com::isHexDigit(data[next + 2])) {
            e::Failure failure("Malformed percent escape");
            failure.add(" - Position: %d", next);
            throw failure;
        }
        char byte = static_cast<char>(com::hexValue(data[next + 1]) * 16 + com::hexValue(data[next + 2]));
        result.appendCharacters(&byte, 1);
        // Together with the loop's own step this passes both digits, so decoded bytes are not
        // decoded again: "%2541" gives "%41".
        next += 2;
        run = next + 1;
    }
    result.appendCharacters(data + run, length - run);
    text = result;
}

namespace {

std::atomic<Client*> theClient{nullptr};
const char* const ProxyKey = "Software\\Tessaveron\\Proxy";

}  // namespace

void ClientSingletonException::describe(com::Retained<e::Trace>& list) const
{
    writeLine(list, "Cannot have two http::Client objects!");
}

Client::Client()
{
    Client* none = nullptr;
    // Only a null pointer is replaced. A second client throws here, its destructor does not run,
    // and the first stays registered.
    if (!theClient.compare_exchange_strong(none, this))
        throw ClientSingletonException();
}

Client::~Client()
{
    Client* self = this;
    theClient.compare_exchange_strong(self, nullptr);
}

// Only the first call sets the agent; later ones change nothing.
void Client::open(const char* agent)
{
    if (_open)
        return;
    _agent.setText(agent ? agent : "");
    _open = true;
}

// Null while no client exists, which callers must test; `session()` throws instead.
Client* Client::registered() { return theClient.load(); }

Client& Client::session()
{
    Client* client = theClient.load();
    if (!client)
        throw e::Failure("http::Client has NOT been created!");
    return *client;
}

// The pair in memory wins over the stored one, since it is there only when storing failed. False
// means no login is known.
bool Client::proxyCredentials(com::String& userName, com::String& password)
{
    com::Critical::Enter lock(_lock);
    if (_proxyUserName.isEmpty())
        return loadProxyCredentials(userName, password);
    userName = _proxyUserName;
    password = _proxyPassword;
    return true;
}

// An invalid pair throws before either place changes.
void Client::setProxyCredentials(const com::String& userName, const com::String& password)
{
    com::Critical::Enter lock(_lock);
    if (saveProxyCredentials(userName, password)) {
        _proxyUserName.clear();
        _proxyPassword.clear();
    } else {
        _proxyUserName = userName;
        _proxyPassword = password;
    }
}

bool Client::saveProxyCredentials(const com::String& userName, const com::String& password)
{
    int space;
    if (userName.isEmpty() || password.isEmpty() || userName.find(' ', space))
        throw e::Failure("Invalid username or password");
    try {
        com::AutoreleaseScope scope;
        std::string plain(userName.cString(), size_t(userName.length()));
        plain.push_back('\0');
        // The zero byte marks where the user name ends: "ann" and "pw" make 6 bytes, split again
        // at index 3.
        plain.append(password.cString(), size_t(password.length()));
        std::string blob = com::protect(plain.data(), plain.size());
        std::fill(plain.begin(), plain.end(), '\0');
        com::Registry* key = com::Registry::create();
        if (!key->createCurrentUser(ProxyKey))
            return false;
        key->setBinary("Proxy", blob.data(), int(blob.size()));
        return true;
    } catch (const com::Exception&) {
        // A failure to protect or store counts as not saved, so the caller keeps the pair in
        // memory.
        return false;
    }
}

bool Client::loadProxyCredentials(com::String& userName, com::String& password)
{
    try {
        com::AutoreleaseScope scope;
        com::Registry* key = com::Registry::create();
        if (!key->openCurrentUser(ProxyKey))
            return false;
        std::string blob(size_t(com::Registry::MaximumValueSize), '\0');
        // Goes in as the buffer's size and serves afterwards as the length of the value read.
        int count = int(blob.size());
        if (!key->getBinary(blob.data(), count, "Proxy"))
            return false;
        std::string plain = com::unprotect(blob.data(), size_t(count));
        size_t zero = plain.find('\0');
        // A value without the separator or without a user name is no usable pair.
        if (zero == std::string::npos || zero == 0) {
            std::fill(plain.begin(), plain.end(), '\0');
            return false;
        }
        userName.setCharacters(plain.data(), int(zero));
        password.setCharacters(plain.data() + zero + 1, int(plain.size() - zero - 1));
        std::fill(plain.begin(), plain.end(), '\0');
        return true;
    } catch (const com::Exception&) {
        // A stored value that cannot be read or unprotected counts as no login.
        return false;
    }
}

}  // namespace http
