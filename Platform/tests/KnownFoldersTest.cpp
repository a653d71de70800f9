/*
 * Checks how the platform's folder functions answer to the XDG variables, the user-dirs.dirs file
 * and the file modes on disk. Tests that change variables do so through an Environment object,
 * whose destructor restores them even when an assertion ends the test early.
 */
#include "platform/KnownFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
    void set(const char* name, const char* value)
    {
        // Copied into a string before the change, because setenv may invalidate the pointer getenv
        // returned.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment()
    {
        // Newest first, so a variable set several times ends with its oldest value: XDG_DATA_HOME,
        // set three times below, passes back through "relative/is/ignored" and unset to what it
        // was before the test.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
        }
    }

private:
    // One entry for each call of set; nullopt means the variable was unset, which differs from set
    // but empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(PlatformKnownFolders, FollowXdgVariablesAndDefaults)
{
    Environment environment;
    environment.set("HOME", "/home/someone");
    environment.set("XDG_DATA_HOME", nullptr);
    // There is no user-dirs.dirs in a folder that does not exist, so documents and desktop fall to
    // their defaults under HOME.
    environment.set("XDG_CONFIG_HOME", "/nonexistent/config");
    environment.set("XDG_DOCUMENTS_DIR", nullptr);
    environment.set("XDG_DESKTOP_DIR", nullptr);
    EXPECT_EQ(platform::localApplicationDataFolder(), "/home/someone/.local/share/Tessaveron/Vanto");
    EXPECT_EQ(platform::roamingApplicationDataFolder(), "/nonexistent/config/Tessaveron/Vanto");
    EXPECT_EQ(platform::documentsFolder(), "/home/someone/Documents");
    EXPECT_EQ(platform::desktopFolder(), "/home/someone/Desktop");
    environment.set("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(platform::localApplicationDataFolder(), "/home/someone/.local/share/Tessaveron/Vanto");
    // The closing slash must not show up doubled in the result.
    environment.set("XDG_DATA_HOME", "/data/");
    EXPECT_EQ(platform::localApplicationDataFolder(), "/data/Tessaveron/Vanto");
}

TEST(PlatformKnownFolders, ReadUserDirsFile)
{
    std::string config = platform::privateTemporaryFolder() + "/config";
    ::mkdir(config.c_str(), 0700);
    // An entry that is just $HOME/ marks the folder as disabled.
    std::ofstream(config + "/user-dirs.dirs") << "# comment\nXDG_DESKTOP_DIR=\"$HOME/\"\n"
                                              << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    Environment environment;
    environment.set("HOME", "/home/someone");
    environment.set("XDG_CONFIG_HOME", config.c_str());
    // Unset so that the file decides and not the variable.
    environment.set("XDG_DOCUMENTS_DIR", nullptr);
    environment.set("XDG_DESKTOP_DIR", nullptr);
    EXPECT_EQ(platform::documentsFolder(), "/home/someone/Dokumente");
    EXPECT_EQ(platform::desktopFolder(), "/home/someone/Desktop");  // disabled: falls back
    ::unlink((config + "/user-dirs.dirs").c_str());
    ::rmdir(config.c_str());
}

TEST(PlatformKnownFolders, PrivateFoldersArePrivate)
{
    std::string temporary = platform::privateTemporaryFolder();
    // A second call gives the same folder, not a new one.
    EXPECT_EQ(platform::privateTemporaryFolder(), temporary);
    struct stat info;
    ASSERT_EQ(::stat(temporary.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    std::string runtime = platform::privateRuntimeFolder();
    ASSERT_EQ(::stat(runtime.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // The mode is set again by chmod because the umask may have narrowed the one given to mkdir,
    // leaving a folder that is private after all. ensurePrivateFolder throws on such an open
    // folder.
    std::string open = temporary + "/open";
    ::mkdir(open.c_str(), 0755);
    ::chmod(open.c_str(), 0755);
    EXPECT_THROW(platform::ensurePrivateFolder(open), std::system_error);
    ::rmdir(open.c_str());
}

TEST(PlatformKnownFolders, ExecutableFileIsThisProgram)
{
    std::string file = platform::executableFile();
    // Tied to the name of the test binary: renaming it breaks this check.
    EXPECT_EQ(file.substr(file.rfind('/') + 1), "platform_tests");
    EXPECT_EQ(platform::currentFolder()[0], '/');
}
