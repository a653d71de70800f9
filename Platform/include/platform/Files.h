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
// Writes a folder's names to the disk, so that a file made, moved or removed in it survives a
// crash.
Result<void> syncFolder(const std::string& path);

// Writes the file's data to the disk, so that it survives a crash once the call returns.
Result<void> syncFile(const std::string& path);
// A new file (none may stand at the path) holding the bytes, readable by all and written to the
// disk before the call returns.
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

}  // namespace platform
