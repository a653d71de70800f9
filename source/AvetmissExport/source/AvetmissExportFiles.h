// The export folder's file set written whole: the export threads and the view page's save stage
// the NAT files and "AVETMISS Files.zip" in a hidden folder beside the export folder, sync each,
// and only then put them in under the folder's lock, in place of the folder's AVETMISS files and
// zip, in one swap of the two folders (platform/Files.h): a person or a program looking, or a run
// killed at any point, finds the old set or the new one, never a part. Until the caller's own
// work stands (an export's history row committed) the folder also holds a note that says its
// files may not be an export's; the next export's set takes its place with the old set.
//
// A Staging is the platform's staged file set with the export's names and messages: it owns its
// folder and its lock, and removes the folder with what it holds when it goes (the old set too,
// once the move has stood). One thread uses a Staging; the folder lock keeps runs of the same user
// apart.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Files.h"

class AvetmissCollection;

namespace com {
class MemoryBlock;
class Progress;
}  // namespace com

namespace platform {
class Error;
}

namespace avetmissfiles {

// The hidden staging folders are named after the export folder, beside it.
extern const char* const StagingPrefix;
extern const char* const ZipName;
// The note that stands in the export folder while a set moved in has not yet stood.
extern const char* const NoteName;

// A failure of a system call on a path, as the export reports it: the message, " - File: %s" and
// the call with its system message.
[[noreturn]] void fail(const char* what, const std::string& path, const platform::Error& error);
// The folder's lock; with `wait` false a lock that holds nothing when another run holds it.
platform::FolderLock lockFolder(const std::string& path, bool wait);

class Staging {
public:
    // Makes and locks a new staging folder beside the export folder.
    explicit Staging(const std::string& exportFolder);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    // The collection's files, each synced.
    void writeFiles(const AvetmissCollection& collection, com::Progress* progress);
    // The collection's files as the stored zip it was read from holds them, each synced.
    void writeStoredFiles(const AvetmissCollection& collection, com::MemoryBlock* zip, com::Progress* progress);
    // The zip's bytes, synced, then the staging folder synced.
    void writeZip(const char* bytes, std::size_t size);
    // The caller holds the export folder's lock. The folder's AVETMISS files and zip are set aside,
    // the staged set moved in and the folder synced; a failure at any rename undoes what was done
    // and passes the failure on.
    void moveIn();
    // After moveIn, when what it belonged to failed: the set moved in goes, the old set comes back.
    void undoMoveIn() noexcept;
    // After moveIn, when whether what it belonged to stood is not known: the set stays with its
    // note, which the next export clears with it.
    void leaveUnfinished() noexcept;

private:
    void syncFiles();

    platform::StagedFileSet _files;
};

}  // namespace avetmissfiles
