// What the update check knows: the files of the installation with the version or build installed
// and the one the update server announces, the server itself, and the signature that vouches for
// the server's details.
//
// The manifest ("quernel/quernel.xml") is trusted only with its detached signature
// ("quernel/quernel.xml.sig"): RSA-PSS over SHA-256 with a salt of 32 bytes, by the maker's key,
// whose public half is a setting of the build. Every component that can be installed carries the
// SHA-256 ("sha256", 64 hexadecimal digits) and the size in bytes ("size") of its package, so a
// package is checked before anything is replaced and never read past its size.
//
// UpdateInfo is shared by the update page and its two threads; its rows are its own. The check
// writes the flags and the installed values under the application's lock; the page reads them on
// the GUI thread once the thread has ended.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "containers/comAtom.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "io/filePath.h"
#include "values/comVersion.h"

namespace com {
class Stream;
}
namespace http {
class Connection;
}
namespace xml {
class Item;
}

// The update server: its host (a setting of the build, or the value "Host" under the user's key
// "Software\Tessaveron\Vanto\Update"), its port ("Port"; 0 the default) and the trust anchors its
// certificate is checked against ("CA File", a PEM file; the system's store without one).
namespace updateServer {
com::String host();
int port();
com::String certificates();
// A secure connection to the server, autoreleased.
http::Connection* open();
// The address of the version history page of the maker's web site.
const char* versionHistory();
// A resource path of the server: "quernel/" and the parts, each percent-encoded.
com::String path(const com::String& part);
com::String path(const char* folder, const com::String& part);
// Raises e::Failure "Update details are not signed" unless the signature is the maker's over
// the manifest's bytes.
void verifyManifest(const std::string& manifest, const std::string& signature);
// The key tests sign with (the Base64 DER of its public half); empty restores the build's.
void setPublicKeyForTesting(const std::string& base64);
// The SHA-256 of the bytes as 64 lower-case hexadecimal digits.
std::string sha256(const void* data, size_t length);
// The whole body of an answer.
std::string body(com::Stream* stream);
// The manifest's "sha256" attribute: 64 hexadecimal digits, given in lower case; false otherwise.
bool readDigest(const com::String& text, std::string& digest);
// The manifest's "size" attribute: decimal digits alone, from 1 byte to what one memory block can
// hold; false otherwise.
bool readByteCount(const com::String& text, int32_t& size);
}  // namespace updateServer

// One file of the installation.
class UpdateComponent : public com::DisableCopying {
public:
    // How the installed file is put aside when it is replaced.
    enum Kind { Other = 0, Program = 1, PostcodeLibrary = 2, Catalogue = 3 };

    UpdateComponent(const char* attribute, const char* shortName, const char* element, const char* fileName,
                    const char* longName, int kind, bool installable);

    virtual void serverValueText(com::String& text) const = 0;
    virtual bool hasUpdate() const = 0;
    // Raises e::InvalidFormat with the text when it is no value of the row's kind.
    virtual void setServerValue(const com::String& text) = 0;
    // The installed value of the file in the folder (with its "/"); none for a missing file.
    virtual void readInstalled(const file::Path& folder) = 0;

    // The row's element of the manifest's root and its attribute ("Missing <%s %s=>" without
    // either); for a row that can be installed also the package's "sha256" and "size".
    void readServerValue(xml::Item* root);
    // Offered to the user: a file of this system with a newer version on the server.
    bool offered() const { return installable && hasUpdate(); }

    com::Atom* attribute;
    com::String shortName;
    com::Atom* element;
    com::String fileName;
    com::String longName;
    file::Path path;
    int kind;
    // Rows 4 to 9 (the student identifier helper and its libraries) have no file on this system:
    // their elements are read, but they are never offered or installed.
    bool installable;
    // The package on the server: its SHA-256 in hexadecimal and its size in bytes.
    std::string packageHash;
    int32_t packageSize = 0;

protected:
    void setPath(const file::Path& folder);
};

class UpdateVersion : public UpdateComponent {
public:
    using UpdateComponent::UpdateComponent;
    void serverValueText(com::String& text) const override;
    bool hasUpdate() const override;
    void setServerValue(const com::String& text) override;
    void readInstalled(const file::Path& folder) override;

    com::Version serverVersion;
    com::Version installedVersion;
};

class UpdateBuild : public UpdateComponent {
public:
    using UpdateComponent::UpdateComponent;
    void serverValueText(com::String& text) const override;
    // Builds compare as text, byte by byte: an installed "9" is newer than a server's "10".
    bool hasUpdate() const override;
    void setServerValue(const com::String& text) override;
    void readInstalled(const file::Path& folder) override;

    com::String serverBuild;
    com::String installedBuild;
};

class UpdateInfo : public com::Object {
public:
    static constexpr int RowCount = 9;
    // Rows in the order files are replaced: the helper's files, the catalogue, the postcode
    // library and the program itself last.
    static constexpr std::array<int, RowCount> InstallationOrder = {4, 3, 5, 6, 7, 8, 2, 1, 0};

    // The nine rows, autoreleased.
    static UpdateInfo* create();

    UpdateComponent& row(int index) { return *_rows[size_t(index)]; }
    UpdateVersion& program() { return static_cast<UpdateVersion&>(row(0)); }
    UpdateVersion& postcodes() { return static_cast<UpdateVersion&>(row(1)); }
    UpdateBuild& catalogue() { return static_cast<UpdateBuild&>(row(2)); }

    // Reads every row's installed value from the installation folder, in table order.
    void readInstalled(const file::Path& folder);
    // Reads every row's server value from the manifest's root, in table order.
    void readServerValues(xml::Item* root);
    // False when the application looks for no updates; else whether any row is offered.
    bool updatesAvailable();

    // Under the application's lock.
    void clearFlags();
    void setCheckDone(bool offline, bool proxyRequired);
    bool checkDone();
    bool offline();
    bool proxyRequired();

private:
    UpdateInfo();

    std::array<std::unique_ptr<UpdateComponent>, RowCount> _rows;
    bool _checkDone = false;
    bool _offline = false;
    bool _proxyRequired = false;
};
