// The one seam between the system and the operating system. Every system call of Foundation and
// the layers above goes through a wrapper here (as every call of SerenityOS goes through
// Core::System): one call each, an interrupted call retried where that is safe, and the answer a
// Result holding either the value or the failure's errno value together with the name of the call
// that failed. No caller reads errno, so nothing between the call and the check can change it.
//
// Descriptors are owned: a FileDescriptor closes its descriptor when it goes, also on a path that
// throws, so no caller closes one by hand. Every descriptor opened here is close-on-exec, so a
// started program inherits none of ours.
//
// The writes, syncs, renames and closes pass through a table of calls that a test may replace (as SQLite's
// VFS lets its tests fail a write or an fsync, or stop the process there), to show that a failure
// at any step loses nothing.
#pragma once

#include <dirent.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The failure of one system call: its errno value (never 0) and the call's name ("open").
class Error {
public:
    Error(int code, const char* call) : _code(code != 0 ? code : EIO), _call(call) {}
    int code() const { return _code; }
    const char* call() const { return _call; }
    // The system's message line for the code (strerror).
    std::string message() const;

private:
    int _code;
    const char* _call;
};

// A call's value or its failure. Reading the value of a failure throws std::system_error with the
// errno value, so code that works with exceptions can simply read it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T given) : _value(std::move(given)) {}
    Result(Error error) : _error(error) {}

    bool ok() const { return _value.has_value(); }
    explicit operator bool() const { return ok(); }
    // The failure; only for a result that is not ok().
    const Error& error() const { return *_error; }

    T& value() &
    {
        check();
        return *_value;
    }
    T&& value() &&
    {
        check();
        return std::move(*_value);
    }
    T* operator->() { return &value(); }
    T& operator*() & { return value(); }

private:
    void check() const;

    std::optional<T> _value;
    std::optional<Error> _error;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : _error(error) {}

    bool ok() const { return !_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *_error; }
    // Throws std::system_error with the errno value of a failure.
    void check() const;

private:
    std::optional<Error> _error;
};

[[noreturn]] void throwSystemError(const Error& error);
// Throws std::system_error with the errno value `code` and `what` (the call and what it was on).
[[noreturn]] void throwSystemError(int code, const std::string& what);

template <class T>
void Result<T>::check() const
{
    if (!_value)
        throwSystemError(*_error);
}

inline void Result<void>::check() const
{
    if (_error)
        throwSystemError(*_error);
}

// An open file descriptor that closes when it goes. Moves hand the descriptor on; release() hands
// it out of the ownership altogether.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    bool isOpen() const { return _fd >= 0; }
    explicit operator bool() const { return isOpen(); }
    int release()
    {
        int fd = _fd;
        _fd = -1;
        return fd;
    }
    // Closes now and answers how that went: a file system may report a lost write only here.
    // The descriptor is gone either way (Linux frees it even when close fails).
    Result<void> close();
    // Closes without asking how it went; for paths that have already failed.
    void reset();

private:
    int _fd = -1;
};

// The two ends of a pipe.
struct PipeEnds {
    FileDescriptor read;
    FileDescriptor write;
};

// The two ends of a local stream socket pair: each end reads what the other writes.
struct SocketEnds {
    FileDescriptor first;
    FileDescriptor second;
};

// The names in a folder, one after another (without "." and ".."); the folder closes when the
// object goes.
class Folder {
public:
    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept : _dir(std::exchange(other._dir, nullptr)) {}
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    static Result<Folder> open(const std::string& path);
    // The folder an open descriptor names, read from its start on a descriptor of its own.
    static Result<Folder> openDescriptor(int folder);
    bool isOpen() const { return _dir != nullptr; }
    // The next name; an empty optional at the end.
    Result<std::optional<std::string>> next();
    // The next name into `name`; false at the end and on a failure alike, for walks that stop at
    // either (a clean-up that does what it can).
    bool next(std::string& name);

private:
    DIR* _dir = nullptr;
};

namespace system {

// Files and descriptors. `open` adds O_CLOEXEC to the flags.
Result<FileDescriptor> open(const std::string& path, int flags, mode_t mode = 0);
// The name within the folder of the descriptor (openat), with O_CLOEXEC added.
Result<FileDescriptor> openAt(int folder, const std::string& name, int flags, mode_t mode = 0);
// One read; 0 at the end of the file.
Result<std::size_t> read(int fd, void* data, std::size_t size);
// Reads to the end of the file.
Result<std::string> readAll(int fd);
// One write: it may take fewer bytes than given.
Result<std::size_t> write(int fd, const void* data, std::size_t size);
// Writes every byte, going round for as many writes as it takes.
Result<void> writeAll(int fd, const void* data, std::size_t size);
inline Result<void> writeAll(int fd, std::string_view bytes) { return writeAll(fd, bytes.data(), bytes.size()); }
Result<void> fsync(int fd);
// Syncs a folder, so that a name made, renamed or removed in it survives a crash.
Result<void> fsyncFolder(const std::string& path);
Result<off_t> lseek(int fd, off_t offset, int whence);
Result<void> ftruncate(int fd, off_t size);
Result<void> futimens(int fd, const struct timespec times[2]);
Result<void> utimensat(const std::string& path, const struct timespec times[2], int flags);
Result<int> fcntl(int fd, int command, int argument = 0);
// Takes or gives back an advisory lock (LOCK_SH, LOCK_EX, LOCK_UN, with LOCK_NB); a wait that a
// signal interrupts goes on waiting.
Result<void> flock(int fd, int operation);
Result<PipeEnds> pipe();

// Names and their files.
Result<struct stat> stat(const std::string& path);
Result<struct stat> lstat(const std::string& path);
Result<struct stat> fstat(int fd);
// What stands at the name within the folder of the descriptor, a link itself and not its target
// (fstatat with AT_SYMLINK_NOFOLLOW).
Result<struct stat> lstatAt(int folder, const std::string& name);
// Whether the descriptor is a terminal (isatty): false for any other file and for a closed one.
bool isTerminal(int fd);
Result<void> mkdir(const std::string& path, mode_t mode);
Result<void> rmdir(const std::string& path);
Result<void> unlink(const std::string& path);
Result<void> rename(const std::string& from, const std::string& to);
// Renames only when `to` does not exist (EEXIST otherwise), on file systems without renameat2's
// RENAME_NOREPLACE too.
Result<void> renameNoReplace(const std::string& from, const std::string& to);
// Swaps the two names in one step (renameat2's RENAME_EXCHANGE): whoever looks finds each name on
// the one thing or the other, never on none. A file system that cannot answers EINVAL.
Result<void> renameExchange(const std::string& first, const std::string& second);
// A rename of a name within one folder's descriptor to a name within another's (renameat2, with
// its flags; RENAME_NOREPLACE as renameNoReplace does it), and an unlink within a folder's
// descriptor (unlinkat: AT_REMOVEDIR for an empty folder). A link at either name is the link
// itself, never what it points at.
Result<void> renameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, unsigned flags = 0);
Result<void> unlinkAt(int folder, const std::string& name, int flags = 0);
Result<void> link(const std::string& existing, const std::string& name);
Result<void> symlink(const std::string& target, const std::string& name);
Result<std::string> readlink(const std::string& path);
Result<void> chmod(const std::string& path, mode_t mode);
Result<void> fchmod(int fd, mode_t mode);
// Whether the process may use the file as `mode` (R_OK, W_OK, X_OK, F_OK) asks.
Result<void> access(const std::string& path, int mode);
// Makes a new folder (mode 0700) from a pattern that ends in "XXXXXX"; answers its path.
Result<std::string> mkdtemp(const std::string& pattern);
// Makes a new empty file (mode 0600) from a pattern that ends in "XXXXXX", open for reading and
// writing.
struct NewFile {
    FileDescriptor fd;
    std::string path;
};
Result<NewFile> mkstemp(const std::string& pattern);

// Memory mapping.
Result<void*> mmap(std::size_t length, int protection, int flags, int fd, off_t offset);
Result<void> munmap(void* address, std::size_t length);
Result<void> mprotect(void* address, std::size_t length, int protection);

// Sockets. `socket` and `accept` add SOCK_CLOEXEC to the type and flags.
Result<FileDescriptor> socket(int domain, int type, int protocol);
Result<SocketEnds> socketPair();
Result<void> bind(int fd, const struct sockaddr* address, socklen_t length);
Result<void> listen(int fd, int backlog);
// The address a socket is bound to (getsockname): the port the system chose for port 0.
Result<struct sockaddr_in> socketAddress(int fd);
Result<void> connect(int fd, const struct sockaddr* address, socklen_t length);
// One accept; EAGAIN on a non-blocking socket without a waiting client.
Result<FileDescriptor> accept(int fd, int flags);
Result<std::size_t> send(int fd, const void* data, std::size_t size, int flags);
Result<std::size_t> recv(int fd, void* data, std::size_t size, int flags);
// The process, user and group at the other end of a local socket (SO_PEERCRED).
Result<struct ucred> peerCredentials(int fd);
// A socket of the process: its descriptor and the socket's own inode, which a socket opened later
// on the same descriptor number does not share.
struct OpenSocket {
    int fd;
    ino_t inode;
};
// The sockets the process holds now, read from the links of its descriptors (/proc/self/fd)
// without touching a descriptor, so that one that another thread closes meanwhile is simply left
// out (or listed as it was).
Result<std::vector<OpenSocket>> openSockets();
// A descriptor of its own (close-on-exec) for the socket at `fd`, only while `fd` still holds the
// socket of that inode (ESTALE when it holds another, or another file). The socket stays open while
// the duplicate does, whoever closes `fd`.
Result<FileDescriptor> duplicateSocket(int fd, ino_t inode);
// Ends both directions of a socket (shutdown, SHUT_RDWR) for every descriptor of it: a read that a
// thread waits in returns at once at the end of the stream, and the descriptors stay open for their
// owners to close.
Result<void> shutdownSocket(int fd);

// Processes.
pid_t processId();
// The session the process belongs to (getsid of the process itself).
Result<pid_t> sessionId();
uid_t effectiveUserId();
// The login name of a user in the password database; ENOENT when it has no entry.
Result<std::string> userName(uid_t user);
// The name of this machine (gethostname): the workstation, as the program names it to others.
Result<std::string> hostName();
Result<pid_t> fork();
Result<void> kill(pid_t pid, int signal);
// Waits for a child (a signal does not end the wait); answers its raw wait status.
Result<int> waitpid(pid_t pid, int options = 0);
// The process's environment. Like getenv and setenv underneath, these are not safe against
// another thread changing the environment at the same time.
std::optional<std::string> environmentValue(const std::string& name);
Result<void> setEnvironmentValue(const std::string& name, const std::string& value);
Result<void> unsetEnvironmentValue(const std::string& name);
// Reads TZ again, after it changed, for the local-time conversions.
void reloadTimeZone();

// The handler of a signal (a function, SIG_IGN or SIG_DFL); answers the one it replaces.
using SignalHandler = void (*)(int);
Result<SignalHandler> setSignalHandler(int signal, SignalHandler handler);

// A resource limit of this process (RLIMIT_…), and setting it.
Result<struct rlimit> getrlimit(int resource);
Result<void> setrlimit(int resource, const struct rlimit& limit);
// What this process (RUSAGE_SELF) or its waited-for children (RUSAGE_CHILDREN) have used.
Result<struct rusage> getrusage(int who);

// The writes, syncs, renames, checked closes (FileDescriptor::close), reads, hard links and
// unlinks of this seam, each answering as the system call does (-1 with errno set on failure).
// `rename` is renameat2 and `unlink` unlinkat: each name within the folder of its descriptor, or
// a path where the descriptor is AT_FDCWD; `rename` takes renameat2's flags (0, RENAME_NOREPLACE
// or RENAME_EXCHANGE), `unlink` unlinkat's (0 or AT_REMOVEDIR). A replaced close still has to
// close the descriptor.
struct Calls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*rename)(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
    int (*close)(int fd) = nullptr;
    ssize_t (*read)(int fd, void* data, std::size_t size) = nullptr;
    int (*link)(const char* existing, const char* name) = nullptr;
    int (*unlink)(int folder, const char* name, int flags) = nullptr;
};
// The system's own calls.
Calls systemCalls();
// Tests: every thread uses `calls` from now on; answers the calls used until now.
Calls replaceCalls(const Calls& calls);
// close(2) through the calls in use; FileDescriptor::close goes through it.
int checkedClose(int fd);

}  // namespace system

// Opens the file at `path` with open(2)'s `flags` as one the user alone may read and write: a file
// it makes (O_CREAT) is 0600 and an existing one is set so, whatever the umask takes away or the
// mode it had (truncating keeps a file's mode); a pipe or a device is opened as it is. When the
// mode cannot be set the file is closed, and removed when this call made it (O_EXCL). Every file
// of personal data is made through this or writePrivateFile.
Result<FileDescriptor> openPrivateFile(const std::string& path, int flags);

// Whether the existing file is replaced or kept.
enum class Existing { Replace, Keep };

// Writes `bytes` as the whole content of the file at `path`, readable and writable by the user
// only (mode 0600). The bytes go into a new temporary file beside it ("<path>.tmp.<pid>.<n>",
// created exclusively), every byte is written and synced, the file is renamed over `path`, and the
// folder is synced so that the rename survives a crash too. Whoever reads `path` finds the old
// content or the new, never a part of either. A failure at any step leaves the old file as it was
// and removes the temporary file; a process that dies before the rename leaves at most its
// temporary file (the old file still whole).
//
// With Existing::Keep the file is made only when there is none: when another was first, the
// answer is EEXIST and that file stays. A failed sync of the folder after the rename is not
// reported: the new content is in place by then, and a failure would tell the caller otherwise.
Result<void> writePrivateFile(const std::string& path, std::string_view bytes, Existing existing = Existing::Replace);

// A new file that is to take the place of whatever stands at a path: the one way the program
// writes a file at a name a person or a caller gave. It is made beside the path, exclusively and
// never through a link ("<path>.tmp.<pid>.<n>", O_EXCL | O_NOFOLLOW), and renamed over the path
// once written whole (putInPlace): a link standing at the name is replaced, never written through,
// and a file that shares its data with another name is left to that name. Until then the path
// keeps what it had; a replacement that goes without putInPlace takes its new file away.
class ReplacementFile {
public:
    // The new file, open with `access` (O_WRONLY or O_RDWR); private to the user (0600 whatever
    // the umask) or, when not, as the umask leaves a new file.
    static Result<ReplacementFile> make(const std::string& path, int access, bool privateFile = true);

    ReplacementFile() = default;
    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile() { abandon(); }

    bool isOpen() const { return _fd.isOpen(); }
    int descriptor() const { return _fd.get(); }
    // The new file's descriptor, for a caller that writes and closes it itself before putInPlace.
    FileDescriptor takeDescriptor() { return std::move(_fd); }
    const std::string& path() const { return _path; }
    const std::string& temporaryPath() const { return _temporary; }

    // Closes the new file (answering a failed close as a failed write) and renames it over the
    // path, or with Existing::Keep only where nothing stands there (EEXIST otherwise); `synced`
    // writes its data to the disk first and the folder's names after. On a failure the new file
    // goes and the path keeps what it had.
    Result<void> putInPlace(Existing existing = Existing::Replace, bool synced = false);
    // The new file goes; the path keeps what it had.
    void abandon() noexcept;

private:
    FileDescriptor _fd;
    std::string _path;
    std::string _temporary;
};

}  // namespace platform
