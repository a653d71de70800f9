#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

Result<FileKind> fileKindOf(int fd)
{
    Result<struct stat> info = system::fstat(fd);
    if (!info)
        return info.error();
    const mode_t mode = info->st_mode;
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    if (S_ISCHR(mode))
        return system::isTerminal(fd) ? FileKind::Terminal : FileKind::Device;
    return FileKind::Other;
}

bool pathExists(const std::string& path) { return bool(system::lstat(path)); }

Result<std::uint64_t> fileSize(const std::string& path)
{
    Result<struct stat> info = system::stat(path);
    if (!info)
        return info.error();
    return std::uint64_t(info->st_size);
}

Result<unsigned> filePermissions(const std::string& path)
{
    Result<struct stat> info = system::stat(path);
    if (!info)
        return info.error();
    return unsigned(info->st_mode & 07777);
}

bool makeFolders(const std::string& folder)
{
    if (folder.empty())
        return true;
    if (Result<struct stat> info = system::stat(folder))
        return S_ISDIR(info->st_mode);
    std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash)))
        return false;
    Result<void> made = makePrivateFolder(folder);
    return made || made.error().code() == EEXIST;
}

namespace {

// Every name of a folder opened.
Result<std::vector<std::string>> namesOf(Result<Folder> opened)
{
    if (!opened)
        return opened.error();
    std::vector<std::string> names;
    for (;;) {
        Result<std::optional<std::string>> name = opened->next();
        if (!name)
            return name.error();
        if (!*name)
            return names;
        names.push_back(std::move(**name));
    }
}

}  // namespace

Result<std::vector<std::string>> folderNames(const std::string& path) { return namesOf(Folder::open(path)); }

namespace {

// The folder at the path made 0700 when `changes` says so of its mode. It is opened, not named
// twice, so that what is looked at is what is changed, and a link is never followed.
Result<void> narrowFolder(const std::string& path, bool (*changes)(mode_t mode), bool missingIsFine)
{
    Result<FileDescriptor> opened = system::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!opened) {
        const int code = opened.error().code();
        if (missingIsFine && (code == ENOENT || code == ENOTDIR || code == ELOOP))
            return {};
        return opened.error();
    }
    Result<struct stat> info = system::fstat(opened->get());
    if (!info)
        return info.error();
    if (!changes(info->st_mode & 07777))
        return {};
    return system::fchmod(opened->get(), 0700);
}

}  // namespace

Result<void> makePrivateFolder(const std::string& path)
{
    if (Result<void> made = system::mkdir(path, 0700); !made)
        return made;
    // A umask that takes the owner's bits would leave a folder its owner cannot use.
    return narrowFolder(
        path, [](mode_t mode) { return mode != 0700; }, false);
}

Result<void> closeFolderToOthers(const std::string& path)
{
    return narrowFolder(
        path, [](mode_t mode) { return (mode & 077) != 0; }, true);
}

Result<std::string> makeUniqueFolder(const std::string& pattern) { return system::mkdtemp(pattern); }

namespace {

// The names the folder open at the descriptor holds.
Result<std::vector<std::string>> namesAt(int folder) { return namesOf(Folder::openDescriptor(folder)); }

bool sameEntry(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void removeTreeAt(int parent, const std::string& name, int expected);

// What the folder open at the descriptor holds, removed as far as it goes: a link or a file goes
// by its name, a folder with what it holds.
void removeContents(int folder)
{
    Result<std::vector<std::string>> names = namesAt(folder);
    if (!names)
        return;
    for (const std::string& name : *names) {
        Result<void> gone = system::unlinkAt(folder, name);
        if (!gone && (gone.error().code() == EISDIR || gone.error().code() == EPERM))
            removeTreeAt(folder, name, -1);
    }
}

// The folder of the name within `parent` with everything in it, when a real folder stands there
// (and, where `expected` is a descriptor, that folder and no other).
void removeTreeAt(int parent, const std::string& name, int expected)
{
    Result<FileDescriptor> opened = system::openAt(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!opened)
        return;
    if (expected >= 0) {
        Result<struct stat> found = system::fstat(opened->get());
        Result<struct stat> wanted = system::fstat(expected);
        if (!found || !wanted || !sameEntry(*found, *wanted))
            return;
    }
    removeContents(opened->get());
    (void)system::unlinkAt(parent, name, AT_REMOVEDIR);
}

// A path without the slashes that may end it ("/" stays).
std::string withoutEndSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folder at the path with everything in it, as removeTreeAt.
void removeTree(const std::string& given, int expected)
{
    const std::string path = withoutEndSlashes(given);
    Result<FileDescriptor> parent = system::open(parentOf(path), O_RDONLY | O_DIRECTORY);
    if (parent)
        removeTreeAt(parent->get(), baseNameOf(path), expected);
}

}  // namespace

void removeFolderTree(const std::string& path) { removeTree(path, -1); }

Result<void> moveFile(const std::string& from, const std::string& to) { return system::rename(from, to); }

Result<void> removeFile(const std::string& path) { return system::unlink(path); }

Result<void> makeExecutable(const std::string& path) { return system::chmod(path, 0700); }

Result<void> makeFilePrivate(const std::string& path) { return system::chmod(path, 0600); }

Result<void> syncFolder(const std::string& path) { return system::fsyncFolder(path); }

Result<void> syncFile(const std::string& path)
{
    Result<FileDescriptor> opened = system::open(path, O_RDONLY);
    if (!opened)
        return opened.error();
    if (Result<void> synced = system::fsync(opened->get()); !synced)
        return synced;
    return opened->close();
}

Result<void> writeNewFileSynced(const std::string& path, std::string_view bytes)
{
    Result<FileDescriptor> opened = openPrivateFile(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!opened)
        return opened.error();
    if (Result<void> written = system::writeAll(opened->get(), bytes); !written)
        return written;
    if (Result<void> synced = system::fsync(opened->get()); !synced)
        return synced;
    return opened->close();
}

Result<void> writeStandardOutputDirectly(std::string_view bytes) { return system::writeAll(STDOUT_FILENO, bytes); }

Result<FolderLock> FolderLock::take(const std::string& path) { return lock(path, true); }

Result<FolderLock> FolderLock::takeIfFree(const std::string& path) { return lock(path, false); }

Result<FolderLock> FolderLock::lock(const std::string& path, bool wait)
{
    // A folder swapped away while this waited is no longer the one at the path (a staged set puts
    // itself in place so): the lock is taken again on the folder there now.
    for (;;) {
        Result<FileDescriptor> opened = system::open(path, O_RDONLY | O_DIRECTORY);
        if (!opened)
            return opened.error();
        Result<void> locked = system::flock(opened->get(), wait ? LOCK_EX : LOCK_EX | LOCK_NB);
        if (!locked) {
            if (wait || locked.error().code() != EWOULDBLOCK)
                return locked.error();
            return FolderLock();
        }
        Result<struct stat> held = system::fstat(opened->get());
        if (!held)
            return held.error();
        Result<struct stat> standing = system::stat(path);
        if (!standing)
            return standing.error();
        if (held->st_dev == standing->st_dev && held->st_ino == standing->st_ino) {
            FolderLock made;
            made._fd = std::move(*opened);
            return made;
        }
    }
}

// ---- StagedFileSet ------------------------------------------------------------------------------

namespace {

// The folder inside a staging folder that holds the folder's old set during a move file by file.
const char* const StagedAsideName = ".before";
// The first line of a staging folder's record, and that of the former records, which had no seal.
const std::string_view RecordHeading = "staged set 2\n";
const std::string_view UnsealedHeading = "staged set 1\n";
// The record's last entry: "z ", the seal of every byte before it in 16 hexadecimal digits, a NUL.
constexpr size_t SealEntrySize = 2 + 16 + 1;
// What a record being written stands as until it is whole.
const char* const RecordPartSuffix = ".part";

// FNV-1a over the bytes: a change of any one byte always changes it.
std::uint64_t sealOf(std::string_view bytes)
{
    std::uint64_t seal = 14695981039346656037ull;
    for (const char c : bytes) {
        seal ^= std::uint64_t(static_cast<unsigned char>(c));
        seal *= 1099511628211ull;
    }
    return seal;
}

std::string sealEntry(std::string_view bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string entry = "z ";
    const std::uint64_t seal = sealOf(bytes);
    for (int shift = 60; shift >= 0; shift -= 4)
        entry += hex[(seal >> shift) & 15];
    entry += '\0';
    return entry;
}

std::string stagedParentOf(const std::string& path) { return parentOf(path); }

bool among(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A swap or a link the file system does not offer: the set is moved file by file instead.
bool notOffered(const Error& error)
{
    return error.code() == EINVAL || error.code() == ENOSYS || error.code() == EOPNOTSUPP || error.code() == EPERM ||
        error.code() == EMLINK;
}

bool isMissing(const Error& error) { return error.code() == ENOENT; }

// What stands at a record's name in a folder: nothing, a whole record, or something else (a
// record damaged, a link, another's file), which no run of this program left there whole.
struct FoundRecord {
    enum { None, Whole, Damaged } found = None;
    StagedFileSet::Record record;
};

FoundRecord recordIn(int folder, const std::string& name)
{
    FoundRecord result;
    // Not blocking: a pipe of the name would wait for a writer.
    Result<FileDescriptor> opened = system::openAt(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (!opened) {
        if (opened.error().code() != ENOENT)
            result.found = FoundRecord::Damaged;
        return result;
    }
    result.found = FoundRecord::Damaged;
    Result<struct stat> info = system::fstat(opened->get());
    if (!info || !S_ISREG(info->st_mode) || info->st_uid != system::effectiveUserId())
        return result;
    Result<std::string> bytes = system::readAll(opened->get());
    if (!bytes)
        return result;
    std::optional<StagedFileSet::Record> record = StagedFileSet::readRecord(*bytes);
    if (!record)
        return result;
    result.found = FoundRecord::Whole;
    result.record = std::move(*record);
    return result;
}

// A staging folder of the name within `parent` that this program made: a real folder (a link of
// the name is not followed) of the user's own, open.
Result<FileDescriptor> ownFolderAt(int parent, const std::string& name)
{
    Result<FileDescriptor> opened = system::openAt(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!opened)
        return opened.error();
    Result<struct stat> info = system::fstat(opened->get());
    if (!info)
        return info.error();
    if (!S_ISDIR(info->st_mode) || info->st_uid != system::effectiveUserId())
        return Error(EPERM, "openat");
    return opened;
}

// A leftover whose record is damaged, kept for a person under a name that says what it is, with
// the damaged record (where the swap had put it in the folder) and a note of why in it. Answers
// the path it now has.
std::string keepLeftover(int parent, const std::string& parentPath, const std::string& name, int left,
                         const std::string& folder, int folderFd, bool recordInFolder, const std::string& prefix)
{
    const std::string base = baseNameOf(withoutEndSlashes(folder));
    const std::string keptName = base + " kept " + name.substr(prefix.size());
    std::string kept = name;
    if (system::renameAt(parent, name, parent, keptName, RENAME_NOREPLACE))
        kept = keptName;
    if (recordInFolder && folderFd >= 0)
        (void)system::renameAt(folderFd, name, left, name, RENAME_NOREPLACE);
    const std::string note = "Vanto kept this folder, which a run writing files into the folder \"" + base +
        "\" left behind when it stopped. The record it keeps of which files in it are the run's own is\r\n"
        "damaged, so a file you saved into \"" +
        base +
        "\" while the run was writing may be here among them. Move any file of yours\r\n"
        "back into \"" +
        base + "\", then delete this folder.\r\n";
    if (Result<FileDescriptor> made =
            system::openAt(left, StagedFileSet::KeptNoteName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600)) {
        if (system::writeAll(made->get(), note))
            (void)system::fsync(made->get());
    }
    (void)system::fsync(left);
    (void)system::fsync(parent);
    return parentPath + "/" + kept;
}

bool sameFile(const struct stat& entry, const StagedFileSet::Linked& linked)
{
    return std::uint64_t(entry.st_dev) == linked.device && std::uint64_t(entry.st_ino) == linked.inode;
}

}  // namespace

const char* const StagedFileSet::KeptNoteName = "Why Vanto kept this folder.txt";

std::string StagedFileSet::recordBytes(const Record& record)
{
    // Each entry ends in a NUL, which no file name holds; the seal is the last.
    std::string bytes(RecordHeading);
    for (const std::string& name : record.setNames) {
        bytes += "s ";
        bytes += name;
        bytes += '\0';
    }
    for (const Linked& link : record.linked) {
        bytes += "l " + std::to_string(link.device) + " " + std::to_string(link.inode) + " ";
        bytes += link.name;
        bytes += '\0';
    }
    bytes += sealEntry(bytes);
    return bytes;
}

std::optional<StagedFileSet::Record> StagedFileSet::readRecord(std::string_view bytes)
{
    if (bytes.substr(0, RecordHeading.size()) == RecordHeading) {
        if (bytes.size() < RecordHeading.size() + SealEntrySize)
            return std::nullopt;
        const size_t sealAt = bytes.size() - SealEntrySize;
        if (bytes.substr(sealAt) != sealEntry(bytes.substr(0, sealAt)))
            return std::nullopt;
        bytes = bytes.substr(RecordHeading.size(), sealAt - RecordHeading.size());
    } else if (bytes.substr(0, UnsealedHeading.size()) == UnsealedHeading) {
        bytes.remove_prefix(UnsealedHeading.size());
    } else {
        return std::nullopt;
    }
    const auto isName = [](std::string_view name) {
        return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
    };
    // A decimal number and the blank after it, taken off the front of the text.
    const auto number = [](std::string_view& text, std::uint64_t& value) {
        size_t at = 0;
        value = 0;
        while (at < text.size() && at < 20 && text[at] >= '0' && text[at] <= '9') {
            const std::uint64_t digit = std::uint64_t(text[at] - '0');
            if (value > (UINT64_MAX - digit) / 10)
                return false;
            value = value * 10 + digit;
            ++at;
        }
        if (at == 0 || at >= text.size() || text[at] != ' ')
            return false;
        text.remove_prefix(at + 1);
        return true;
    };
    Record record;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\0');
        if (end == std::string_view::npos || end < 2 || bytes[1] != ' ')
            return std::nullopt;
        std::string_view entry = bytes.substr(2, end - 2);
        const char kind = bytes[0];
        bytes.remove_prefix(end + 1);
        if (kind == 's' && isName(entry)) {
            record.setNames.emplace_back(entry);
            continue;
        }
        Linked link;
        if (kind != 'l' || !number(entry, link.device) || !number(entry, link.inode) || !isName(entry))
            return std::nullopt;
        link.name = std::string(entry);
        record.linked.push_back(std::move(link));
    }
    return record;
}

StagedFileSet::StagedFileSet(StagedFileSet&& other) noexcept
    : _folder(std::move(other._folder)), _path(std::exchange(other._path, std::string())),
      _prefix(std::move(other._prefix)), _aside(std::move(other._aside)), _lock(std::move(other._lock)),
      _swappedOut(std::move(other._swappedOut)), _movedIn(std::move(other._movedIn)),
      _setAside(std::move(other._setAside)), _record(std::move(other._record)), _noteName(std::move(other._noteName)),
      _noteText(std::move(other._noteText)), _swapped(std::exchange(other._swapped, false)),
      _moved(std::exchange(other._moved, false)), _noteWritten(std::exchange(other._noteWritten, false)),
      _noteLeft(std::exchange(other._noteLeft, false)), _failedStep(other._failedStep),
      _failedPath(std::move(other._failedPath))
{}

StagedFileSet& StagedFileSet::operator=(StagedFileSet&& other) noexcept
{
    if (this != &other) {
        discard();
        _folder = std::move(other._folder);
        _path = std::exchange(other._path, std::string());
        _prefix = std::move(other._prefix);
        _aside = std::move(other._aside);
        _lock = std::move(other._lock);
        _swappedOut = std::move(other._swappedOut);
        _movedIn = std::move(other._movedIn);
        _setAside = std::move(other._setAside);
        _record = std::move(other._record);
        _noteName = std::move(other._noteName);
        _noteText = std::move(other._noteText);
        _swapped = std::exchange(other._swapped, false);
        _moved = std::exchange(other._moved, false);
        _noteWritten = std::exchange(other._noteWritten, false);
        _noteLeft = std::exchange(other._noteLeft, false);
        _failedStep = other._failedStep;
        _failedPath = std::move(other._failedPath);
    }
    return *this;
}

StagedFileSet::~StagedFileSet() { discard(); }

void StagedFileSet::discard() noexcept
{
    // The set has stood: its note goes first (unless it is left), then the old set with the
    // staging folder.
    if (_moved && !_noteLeft)
        removeNote();
    // The staging folder's name holds the old set after a swap, the staging folder itself
    // otherwise: that folder goes, and nothing another process put at the name.
    if (!_path.empty())
        removeTree(_path, _swapped && _swappedOut ? _swappedOut.get() : _lock.descriptor());
    _moved = false;
    _noteLeft = false;
    _swapped = false;
    _path.clear();
    _swappedOut.reset();
    _lock = FolderLock();
}

void StagedFileSet::removeNote() noexcept
{
    if (_noteName.empty())
        return;
    if (removeFile(_folder + "/" + _noteName))
        (void)syncFolder(_folder);
}

std::string StagedFileSet::recordName() const { return baseNameOf(_path); }

Result<void> StagedFileSet::failed(const Error& error, Step step, const std::string& path)
{
    _failedStep = step;
    _failedPath = path;
    return error;
}

Result<void> StagedFileSet::make(const std::string& folder, const std::string& prefix)
{
    discard();
    _folder = folder;
    _prefix = prefix;
    _movedIn.clear();
    _setAside.clear();
    _record = Record();
    Result<std::string> made = makeUniqueFolder(stagedParentOf(folder) + "/" + prefix + "XXXXXX");
    if (!made)
        return failed(made.error(), Step::Make, folder);
    _path = made.value();
    Result<FolderLock> locked = FolderLock::take(_path);
    if (!locked) {
        const Error error = locked.error();
        discard();
        return failed(error, Step::Make, made.value());
    }
    _lock = std::move(*locked);
    return {};
}

std::vector<std::string> StagedFileSet::recoverAbandoned(const std::string& folder, const std::string& prefix) noexcept
{
    std::vector<std::string> kept;
    const std::string parentPath = stagedParentOf(folder);
    Result<FileDescriptor> parent = system::open(parentPath, O_RDONLY | O_DIRECTORY);
    if (!parent)
        return kept;
    Result<std::vector<std::string>> names = namesAt(parent->get());
    if (!names)
        return kept;
    // The folder itself may be missing (never made, or moved away): a record in it is then none.
    Result<FileDescriptor> into = system::open(folder, O_RDONLY | O_DIRECTORY);
    const int folderFd = into ? into->get() : -1;
    for (const std::string& name : *names) {
        if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 6)
            continue;
        Result<FileDescriptor> left = ownFolderAt(parent->get(), name);
        if (!left)
            continue;
        // A live set holds the lock of its own staging folder.
        if (!system::flock(left->get(), LOCK_EX | LOCK_NB))
            continue;
        // The record stands in the staging folder (the swap never happened, or was undone) or in
        // the folder (the swap happened): either way what is left holds what the person did, to
        // be carried into the folder.
        FoundRecord found = recordIn(left->get(), name);
        bool inFolder = false;
        if (found.found == FoundRecord::None && folderFd >= 0) {
            found = recordIn(folderFd, name);
            inFolder = found.found != FoundRecord::None;
        }
        if (found.found == FoundRecord::Damaged) {
            kept.push_back(
                keepLeftover(parent->get(), parentPath, name, left->get(), folder, folderFd, inFolder, prefix));
            continue;
        }
        if (found.found == FoundRecord::Whole) {
            std::vector<std::string> moved;
            std::string failedPath;
            Result<void> carried =
                carryOver({left->get(), parentPath + "/" + name}, {folderFd, folder}, found.record, moved, failedPath);
            if (carried)
                carried = system::fsync(folderFd);
            if (!carried)
                continue;
        }
        if (folderFd >= 0) {
            const bool removed = inFolder && system::unlinkAt(folderFd, name);
            const bool partRemoved = bool(system::unlinkAt(folderFd, name + RecordPartSuffix));
            if (removed || partRemoved)
                (void)system::fsync(folderFd);
        }
        removeTreeAt(parent->get(), name, left->get());
    }
    return kept;
}

void StagedFileSet::setNote(const std::string& name, const std::string& text)
{
    _noteName = name;
    _noteText = text;
}

Result<void> StagedFileSet::sync()
{
    Result<std::vector<std::string>> names = folderNames(_path);
    if (!names)
        return failed(names.error(), Step::Write, _path);
    for (const std::string& name : *names) {
        const std::string file = _path + "/" + name;
        if (Result<void> synced = syncFile(file); !synced)
            return failed(synced.error(), Step::Write, file);
    }
    if (Result<void> synced = syncFolder(_path); !synced)
        return failed(synced.error(), Step::Write, _path);
    return {};
}

Result<void> StagedFileSet::moveIn(const std::vector<std::string>& setAside)
{
    // What a run that died left of the person's comes back before this set lists the folder.
    // One kept for its damaged record is left to the next run's own clearing to report.
    if (!_prefix.empty())
        (void)recoverAbandoned(_folder, _prefix);
    // The staged names, before anything else is made among them.
    Result<std::vector<std::string>> staged = folderNames(_path);
    if (!staged)
        return failed(staged.error(), Step::Write, _path);
    std::vector<std::string> aside = setAside;
    if (!_noteName.empty() && !among(aside, _noteName))
        aside.push_back(_noteName);
    Result<bool> whole = swapIn(*staged, aside);
    if (!whole)
        return whole.error();
    if (*whole) {
        _swapped = true;
        _moved = true;
        return {};
    }
    Result<void> moved = moveEach(*staged, aside);
    _moved = moved.ok();
    return moved;
}

Result<bool> StagedFileSet::swapIn(const std::vector<std::string>& staged, const std::vector<std::string>& setAside)
{
    // Only a folder of files can be swapped whole: one standing as a link would be swapped for
    // the link, a folder inside it would need moving across, which a process killed could leave
    // half done.
    Result<struct stat> standing = system::lstat(_folder);
    if (!standing || !S_ISDIR(standing->st_mode))
        return false;
    // The folder, held open: after the swap its old set is followed by it, not by a name.
    Result<FileDescriptor> old = system::open(_folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
    if (!old)
        return false;
    if (Result<struct stat> opened = system::fstat(old->get()); !opened || !sameEntry(*opened, *standing))
        return false;
    Result<std::vector<std::string>> present = folderNames(_folder);
    if (!present)
        return failed(present.error(), Step::Move, _folder).error();
    const std::string recordFile = recordName();
    _record = Record();
    _record.setNames = setAside;
    _record.setNames.insert(_record.setNames.end(), staged.begin(), staged.end());
    _record.setNames.push_back(recordFile);
    _record.setNames.push_back(recordFile + RecordPartSuffix);
    std::vector<std::string> kept;
    for (const std::string& name : *present) {
        if (among(setAside, name))
            continue;
        Result<struct stat> kind = system::lstat(_folder + "/" + name);
        if (among(staged, name)) {
            // A staged file never takes the place of a folder: what the folder holds stays.
            if (kind && S_ISDIR(kind->st_mode))
                return failed(Error(EISDIR, "rename"), Step::Move, _folder + "/" + name).error();
            continue;
        }
        if (!kind) {
            // Deleted since the listing: nothing of it to keep.
            if (isMissing(kind.error()))
                continue;
            return failed(kind.error(), Step::Move, _folder + "/" + name).error();
        }
        if (!S_ISREG(kind->st_mode) && !S_ISLNK(kind->st_mode))
            return false;
        kept.push_back(name);
    }
    // What the staging folder takes beside the set goes again when the swap does not happen.
    std::vector<std::string> added;
    const auto takeBack = [&] {
        for (const std::string& name : added)
            (void)removeFile(_path + "/" + name);
    };
    for (const std::string& name : kept) {
        if (Result<void> linked = system::link(_folder + "/" + name, _path + "/" + name); !linked) {
            if (isMissing(linked.error()))
                continue;
            takeBack();
            if (notOffered(linked.error()))
                return false;
            return failed(linked.error(), Step::Move, _folder + "/" + name).error();
        }
        added.push_back(name);
        if (Result<struct stat> link = system::lstat(_path + "/" + name))
            _record.linked.push_back({name, std::uint64_t(link->st_dev), std::uint64_t(link->st_ino)});
    }
    if (!_noteName.empty()) {
        if (Result<void> written = writeNewFileSynced(_path + "/" + _noteName, _noteText); !written) {
            takeBack();
            return failed(written.error(), Step::Write, _path + "/" + _noteName).error();
        }
        added.push_back(_noteName);
    }
    // The record, on the disk before the swap: a process killed from the swap on leaves what the
    // next set needs to carry over what the person did meanwhile.
    if (Result<void> written = writeRecord(_path, recordFile, _record); !written) {
        takeBack();
        return failed(written.error(), Step::Write, _path + "/" + recordFile).error();
    }
    added.push_back(recordFile);
    if (Result<void> synced = syncFolder(_path); !synced) {
        takeBack();
        return failed(synced.error(), Step::Write, _path).error();
    }
    if (Result<void> exchanged = system::renameExchange(_path, _folder); !exchanged) {
        takeBack();
        if (notOffered(exchanged.error()))
            return false;
        return failed(exchanged.error(), Step::Move, _folder).error();
    }
    // The swap is a change of the parent folder: on the disk only once that is synced.
    if (Result<void> synced = syncFolder(stagedParentOf(_folder)); !synced) {
        (void)system::renameExchange(_path, _folder);
        (void)syncFolder(stagedParentOf(_folder));
        takeBack();
        return failed(synced.error(), Step::Move, _folder).error();
    }
    _swappedOut = std::move(*old);
    // What a person did in the folder after it was listed went with the old set: it follows the
    // new one in, and the old set alone goes with the staging folder.
    std::vector<std::string> carried;
    std::string failedPath;
    Result<void> followed =
        carryOver({_swappedOut.get(), _path}, {_lock.descriptor(), _folder}, _record, carried, failedPath);
    if (followed)
        followed = syncFolder(_folder);
    if (!followed) {
        _swapped = true;
        undoMoveIn();
        return failed(followed.error(), Step::Move, failedPath.empty() ? _folder : failedPath).error();
    }
    // All has followed: the record has nothing more to tell.
    if (removeFile(_folder + "/" + recordFile))
        (void)syncFolder(_folder);
    return true;
}

Result<void> StagedFileSet::moveEach(const std::vector<std::string>& staged, const std::vector<std::string>& setAside)
{
    // The note first, so that it stands from the first file moved until the set has stood.
    // An earlier set's note says what this one's would, and stays with it should the move fail.
    _noteWritten = false;
    if (!_noteName.empty() && !pathExists(_folder + "/" + _noteName)) {
        const std::string note = _folder + "/" + _noteName;
        if (Result<void> written = writeNewFileSynced(note, _noteText); !written) {
            (void)removeFile(note);
            return failed(written.error(), Step::Move, note);
        }
        _noteWritten = true;
        if (Result<void> synced = syncFolder(_folder); !synced) {
            undoMoveIn();
            return failed(synced.error(), Step::Move, _folder);
        }
    }
    _aside = _path + "/" + StagedAsideName;
    if (Result<void> made = makePrivateFolder(_aside); !made) {
        undoMoveIn();
        return failed(made.error(), Step::Make, _aside);
    }
    for (const std::string& name : setAside) {
        const std::string from = _folder + "/" + name;
        if (name == _noteName || !pathExists(from))
            continue;
        if (Result<void> moved = moveFile(from, _aside + "/" + name); !moved) {
            undoMoveIn();
            return failed(moved.error(), Step::Move, from);
        }
        _setAside.push_back(name);
    }
    for (const std::string& name : staged) {
        const std::string to = _folder + "/" + name;
        if (Result<void> moved = moveFile(_path + "/" + name, to); !moved) {
            undoMoveIn();
            return failed(moved.error(), Step::Move, to);
        }
        _movedIn.push_back(name);
    }
    if (Result<void> synced = syncFolder(_folder); !synced) {
        undoMoveIn();
        return failed(synced.error(), Step::Move, _folder);
    }
    return {};
}

Result<void> StagedFileSet::writeRecord(const std::string& folder, const std::string& name, const Record& record)
{
    // Written beside its name and renamed to it once on the disk: a record under its name is whole,
    // so one that does not read is damaged, never one a process was killed writing.
    const std::string part = folder + "/" + name + RecordPartSuffix;
    (void)removeFile(part);
    if (Result<void> written = writeNewFileSynced(part, recordBytes(record)); !written) {
        (void)removeFile(part);
        return written;
    }
    if (Result<void> renamed = system::renameNoReplace(part, folder + "/" + name); !renamed) {
        (void)removeFile(part);
        return renamed;
    }
    return {};
}

Result<void> StagedFileSet::carryOver(const Place& from, const Place& to, const Record& record,
                                      std::vector<std::string>& moved, std::string& failedPath)
{
    Result<std::vector<std::string>> names = namesAt(from.fd);
    if (!names) {
        failedPath = from.path;
        return names.error();
    }
    const auto linkOf = [&](const std::string& name) {
        return std::find_if(record.linked.begin(), record.linked.end(),
                            [&](const Linked& one) { return one.name == name; });
    };
    for (const std::string& name : *names) {
        if (among(record.setNames, name))
            continue;
        Result<struct stat> left = system::lstatAt(from.fd, name);
        if (!left) {
            failedPath = from.path + "/" + name;
            return left.error();
        }
        const auto linked = linkOf(name);
        const auto isLink = [&](const struct stat& entry) {
            return linked != record.linked.end() && sameFile(entry, *linked);
        };
        // The file the staging linked is in both folders: nothing of it is new.
        if (isLink(*left))
            continue;
        // The other folder's own file of the name (not the link) was saved there later: it stays.
        if (Result<struct stat> standing = system::lstatAt(to.fd, name); standing && !isLink(*standing))
            continue;
        if (Result<void> carried = system::renameAt(from.fd, name, to.fd, name); !carried) {
            failedPath = from.path + "/" + name;
            return carried;
        }
        moved.push_back(name);
    }
    // A file kept that the person deleted meanwhile: its link would bring it back.
    for (const Linked& link : record.linked) {
        Result<struct stat> inFrom = system::lstatAt(from.fd, link.name);
        if (inFrom || !isMissing(inFrom.error()))
            continue;
        Result<struct stat> standing = system::lstatAt(to.fd, link.name);
        if (!standing || !sameFile(*standing, link))
            continue;
        if (Result<void> removed = system::unlinkAt(to.fd, link.name); !removed && !isMissing(removed.error())) {
            failedPath = to.path + "/" + link.name;
            return removed;
        }
        moved.push_back(link.name);
    }
    return {};
}

void StagedFileSet::undoMoveIn() noexcept
{
    if (_swapped) {
        // The folders swap back: the old set stands again, and the new one goes with the staging
        // folder, but for what a person did beside it meanwhile, which follows the old set back.
        // The record goes into the staging folder first, so that a process killed during the undo
        // leaves what the next set needs to carry it over.
        if (!pathExists(_folder + "/" + recordName()))
            (void)writeRecord(_folder, recordName(), _record);
        (void)system::renameExchange(_path, _folder);
        (void)syncFolder(stagedParentOf(_folder));
        std::vector<std::string> carried;
        std::string failedPath;
        // As far as it goes: an undo answers nothing.
        (void)carryOver({_lock.descriptor(), _path}, {_swappedOut.get(), _folder}, _record, carried, failedPath);
        if (!carried.empty())
            (void)syncFolder(_folder);
        _swapped = false;
        _moved = false;
        return;
    }
    for (const std::string& name : _movedIn)
        (void)removeFile(_folder + "/" + name);
    for (const std::string& name : _setAside)
        (void)moveFile(_aside + "/" + name, _folder + "/" + name);
    if (!_movedIn.empty() || !_setAside.empty())
        (void)syncFolder(_folder);
    _movedIn.clear();
    _setAside.clear();
    if (_noteWritten)
        removeNote();
    _noteWritten = false;
    _moved = false;
}

}  // namespace platform
