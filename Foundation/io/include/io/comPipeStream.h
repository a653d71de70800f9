// The server end of a local named pipe: a Unix domain socket in the user's private runtime folder
// (mode 0700). The name's last part (after "\\.\pipe\") names the socket file; one server holds a
// name at a time, across processes, so a second server on the same name fails. The server
// accepts only a client of the same user, and, when told, only one process.
//
// Reads return as soon as some bytes are there; the end of the client's data is a failure (broken
// pipe), not a read of 0 bytes. Every wait is a cancellation point of the calling worker.
//
// A small read takes whatever has arrived, up to a buffer full, and hands the rest out over the
// following reads, so a framed message read as a 3-byte length and then its body costs one
// receive, not two. Writes are sent at once: the other end is a program waiting for them, and a
// write kept back until some later call would leave both sides waiting for each other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>

#include "io/comStream.h"
#include "platform/System.h"

namespace com {

class NamedPipeServer : public Stream {
public:
    // Makes the server and opens its socket (autoreleased).
    static NamedPipeServer* create(const String& name);
    // The socket file that serves a pipe name (in the file system's encoding).
    static std::string socketPathFor(const String& name);

    // Waits until a client has connected, at most `milliseconds` (negative: without limit).
    void connect(int milliseconds);
    // Accept only this process as the client (the helper program the caller started).
    void expectClient(pid_t process) { _expectedClient = process; }
    void disconnect();
    void close();

    void dealloc() override;
    void read(void* data, int32_t count, int32_t& read) override;
    void write(const void* data, int32_t count, int32_t& written) override;
    bool streamCanRead() override { return true; }
    bool streamCanWrite() override { return true; }

    const String& name() const { return _name; }
    const std::string& socketPath() const { return _socketPath; }
    bool isConnected() const { return _pipe.isOpen(); }

    static constexpr int32_t BufferSize = 16384;

private:
    NamedPipeServer() = default;
    void open();

    platform::FileDescriptor _listener;
    String _name;
    platform::FileDescriptor _pipe;
    platform::FileDescriptor _lock;  // held for the server's life: it owns the name
    std::string _socketPath;
    pid_t _expectedClient = 0;
    std::unique_ptr<char[]> _in;  // bytes received, not yet read
    int32_t _inIndex = 0;
    int32_t _inCount = 0;
};

}  // namespace com
