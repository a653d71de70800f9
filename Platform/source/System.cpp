/*
 * Wraps the operating system's calls so that a failure comes back as a Result holding the errno
 * value and the call's name, while descriptors and folder streams come back as owning objects. A
 * few calls go through function pointers that can be swapped at run time; the rest go straight to
 * the system. On top of these sits a file replacer: it writes to a temporary name beside the
 * target, then syncs, closes and renames, in that order, so that the target's name changes over in
 * one step.
 */
#include "platform/System.h"
#include "platform/Win32Error.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

std::string Error::message() const { return errnoMessage(_code); }

void throwSystemError(const Error& error)
{
    throw std::system_error(error.code(), std::generic_category(), error.call());
}

void throwSystemError(int code, const std::string& what)
{
    throw std::system_error(code, std::generic_category(), what);
}

// ---------------------------------------------------------------------------------------------
// Owned descriptors and folders

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        reset();
        _fd = other.release();
    }
    return *this;
}

// The descriptor is given up before the outcome is known, so a failed close leaves nothing to
// close again. Closing an empty one succeeds.
Result<void> FileDescriptor::close()
{
    if (_fd < 0)
        return {};
    // Not retried on EINTR: Linux has freed the descriptor already, and another thread may own
    // the number by now.
    if (system::checkedClose(release()) != 0)
        return Error(errno, "close");
    return {};
}

// Unlike close(), this drops any error and calls the system directly, not the replaceable close.
void FileDescriptor::reset()
{
    if (_fd >= 0)
        ::close(release());
}

Folder::~Folder()
{
    if (_dir)
        ::closedir(_dir);
}

Folder& Folder::operator=(Folder&& other) noexcept
{
    if (this != &other) {
        if (_dir)
            ::closedir(_dir);
        // Emptying the source leaves the stream with one owner, so it is closed once.
        _dir = std::exchange(other._dir, nullptr);
    }
    return *this;
}

Result<Folder> Folder::open(const std::string& path)
{
    Folder folder;
    folder._dir = ::opendir(path.c_str());
    if (!folder._dir)
        return Error(errno, "opendir");
    return folder;
}

Result<Folder> Folder::openDescriptor(int folder)
{
    // A descriptor of its own: one shared with the caller would share its reading position too.
    Result<FileDescriptor> own = system::openAt(folder, ".", O_RDONLY | O_DIRECTORY);
    if (!own)
        return own.error();
    Folder opened;
    // fdopendir takes the descriptor over only when it succeeds. Until then `own` keeps it and
    // closes it on the error path; afterwards it must let go, or the descriptor would be closed
    // twice.
    opened._dir = ::fdopendir(own->get());
    if (!opened._dir)
        return Error(errno, "fdopendir");
    (void)own->release();
    return opened;
}

// Gives a name, an empty optional at the end of the folder, or an error. The entries "." and ".."
// are passed over.
Result<std::optional<std::string>> Folder::next()
{
    if (!_dir)
        return Error(EBADF, "readdir");
    for (;;) {
        // readdir returns null both at the end and on failure, and only a changed errno tells them
        // apart, so it is cleared before each call.
        errno = 0;
        const dirent* entry = ::readdir(_dir);
        if (!entry) {
            if (errno != 0)
                return Error(errno, "readdir");
            return std::optional<std::string>();
        }
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            return std::optional<std::string>(std::string(name));
    }
}

// Stops with false at the end and on an error alike, and changes `name` only when it returns true.
// A caller that must tell the two apart needs the other form.
bool Folder::next(std::string& name)
{
    Result<std::optional<std::string>> found = next();
    if (!found || !*found)
        return false;
    name = std::move(**found);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The replaceable calls

namespace system {

namespace {

ssize_t systemWrite(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }

int systemFsync(int fd) { return ::fsync(fd); }

int systemRename(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    return ::renameat2(fromFolder, from, toFolder, to, flags);
}

int systemClose(int fd) { return ::close(fd); }

ssize_t systemRead(int fd, void* data, std::size_t size) { return ::read(fd, data, size); }

int systemLink(const char* existing, const char* name) { return ::link(existing, name); }

int systemUnlink(int folder, const char* name, int flags) { return ::unlinkat(folder, name, flags); }

// The functions in use now, each starting as the system's own. They are atomic so that one thread
// may replace them while others call; each is loaded on its own, so a replacement of the whole set
// is not a single step.
std::atomic<decltype(Calls::write)> currentWrite{systemWrite};
std::atomic<decltype(Calls::fsync)> currentFsync{systemFsync};
std::atomic<decltype(Calls::rename)> currentRename{systemRename};
std::atomic<decltype(Calls::close)> currentClose{systemClose};
std::atomic<decltype(Calls::read)> currentRead{systemRead};
std::atomic<decltype(Calls::link)> currentLink{systemLink};
std::atomic<decltype(Calls::unlink)> currentUnlink{systemUnlink};

// Runs a call again while a signal interrupts it.
template <class Call>
auto retried(Call call)
{
    for (;;) {
        auto result = call();
        // Fits only calls that report failure as -1 with errno set. Any other failure goes back to
        // the caller with errno untouched.
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// Reads errno, so the call must be the last thing that ran before this.
Result<void> done(int result, const char* call)
{
    if (result != 0)
        return Error(errno, call);
    return {};
}

}  // namespace

Calls systemCalls()
{
    return Calls{systemWrite, systemFsync, systemRename, systemClose, systemRead, systemLink, systemUnlink};
}

// A null member selects the system's own function. The set that was in use is returned, and
// passing it back restores it.
Calls replaceCalls(const Calls& calls)
{
    Calls before{currentWrite.load(), currentFsync.load(), currentRename.load(), currentClose.load(),
                 currentRead.load(),  currentLink.load(),  currentUnlink.load()};
    currentWrite.store(calls.write ? calls.write : systemWrite);
    currentFsync.store(calls.fsync ? calls.fsync : systemFsync);
    currentRename.store(calls.rename ? calls.rename : systemRename);
    currentClose.store(calls.close ? calls.close : systemClose);
    currentRead.store(calls.read ? calls.read : systemRead);
    currentLink.store(calls.link ? calls.link : systemLink);
    currentUnlink.store(calls.unlink ? calls.unlink : systemUnlink);
    return before;
}

// Keeps the bare convention of the system call: 0, or -1 with errno set.
int checkedClose(int fd) { return currentClose.load()(fd); }

// ---------------------------------------------------------------------------------------------
// Files and descriptors

Result<FileDescriptor> open(const std::string& path, int flags, mode_t mode)
{
    // Close-on-exec is added whatever the caller's flags say, so a program started later does not
    // inherit the descriptor.
    int fd = retried([&] { return ::open(path.c_str(), flags | O_CLOEXEC, mode); });
    if (fd < 0)
        return Error(errno, "open");
    return FileDescriptor(fd);
}

Result<FileDescriptor> openAt(int folder, const std::string& name, int flags, mode_t mode)
{
    int fd = retried([&] { return ::openat(folder, name.c_str(), flags | O_CLOEXEC, mode); });
    if (fd < 0)
        return Error(errno, "openat");
    return FileDescriptor(fd);
}

// May deliver fewer bytes than asked for; 0 means the end of the file when `size` is not zero.
Result<std::size_t> read(int fd, void* data, std::size_t size)
{
    ssize_t n = retried([&] { return currentRead.load()(fd, data, size); });
    if (n < 0)
        return Error(errno, "read");
    return std::size_t(n);
}

// Reads from the current position until a read gives 0 bytes. On a pipe or a socket that means
// waiting until the other side closes. An error discards what was gathered.
Result<std::string> readAll(int fd)
{
    std::string bytes;
    std::vector<char> buffer(65536);
    for (;;) {
        Result<std::size_t> n = read(fd, buffer.data(), buffer.size());
        if (!n)
            return n.error();
        if (*n == 0)
            return bytes;
        bytes.append(buffer.data(), *n);
    }
}

// May take only part of the bytes; writeAll goes on with the rest.
Result<std::size_t> write(int fd, const void* data, std::size_t size)
{
    auto call = currentWrite.load();
    ssize_t n = retried([&] { return call(fd, data, size); });
    if (n < 0)
        return Error(errno, "write");
    return std::size_t(n);
}

Result<void> writeAll(int fd, const void* data, std::size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        Result<std::size_t> n = write(fd, bytes, size);
        if (!n)
            return n.error();
        // A write that takes nothing of a non-empty piece would go round for ever.
        if (*n == 0)
            return Error(EIO, "write");
        // If 4 of 10 bytes were taken, the next round offers the remaining 6 from the fifth byte
        // on.
        bytes += *n;
        size -= *n;
    }
    return {};
}

// Not retried, so an interruption reaches the caller as EINTR.
Result<void> fsync(int fd) { return done(currentFsync.load()(fd), "fsync"); }

// Syncing a file does not by itself secure its name. The folder holds the names, so it needs its
// own sync after a rename.
Result<void> fsyncFolder(const std::string& path)
{
    Result<FileDescriptor> folder = open(path, O_RDONLY | O_DIRECTORY);
    if (!folder)
        return folder.error();
    return fsync(folder->get());
}

Result<off_t> lseek(int fd, off_t offset, int whence)
{
    off_t at = ::lseek(fd, offset, whence);
    if (at < 0)
        return Error(errno, "lseek");
    return at;
}

Result<void> ftruncate(int fd, off_t size)
{
    return done(retried([&] { return ::ftruncate(fd, size); }), "ftruncate");
}

Result<void> futimens(int fd, const struct timespec times[2]) { return done(::futimens(fd, times), "futimens"); }

Result<void> utimensat(const std::string& path, const struct timespec times[2], int flags)
{
    return done(::utimensat(AT_FDCWD, path.c_str(), times, flags), "utimensat");
}

Result<int> fcntl(int fd, int command, int argument)
{
    int result = retried([&] { return ::fcntl(fd, command, argument); });
    if (result < 0)
        return Error(errno, "fcntl");
    return result;
}

// Waiting for a lock resumes after a signal. With LOCK_NB a lock held elsewhere comes back at once
// as the error EWOULDBLOCK.
Result<void> flock(int fd, int operation)
{
    return done(retried([&] { return ::flock(fd, operation); }), "flock");
}

Result<PipeEnds> pipe()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Error(errno, "pipe");
    // The system puts the reading end first and the writing end second.
    return PipeEnds{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

// ---------------------------------------------------------------------------------------------
// Names and their files

Result<struct stat> stat(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return Error(errno, "stat");
    return info;
}

// Describes a symbolic link itself, where stat describes what it leads to.
Result<struct stat> lstat(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return Error(errno, "lstat");
    return info;
}

Result<struct stat> lstatAt(int folder, const std::string& name)
{
    struct stat info;
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return Error(errno, "fstatat");
    return info;
}

Result<struct stat> fstat(int fd)
{
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return Error(errno, "fstat");
    return info;
}

// A descriptor that is not open also gives false.
bool isTerminal(int fd) { return ::isatty(fd) == 1; }

Result<void> mkdir(const std::string& path, mode_t mode) { return done(::mkdir(path.c_str(), mode), "mkdir"); }

Result<void> rmdir(const std::string& path) { return done(::rmdir(path.c_str()), "rmdir"); }

Result<void> unlink(const std::string& path) { return unlinkAt(AT_FDCWD, path); }

// With AT_REMOVEDIR in `flags` this removes an empty folder instead of a file. unlink() passes
// through here too, so a replaced function sees both.
Result<void> unlinkAt(int folder, const std::string& name, int flags)
{
    return done(currentUnlink.load()(folder, name.c_str(), flags), "unlink");
}

Result<void> rename(const std::string& from, const std::string& to) { return renameAt(AT_FDCWD, from, AT_FDCWD, to); }

Result<void> renameNoReplace(const std::string& from, const std::string& to)
{
    return renameAt(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// Both names must exist. The swap is one step, so neither name is missing in between.
Result<void> renameExchange(const std::string& first, const std::string& second)
{
    return renameAt(AT_FDCWD, first, AT_FDCWD, second, RENAME_EXCHANGE);
}

Result<void> renameAt(int fromFolder, const std::string& from, int toFolder, const std::string& to, unsigned flags)
{
    auto call = currentRename.load();
    if (call(fromFolder, from.c_str(), toFolder, to.c_str(), flags) == 0)
        return {};
    // Only a plain no-replace request has a substitute. An exchange, or any other failure such as
    // ENOENT, is reported as it is.
    if (flags != RENAME_NOREPLACE || (errno != EINVAL && errno != ENOSYS))
        return Error(errno, "rename");
    // A file system without RENAME_NOREPLACE: look, then rename.
    struct stat info;
    // A symbolic link counts as an existing name even when its target is gone, hence the look
    // without following it.
    if (::fstatat(toFolder, to.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return Error(EEXIST, "rename");
    return done(call(fromFolder, from.c_str(), toFolder, to.c_str(), 0), "rename");
}

Result<void> link(const std::string& existing, const std::string& name)
{
    return done(currentLink.load()(existing.c_str(), name.c_str()), "link");
}

Result<void> symlink(const std::string& target, const std::string& name)
{
    return done(::symlink(target.c_str(), name.c_str()), "symlink");
}

Result<std::string> readlink(const std::string& path)
{
    std::vector<char> buffer(256);
    for (;;) {
        ssize_t n = ::readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0)
            return Error(errno, "readlink");
        // A full buffer may have cut the target: try again with more room.
        if (std::size_t(n) < buffer.size())
            return std::string(buffer.data(), std::size_t(n));
        // The room grows from 256 through 1024, 4096 and 16384 to 65536 bytes, which is 16 times
        // Linux's PATH_MAX of 4096. A target that fills even that is refused.
        if (buffer.size() >= PATH_MAX * 16)
            return Error(ENAMETOOLONG, "readlink");
        buffer.resize(buffer.size() * 4);
    }
}

Result<void> chmod(const std::string& path, mode_t mode) { return done(::chmod(path.c_str(), mode), "chmod"); }

Result<void> fchmod(int fd, mode_t mode) { return done(::fchmod(fd, mode), "fchmod"); }

Result<void> access(const std::string& path, int mode) { return done(::access(path.c_str(), mode), "access"); }

// The pattern must end in XXXXXX. The system overwrites those letters in place, so it needs a
// writable copy with its own terminating zero.
Result<std::string> mkdtemp(const std::string& pattern)
{
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        return Error(errno, "mkdtemp");
    return std::string(name.data());
}

// Creates and opens the file in one step, so no other process can take the name in between. The
// name is returned with the descriptor because the caller knows only the pattern.
Result<NewFile> mkstemp(const std::string& pattern)
{
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return Error(errno, "mkstemp");
    return NewFile{FileDescriptor(fd), std::string(name.data())};
}

// ---------------------------------------------------------------------------------------------
// Memory mapping

Result<void*> mmap(std::size_t length, int protection, int flags, int fd, off_t offset)
{
    void* address = ::mmap(nullptr, length, protection, flags, fd, offset);
    // Failure is MAP_FAILED, which is not null, so a null check would miss it.
    if (address == MAP_FAILED)
        return Error(errno, "mmap");
    return address;
}

Result<void> munmap(void* address, std::size_t length) { return done(::munmap(address, length), "munmap"); }

Result<void> mprotect(void* address, std::size_t length, int protection)
{
    return done(::mprotect(address, length, protection), "mprotect");
}

// ---------------------------------------------------------------------------------------------
// Sockets

Result<FileDescriptor> socket(int domain, int type, int protocol)
{
    int fd = ::socket(domain, type | SOCK_CLOEXEC, protocol);
    if (fd < 0)
        return Error(errno, "socket");
    return FileDescriptor(fd);
}

Result<SocketEnds> socketPair()
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return Error(errno, "socketpair");
    return SocketEnds{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

Result<void> bind(int fd, const struct sockaddr* address, socklen_t length)
{
    return done(::bind(fd, address, length), "bind");
}

Result<void> listen(int fd, int backlog) { return done(::listen(fd, backlog), "listen"); }

// After a bind to port 0 this tells which port the system chose. The result has room for an IPv4
// address only.
Result<struct sockaddr_in> socketAddress(int fd)
{
    struct sockaddr_in address = {};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<struct sockaddr*>(&address), &length) != 0)
        return Error(errno, "getsockname");
    return address;
}

Result<void> connect(int fd, const struct sockaddr* address, socklen_t length)
{
    // Not retried: an interrupted connect goes on by itself, and a second one would fail.
    return done(::connect(fd, address, length), "connect");
}

Result<FileDescriptor> accept(int fd, int flags)
{
    // The client's address is not asked for. Close-on-exec has to be requested here, since an
    // accepted socket does not inherit it from the listening one.
    int client = retried([&] { return ::accept4(fd, nullptr, nullptr, flags | SOCK_CLOEXEC); });
    if (client < 0)
        return Error(errno, "accept");
    return FileDescriptor(client);
}

// May take only part of the bytes. The flags go through unchanged, so without MSG_NOSIGNAL a
// stream whose other side is gone raises SIGPIPE.
Result<std::size_t> send(int fd, const void* data, std::size_t size, int flags)
{
    ssize_t n = retried([&] { return ::send(fd, data, size, flags); });
    if (n < 0)
        return Error(errno, "send");
    return std::size_t(n);
}

// On a stream socket 0 bytes means that the other side has finished sending, provided `size` is
// not zero.
Result<std::size_t> recv(int fd, void* data, std::size_t size, int flags)
{
    ssize_t n = retried([&] { return ::recv(fd, data, size, flags); });
    if (n < 0)
        return Error(errno, "recv");
    return std::size_t(n);
}

Result<struct ucred> peerCredentials(int fd)
{
    struct ucred peer;
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return Error(errno, "getsockopt");
    return peer;
}

// Lists this process's sockets from the links in /proc/self/fd. Each inode is kept with its number
// so that duplicateSocket can later tell whether the number still means the same socket.
Result<std::vector<OpenSocket>> openSockets()
{
    Result<Folder> folder = Folder::open("/proc/self/fd");
    if (!folder)
        return folder.error();
    std::vector<OpenSocket> found;
    for (;;) {
        Result<std::optional<std::string>> name = folder->next();
        if (!name)
            return name.error();
        if (!*name)
            return found;
        // A socket's link needs at most 29 characters: 8 for the prefix, 20 for the largest 64-bit
        // number and the bracket. A longer link is cut, but it belongs to something else.
        char link[64];
        const std::string path = "/proc/self/fd/" + **name;
        const ssize_t length = ::readlink(path.c_str(), link, sizeof link - 1);
        // A descriptor may be closed between the listing and this look; it is then passed over.
        if (length <= 0)
            continue;
        link[length] = 0;
        unsigned long long inode = 0;
        char end = 0;
        // "socket:[12345]" fills both fields and is kept with inode 12345, while "pipe:[77]" fails
        // at the first letter and fills none.
        if (std::sscanf(link, "socket:[%llu%c", &inode, &end) == 2 && end == ']')
            found.push_back(OpenSocket{std::atoi((*name)->c_str()), ino_t(inode)});
    }
}

Result<FileDescriptor> duplicateSocket(int fd, ino_t inode)
{
    // Copy first, check second: another thread may close the number and reuse it at any time, but
    // the copy keeps referring to one open file, so what is checked is what is returned.
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return Error(errno, "fcntl");
    FileDescriptor duplicate(copy);
    struct stat info;
    if (::fstat(copy, &info) != 0)
        return Error(errno, "fstat");
    // ESTALE tells the caller that the number now belongs to something else. The copy is closed on
    // the way out.
    if (!S_ISSOCK(info.st_mode) || info.st_ino != inode)
        return Error(ESTALE, "fcntl");
    return duplicate;
}

// Acts on the connection and not on the descriptor, so other descriptors of the same socket are
// affected as well. The descriptor itself stays open.
Result<void> shutdownSocket(int fd) { return done(::shutdown(fd, SHUT_RDWR), "shutdown"); }

// ---------------------------------------------------------------------------------------------
// Processes

pid_t processId() { return ::getpid(); }

uid_t effectiveUserId() { return ::geteuid(); }

Result<std::string> userName(uid_t user)
{
    std::vector<char> buffer(1024);
    for (;;) {
        struct passwd entry;
        struct passwd* found = nullptr;
        // Returns its error code instead of setting errno. The strings of `entry` lie in `buffer`,
        // so the name must be copied out before the buffer goes.
        int failure = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found);
        // Too little room multiplies the buffer by four, from 1024 bytes up to 1048576. ERANGE at
        // that size is reported as a failure.
        if (failure == ERANGE && buffer.size() < 1024 * 1024) {
            buffer.resize(buffer.size() * 4);
            continue;
        }
        if (failure != 0)
            return Error(failure, "getpwuid_r");
        // An unknown user is not a failure to the system, only a null result; here it becomes
        // ENOENT.
        if (!found)
            return Error(ENOENT, "getpwuid_r");
        return std::string(entry.pw_name);
    }
}

Result<std::string> hostName()
{
    char name[256] = {};
    // The last byte is held back and stays zero, so the name is terminated even if the system cuts
    // it.
    if (::gethostname(name, sizeof name - 1) != 0)
        return Error(errno, "gethostname");
    return std::string(name);
}

Result<pid_t> sessionId()
{
    pid_t session = ::getsid(0);
    if (session < 0)
        return Error(errno, "getsid");
    return session;
}

// Returns twice: 0 in the child and the child's pid in the parent.
Result<pid_t> fork()
{
    pid_t pid = ::fork();
    if (pid < 0)
        return Error(errno, "fork");
    return pid;
}

Result<void> kill(pid_t pid, int signal) { return done(::kill(pid, signal), "kill"); }

// Gives the raw status, to be taken apart with WIFEXITED and its companions.
Result<int> waitpid(pid_t pid, int options)
{
    int status = 0;
    if (retried([&] { return ::waitpid(pid, &status, options); }) < 0)
        return Error(errno, "waitpid");
    return status;
}

// Tells a variable that is not set from one that is set to nothing.
std::optional<std::string> environmentValue(const std::string& name)
{
    const char* value = ::getenv(name.c_str());
    if (!value)
        return std::nullopt;
    return std::string(value);
}

Result<void> setEnvironmentValue(const std::string& name, const std::string& value)
{
    return done(::setenv(name.c_str(), value.c_str(), 1), "setenv");
}

Result<void> unsetEnvironmentValue(const std::string& name) { return done(::unsetenv(name.c_str()), "unsetenv"); }

// Needed after TZ is changed in the environment, as the C library keeps the zone it last read.
void reloadTimeZone() { ::tzset(); }

// Returns the handler that was set before, so that the caller can put it back.
Result<SignalHandler> setSignalHandler(int signal, SignalHandler handler)
{
    SignalHandler previous = std::signal(signal, handler);
    if (previous == SIG_ERR)
        return Error(errno, "signal");
    return previous;
}

Result<struct rlimit> getrlimit(int resource)
{
    struct rlimit limit {};
    if (::getrlimit(resource, &limit) != 0)
        return Error(errno, "getrlimit");
    return limit;
}

Result<void> setrlimit(int resource, const struct rlimit& limit)
{
    return done(::setrlimit(resource, &limit), "setrlimit");
}

Result<struct rusage> getrusage(int who)
{
    struct rusage usage {};
    if (::getrusage(who, &usage) != 0)
        return Error(errno, "getrusage");
    return usage;
}

}  // namespace system

// ---------------------------------------------------------------------------------------------
// The private-file writer

namespace {

// Shared by all threads, so two replacements made at once in this process get different names; the
// pid in the name separates processes.
std::atomic<unsigned> temporaryNumber{0};

// "a/b/c.txt" gives "a/b", "/c.txt" gives "/", and a bare "c.txt" gives the current folder.
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

// The mode given to open counts only for a file that is created, so the permissions are set once
// more on the open descriptor. If that fails, no descriptor is handed out.
Result<FileDescriptor> openPrivateFile(const std::string& path, int flags)
{
    Result<FileDescriptor> opened = system::open(path, flags, 0600);
    if (!opened)
        return opened.error();
    // 0600 exactly, whatever the umask took away or an older file allowed: truncating a file keeps
    // its mode. A pipe or a device keeps nothing at rest, and is not ours to change.
    Result<void> narrowed;
    if (Result<struct stat> info = system::fstat(opened->get()); !info)
        narrowed = info.error();
    else if (S_ISREG(info->st_mode))
        narrowed = system::fchmod(opened->get(), 0600);
    if (narrowed)
        return opened;
    opened->reset();
    // Only a file this call made is ours to take away again.
    if ((flags & O_EXCL) != 0)
        (void)system::unlink(path);
    return narrowed.error();
}

// The bytes go to a temporary file first, so a reader of `path` finds either the old content or
// the complete new one.
Result<void> writePrivateFile(const std::string& path, std::string_view bytes, Existing existing)
{
    Result<ReplacementFile> made = ReplacementFile::make(path, O_WRONLY);
    if (!made)
        return made.error();
    if (Result<void> r = system::writeAll(made->descriptor(), bytes); !r)
        return r.error();
    return made->putInPlace(existing, true);
}

Result<ReplacementFile> ReplacementFile::make(const std::string& path, int access, bool privateFile)
{
    ReplacementFile made;
    made._path = path;
    // The temporary file lies in the target's own folder because a rename cannot cross file
    // systems. For "/a/x" and pid 42 the first name tried could be "/a/x.tmp.42.1".
    const std::string prefix = path + ".tmp." + std::to_string(system::processId()) + ".";
    for (int attempt = 0; !made._fd; ++attempt) {
        made._temporary = prefix + std::to_string(++temporaryNumber);
        // Exclusive and not through a link: the name may be one that another process planted.
        const int flags = access | O_CREAT | O_EXCL | O_NOFOLLOW;
        // A private file gets mode 0600 exactly; any other gets 0666 less what the umask takes
        // away.
        Result<FileDescriptor> opened =
            privateFile ? openPrivateFile(made._temporary, flags) : system::open(made._temporary, flags, 0666);
        if (opened)
            made._fd = std::move(*opened);
        else if (opened.error().code() != EEXIST || attempt >= 100)
            return opened.error();
    }
    return made;
}

// The temporary name is exchanged for an empty one, since a moved-from string need not be empty. A
// name left in `other` would let it remove the file that now belongs here.
ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : _fd(std::move(other._fd)), _path(std::move(other._path)), _temporary(std::exchange(other._temporary, {}))
{}

ReplacementFile& ReplacementFile::operator=(ReplacementFile&& other) noexcept
{
    if (this != &other) {
        // The unfinished file held so far is removed first, because its name is about to be
        // overwritten.
        abandon();
        _fd = std::move(other._fd);
        _path = std::move(other._path);
        _temporary = std::exchange(other._temporary, {});
    }
    return *this;
}

// Removes the temporary file and leaves the target alone. Clearing the name makes a second call do
// nothing.
void ReplacementFile::abandon() noexcept
{
    _fd.reset();
    if (!_temporary.empty())
        (void)system::unlink(_temporary);
    _temporary.clear();
}

// Finishes the replacement once. A failure before or during the rename removes the temporary file
// and leaves the target as it was.
Result<void> ReplacementFile::putInPlace(Existing existing, bool synced)
{
    // An empty name means that nothing is pending: already put in place, abandoned or moved away.
    if (_temporary.empty())
        return Error(EBADF, "rename");
    auto fail = [&](const Error& error) -> Result<void> {
        abandon();
        return error;
    };
    // The bytes must reach the disk before the name does, or a crash could leave the target's name
    // on incomplete content.
    if (synced)
        if (Result<void> r = system::fsync(_fd.get()); !r)
            return fail(r.error());
    // Some file systems report a failed write only at close, so the close is checked while the old
    // target is still there.
    if (_fd)
        if (Result<void> r = _fd.close(); !r)
            return fail(r.error());
    Result<void> renamed =
        existing == Existing::Replace ? system::rename(_temporary, _path) : system::renameNoReplace(_temporary, _path);
    if (!renamed)
        return fail(renamed.error());
    // The temporary name is gone after the rename. Forgetting it keeps a later abandon() from
    // removing whatever has that name by then.
    _temporary.clear();
    // The new file is already in place, so a failed folder sync no longer changes the result.
    if (synced)
        (void)system::fsyncFolder(folderOf(_path));
    return {};
}

}  // namespace platform
