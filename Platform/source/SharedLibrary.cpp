/*
 * Owns at most one dlopen handle, which moves between objects and is closed on destruction or
 * before another library is opened. Opening tells a missing file from one that fails to load, and
 * symbols are looked up only while a handle is held.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <cerrno>
#include <utility>

#include "platform/System.h"

namespace platform {

SharedLibrary::~SharedLibrary() { close(); }

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept
{
    if (this != &other) {
        close();
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

SharedLibrary::Outcome SharedLibrary::open(const std::string& path, std::string& error)
{
    close();
    if (path.empty() || path[0] != '/') {
        error = "not an absolute path: " + path;
        return Outcome::Failed;
    }
    // dlopen tells a missing file only in its message text; ask the file system instead.
    Result<struct stat> found = system::stat(path);
    // Other stat failures go on to dlopen, which then supplies the message.
    if (!found && (found.error().code() == ENOENT || found.error().code() == ENOTDIR))
        return Outcome::Missing;
    // RTLD_NOW resolves functions here, so an unresolved one fails the load instead of a later
    // call.
    _handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* message = ::dlerror();
        error = message ? message : "dlopen failed";
        return Outcome::Failed;
    }
    return Outcome::Loaded;
}

void* SharedLibrary::symbol(const char* name) const { return _handle ? ::dlsym(_handle, name) : nullptr; }

void SharedLibrary::close()
{
    if (_handle)
        ::dlclose(_handle);
    _handle = nullptr;
}

}  // namespace platform
