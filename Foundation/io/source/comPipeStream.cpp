#include "io/comPipeStream.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "platform/Event.h"
#include "platform/KnownFolders.h"
#include "platform/Win32Error.h"
#include "system/comThread.h"

namespace com {
namespace {

void addPipeContext(Exception& failure, const char* line, const String& name)
{
    failure.beginContext();
    failure.add("%s", line);
    failure.add(" - Pipe: %s", name.cString());
}

// Waits for the descriptor; a stop request of the calling worker or the end of the time aborts,
// as a cancelled overlapped operation does on Windows.
void waitOrAbort(int fd, short events, int milliseconds)
{
    if (Thread::waitForDescriptor(fd, events, milliseconds))
        throw e::Win32(platform::win32::OperationAborted, "GetOverlappedResult");
}

bool peerAccepted(int fd, pid_t expected)
{
    struct ucred peer;
    socklen_t size = sizeof peer;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    if (peer.uid != ::geteuid())
        return false;
    return expected == 0 || peer.pid == expected;
}

}  // namespace

std::string NamedPipeServer::socketPathFor(const String& name)
{
    String last(name);
    static const char prefix[] = "\\\\.\\pipe\\";
    if (name.hasPrefixIgnoringCase(prefix))
        last.setFromIndex(name, static_cast<int>(sizeof prefix - 1));
    std::string file = utf8FromAnsi(last.cString());
    for (char& c : file)
        if (c == '/' || c == '\\')
            c = '_';
    if (file.empty() || file == "." || file == "..")
        file = "_" + file;
    return platform::privateRuntimeFolder() + "/" + file;
}

NamedPipeServer* NamedPipeServer::create(const String& name)
{
    Retained<NamedPipeServer> server;
    server.adopt(new NamedPipeServer());
    server->_name = name;
    try {
        server->open();
    } catch (Exception& failure) {
        addPipeContext(failure, "Could not create named pipe", name);
        throw;  // the half-made server is released, which closes what was opened
    }
    return com::autorelease(server.take());
}

void NamedPipeServer::open()
{
    try {
        _socketPath = socketPathFor(_name);
    } catch (const std::system_error& failure) {
        throw e::Win32::fromErrno(failure.code().value(), "CreateNamedPipe");
    }
    struct sockaddr_un address;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (_socketPath.size() >= sizeof address.sun_path)
        throw e::Win32(platform::win32::FilenameExceedsRange, "CreateNamedPipe");
    std::memcpy(address.sun_path, _socketPath.c_str(), _socketPath.size());

    // The lock file holds the name for this server's life: whoever holds it serves the name, and
    // a socket file left by a server that died is stale.
    std::string lockPath = _socketPath + ".lock";
    _lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (_lock < 0)
        throw e::Win32::fromErrno(errno, "CreateNamedPipe");
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        int error = errno;
        ::close(_lock);
        _lock = -1;
        if (error == EWOULDBLOCK)
            throw e::Win32(platform::win32::AccessDenied, "CreateNamedPipe");
        throw e::Win32::fromErrno(error, "CreateNamedPipe");
    }
    ::unlink(_socketPath.c_str());
    _listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (_listener < 0)
        throw e::Win32::fromErrno(errno, "CreateNamedPipe");
    if (::bind(_listener, reinterpret_cast<struct sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(_socketPath.c_str(), 0600) != 0 || ::listen(_listener, 1) != 0)
        throw e::Win32::fromErrno(errno, "CreateNamedPipe");
}

void NamedPipeServer::connect(int milliseconds)
{
    try {
        if (_pipe >= 0)
            throw e::Win32(platform::win32::PipeConnected, "ConnectNamedPipe");
        if (_listener < 0)
            throw e::Win32(platform::win32::InvalidHandle, "ConnectNamedPipe");
        const platform::WaitDeadline deadline(milliseconds);
        for (;;) {
            int client = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (client >= 0) {
                if (peerAccepted(client, _expectedClient)) {
                    _pipe = client;
                    break;
                }
                ::close(client);  // not the client this server serves
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED)
                throw e::Win32::fromErrno(errno, "ConnectNamedPipe");
            waitOrAbort(_listener, POLLIN, deadline.left());
        }
        // One server serves one client: no further client can reach this socket.
        ::close(_listener);
        _listener = -1;
        ::unlink(_socketPath.c_str());
    } catch (Exception& failure) {
        addPipeContext(failure, "Server connection failed on named pipe", _name);
        throw;
    }
}

void NamedPipeServer::read(void* data, int32_t count, int32_t& read)
{
    read = 0;
    if (count < 0)
        throw e::Assertion("count>=0", __FILE__, __LINE__);
    try {
        if (_pipe < 0)
            throw e::Win32(platform::win32::PipeNotConnected, "ReadFile");
        if (count == 0)
            return;
        for (;;) {
            ssize_t n = ::recv(_pipe, data, static_cast<size_t>(count), 0);
            if (n > 0) {
                read = static_cast<int32_t>(n);
                return;
            }
            if (n == 0)
                throw e::Win32(platform::win32::BrokenPipe, "ReadFile");
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                throw e::Win32::fromErrno(errno, "ReadFile");
            waitOrAbort(_pipe, POLLIN, -1);
        }
    } catch (Exception& failure) {
        addPipeContext(failure, "Read from named pipe failed", _name);
        throw;
    }
}

void NamedPipeServer::write(const void* data, int32_t count, int32_t& written)
{
    written = 0;
    if (count < 0)
        throw e::Assertion("count>=0", __FILE__, __LINE__);
    try {
        if (_pipe < 0)
            throw e::Win32(platform::win32::PipeNotConnected, "WriteFile");
        const char* bytes = static_cast<const char*>(data);
        while (written < count) {
            ssize_t n = ::send(_pipe, bytes + written, static_cast<size_t>(count - written), MSG_NOSIGNAL);
            if (n >= 0) {
                written += static_cast<int32_t>(n);
                continue;
            }
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                throw e::Win32::fromErrno(errno, "WriteFile");
            waitOrAbort(_pipe, POLLOUT, -1);
        }
    } catch (Exception& failure) {
        addPipeContext(failure, "Write to named pipe failed", _name);
        throw;
    }
}

void NamedPipeServer::disconnect()
{
    if (_pipe < 0)
        return;
    int pipe = _pipe;
    _pipe = -1;
    if (::close(pipe) != 0) {
        e::Win32 failure = e::Win32::fromErrno(errno, "DisconnectNamedPipe");
        failure.add("Server disconnection failed on named pipe");
        failure.add(" - Pipe: %s", _name.cString());
        throw failure;
    }
}

void NamedPipeServer::close()
{
    if (_pipe >= 0)
        ::close(_pipe);
    _pipe = -1;
    if (_listener >= 0) {
        ::close(_listener);
        _listener = -1;
        ::unlink(_socketPath.c_str());
    }
    if (_lock >= 0)
        ::close(_lock);  // gives the name free
    _lock = -1;
}

void NamedPipeServer::dealloc()
{
    close();
    Stream::dealloc();
}

}  // namespace com
