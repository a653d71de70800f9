#include "AvetmissExportFiles.h"

#include <string_view>

#include "Avetmiss/AvetmissCollection.h"
#include "archives/ZipReader.h"
#include "core/comException.h"
#include "io/filePath.h"
#include "platform/Files.h"

namespace avetmissfiles {

const char* const StagingPrefix = ".AVETMISS Export.";
const char* const ZipName = "AVETMISS Files.zip";

namespace {

// The folder inside a staging folder that holds the export folder's old set during a move.
const char* const AsideName = ".before";

void checked(const platform::Result<void>& result, const char* what, const std::string& path)
{
    if (!result.ok())
        fail(what, path, result.error());
}

void moveFile(const std::string& from, const std::string& to)
{
    platform::Result<void> renamed = platform::moveFile(from, to);
    if (!renamed.ok())
        fail("Cannot move AVETMISS file into the export folder", to, renamed.error());
}

}  // namespace

void fail(const char* what, const std::string& path, const platform::Error& error)
{
    e::Failure failure(what);
    failure.add(" - File: %s", path.c_str());
    failure.add(" - %s: %s", error.call(), error.message().c_str());
    throw failure;
}

platform::FolderLock lockFolder(const std::string& path, bool wait)
{
    platform::Result<platform::FolderLock> locked =
        wait ? platform::FolderLock::take(path) : platform::FolderLock::takeIfFree(path);
    if (!locked)
        fail("Cannot lock AVETMISS Export folder", path, locked.error());
    return std::move(*locked);
}

std::vector<std::string> namesIn(const std::string& folder)
{
    platform::Result<std::vector<std::string>> names = platform::folderNames(folder);
    if (!names)
        fail("Cannot read AVETMISS Export folder", folder, names.error());
    return std::move(*names);
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

Staging::Staging(const std::string& exportFolder) : _exportFolder(exportFolder)
{
    platform::Result<std::string> made =
        platform::makeUniqueFolder(parentOf(exportFolder) + "/" + StagingPrefix + "XXXXXX");
    if (!made.ok())
        fail("Cannot make AVETMISS staging folder", exportFolder, made.error());
    _path = made.value();
    try {
        _lock = lockFolder(_path, true);
    } catch (...) {
        platform::removeFolderTree(_path);
        throw;
    }
}

Staging::~Staging() { platform::removeFolderTree(_path); }

void Staging::writeFiles(const AvetmissCollection& collection, com::Progress* progress)
{
    collection.exportFolder(file::Path::fromNative(_path), progress);
    syncFiles();
}

void Staging::writeStoredFiles(const AvetmissCollection& collection, com::MemoryBlock* zip, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    collection.exportStoredFolder(ZipReader::openInMemory(zip), file::Path::fromNative(_path), progress);
    syncFiles();
}

void Staging::syncFiles()
{
    for (const std::string& name : namesIn(_path))
        checked(platform::syncFile(_path + "/" + name), "Cannot write AVETMISS file", _path + "/" + name);
}

void Staging::writeZip(const char* bytes, std::size_t size)
{
    const std::string path = _path + "/" + ZipName;
    checked(platform::writeNewFileSynced(path, std::string_view(bytes, size)), "Cannot write AVETMISS file", path);
    checked(platform::syncFolder(_path), "Cannot write AVETMISS file", _path);
}

void Staging::moveIn()
{
    // The staged names, before the folder of the old set is made among them.
    const std::vector<std::string> staged = namesIn(_path);
    _aside = _path + "/" + AsideName;
    checked(platform::makePrivateFolder(_aside), "Cannot make AVETMISS staging folder", _aside);
    try {
        std::vector<std::string> old(AvetmissCollection::clearedNames().begin(),
                                     AvetmissCollection::clearedNames().end());
        old.emplace_back(ZipName);
        for (const std::string& name : old) {
            const std::string from = _exportFolder + "/" + name;
            if (!platform::pathExists(from))
                continue;
            moveFile(from, _aside + "/" + name);
            _setAside.push_back(name);
        }
        for (const std::string& name : staged) {
            moveFile(_path + "/" + name, _exportFolder + "/" + name);
            _movedIn.push_back(name);
        }
        checked(platform::syncFolder(_exportFolder), "Cannot write AVETMISS file", _exportFolder);
    } catch (...) {
        undoMoveIn();
        throw;
    }
}

void Staging::undoMoveIn() noexcept
{
    for (const std::string& name : _movedIn)
        (void)platform::removeFile(_exportFolder + "/" + name);
    for (const std::string& name : _setAside)
        (void)platform::moveFile(_aside + "/" + name, _exportFolder + "/" + name);
    if (!_movedIn.empty() || !_setAside.empty())
        (void)platform::syncFolder(_exportFolder);
    _movedIn.clear();
    _setAside.clear();
}

}  // namespace avetmissfiles
