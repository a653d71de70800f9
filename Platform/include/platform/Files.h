// What the program asks of files and folders by purpose, above the replaceable system calls of
// System.h: the kind of an open file, whether a path exists, its size and permission bits, the
// folders to make, list and remove, files moved, removed and synced, an advisory lock on a
// folder, and bytes written straight to standard output. Callers outside Platform/ use these and never see stat structures, open flags or lock
// operations.
#pragma once

#include <cstdint>
#include <optional>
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

// Creates a folder and whatever parents are missing, each new one as makePrivateFolder makes it;
// false when that fails or a part of the path is not a folder.
bool makeFolders(const std::string& folder);

// The names a folder holds, "." and ".." left out, in the order the folder gives them.
Result<std::vector<std::string>> folderNames(const std::string& path);

// A new folder private to the user (its parent must exist): 0700 whatever the umask, as every
// folder made to hold personal data is.
Result<void> makePrivateFolder(const std::string& path);
// An existing folder made private to the user (0700) when its mode lets anyone else in, as one an
// older version made readable by all; a link, a file or nothing at the path is left as it is.
Result<void> closeFolderToOthers(const std::string& path);
// A new folder private to the user named by the pattern, whose last six characters ("XXXXXX")
// are made unique; answers its path.
Result<std::string> makeUniqueFolder(const std::string& pattern);
// Everything in the folder and the folder itself removed, as far as it goes: what cannot be
// removed stays, and nothing is reported. No link is followed: a link within goes as a link, and
// a link (or a file) standing at the path itself is not the folder and stays.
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
// one folder are kept apart; nothing else is. The lock is on the folder that stands at the path
// when it is taken: one that a staged set swapped away while a taker waited is not it, and the
// taker takes the lock of the folder there now.
class FolderLock {
public:
    FolderLock() = default;
    // The lock, waiting while another holds it.
    static Result<FolderLock> take(const std::string& path);
    // The lock when no one else holds it, else a lock that holds nothing.
    static Result<FolderLock> takeIfFree(const std::string& path);

    bool holds() const { return bool(_fd); }
    // The descriptor of the folder locked (-1 for none).
    int descriptor() const { return _fd.get(); }
    explicit operator bool() const { return holds(); }

private:
    static Result<FolderLock> lock(const std::string& path, bool wait);

    FileDescriptor _fd;
};

// A set of files written whole into a folder. The caller writes the new files into a hidden
// staging folder beside the folder (private to the user, locked while the set lives, so that a
// clean-up of staging folders left by a run that died can tell a live one); moveIn then puts the
// set in place of the folder's files of the names the caller gives, all at once: the staging
// folder takes a link to every other file the folder holds, and the two folders swap names in one
// rename; what a person did in the folder meanwhile, after it was listed, follows the new set in
// (and back, should the move be undone): a file saved follows, a newer version of a file kept
// takes the link's place, a file deleted stays deleted. Whoever looks at the folder, and a process
// killed at any point, finds the old set or the new one whole, never a part. Where that cannot be
// (a file system without the swap or without links, a folder holding a folder of its own or
// standing as a link to another), the files are moved one by one, with the note below in the
// folder until the set stands. Until moveIn the folder keeps what it had; a failed move puts the
// old set back, and so does undoMoveIn after a successful one when what it belonged to failed.
// The old set goes, with the staging folder and the note, when the set goes. One thread uses a set.
//
// From just before the swap until what follows the set in has followed it, the staging folder's
// record (a hidden file named as the staging folder, in whichever of the two folders the staging
// one is then) names the set's files and the links: a process killed in that time leaves it for
// the next set of the folder, whose moveIn (or recoverAbandoned) carries what the person did over
// as the killed run would have, before anything of the left staging folder goes.
//
// The note is a file the caller names, with a text for a person, that stands in the folder from
// the move until the set goes: a set whose move stood but whose caller died before its own work
// (a history row committed) carries the note, which tells a person the files may not be whole
// and the program to clear them.
class StagedFileSet {
public:
    // What the last failure was on: making or locking the staging folder (the folder's path),
    // writing a staged file to the disk (the file's), or moving a file into place or syncing the
    // folder (the destination's).
    enum class Step { Make, Write, Move };

    // A file of the folder the swap took along as a link, as it was linked.
    struct Linked {
        std::string name;
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };
    // What the staging folder's record holds: the names that are the set's (the old set's and the
    // new one's, the note and the record itself), which never follow a set, and the links.
    struct Record {
        std::vector<std::string> setNames;
        std::vector<Linked> linked;
    };
    // The record's bytes, and the record the bytes hold (none when they hold no whole record:
    // the file is read back from the disk, where anything may have become of it). The bytes end
    // in a seal of all before it, so that a record damaged by as much as one byte reads as none.
    static std::string recordBytes(const Record& record);
    static std::optional<Record> readRecord(std::string_view bytes);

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

    // The note moveIn leaves in the folder until the set goes (none when the name is empty); a
    // note an earlier set left there goes with the old set.
    void setNote(const std::string& name, const std::string& text);

    // Every staged file, then the staging folder, written to the disk.
    Result<void> sync();
    // The caller keeps other writers of the folder out (its lock). What staging folders of the
    // folder that died left is carried over first (recoverAbandoned). The names of `setAside` that
    // stand in the folder go with the old set, every staged file takes its place under its name,
    // every other file stays, and the folder is on the disk so; a failure undoes what was done and
    // answers the failure.
    Result<void> moveIn(const std::vector<std::string>& setAside);
    // After moveIn: the files moved in go, the old set comes back.
    void undoMoveIn() noexcept;
    // After moveIn: the note stays in the folder when the set goes, for a person and the next run
    // to find (whether what the move belonged to stood is not known).
    void leaveNote() noexcept { _noteLeft = true; }
    // Whether the last moveIn swapped the folders (rather than moving the files one by one).
    bool swapped() const { return _swapped; }

    // The caller holds the folder's lock. The staging folders beside `folder` that runs which
    // died left (none holds its lock; a live set holds its own): what a person saved, changed or
    // deleted in the folder while one was swapped in is carried over from its record, as its run
    // would have, and then it goes with the rest of what it holds, the files of a set not put in
    // or an old set that one put in replaced. One whose carrying over fails stays, whole, for the
    // next time.
    //
    // Only a folder this program made is touched: a real folder of the user's (a link of the name,
    // or a folder of another user's, is left alone, and nothing is done through a link), whose
    // record, when it has one, is whole and sealed. One whose record is damaged holds files a
    // person may have saved that cannot be told from the set's: it is kept whole, renamed for a
    // person to find beside the folder ("<folder's name> kept <six characters>") with a note in it
    // that says why (KeptNoteName). Answers the paths of the folders so kept.
    static std::vector<std::string> recoverAbandoned(const std::string& folder, const std::string& prefix) noexcept;
    // The note in a staging folder kept for its damaged record.
    static const char* const KeptNoteName;

    Step failedStep() const { return _failedStep; }
    const std::string& failedPath() const { return _failedPath; }

private:
    Result<void> failed(const Error& error, Step step, const std::string& path);
    void discard() noexcept;
    // The whole swap, or false (with nothing changed) where the folder or its file system cannot
    // take it; a failure of its own undoes it and answers that.
    Result<bool> swapIn(const std::vector<std::string>& staged, const std::vector<std::string>& setAside);
    Result<void> moveEach(const std::vector<std::string>& staged, const std::vector<std::string>& setAside);
    // What a person did in `to` while `from` stood in its place, carried over from `from` by the
    // record: a file `from` holds that is none of the set's nor a link of the record moves into
    // `to` over nothing, or over the link of its name, never over another file of the name (saved
    // there later, the newer); a link of the record that `from` no longer holds under its name
    // goes from `to` where the link still stands there. `moved` takes each name moved; a failure
    // is answered with its path in `failedPath`.
    // Each folder is named by a descriptor open on it, so that a name another process changes
    // meanwhile leads nowhere else; the paths are for the failure's words.
    struct Place {
        int fd;
        std::string path;
    };
    static Result<void> carryOver(const Place& from, const Place& to, const Record& record,
                                  std::vector<std::string>& moved, std::string& failedPath);
    // The record, written whole under its name in the folder or not at all.
    static Result<void> writeRecord(const std::string& folder, const std::string& name, const Record& record);
    // The record's name: the staging folder's own.
    std::string recordName() const;
    void removeNote() noexcept;

    std::string _folder;
    std::string _path;
    std::string _prefix;
    std::string _aside;
    FolderLock _lock;
    // After a swap: the folder's old set, open, wherever its name now is (the staging folder's).
    FileDescriptor _swappedOut;
    std::vector<std::string> _movedIn;
    std::vector<std::string> _setAside;
    // The record of the last swap.
    Record _record;
    std::string _noteName;
    std::string _noteText;
    bool _swapped = false;
    bool _moved = false;
    bool _noteWritten = false;
    bool _noteLeft = false;
    Step _failedStep = Step::Make;
    std::string _failedPath;
};

}  // namespace platform
