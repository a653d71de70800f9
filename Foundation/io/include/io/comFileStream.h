// File streams over file descriptors, the standard handles as streams, and folder search.
//
// Opening follows the Windows open modes; share modes are not enforced on Linux and
// delete-on-close removes the file when the stream closes. A file created always (CreateAlways)
// replaces what stands at its path when the stream closes, written until then as a new file
// beside it: a link standing at the name is replaced, never written through, and a reader of the
// path finds the old file or the new one whole. Positions and sizes are signed 32-bit;
// a file position or size past that raises (EOVERFLOW) instead of wrapping.
//
// A stream over a regular file buffers: small writes gather in a 64 KiB buffer and small reads
// are served from one read ahead, so writers that emit a few bytes at a time cost one system
// call per buffer, not one per piece. What a stream hands out or takes is exactly what the
// unbuffered calls would. Every operation that looks at the file from outside the buffer (seeks,
// sizes, times, clone) first brings the file up to date. A write error may therefore surface only
// at a later flush, and close() reports it, together with a failure of close(2) itself: callers
// that write call close() and let it raise. A stream released without close() flushes then, but
// can only write a failure to the standard error. Written bytes of a pipe, FIFO or socket wait in
// the buffer too; what is read from them is not read ahead, and a terminal or other device is not
// buffered at all.
//
// Standard output and error into a file or a pipe buffer what is written as a file does, in one
// buffer for each, shared by every stream over it, so that bytes leave in the order written. A
// write to one first writes what the other holds, so a reader of both sees them in that order.
// Their bytes go out when a stream over them is flushed, closed or released, at process end, and
// before a message box: what the program writes by other means (printf, the descriptor itself)
// may come before bytes still held back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "io/comStream.h"
#include "io/filePath.h"
#include "platform/System.h"
#include "values/comClock.h"

namespace com {

class FileStream : public Stream {
public:
    // Access bits (GENERIC_READ, GENERIC_WRITE).
    static constexpr uint32_t Read = 0x80000000u;
    static constexpr uint32_t Write = 0x40000000u;
    // Share bits (kept for the callers; not enforced on Linux).
    static constexpr uint32_t ShareRead = 1, ShareWrite = 2, ShareDelete = 4;
    // Dispositions.
    static constexpr uint32_t CreateNew = 1, CreateAlways = 2, OpenExisting = 3, OpenAlways = 4, TruncateExisting = 5;
    // Flags.
    static constexpr uint32_t DeleteOnClose = 0x04000000u;
    // Ours, no Windows flag: the file is the user's alone (0600 whatever the umask or its old
    // mode), as every file of personal data is.
    static constexpr uint32_t Private = 0x00004000u;

    static FileStream* openForRead(const file::Path& path);
    static FileStream* openForReadShared(const file::Path& path);
    static FileStream* openForReadWrite(const file::Path& path);
    static FileStream* openAlwaysReadWrite(const file::Path& path);
    static FileStream* createNew(const file::Path& path);
    static FileStream* openForAppend(const file::Path& path);
    static FileStream* openForWrite(const file::Path& path);
    static FileStream* createAlways(const file::Path& path);
    static FileStream* createTemporary(const file::Path& path);
    // As createAlways and createNew, for a file of personal data (Private).
    static FileStream* createPrivate(const file::Path& path);
    static FileStream* createNewPrivate(const file::Path& path);
    static FileStream* open(const file::Path& path, uint32_t access, uint32_t share, uint32_t disposition,
                            uint32_t flags);

    static FileStream* standardInput();
    static FileStream* standardOutput();
    static FileStream* standardError();

    void dealloc() override;
    Stream* clone() override;
    int32_t position() override;
    void read(void* data, int32_t count, int32_t& read) override;
    int32_t seekFromBeginning(int32_t offset) override;
    int32_t seekFromCurrent(int32_t offset) override;
    int32_t seekFromEnd(int32_t offset) override;
    void setSize(int32_t size) override;
    int32_t getSize() override;
    bool streamCanClone() override;
    bool streamCanRead() override;
    bool streamCanResize() override;
    bool streamCanSeek() override;
    bool streamCanWrite() override;
    bool streamHasPosition() override;
    bool streamHasSize() override;
    void write(const void* data, int32_t count, int32_t& written) override;

    // Sets the file's times; each a FILETIME value, null leaving it unchanged. Linux keeps no
    // settable creation time: that one is ignored.
    virtual void setFileTimes(const int64_t* creation, const int64_t* lastAccess, const int64_t* lastWrite);
    // The file's last-write time (UTC), to the millisecond.
    Clock lastWriteTime();
    // Writes what is buffered to the file, raising as a failed write would.
    void flush();
    // Flushes and closes the descriptor (a delete-on-close file is removed; a file created always
    // takes its path's place now, and not when the flush or the close failed, which leaves the
    // path as it was); later operations fail. The descriptor is closed even when the flush fails;
    // the first failure, of the flush, the close or the rename, raises.
    void close();

    uint32_t access() const { return _access; }
    const String& path() const { return _path; }
    // The descriptor; flush first when writing through it or reading the file by other means.
    int descriptor() const { return _handle.get(); }
    // Writes what the streams over standard output and error hold back: done at process end and
    // before a message box. Failures are dropped.
    static void flushStandardStreams();

    static constexpr int32_t BufferSize = 65536;

private:
    FileStream() = default;
    static FileStream* standardStream(int fd, const char* name, const char* call, uint32_t access);
    int32_t seek(int32_t offset, int whence, const char* line);
    void readDirect(char* data, int32_t count, int32_t& read);
    void writeDirect(const char* data, int32_t count);
    void writeStandard(const char* data, int32_t count);
    // Moves the descriptor back over what was read ahead and not handed out.
    void dropReadAhead(const char* call, const char* line);

    uint32_t _access = 0;
    platform::FileDescriptor _handle;
    // A file created always: written as a new file beside the path, which takes the path's place
    // at close (platform::ReplacementFile).
    std::unique_ptr<platform::ReplacementFile> _replacement;
    String _path;
    bool _deleteOnClose = false;
    bool _standard = false;
    // Buffering: either written bytes wait (pending) or read bytes wait (from readIndex to
    // readCount), never both. A regular file buffers both ways; a pipe, socket or FIFO buffers what
    // is written only, since reading ahead would wait for bytes nobody asked for; a terminal or
    // other device buffers nothing. A standard stream writes into the buffer of its descriptor.
    bool _buffered = false;
    bool _writeBuffered = false;
    std::unique_ptr<char[]> _buffer;
    int32_t _pending = 0;
    int32_t _readIndex = 0;
    int32_t _readCount = 0;
};

}  // namespace com

namespace file {

// The record of one folder entry.
struct FindData {
    uint32_t attributes = 0;
    int64_t creationTime = 0;  // FILETIME values
    int64_t lastAccessTime = 0;
    int64_t lastWriteTime = 0;
    int64_t size = 0;
    com::String name;
};

class Found : public com::DisableCopying {
public:
    static constexpr uint32_t AttributeReadOnly = 0x01;
    static constexpr uint32_t AttributeHidden = 0x02;
    static constexpr uint32_t AttributeDirectory = 0x10;
    static constexpr uint32_t AttributeNormal = 0x80;

    virtual bool more() = 0;
    virtual void reset();

    uint32_t attributes() const { return _data.attributes; }
    bool isDirectory() const { return (_data.attributes & AttributeDirectory) != 0; }
    bool isDots() const;
    const com::String& name() const { return _data.name; }
    // The size; past the signed 32-bit range it raises (use size64).
    int32_t size() const;
    int64_t size64() const { return _data.size; }
    int64_t creationTime() const { return _data.creationTime; }
    int64_t lastAccessTime() const { return _data.lastAccessTime; }
    int64_t lastWriteTime() const { return _data.lastWriteTime; }
    const FindData& data() const { return _data; }

protected:
    FindData _data;
};

// Enumerates the entries of a folder that match a pattern of "*" and "?" (compared without
// regard to ASCII case, as Windows does); "." and ".." are never handed out.
class Find : public Found {
public:
    Find() = default;
    ~Find() override;

    void open(com::String folder, com::String pattern);
    void openPattern(const com::String& pattern) { open(com::String(), pattern); }
    bool more() override;
    void reset() override;
    Path path() const;
    const com::String& folder() const { return _folder; }

    // Whether a name matches a pattern of "*" and "?", ignoring ASCII case.
    static bool matches(const char* pattern, const char* name);

private:
    bool advance();

    com::String _folder;
    platform::Folder _search;
    bool _pending = false;
    std::string _pattern;
    std::string _nativeFolder;
};

}  // namespace file
