// What the program asks of files and folders by purpose, above the replaceable system calls of
// System.h: the kind of an open file, whether a path exists, its size and permission bits, the
// folders to make, list and remove, files moved, removed and synced, an advisory lock on a
// folder, and bytes written straight to standard output. Callers outside Platform/ use these and never see stat structures, open flags or lock
// operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/System.h"

namespace platform {

// What an open descriptor names, as far as the program tells kinds apart: a character device is a
// terminal or another device (/dev/null, a tape); a block device is Other.
enum class FileKind { Regular, Folder, Pipe, Socket, Terminal, Device, Other };
Result<FileKind> fileKindOf(int fd);

// Whether anything (a file, a folder, a link, even a dangling one) stands at the path.
bool pathExists(const std::string& path);
// The size in bytes of the file at the path.
Result<std::uint64_t> fileSize(const std::string& path);
// The permission bits of the file at the path (0600 for a file of the user alone).
Result<unsigned> filePermissions(const std::string& path);

// Creates a folder and whatever parents are missing (new ones private to the user);
// false when that fails or a part of the path is not a folder.
bool makeFolders(const std::string& folder);

// The names a folder holds, "." and ".." left out, in the order the folder gives them.
Result<std::vector<std::string>> folderNames(const std::string& path);

// A new folder private to the user (its parent must exist).
Result<void> makePrivateFolder(const std::string& path);
// An existing folder made private to the user (0700) when its mode lets anyone else in, as one an
// older version made readable by all; a link, a file or nothing at the path is left as it is.
Result<void> closeFolderToOthers(const std::string& path);
// A new folder private to the user named by the pattern, whose last six characters ("XXXXXX")
// are made unique; answers its path.
Result<std::string> makeUniqueFolder(const std::string& pattern);
// Everything in the folder and the folder itself removed, as far as it goes: what cannot be
// removed stays, and nothing is reported.
void removeFolderTree(const std::string& path);

// Renames a file within one file system, replacing a file at `to`.
Result<void> moveFile(const std::string& from, const std::string& to);
// Removes a file (a folder is refused).
Result<void> removeFile(const std::string& path);
// Makes the file a program its owner alone may run, read and write.
Result<void> makeExecutable(const std::string& path);
// Makes a file another program wrote its owner's alone to read and write (0600), as the program's
// own files of personal data are made (openPrivateFile).
Result<void> makeFilePrivate(const std::string& path);
// Writes a folder's names to the disk, so that a file made, moved or removed in it survives a
// crash.
Result<void> syncFolder(const std::string& path);

// Writes the file's data to the disk, so that it survives a crash once the call returns.
Result<void> syncFile(const std::string& path);
// A new file (none may stand at the path) holding the bytes, private to the user (0600 whatever
// the umask) and written to the disk before the call returns.
Result<void> writeNewFileSynced(const std::string& path, std::string_view bytes);

// Bytes straight to the descriptor of standard output, past every stream's buffer.
Result<void> writeStandardOutputDirectly(std::string_view bytes);

// An exclusive advisory lock on a folder, held while the object lives (the lock goes with the
// descriptor that holds it, so a process that dies lets it go). Processes that take the lock of
// one folder are kept apart; nothing else is.
class FolderLock {
public:
    FolderLock() = default;
    // The lock, waiting while another holds it.
    static Result<FolderLock> take(const std::string& path);
    // The lock when no one else holds it, else a lock that holds nothing.
    static Result<FolderLock> takeIfFree(const std::string& path);

    bool holds() const { return bool(_fd); }
    explicit operator bool() const { return holds(); }

private:
    static Result<FolderLock> lock(const std::string& path, bool wait);

    FileDescriptor _fd;
};

// A set of files written whole into a folder. The caller writes the new files into a hidden
// staging folder beside the folder (private to the user, locked while the set lives, so that a
// clean-up of staging folders left by a run that died can tell a live one); moveIn then sets the
// folder's files of the names the caller gives aside into the staging folder, moves every staged
// file in and syncs the folder. Until moveIn the folder keeps what it had; a failed move puts the
// old set back, and so does undoMoveIn after a successful one when what it belonged to failed. The
// staging folder goes, with what it holds (the old set too, once the move has stood), when the set
// goes. One thread uses a set.
class StagedFileSet {
public:
    // What the last failure was on: making or locking the staging folder (the folder's path),
    // writing a staged file to the disk (the file's), or moving a file into place or syncing the
    // folder (the destination's).
    enum class Step { Make, Write, Move };

    StagedFileSet() = default;
    StagedFileSet(StagedFileSet&& other) noexcept;
    StagedFileSet& operator=(StagedFileSet&& other) noexcept;
    StagedFileSet(const StagedFileSet&) = delete;
    StagedFileSet& operator=(const StagedFileSet&) = delete;
    ~StagedFileSet();

    // A new staging folder beside `folder` (in its parent), named `prefix` and six unique
    // characters; a prefix that begins with "." keeps it out of listings.
    Result<void> make(const std::string& folder, const std::string& prefix);
    const std::string& folder() const { return _folder; }
    // Where the caller writes the new files.
    const std::string& path() const { return _path; }

    // Every staged file, then the staging folder, written to the disk.
    Result<void> sync();
    // The caller keeps other writers of the folder out. The names of `setAside` that stand in the
    // folder go aside, every staged file moves in under its name, the folder is synced; a failure
    // undoes what was done and answers the failure.
    Result<void> moveIn(const std::vector<std::string>& setAside);
    // After moveIn: the files moved in go, the old set comes back.
    void undoMoveIn() noexcept;

    Step failedStep() const { return _failedStep; }
    const std::string& failedPath() const { return _failedPath; }

private:
    Result<void> failed(const Error& error, Step step, const std::string& path);
    void discard() noexcept;

    std::string _folder;
    std::string _path;
    std::string _aside;
    FolderLock _lock;
    std::vector<std::string> _movedIn;
    std::vector<std::string> _setAside;
    Step _failedStep = Step::Make;
    std::string _failedPath;
};

}  // namespace platform
