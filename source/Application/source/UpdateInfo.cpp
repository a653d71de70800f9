/*
 * Keeps a table of program components and tells whether the update server has something newer for
 * them. Installed values come from files in a folder, server values from the XML manifest, and
 * updatesAvailable combines the two. Helpers build request paths, check the manifest's signature,
 * and read or compute package digests and sizes. Installed values and the check's flags are
 * written under the application's critical section, while the testing key has a mutex of its own.
 */
#include "Application/UpdateInfo.h"

#include <mutex>

#include "Application/Application.h"
#include "core/comException.h"
#include "crypto/HashAlgorithm.h"
#include "crypto/RSAPrivateKey.h"
#include "crypto/RSASigner.h"
#include "formats/Base64.h"
#include "formats/xmlItem.h"
#include "http/httpClient.h"
#include "http/httpConnection.h"
#include "io/comMemoryStream.h"
#include "system/comRegistry.h"

#ifndef VANTO_UPDATE_HOST
// A definition given by the build takes the place of this one; the same holds for the two below.
#define VANTO_UPDATE_HOST "update.tessaveron.com.au"
#endif
#ifndef VANTO_VERSION_HISTORY
#define VANTO_VERSION_HISTORY "https://www.tessaveron.com.au/vanto/versions"
#endif
#ifndef VANTO_UPDATE_PUBLIC_KEY
#define VANTO_UPDATE_PUBLIC_KEY ""
#endif

namespace {

// Guards testKey, which setPublicKeyForTesting may replace while a manifest is being verified.
std::mutex testKeyLock;
std::string testKey;

// Returns a copy, so the caller can use the key after the lock is gone. A testing key wins over
// the built-in one for as long as it is not empty.
std::string publicKeyText()
{
    std::lock_guard<std::mutex> guard(testKeyLock);
    return testKey.empty() ? std::string(VANTO_UPDATE_PUBLIC_KEY) : testKey;
}

// Does not return: callers rely on the throw and go on as if the attribute had been found.
void missing(com::Atom* element, const char* attribute)
{
    throw e::Failure(com::String::formatted("Missing <%s %s=>", element->text(), attribute));
}

}  // namespace

// ---- The server ---------------------------------------------------------------------------------

namespace updateServer {

com::String host() { return outsideServer::host("Update", VANTO_UPDATE_HOST); }

int port() { return outsideServer::port("Update"); }

com::String certificates() { return outsideServer::certificates("Update"); }

http::Connection* open() { return outsideServer::open("Update", VANTO_UPDATE_HOST); }

const char* versionHistory() { return VANTO_VERSION_HISTORY; }

com::String path(const com::String& part) { return path(nullptr, part); }

// Gives "quernel/part" or, with a folder, "quernel/folder/part". Only the part is encoded, so the
// folder must be text that can stand in a path as it is.
com::String path(const char* folder, const com::String& part)
{
    // Names come from the manifest: encoded, no blank, "/", "?" or "#" can change the request.
    com::String encoded(part);
    http::escape(encoded, true);
    com::String whole("quernel/");
    if (folder)
        whole.appendFormat("%s/", folder);
    whole.appendText(encoded.text());
    return whole;
}

// Returns normally only if the signature matches. The manifest must be the bytes exactly as
// received, since parsing and rewriting it would change what was signed. The key is Base64 text,
// but the signature is handed on without decoding.
void verifyManifest(const std::string& manifest, const std::string& signature)
{
    std::string key = publicKeyText();
    // Only a completed verification sets this to true. An empty key, an empty signature, a key
    // that cannot be decoded and a mismatch all end in the same failure.
    bool good = false;
    if (!key.empty() && !signature.empty()) {
        try {
            com::AutoreleaseScope scope;
            // The key's DER holds zero bytes: it is decoded into a stream, never a text.
            com::MemoryStream* der = com::MemoryStream::create(int32_t(key.size()));
            base64::Base64::decodeToStream(der, key.data(), int(key.size()));
            crypto::RSAPublicKey* publicKey = crypto::RSAPublicKey::fromX509(der->bytes(), der->size());
            good = crypto::verifyPSSWithSHA256(publicKey, manifest.data(), int64_t(manifest.size()), signature.data(),
                                               int(signature.size()));
        } catch (const com::Exception&) {
            good = false;
        }
    }
    if (!good)
        throw e::Failure("Update details are not signed");
}

// Setting an empty text brings the built-in key back.
void setPublicKeyForTesting(const std::string& base64)
{
    std::lock_guard<std::mutex> guard(testKeyLock);
    testKey = base64;
}

// Reads until the stream delivers nothing more. The result is raw bytes and may contain zeros, so
// use its size and not a terminator.
std::string body(com::Stream* stream)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        int32_t read = 0;
        stream->read(buffer, int32_t(sizeof buffer), read);
        if (read <= 0)
            break;
        bytes.append(buffer, size_t(read));
    }
    return bytes;
}

// Accepts exactly 64 hexadecimal digits, the 32 bytes of a SHA-256 digest. Capitals are lowered,
// so "AB" becomes "ab" and digests can be compared as text. The output is written only if the
// whole text passes.
bool readDigest(const com::String& text, std::string& digest)
{
    if (text.length() != 64)
        return false;
    std::string lower;
    for (int i = 0; i < text.length(); ++i) {
        char c = text.characterAtIndex(i);
        if (c >= 'A' && c <= 'F')
            c = char(c - 'A' + 'a');
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
        lower.push_back(c);
    }
    digest = lower;
    return true;
}

// Accepts 1 to 2147483647 in plain digits, without sign or blanks. "0" is refused, and so is
// "2147483648", although it has ten digits. The size is left alone on failure.
bool readByteCount(const com::String& text, int32_t& size)
{
    if (text.isEmpty() || text.length() > 10)
        return false;
    // Ten digits give at most 9999999999, which fits 64 bits, so the sum cannot overflow before
    // the range is checked.
    int64_t value = 0;
    for (int i = 0; i < text.length(); ++i) {
        char c = text.characterAtIndex(i);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > INT32_MAX)
        return false;
    size = int32_t(value);
    return true;
}

std::string sha256(const void* data, size_t length)
{
    com::AutoreleaseScope scope;
    crypto::HashAlgorithm* hash = crypto::HashAlgorithm::create(crypto::HashAlgorithm::SHA256);
    const char* bytes = static_cast<const char*>(data);
    while (length > 0) {
        // update takes its length as an int, so longer data goes in pieces of at most 1 GiB: 2.5
        // GiB is hashed as 1, 1 and 0.5. With a length of zero the loop is skipped and the digest
        // is that of empty input.
        int piece = length > (1u << 30) ? (1 << 30) : int(length);
        hash->update(bytes, piece);
        bytes += piece;
        length -= size_t(piece);
    }
    crypto::HashDigest digest;
    hash->final(digest);
    com::String hex;
    digest.toHex(hex);
    return std::string(hex.cString(), size_t(hex.length()));
}

}  // namespace updateServer

// ---- Rows ---------------------------------------------------------------------------------------

UpdateComponent::UpdateComponent(const char* attributeName, const char* shortText, const char* elementName,
                                 const char* file, const char* longText, int rowKind, bool canInstall)
    : attribute(com::Atom::intern(attributeName)), shortName(shortText), element(com::Atom::intern(elementName)),
      fileName(file), longName(longText), kind(rowKind), installable(canInstall)
{}

// Starts from the folder each time, so a repeated call does not append the file name twice.
void UpdateComponent::setPath(const file::Path& folder)
{
    path = folder;
    path.appendName(fileName);
}

// Each row needs its element and value in the manifest; an installable one also needs the digest
// and size of its package. Whatever is absent or malformed throws.
void UpdateComponent::readServerValue(xml::Item* root)
{
    xml::Item* item = nullptr;
    com::String value;
    // An absent element and an absent attribute are reported with the same message.
    if (!root->findChild(xml::Element, element, item) || !item->getAttribute(attribute, value))
        missing(element, attribute->text());
    setServerValue(value);
    if (!installable)
        return;
    com::String hash, size;
    if (!item->getAttribute("sha256", hash))
        missing(element, "sha256");
    if (!updateServer::readDigest(hash, packageHash))
        throw e::InvalidFormat(hash);
    if (!item->getAttribute("size", size))
        missing(element, "size");
    if (!updateServer::readByteCount(size, packageSize))
        throw e::InvalidFormat(size);
}

void UpdateVersion::serverValueText(com::String& text) const
{
    text.format("%d.%d.%d.%d", serverVersion.major(), serverVersion.minor(), serverVersion.build(),
                serverVersion.revision());
}

bool UpdateVersion::hasUpdate() const
{
    return installedVersion.isZero() || installedVersion.compare(serverVersion) < 0;
}

void UpdateVersion::setServerValue(const com::String& text)
{
    // Parsed into a local first, so malformed text leaves the earlier server version in place.
    com::Version parsed;
    if (!parsed.tryParse(text))
        throw e::InvalidFormat(text);
    serverVersion = parsed;
}

// Rows that are not installable get a zero version without a look at the disk. hasUpdate is then
// true for them, so it does not by itself tell that a row can be installed.
void UpdateVersion::readInstalled(const file::Path& folder)
{
    setPath(folder);
    if (!installable || !path.fileExists()) {
        com::Critical::Enter lock(com::Application::singleton()->critical());
        installedVersion = com::Version();
        return;
    }
    try {
        com::AutoreleaseScope scope;
        // The file is read before the lock is taken, so other threads wait only for the assignment
        // and not for the disk.
        com::VersionInfo* info = com::VersionInfo::load(path.text());
        com::Critical::Enter lock(com::Application::singleton()->critical());
        installedVersion = info->fileVersion();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not get version of Vanto component");
        failure.add(" - File: %s", path.text());
        throw;
    }
}

void UpdateBuild::serverValueText(com::String& text) const { text = serverBuild; }

// Builds are compared as text, byte by byte, so they must be written with equal width to sort in
// order: "0099" comes before "0100", but "99" comes after it. An empty installed build always
// counts as an update.
bool UpdateBuild::hasUpdate() const
{
    return installedBuild.isEmpty() ||
        std::string(installedBuild.cString(), size_t(installedBuild.length())) <
        std::string(serverBuild.cString(), size_t(serverBuild.length()));
}

// Any text is accepted as a build; there is no format to check, unlike for a version.
void UpdateBuild::setServerValue(const com::String& text) { serverBuild = text; }

// Works like the version rows, with an empty build in place of the zero version.
void UpdateBuild::readInstalled(const file::Path& folder)
{
    setPath(folder);
    if (!installable || !path.fileExists()) {
        com::Critical::Enter lock(com::Application::singleton()->critical());
        installedBuild.clear();
        return;
    }
    try {
        com::AutoreleaseScope scope;
        com::BuildInfo* info = com::BuildInfo::read(path.text());
        com::Critical::Enter lock(com::Application::singleton()->critical());
        installedBuild = info->build();
    } catch (com::Exception& failure) {
        failure.beginContext();
        failure.add("Could not get build of Vanto component");
        failure.add(" - File: %s", path.text());
        throw;
    }
}

// ---- The table ----------------------------------------------------------------------------------

UpdateInfo* UpdateInfo::create() { return com::autorelease(new UpdateInfo()); }

UpdateInfo::UpdateInfo()
{
    // The first three rows are this system's files; the others are the helper's, read only.
    _rows[0] = std::make_unique<UpdateVersion>("version", "Vanto", "application", "vanto", "Vanto", 1, true);
    _rows[1] = std::make_unique<UpdateVersion>("version", "Locadex Listing", "locadex", "LocadexListing.so",
                                               "Locadex Listing", 2, true);
    _rows[2] = std::make_unique<UpdateBuild>("build", "Vanto Catalogue", "catalogue", "vanto Catalogue.cff",
                                             "Vanto Catalogue", 3, true);
    // From here on the rows are not installable. The manifest must still give their values, but no
    // digest or size is read for them, and their files are not opened.
    _rows[3] = std::make_unique<UpdateVersion>("version", "USI", "usi", "Vanto.USI.exe", "Vanto USI", 0, false);
    _rows[4] = std::make_unique<UpdateBuild>("build", "USI Config", "usi-config", "Vanto.USI.exe.config",
                                             "Vanto USI Config", 0, false);
    _rows[5] = std::make_unique<UpdateVersion>("version", "AUSkey", "auskey", "Abr.AuskeyManager.dll",
                                               "AUSkey Manager Library", 0, false);
    _rows[6] = std::make_unique<UpdateVersion>("version", "Bouncy Castle", "bouncy-castle", "BouncyCastle.Crypto.dll",
                                               "Bouncy Castle Cryptography Library", 0, false);
    _rows[7] = std::make_unique<UpdateVersion>("version", "Common Logging", "common-logging", "Common.Logging.dll",
                                               "Common Logging Library", 0, false);
    _rows[8] = std::make_unique<UpdateVersion>("version", "Common Logging - Core", "common-logging-core",
                                               "Common.Logging.Core.dll", "Common Logging Library (Core)", 0, false);
}

void UpdateInfo::readInstalled(const file::Path& folder)
{
    for (auto& each : _rows)
        each->readInstalled(folder);
}

// A throw in the middle leaves earlier rows with new values and later ones with old values, so the
// table should not be used after a failure.
void UpdateInfo::readServerValues(xml::Item* root)
{
    for (auto& each : _rows)
        each->readServerValue(root);
}

// With updates switched off the answer is false, whatever the rows hold. Otherwise a single
// offered row is enough.
bool UpdateInfo::updatesAvailable()
{
    if (!Application::singleton()->updateEnabled())
        return false;
    for (auto& each : _rows)
        if (each->offered())
            return true;
    return false;
}

// Goes back to the state before a check, so that an earlier outcome is not taken for the new one.
void UpdateInfo::clearFlags()
{
    com::Critical::Enter lock(com::Application::singleton()->critical());
    _checkDone = _offline = _proxyRequired = false;
}

// Sets the outcome together with the done flag under one lock, so whoever sees the check done also
// finds its outcome in place.
void UpdateInfo::setCheckDone(bool offline, bool proxyRequired)
{
    com::Critical::Enter lock(com::Application::singleton()->critical());
    _checkDone = true;
    _offline = offline;
    _proxyRequired = proxyRequired;
}

// Ask this before offline and proxyRequired, which are also false while no check has finished.
// Each of the three locks separately, so a clearFlags may fall between two calls.
bool UpdateInfo::checkDone()
{
    com::Critical::Enter lock(com::Application::singleton()->critical());
    return _checkDone;
}

bool UpdateInfo::offline()
{
    com::Critical::Enter lock(com::Application::singleton()->critical());
    return _offline;
}

bool UpdateInfo::proxyRequired()
{
    com::Critical::Enter lock(com::Application::singleton()->critical());
    return _proxyRequired;
}
