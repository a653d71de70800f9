#pragma once
// Folders the tests make for themselves.

#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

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

}  // namespace testing_support
