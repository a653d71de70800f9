#include "platform/KnownFolders.h"
#include "platform/Files.h"
#include "platform/System.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string withoutTrailingSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

const char* const productFolder = "/Tessaveron/Vanto";

// Reads XDG_<KEY>_DIR from the user-dirs.dirs file: lines of the form KEY="$HOME/Name" or
// KEY="/absolute". Anything else is ignored.
std::string userDirectory(const std::string& key)
{
    std::string fromEnvironment = environment(key.c_str());
    if (!fromEnvironment.empty() && fromEnvironment[0] == '/')
        return withoutTrailingSlash(fromEnvironment);
    std::ifstream in(xdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;
        if (line.compare(start, key.size() + 1, key + "=") != 0)
            continue;
        std::string value = line.substr(start + key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0)
            value = homeFolder() + value.substr(5);
        if (!value.empty() && value[0] == '/') {
            value = withoutTrailingSlash(value);
            // xdg-user-dirs writes the home folder itself for a folder the user disabled.
            if (value != homeFolder())
                return value;
        }
        return std::string();
    }
    return std::string();
}

std::string userDirectoryOr(const char* key, const char* fallbackBelowHome)
{
    std::string found = userDirectory(key);
    return found.empty() ? homeFolder() + "/" + fallbackBelowHome : found;
}

std::mutex temporaryMutex;
std::string temporaryFolderMade;

void removeTemporaryFolderIfEmpty()
{
    if (!temporaryFolderMade.empty())
        ::rmdir(temporaryFolderMade.c_str());
}

}  // namespace

// An XDG variable counts only when it holds an absolute path.
std::string xdgFolder(const char* variable, const char* fallbackBelowHome)
{
    std::string value = environment(variable);
    if (!value.empty() && value[0] == '/')
        return withoutTrailingSlash(value);
    return homeFolder() + "/" + fallbackBelowHome;
}

std::string xdgFirstFolder(const char* variable, const char* fallback)
{
    std::string list = environment(variable);
    std::string first = list.substr(0, list.find(':'));
    if (first.empty() || first[0] != '/')
        first = fallback;
    return withoutTrailingSlash(first);
}

std::string homeFolder()
{
    std::string home = environment("HOME");
    if (!home.empty() && home[0] == '/')
        return withoutTrailingSlash(home);
    struct passwd record;
    struct passwd* found = nullptr;
    std::vector<char> buffer(16384);
    int code = ::getpwuid_r(::geteuid(), &record, buffer.data(), buffer.size(), &found);
    if (code != 0)
        throwSystemError(code, "getpwuid_r");
    if (!found || !found->pw_dir || found->pw_dir[0] != '/')
        throwSystemError(ENOENT, "getpwuid_r");
    return withoutTrailingSlash(found->pw_dir);
}

std::string localApplicationDataFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share") + productFolder; }

std::string roamingApplicationDataFolder() { return xdgFolder("XDG_CONFIG_HOME", ".config") + productFolder; }

std::string commonApplicationDataFolder()
{
    return xdgFirstFolder("XDG_DATA_DIRS", "/usr/local/share") + productFolder;
}

std::string documentsFolder() { return userDirectoryOr("XDG_DOCUMENTS_DIR", "Documents"); }

std::string desktopFolder() { return userDirectoryOr("XDG_DESKTOP_DIR", "Desktop"); }

std::string startMenuFolder() { return xdgFolder("XDG_DATA_HOME", ".local/share") + "/applications"; }

std::string temporaryRoot()
{
    std::string root = environment("TMPDIR");
    if (root.empty() || root[0] != '/')
        root = "/tmp";
    return withoutTrailingSlash(root);
}

std::string privateTemporaryFolder()
{
    std::lock_guard<std::mutex> lock(temporaryMutex);
    if (!temporaryFolderMade.empty()) {
        struct stat info;
        if (::lstat(temporaryFolderMade.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return temporaryFolderMade;
    }
    std::string pattern = temporaryRoot() + "/vanto-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))
        throwSystemError(errno, "mkdtemp");  // mkdtemp makes it 0700
    bool first = temporaryFolderMade.empty();
    temporaryFolderMade = name.data();
    if (first)
        std::atexit(removeTemporaryFolderIfEmpty);
    return temporaryFolderMade;
}

void ensurePrivateFolder(const std::string& path)
{
    Result<void> made = makePrivateFolder(path);
    if (!made && made.error().code() != EEXIST)
        throwSystemError(made.error().code(), "mkdir " + path);
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        throwSystemError(errno, "lstat " + path);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        throwSystemError(EACCES, "not a private folder: " + path);
}

std::string privateRuntimeFolder()
{
    std::string runtime = environment("XDG_RUNTIME_DIR");
    std::string folder;
    if (!runtime.empty() && runtime[0] == '/')
        folder = withoutTrailingSlash(runtime) + "/Tessaveron";
    else
        folder = temporaryRoot() + "/Tessaveron-" + std::to_string(::geteuid());
    ensurePrivateFolder(folder);
    return folder;
}

std::string executableFile()
{
    std::vector<char> buffer(4096);
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            throwSystemError(errno, "readlink /proc/self/exe");
        if (static_cast<size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE)
            throwSystemError(errno, "getcwd");
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

}  // namespace platform
