/*
 * Stages an AVETMISS export in a hidden folder and swaps it into the export folder as one set. A
 * Staging makes its folder, takes the collection's files and the zip, syncs them and then moves
 * the set in; after that the caller lets it go, undoes the move or leaves the note standing.
 * System failures checked here end in fail(), which throws, so a step that returns has done its
 * work.
 */
#include "AvetmissExportFiles.h"

#include <string>
#include <string_view>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "archives/ZipReader.h"
#include "core/comException.h"
#include "io/filePath.h"
#include "platform/Files.h"

namespace avetmissfiles {

const char* const StagingPrefix = ".AVETMISS Export.";
const char* const ZipName = "AVETMISS Files.zip";
const char* const NoteName = "AVETMISS Export Unfinished.txt";

namespace {

void checked(const platform::Result<void>& result, const char* what, const std::string& path)
{
    if (!result.ok())
        fail(what, path, result.error());
}

// A failure of the staged set, worded as the export reports each step.
void checkedStaging(const platform::Result<void>& result, const platform::StagedFileSet& files)
{
    if (result.ok())
        return;
    // fail() never returns, so no case runs into the next; the call after the switch covers a step
    // value outside these three.
    switch (files.failedStep()) {
    case platform::StagedFileSet::Step::Make:
        fail("Cannot make AVETMISS staging folder", files.failedPath(), result.error());
    case platform::StagedFileSet::Step::Write: fail("Cannot write AVETMISS file", files.failedPath(), result.error());
    case platform::StagedFileSet::Step::Move:
        fail("Cannot move AVETMISS file into the export folder", files.failedPath(), result.error());
    }
    fail("Cannot write AVETMISS file", files.failedPath(), result.error());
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
    // With wait false, a lock held by another run is no error: the caller gets a lock that holds
    // nothing and must test for that before it touches the folder.
    if (!locked)
        fail("Cannot lock AVETMISS Export folder", path, locked.error());
    return std::move(*locked);
}

namespace {

const char* const NoteText =
    "An AVETMISS export put the files of this folder here and stopped before it saved its history:\r\n"
    "they may not be the files of a finished export. Do not lodge them. Run the export again: its\r\n"
    "files take the place of these.\r\n";

// The names of a set: the collection's files, the zip and the note.
std::vector<std::string> setNames()
{
    std::vector<std::string> names(AvetmissCollection::clearedNames().begin(),
                                   AvetmissCollection::clearedNames().end());
    // The note belongs to the set too, so the next move clears one that an unfinished run left
    // behind.
    names.emplace_back(ZipName);
    names.emplace_back(NoteName);
    return names;
}

}  // namespace

Staging::Staging(const std::string& exportFolder)
{
    checkedStaging(_files.make(exportFolder, StagingPrefix), _files);
    _files.setNote(NoteName, NoteText);
}

Staging::~Staging() = default;

void Staging::writeFiles(const AvetmissCollection& collection, com::Progress* progress)
{
    collection.exportFolder(file::Path::fromNative(_files.path()), progress);
    // The collection writes by path, so the sync has to come after it, when the files are there.
    syncFiles();
}

void Staging::writeStoredFiles(const AvetmissCollection& collection, com::MemoryBlock* zip, com::Progress* progress)
{
    com::AutoreleaseScope scope;
    collection.exportStoredFolder(ZipReader::openInMemory(zip), file::Path::fromNative(_files.path()), progress);
    syncFiles();
}

void Staging::syncFiles() { checkedStaging(_files.sync(), _files); }

void Staging::writeZip(const char* bytes, std::size_t size)
{
    const std::string path = _files.path() + "/" + ZipName;
    // These calls go round _files, which has no failed step or path for them, so the path is
    // passed by hand. The file is synced before its folder, so that the folder's entry is not made
    // durable ahead of the bytes.
    checked(platform::writeNewFileSynced(path, std::string_view(bytes, size)), "Cannot write AVETMISS file", path);
    checked(platform::syncFolder(_files.path()), "Cannot write AVETMISS file", _files.path());
}

void Staging::moveIn() { checkedStaging(_files.moveIn(setNames()), _files); }

void Staging::undoMoveIn() noexcept { _files.undoMoveIn(); }

void Staging::leaveUnfinished() noexcept { _files.leaveNote(); }

}  // namespace avetmissfiles
