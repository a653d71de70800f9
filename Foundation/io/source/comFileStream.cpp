#include "io/comFileStream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>

#include "core/comException.h"
#include "io/comMemoryStream.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Win32Error.h"

namespace sys = platform::system;

namespace com {
namespace {

void addFileContext(Exception& failure, const char* line, const String& path)
{
    failure.beginContext();
    failure.add("%s", line);
    failure.add(" - File: %s", path.cString());
}

[[noreturn]] void raiseFileError(uint32_t code, const char* function, const char* line, const String& path)
{
    e::Win32 failure(code, function);
    addFileContext(failure, line, path);
    throw failure;
}

[[noreturn]] void raiseErrno(int error, const char* function, const char* line, const String& path)
{
    raiseFileError(platform::win32FromErrno(error), function, line, path);
}

int32_t checkedInt32(int64_t value, const char* function, const char* line, const String& path)
{
    if (value > INT32_MAX)
        raiseErrno(EOVERFLOW, function, line, path);
    return static_cast<int32_t>(value);
}

FileStream* openWithContext(const char* mode, const file::Path& path, uint32_t access, uint32_t share,
                            uint32_t disposition, uint32_t flags)
{
    try {
        return FileStream::open(path, access, share, disposition, flags);
    } catch (Exception& failure) {
        addFileContext(failure, mode, path);
        throw;
    }
}

// The written bytes of a pipe, socket or FIFO may wait in the buffer: whoever reads the other end
// sees them at the latest when the stream is flushed, closed or released. A device that is no
// terminal (/dev/null above all) takes them as a file does; a terminal shows each write as it
// comes, as a person watching it expects.
bool buffersWrites(platform::Result<platform::FileKind> kind)
{
    return kind &&
        (*kind == platform::FileKind::Regular || *kind == platform::FileKind::Pipe ||
         *kind == platform::FileKind::Socket || *kind == platform::FileKind::Device);
}

// Writes every byte, raising as a failed write to the file does.
void writeEvery(int descriptor, const char* data, int32_t count, const String& path)
{
    int32_t done = 0;
    while (done < count) {
        platform::Result<size_t> n = sys::write(descriptor, data + done, static_cast<size_t>(count - done));
        if (!n)
            raiseErrno(n.error().code(), "WriteFile", "Write to file", path);
        if (*n == 0)  // no progress and no error: the device takes no more
            raiseErrno(ENOSPC, "WriteFile", "Write to file", path);
        done += static_cast<int32_t>(*n);
    }
}

const char* const StandardInputName = "\\\\.\\standard\\input";
const char* const StandardOutputName = "\\\\.\\standard\\output";
const char* const StandardErrorName = "\\\\.\\standard\\error";

// What our streams over standard output or error hold back. There is one buffer for each
// descriptor, shared by every stream over it, so bytes leave in the order they were written
// whichever stream object wrote them (a pool releases its objects last first).
struct StandardBuffer {
    int descriptor;
    const char* name;
    std::unique_ptr<char[]> bytes;
    int32_t pending = 0;

    // Gives the bytes up whatever happens, as a file stream's flush does.
    void flush()
    {
        if (pending == 0)
            return;
        int32_t count = pending;
        pending = 0;
        writeEvery(descriptor, bytes.get(), count, String(name));
    }
};

struct StandardBuffers {
    std::mutex lock;
    StandardBuffer output{1, StandardOutputName, nullptr};
    StandardBuffer error{2, StandardErrorName, nullptr};

    StandardBuffer& of(int descriptor) { return descriptor == 2 ? error : output; }
    StandardBuffer& besides(const StandardBuffer& one) { return &one == &output ? error : output; }
};

// Never destroyed: the flush at process end runs after the destructors of function statics.
StandardBuffers& standardBuffers()
{
    static StandardBuffers* buffers = new StandardBuffers();
    return *buffers;
}

}  // namespace

FileStream* FileStream::open(const file::Path& path, uint32_t access, uint32_t share, uint32_t disposition,
                             uint32_t flags)
{
    int mode = 0;
    if ((access & Read) && (access & Write))
        mode |= O_RDWR;
    else if (access & Write)
        mode |= O_WRONLY;
    else
        mode |= O_RDONLY;
    switch (disposition) {
    case CreateNew: mode |= O_CREAT | O_EXCL; break;
    case CreateAlways: mode |= O_CREAT | O_TRUNC; break;
    case OpenExisting: break;
    case OpenAlways: mode |= O_CREAT; break;
    case TruncateExisting: mode |= O_TRUNC; break;
    default: throw e::Win32(platform::win32::InvalidParameter, "CreateFile");
    }
    std::string name = path.native();
    Retained<FileStream> stream;
    stream.adopt(new FileStream());
    stream->_access = access & (Read | Write);
    stream->_path = path;
    // A pipe, a socket or a device at the name is written as it stands: it holds nothing to replace.
    platform::Result<struct stat> standing = sys::lstat(name);
    const bool special =
        standing && !S_ISREG(standing->st_mode) && !S_ISLNK(standing->st_mode) && !S_ISDIR(standing->st_mode);
    if (disposition == CreateAlways && (access & Write) != 0 && (flags & DeleteOnClose) == 0 && !special) {
        // A folder at the name is refused now, as opening it would be, not at the close.
        if (standing && S_ISDIR(standing->st_mode))
            throw e::Win32(platform::win32::AccessDenied, "CreateFile");
        platform::Result<platform::ReplacementFile> made =
            platform::ReplacementFile::make(name, (access & Read) != 0 ? O_RDWR : O_WRONLY, (flags & Private) != 0);
        if (!made)
            throw e::Win32(file::win32ErrorForPath(made.error().code(), name, platform::win32::FileExists),
                           "CreateFile");
        stream->_handle = made->takeDescriptor();
        stream->_replacement = std::make_unique<platform::ReplacementFile>(std::move(*made));
    } else {
        platform::Result<platform::FileDescriptor> opened = (flags & Private) != 0
            ? platform::openPrivateFile(name, mode)
            : sys::open(name, mode, (flags & DeleteOnClose) ? 0600 : 0666);
        if (!opened)
            throw e::Win32(file::win32ErrorForPath(opened.error().code(), name, platform::win32::FileExists),
                           "CreateFile");
        stream->_handle = std::move(*opened);
    }
    platform::Result<platform::FileKind> kind = platform::fileKindOf(stream->_handle.get());
    if (kind && *kind == platform::FileKind::Folder)
        throw e::Win32(platform::win32::AccessDenied, "CreateFile");  // a folder is no file
    // A FIFO or a device answers as it goes: reading ahead would wait for bytes nobody asked for.
    stream->_buffered = kind && *kind == platform::FileKind::Regular;
    stream->_writeBuffered = (access & Write) != 0 && buffersWrites(kind);
    stream->_deleteOnClose = (flags & DeleteOnClose) != 0;
    return com::autorelease(stream.take());
}

FileStream* FileStream::openForRead(const file::Path& path)
{
    return openWithContext("Open existing file for read", path, Read, ShareRead, OpenExisting, 0);
}
FileStream* FileStream::openForReadShared(const file::Path& path)
{
    return openWithContext("Open existing file for read", path, Read, ShareRead | ShareWrite, OpenExisting, 0);
}
FileStream* FileStream::openForReadWrite(const file::Path& path)
{
    return openWithContext("Open existing file for read/write", path, Read | Write, 0, OpenExisting, 0);
}
FileStream* FileStream::openAlwaysReadWrite(const file::Path& path)
{
    return openWithContext("Open file always for read/write", path, Read | Write, 0, OpenAlways, 0);
}
FileStream* FileStream::createNew(const file::Path& path)
{
    return openWithContext("Create new file for write", path, Write, 0, CreateNew, 0);
}
FileStream* FileStream::openForAppend(const file::Path& path)
{
    return openWithContext("Open file for write (append)", path, Write, ShareRead, OpenAlways, 0);
}
FileStream* FileStream::openForWrite(const file::Path& path)
{
    return openWithContext("Open file for write", path, Write, ShareRead, OpenExisting, 0);
}
FileStream* FileStream::createAlways(const file::Path& path)
{
    return openWithContext("Create/Truncate file for write", path, Write, 0, CreateAlways, 0);
}
FileStream* FileStream::createPrivate(const file::Path& path)
{
    return openWithContext("Create/Truncate file for write", path, Write, 0, CreateAlways, Private);
}
FileStream* FileStream::createNewPrivate(const file::Path& path)
{
    return openWithContext("Create new file for write", path, Write, 0, CreateNew, Private);
}
FileStream* FileStream::createTemporary(const file::Path& path)
{
    return openWithContext("Create new file for write (with delete on close)", path, Write, ShareRead | ShareDelete,
                           CreateNew, DeleteOnClose);
}

FileStream* FileStream::standardStream(int fd, const char* name, const char* call, uint32_t access)
{
    if (!sys::fcntl(fd, F_GETFD))
        throw e::Win32(platform::win32::InvalidHandle, call);
    FileStream* stream = new FileStream();
    stream->_access = access;
    stream->_handle = platform::FileDescriptor(fd);
    stream->_path.setText(name);
    stream->_standard = true;
    // Output into a file, a pipe or a device is buffered as a file's is (a terminal's is not): one
    // system call a buffer, not one a piece.
    if ((access & Write) != 0 && buffersWrites(platform::fileKindOf(fd))) {
        stream->_writeBuffered = true;
        static std::once_flag registered;
        std::call_once(registered, [] {
            std::atexit(flushStandardStreams);
            platform::setStandardStreamsFlush(flushStandardStreams);
        });
    }
    return com::autorelease(stream);
}

void FileStream::flushStandardStreams()
{
    StandardBuffers& buffers = standardBuffers();
    std::lock_guard<std::mutex> hold(buffers.lock);
    for (StandardBuffer* buffer : {&buffers.output, &buffers.error}) {
        try {
            buffer->flush();
        } catch (const Exception&) {
            // At process end nobody is left to hear it; the reader of the pipe sees what arrived.
        }
    }
}

FileStream* FileStream::standardInput()
{
    return standardStream(0, StandardInputName, "GetStdHandle(STD_INPUT_HANDLE)", Read);
}
FileStream* FileStream::standardOutput()
{
    return standardStream(1, StandardOutputName, "GetStdHandle(STD_OUTPUT_HANDLE)", Write);
}
FileStream* FileStream::standardError()
{
    return standardStream(2, StandardErrorName, "GetStdHandle(STD_ERROR_HANDLE)", Write);
}

void FileStream::dealloc()
{
    // Releasing a stream over a standard handle leaves the handle to the process: a temporary
    // stream object must not close the program's standard output. close() still closes it.
    if (_standard) {
        try {
            flush();
        } catch (Exception& failure) {
            String text = failure.traceText();
            std::fprintf(stderr, "FileStream: flushing at release failed:\n%s\n", text.cString());
        }
        (void)_handle.release();
    } else {
        try {
            close();
        } catch (Exception& failure) {
            // Nobody can catch a failure here (this runs in a release, often a pool drain): leave
            // a trace of the lost data rather than none. Writers call close() and see it raise.
            String text = failure.traceText();
            std::fprintf(stderr, "FileStream: closing at release failed:\n%s\n", text.cString());
        }
    }
    Stream::dealloc();
}

void FileStream::flush()
{
    if (_standard) {
        if (_writeBuffered && _handle) {
            StandardBuffers& buffers = standardBuffers();
            std::lock_guard<std::mutex> hold(buffers.lock);
            buffers.of(_handle.get()).flush();
        }
        return;
    }
    if (_pending == 0)
        return;
    // The buffer is given up whatever happens: a caller told of the failure does not get the same
    // bytes written again behind its back.
    int32_t pending = _pending;
    _pending = 0;
    writeDirect(_buffer.get(), pending);
}

void FileStream::close()
{
    if (!_handle)
        return;
    std::exception_ptr failure;
    try {
        flush();
    } catch (...) {
        failure = std::current_exception();
    }
    _readIndex = _readCount = 0;
    _buffer.reset();
    // A file system may report a lost write only when the file is closed (NFS, a full quota).
    platform::Result<void> closed = _handle.close();
    if (_deleteOnClose) {
        file::Path path(_path);
        (void)sys::unlink(path.native());
        _deleteOnClose = false;
    }
    std::unique_ptr<platform::ReplacementFile> replacement = std::move(_replacement);
    if (failure)
        std::rethrow_exception(failure);
    if (!closed)
        raiseErrno(closed.error().code(), "CloseHandle", "Close file", _path);
    if (replacement)
        if (platform::Result<void> placed = replacement->putInPlace(); !placed)
            raiseErrno(placed.error().code(), "MoveFileEx", "Replace file", _path);
}

void FileStream::dropReadAhead(const char* call, const char* line)
{
    int32_t ahead = _readCount - _readIndex;
    if (ahead > 0) {
        platform::Result<off_t> back = sys::lseek(_handle.get(), -off_t(ahead), SEEK_CUR);
        if (!back)
            raiseErrno(back.error().code(), call, line, _path);
    }
    _readIndex = _readCount = 0;
}

Stream* FileStream::clone()
{
    flush();
    try {
        // A file created always is at its new file's path until it is closed.
        return open(_replacement ? file::Path::fromNative(_replacement->temporaryPath()) : file::Path(_path), Read,
                    ShareRead, OpenExisting, 0);
    } catch (Exception& failure) {
        addFileContext(failure, "Clone Stream", _path);
        throw;
    }
}

int32_t FileStream::position()
{
    if (_standard)
        flush();  // the bytes held back for it may be another stream's
    platform::Result<off_t> at = sys::lseek(_handle.get(), 0, SEEK_CUR);
    if (!at)
        raiseErrno(at.error().code(), "SetFilePointer", "Get file position", _path);
    return checkedInt32(*at + _pending - (_readCount - _readIndex), "SetFilePointer", "Get file position", _path);
}

int32_t FileStream::seek(int32_t offset, int whence, const char* line)
{
    flush();
    // The descriptor stands past what was read ahead: a relative move counts from the stream's
    // position, which lies before it.
    off_t move = offset;
    if (whence == SEEK_CUR)
        move -= _readCount - _readIndex;
    platform::Result<off_t> at = sys::lseek(_handle.get(), move, whence);
    if (at)
        _readIndex = _readCount = 0;
    if (!at) {
        // Windows tells a move before the start of the file apart.
        int error = at.error().code();
        raiseFileError(error == EINVAL ? platform::win32::NegativeSeek : platform::win32FromErrno(error),
                       "SetFilePointer", line, _path);
    }
    return checkedInt32(*at, "SetFilePointer", line, _path);
}

int32_t FileStream::seekFromBeginning(int32_t offset)
{
    return seek(offset, SEEK_SET, "Seek in file (from beginning)");
}
int32_t FileStream::seekFromCurrent(int32_t offset) { return seek(offset, SEEK_CUR, "Seek in file (relative)"); }
int32_t FileStream::seekFromEnd(int32_t offset) { return seek(offset, SEEK_END, "Seek in file (from end)"); }

int32_t FileStream::getSize()
{
    flush();
    platform::Result<struct stat> info = sys::fstat(_handle.get());
    if (!info)
        raiseErrno(info.error().code(), "GetFileSize", "Get file size", _path);
    return checkedInt32(info->st_size, "GetFileSize", "Get file size", _path);
}

void FileStream::setSize(int32_t size)
{
    if (size < 0)
        throw e::Assertion("as>=0", __FILE__, __LINE__);
    const char* line = "Set file size";
    flush();
    dropReadAhead("remember=SetFilePointer()", line);
    platform::Result<off_t> remember = sys::lseek(_handle.get(), 0, SEEK_CUR);
    if (!remember)
        raiseErrno(remember.error().code(), "remember=SetFilePointer()", line, _path);
    if (platform::Result<void> cut = sys::ftruncate(_handle.get(), size); !cut)
        raiseErrno(cut.error().code(), "SetEndOfFile", line, _path);
    off_t back = *remember < size ? *remember : size;
    if (platform::Result<off_t> moved = sys::lseek(_handle.get(), back, SEEK_SET); !moved)
        raiseErrno(moved.error().code(), "SetFilePointer(remember)", line, _path);
}

bool FileStream::streamCanClone() { return (_access & Write) == 0; }
bool FileStream::streamCanRead() { return (_access & Read) != 0; }
bool FileStream::streamCanResize() { return true; }
bool FileStream::streamCanSeek() { return true; }
bool FileStream::streamCanWrite() { return (_access & Write) != 0; }
bool FileStream::streamHasPosition() { return true; }
bool FileStream::streamHasSize() { return true; }

void FileStream::read(void* data, int32_t count, int32_t& read)
{
    read = 0;
    if (!(_access & Read)) {
        e::Failure failure("File not open for reading");
        failure.add(" - File: %s", _path.cString());
        throw failure;
    }
    if (count < 0)
        throw e::Assertion("count>=0", __FILE__, __LINE__);
    char* bytes = static_cast<char*>(data);
    if (!_buffered) {
        // A pipe opened both ways may still hold written bytes: they go before anything is read.
        flush();
        readDirect(bytes, count, read);
        return;
    }
    flush();
    // A regular file hands out every byte asked for up to its end, buffered or not; so does this.
    while (read < count) {
        if (_readIndex < _readCount) {
            int32_t piece = std::min(count - read, _readCount - _readIndex);
            std::memcpy(bytes + read, _buffer.get() + _readIndex, static_cast<size_t>(piece));
            _readIndex += piece;
            read += piece;
            continue;
        }
        int32_t got = 0;
        // Large pieces (a copy moves 16 KiB at a time) go straight into the caller's memory: the
        // system call costs less than copying them through the buffer.
        if (count - read >= BufferSize / 4) {
            readDirect(bytes + read, count - read, got);
            read += got;
        } else {
            if (!_buffer)
                _buffer.reset(new char[BufferSize]);
            readDirect(_buffer.get(), BufferSize, got);
            _readIndex = 0;
            _readCount = got;
        }
        if (got == 0)
            break;
    }
}

void FileStream::readDirect(char* data, int32_t count, int32_t& read)
{
    platform::Result<size_t> n = sys::read(_handle.get(), data, static_cast<size_t>(count));
    if (!n)
        raiseErrno(n.error().code(), "ReadFile", "Read from file", _path);
    read = static_cast<int32_t>(*n);
}

void FileStream::write(const void* data, int32_t count, int32_t& written)
{
    written = 0;
    if (!(_access & Write)) {
        e::Failure failure("File not open for writing");
        failure.add(" - File: %s", _path.cString());
        throw failure;
    }
    if (count < 0)
        throw e::Assertion("count>=0", __FILE__, __LINE__);
    const char* bytes = static_cast<const char*>(data);
    if (_standard && _handle) {
        writeStandard(bytes, count);
        written = count;
        return;
    }
    // A closed stream's write fails at once: held in the buffer, nothing would ever write it.
    if (!_writeBuffered || !_handle) {
        writeDirect(bytes, count);
        written = count;
        return;
    }
    if (_readCount > 0)
        dropReadAhead("SetFilePointer", "Write to file");
    if (count > BufferSize - _pending)
        flush();
    if (count >= BufferSize) {
        writeDirect(bytes, count);
    } else {
        if (!_buffer)
            _buffer.reset(new char[BufferSize]);
        std::memcpy(_buffer.get() + _pending, bytes, static_cast<size_t>(count));
        _pending += count;
    }
    written = count;
}

void FileStream::writeDirect(const char* data, int32_t count) { writeEvery(_handle.get(), data, count, _path); }

void FileStream::writeStandard(const char* data, int32_t count)
{
    StandardBuffers& buffers = standardBuffers();
    std::lock_guard<std::mutex> hold(buffers.lock);
    StandardBuffer& buffer = buffers.of(_handle.get());
    // Whoever reads both (2>&1) gets output and errors in the order they were written.
    buffers.besides(buffer).flush();
    if (!_writeBuffered || count > BufferSize - buffer.pending)
        buffer.flush();
    if (!_writeBuffered || count >= BufferSize) {
        writeDirect(data, count);
        return;
    }
    if (!buffer.bytes)
        buffer.bytes.reset(new char[BufferSize]);
    std::memcpy(buffer.bytes.get() + buffer.pending, data, static_cast<size_t>(count));
    buffer.pending += count;
}

void FileStream::setFileTimes(const int64_t* creation, const int64_t* lastAccess, const int64_t* lastWrite)
{
    (void)creation;
    flush();  // a later flush would move the last-write time again
    struct timespec times[2];
    const int64_t* given[2] = {lastAccess, lastWrite};
    for (int i = 0; i < 2; ++i) {
        if (!given[i]) {
            times[i].tv_sec = 0;
            times[i].tv_nsec = UTIME_OMIT;
            continue;
        }
        int64_t seconds = 0, nanoseconds = 0;
        file::unixFromFileTime(*given[i], seconds, nanoseconds);
        times[i].tv_sec = static_cast<time_t>(seconds);
        times[i].tv_nsec = static_cast<long>(nanoseconds);
    }
    if (platform::Result<void> set = sys::futimens(_handle.get(), times); !set)
        raiseErrno(set.error().code(), "SetFileTime", "Set file times", _path);
}

Clock FileStream::lastWriteTime()
{
    flush();
    platform::Result<struct stat> info = sys::fstat(_handle.get());
    if (!info)
        raiseErrno(info.error().code(), "GetFileTime", "Get Last Write Time", _path);
    int64_t value = file::fileTimeFromUnix(info->st_mtim.tv_sec, info->st_mtim.tv_nsec);
    return Clock(value - value % Clock::Millisecond);  // to the millisecond, as a calendar round trip gives
}

}  // namespace com

namespace file {

void Found::reset() { _data = FindData(); }

bool Found::isDots() const { return _data.name.equalsText(".") || _data.name.equalsText(".."); }

int32_t Found::size() const
{
    if (_data.size > INT32_MAX)
        throw e::Win32::fromErrno(EOVERFLOW, "file::Found::size()");
    return static_cast<int32_t>(_data.size);
}

Find::~Find() = default;

void Find::reset()
{
    _search = platform::Folder();
    _folder.clear();
    _pending = false;
    _pattern.clear();
    _nativeFolder.clear();
    Found::reset();
}

bool Find::matches(const char* pattern, const char* name)
{
    // Iterative "*" matching with one back-tracking point.
    const char* star = nullptr;
    const char* resume = nullptr;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && lower(*pattern) == lower(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

void Find::open(com::String folder, com::String pattern)
{
    reset();
    if (!folder.isEmpty() && !folder.endsWithCharacter('/'))
        folder.appendCharacter('/');
    int slash = -1;
    if (pattern.findLast('/', slash)) {
        com::String prefix;
        prefix.setLeft(pattern, slash + 1);
        folder.append(prefix);
        com::String rest;
        rest.setFromIndex(pattern, slash + 1);
        pattern = rest;
    }
    _folder = folder;
    _nativeFolder = Path(folder).native();
    _pattern = Path(pattern).native();
    // "*.*" means every entry on Windows, also names without a dot.
    if (_pattern == "*.*")
        _pattern = "*";
    platform::Result<platform::Folder> search = platform::Folder::open(_nativeFolder.empty() ? "." : _nativeFolder);
    if (search) {
        _search = std::move(*search);
    } else {
        int error = search.error().code();
        e::Win32 failure((error == ENOENT || error == ENOTDIR) ? platform::win32::PathNotFound
                                                               : platform::win32FromErrno(error),
                         "file::Find::open()");
        failure.add(" - Folder: %s", folder.cString());
        failure.add(" - Pattern: %s", pattern.cString());
        _folder.clear();
        throw failure;
    }
    _pending = advance();
}

bool Find::advance()
{
    for (;;) {
        platform::Result<std::optional<std::string>> entry = _search.next();
        if (!entry)
            throw e::Win32::fromErrno(entry.error().code(), "file::Find::more()");
        if (!*entry)
            return false;
        const char* name = (*entry)->c_str();
        if (_pattern.empty() || !matches(_pattern.c_str(), name))
            continue;
        std::string full = _nativeFolder + name;
        platform::Result<struct stat> found = sys::stat(full);
        if (!found)
            found = sys::lstat(full);
        if (!found)
            continue;  // gone meanwhile
        const struct stat& info = *found;
        _data = FindData();
        _data.name = Path::fromNative(name);
        if (S_ISDIR(info.st_mode))
            _data.attributes = AttributeDirectory;
        else
            _data.attributes = AttributeNormal;
        if (!(info.st_mode & S_IWUSR))
            _data.attributes = (_data.attributes & ~AttributeNormal) | AttributeReadOnly;
        if (name[0] == '.')
            _data.attributes = (_data.attributes & ~AttributeNormal) | AttributeHidden;
        _data.creationTime = fileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
        _data.lastAccessTime = fileTimeFromUnix(info.st_atim.tv_sec, info.st_atim.tv_nsec);
        _data.lastWriteTime = fileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
        _data.size = S_ISDIR(info.st_mode) ? 0 : info.st_size;
        return true;
    }
}

bool Find::more()
{
    if (_pending) {
        _pending = false;
        return true;
    }
    if (!_search.isOpen())
        return false;
    return advance();
}

Path Find::path() const
{
    Path result(_folder);
    result.append(_data.name);
    return result;
}

}  // namespace file

namespace com {

namespace {

void saveStream(Stream* stream, FileStream* (*open)(const file::Path&), const file::Path& path, Progress* progress)
{
    StreamPreservePosition keep(stream);
    AutoreleaseScope scope;
    FileStream* file = open(path);
    Stream::Sink sink(file);
    stream->writeTo(sink, progress);
    file->close();
}

}  // namespace

void Stream::saveToFile(const file::Path& path, Progress* progress)
{
    saveStream(this, FileStream::createAlways, path, progress);
}

void Stream::saveToNewFile(const file::Path& path, Progress* progress)
{
    saveStream(this, FileStream::createNew, path, progress);
}

}  // namespace com
