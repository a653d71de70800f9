#pragma once
// Folders and files the tests make for themselves.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace testing_support {

// The process's file mode mask for a scope, the one before it put back after. A test of the modes
// the program gives its files opens it wide (0), so that only the program narrows them.
class UmaskScope {
public:
    explicit UmaskScope(mode_t mask = 0) : _before(::umask(mask)) {}
    ~UmaskScope() { ::umask(_before); }
    UmaskScope(const UmaskScope&) = delete;
    UmaskScope& operator=(const UmaskScope&) = delete;

private:
    mode_t _before;
};

namespace detail {

// Search, read and write rights for the owner on a folder and every folder below it, without which
// their entries cannot be listed or removed.
inline void grantOwnerRights(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    std::error_code ignored;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored))
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            grantOwnerRights(entry.path());
}

}  // namespace detail

// Removes a folder and all it holds, also where a test took the owner's rights away from folders
// below it; links are removed, never followed. Answers whether nothing is left.
inline bool removeTree(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code failure;
    if (fs::is_directory(fs::symlink_status(folder, failure)))
        detail::grantOwnerRights(folder);
    fs::remove_all(folder, failure);
    return !failure && !fs::exists(fs::symlink_status(folder, failure));
}

// The bytes of a file, "" when it cannot be read. Copied by the stream buffer in blocks: a test
// that reads a program of a hundred megabytes a character at a time through an iterator spends
// a minute on it.
inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    return std::move(bytes).str();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace testing_support
