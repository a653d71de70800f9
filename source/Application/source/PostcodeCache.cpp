#include "Application/PostcodeCache.h"

#include <system_error>

#include "core/comException.h"
#include "io/filePath.h"
#include "platform/KnownFolders.h"
#include "system/comApplication.h"
#include "system/comRegistry.h"
#include "system/comUuid.h"

namespace {

const char* const InstallationValue = "Installation Id";

}  // namespace

bool installationIdentity(com::String& text)
{
    com::Application* application = com::Application::singleton();
    if (!application)
        return false;
    try {
        com::AutoreleaseScope scope;
        com::Registry* keys = com::Registry::create();
        keys->createCurrentUser(application->registryKey());
        com::String stored;
        com::UUID identity;
        if (keys->getString(stored, InstallationValue) && identity.tryFromString(stored) && !identity.isZero()) {
            text = identity.asString();
            return true;
        }
        identity.generate();
        keys->setString(InstallationValue, identity.asString());
        text = identity.asString();
        return true;
    } catch (com::Exception&) {
        return false;
    }
}

bool locadexCachePath(file::Path& path)
{
    com::String identity;
    if (!installationIdentity(identity))
        return false;
    file::Path folder;
    try {
        // The data folder of every program of the maker: the one above the program's own.
        std::string data = platform::localApplicationDataFolder();
        data = data.substr(0, data.find_last_of('/'));
        folder = file::Path::fromNative(data.substr(0, data.find_last_of('/')));
    } catch (const std::system_error& failure) {
        throw e::Win32::fromErrno(failure.code().value(), com::String("file::specialLocalApplicationData()"));
    }
    for (const char* name : {"Tessaveron", "Locadex"}) {
        folder.appendName(name);
        if (!folder.folderExists())
            folder.createFolders();
    }
    folder.appendName(identity);
    folder.appendText(".cache");
    path = folder;
    return true;
}

bool readLocadexCache(com::Locadex::Memory*& store)
{
    store = nullptr;
    try {
        file::Path path;
        if (!locadexCachePath(path) || !path.fileExists())
            return false;
        store = com::Locadex::Memory::fromCacheFile(path);
        return true;
    } catch (com::Exception&) {
        store = nullptr;
        return false;
    }
}

void writeLocadexCache(com::Locadex::Memory* store)
{
    file::Path path;
    if (locadexCachePath(path))
        store->saveToFile(path);
}

bool PostcodeListing::takeCached(std::int64_t updated)
{
    if (updated == 0)
        return false;
    com::AutoreleaseScope scope;
    com::Locadex::Memory* cached = nullptr;
    if (!readLocadexCache(cached))
        return true;
    com::Locadex::Store::setShared(cached);
    return cached->date() < updated;
}

bool PostcodeListing::takeFromDatabase(com::Stream* image)
{
    com::AutoreleaseScope scope;
    com::Locadex::Memory* listing = nullptr;
    try {
        listing = com::Locadex::Memory::fromStream(image);
    } catch (com::Exception&) {
        // A damaged copy in the database must not keep anyone from signing in: the listing in
        // use stays.
        return false;
    }
    writeLocadexCache(listing);
    com::Locadex::Store::setShared(listing);
    return true;
}
