#pragma once
// A shared library loaded at run time, standing in for LoadLibrary, GetProcAddress and FreeLibrary.
//
// Only an absolute path is ever loaded: a bare name would be looked for along the loader's search
// path (LD_LIBRARY_PATH, the cache, the default folders), where anyone who can write a folder of it
// could plant a library of that name. The library stays loaded while the object holds it.

#include <string>

namespace platform {

class SharedLibrary {
public:
    enum class Outcome { Loaded, Missing, Failed };

    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library at an absolute native path, binding every symbol now. Missing when no file
    // is there (ENOENT, ENOTDIR); Failed with the loader's message in `error` when the path is not
    // absolute or the file cannot be loaded.
    Outcome open(const std::string& path, std::string& error);
    // The address of a symbol the library defines, or null.
    void* symbol(const char* name) const;
    void close();
    bool isOpen() const { return _handle != nullptr; }

private:
    void* _handle = nullptr;
};

}  // namespace platform
