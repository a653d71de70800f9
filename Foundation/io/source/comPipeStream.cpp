#include "io/comPipeStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>

#include "core/comException.h"
#include "core/comUnicode.h"
#include "platform/Event.h"
#include "platform/KnownFolders.h"
#include "platform/Win32Error.h"
#include "system/comThread.h"

namespace sys = platform::system;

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
    platform::Result<struct ucred> peer = sys::peerCredentials(fd);
    if (!peer || peer->uid != sys::effectiveUserId())
        return false;
    return expected == 0 || peer->pid == expected;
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
    platform::Result<platform::FileDescriptor> lock =
        sys::open(_socketPath + ".lock", O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (!lock)
        throw e::Win32::fromErrno(lock.error().code(), "CreateNamedPipe");
    if (platform::Result<void> held = sys::flock(lock->get(), LOCK_EX | LOCK_NB); !held) {
        if (held.error().code() == EWOULDBLOCK)
            throw e::Win32(platform::win32::AccessDenied, "CreateNamedPipe");
        throw e::Win32::fromErrno(held.error().code(), "CreateNamedPipe");
    }
    _lock = std::move(*lock);
    (void)sys::unlink(_socketPath);
    platform::Result<platform::FileDescriptor> listener = sys::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (!listener)
        throw e::Win32::fromErrno(listener.error().code(), "CreateNamedPipe");
    _listener = std::move(*listener);
    platform::Result<void> listening =
        sys::bind(_listener.get(), reinterpret_cast<struct sockaddr*>(&address), sizeof address);
    if (listening)
        listening = sys::chmod(_socketPath, 0600);
    if (listening)
        listening = sys::listen(_listener.get(), 1);
    if (!listening)
        throw e::Win32::fromErrno(listening.error().code(), "CreateNamedPipe");
}

void NamedPipeServer::connect(int milliseconds)
{
    try {
        if (_pipe)
            throw e::Win32(platform::win32::PipeConnected, "ConnectNamedPipe");
        if (!_listener)
            throw e::Win32(platform::win32::InvalidHandle, "ConnectNamedPipe");
        const platform::WaitDeadline deadline(milliseconds);
        for (;;) {
            platform::Result<platform::FileDescriptor> client = sys::accept(_listener.get(), SOCK_NONBLOCK);
            if (client) {
                // Another client than the one this server serves is closed again.
                if (peerAccepted(client->get(), _expectedClient)) {
                    _pipe = std::move(*client);
                    break;
                }
                continue;
            }
            int error = client.error().code();
            if (error != EAGAIN && error != EWOULDBLOCK && error != EINTR && error != ECONNABORTED)
                throw e::Win32::fromErrno(error, "ConnectNamedPipe");
            waitOrAbort(_listener.get(), POLLIN, deadline.left());
        }
        // One server serves one client: no further client can reach this socket.
        _listener.reset();
        (void)sys::unlink(_socketPath);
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
        if (!_pipe)
            throw e::Win32(platform::win32::PipeNotConnected, "ReadFile");
        if (count == 0)
            return;
        if (_inIndex < _inCount) {
            read = std::min(count, _inCount - _inIndex);
            std::memcpy(data, _in.get() + _inIndex, static_cast<size_t>(read));
            _inIndex += read;
            return;
        }
        bool ahead = count < BufferSize;
        if (ahead && !_in)
            _in.reset(new char[BufferSize]);
        char* into = ahead ? _in.get() : static_cast<char*>(data);
        size_t room = static_cast<size_t>(ahead ? BufferSize : count);
        for (;;) {
            platform::Result<size_t> n = sys::recv(_pipe.get(), into, room, 0);
            if (n && *n > 0) {
                read = static_cast<int32_t>(*n);
                if (ahead) {
                    _inCount = read;
                    read = std::min(count, _inCount);
                    std::memcpy(data, _in.get(), static_cast<size_t>(read));
                    _inIndex = read;
                }
                return;
            }
            if (n)
                throw e::Win32(platform::win32::BrokenPipe, "ReadFile");
            if (n.error().code() != EAGAIN && n.error().code() != EWOULDBLOCK)
                throw e::Win32::fromErrno(n.error().code(), "ReadFile");
            waitOrAbort(_pipe.get(), POLLIN, -1);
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
        if (!_pipe)
            throw e::Win32(platform::win32::PipeNotConnected, "WriteFile");
        const char* bytes = static_cast<const char*>(data);
        while (written < count) {
            platform::Result<size_t> n =
                sys::send(_pipe.get(), bytes + written, static_cast<size_t>(count - written), MSG_NOSIGNAL);
            if (n) {
                written += static_cast<int32_t>(*n);
                continue;
            }
            if (n.error().code() != EAGAIN && n.error().code() != EWOULDBLOCK)
                throw e::Win32::fromErrno(n.error().code(), "WriteFile");
            waitOrAbort(_pipe.get(), POLLOUT, -1);
        }
    } catch (Exception& failure) {
        addPipeContext(failure, "Write to named pipe failed", _name);
        throw;
    }
}

void NamedPipeServer::disconnect()
{
    if (!_pipe)
        return;
    _inIndex = _inCount = 0;  // what the client sent is gone with it
    if (platform::Result<void> closed = _pipe.close(); !closed) {
        e::Win32 failure = e::Win32::fromErrno(closed.error().code(), "DisconnectNamedPipe");
        failure.add("Server disconnection failed on named pipe");
        failure.add(" - Pipe: %s", _name.cString());
        throw failure;
    }
}

void NamedPipeServer::close()
{
    _inIndex = _inCount = 0;
    _pipe.reset();
    if (_listener) {
        _listener.reset();
        (void)sys::unlink(_socketPath);
    }
    _lock.reset();  // gives the name free
}

void NamedPipeServer::dealloc()
{
    close();
    Stream::dealloc();
}

}  // namespace com
