/*
 * Maps a whole file read-only into memory and keeps its descriptor, view and size together until
 * the next open or the destructor releases them. Failures come back as false, with an errno value
 * and the name of a Win32 call for the step that failed.
 */
#include "platform/MappedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

MappedFile::~MappedFile() { close(); }

bool MappedFile::open(const std::string& path, const char*& failedCall, int& error)
{
    close();
    _fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fd < 0) {
        failedCall = "CreateFile";
        error = errno;
        return false;
    }
    struct stat info;
    if (::fstat(_fd, &info) != 0) {
        failedCall = "GetFileSize";
        // Saved before close(), whose system calls may overwrite errno.
        error = errno;
        close();
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        // A folder opens for reading on Linux; Windows refuses it at CreateFile already.
        failedCall = "CreateFile";
        error = EISDIR;
        close();
        return false;
    }
    _size = static_cast<uint64_t>(info.st_size);
    // mmap refuses a length of zero, so an empty file opens successfully with a null view.
    if (_size == 0)
        return true;
    void* view = ::mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, _fd, 0);
    if (view == MAP_FAILED) {
        failedCall = "MapViewOfFile";
        error = errno;
        close();
        return false;
    }
    _view = static_cast<const char*>(view);
    return true;
}

void MappedFile::close()
{
    if (_view)
        ::munmap(const_cast<char*>(_view), _size);
    if (_fd >= 0)
        ::close(_fd);
    _view = nullptr;
    _fd = -1;
    _size = 0;
}

}  // namespace platform
