// The Linux stand-ins for the shell's special folders and for the program's own file.
// Every function answers an absolute path in the file system's own encoding (UTF-8), without a
// trailing "/". Failures are std::system_error carrying the errno value.
#pragma once

#include <string>

namespace platform {

// $XDG_DATA_HOME (default ~/.local/share) + "/Tessaveron/Vanto".
std::string localApplicationDataFolder();
// $XDG_CONFIG_HOME (default ~/.config) + "/Tessaveron/Vanto".
std::string roamingApplicationDataFolder();
// The first folder of $XDG_DATA_DIRS (default /usr/local/share) + "/Tessaveron/Vanto".
std::string commonApplicationDataFolder();
// The XDG user folders (user-dirs.dirs), falling back to ~/Documents and ~/Desktop.
std::string documentsFolder();
std::string desktopFolder();
// $XDG_DATA_HOME/applications: where a user's menu entries live.
std::string startMenuFolder();
// The user's home folder ($HOME, else the password database).
std::string homeFolder();
// An XDG base folder: the variable when it holds an absolute path, else the folder below home.
std::string xdgFolder(const char* variable, const char* fallbackBelowHome);
// The first folder of an XDG search list when it is absolute, else the fallback.
std::string xdgFirstFolder(const char* variable, const char* fallback);

// $TMPDIR or /tmp.
std::string temporaryRoot();
// One private folder (mode 0700) per process below the temporary root, made on first use and
// removed at exit when it is empty.
std::string privateTemporaryFolder();
// The per-user private folder (mode 0700) that holds the program's local sockets: below
// $XDG_RUNTIME_DIR, or a folder of the user's own below the temporary root. A folder that exists
// but is not the user's own, not a real folder, or open to others is refused (EACCES).
std::string privateRuntimeFolder();

// The running program file (/proc/self/exe).
std::string executableFile();
// The process's current folder.
std::string currentFolder();

// Creates a folder with the given mode unless it exists; then checks that it is a real folder
// (not a link) owned by the user with no access for group or others. Throws EACCES otherwise.
void ensurePrivateFolder(const std::string& path);

}  // namespace platform
