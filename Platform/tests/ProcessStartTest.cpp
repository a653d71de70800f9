#include "platform/ProcessStart.h"
#include "platform/KnownFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeScript(const std::string& path, const std::string& body)
{
    std::ofstream(path) << "#!/bin/sh\n" << body;
    ::chmod(path.c_str(), 0700);
}

}  // namespace

TEST(PlatformSplitCommandLine, FollowsWindowsRules)
{
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {}},
        {"  a  b\tc ", {"a", "b", "c"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\\\\b", {"a\\\\b"}},  // backslashes not before a quote stay
        {"\"a\\\"b\"", {"a\"b"}},  // \" is a literal quote
        {"a\\\\\"b c\"", {"a\\b c"}},  // \\" is one backslash and a quote toggle
        {"\"\"", {""}},  // an empty quoted argument
        {"\"a\"\"b\"", {"a\"b"}},  // "" inside quotes
        {"x;rm -rf $HOME", {"x;rm", "-rf", "$HOME"}},  // nothing is a shell character
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::splitCommandLine(c.text), c.expected) << c.text;
}

TEST(PlatformStartProcess, PassesArgumentsAndFolderWithoutShell)
{
    std::string folder = platform::privateTemporaryFolder();
    std::string script = folder + "/record.sh";
    std::string out = folder + "/out.txt";
    writeScript(script,
                "pwd > \"" + out + "\"\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"" + out +
                    "\"; done\nexit 3\n");
    pid_t pid = platform::startProcess(script, {"a b", "$(touch x)", "; echo hi"}, "/");
    EXPECT_EQ(platform::waitForProcess(pid), 3);
    EXPECT_EQ(readAll(out), "/\n[a b]\n[$(touch x)]\n[; echo hi]\n");
    ::unlink(out.c_str());
    ::unlink(script.c_str());
}

TEST(PlatformStartProcess, MissingProgramFailsWithErrno)
{
    try {
        platform::startProcess("/nonexistent/program", {}, "");
        FAIL() << "no failure";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ENOENT);
    }
}

TEST(PlatformOpenWithDesktop, CallsXdgOpenWithOneArgument)
{
    std::string folder = platform::privateTemporaryFolder() + "/bin";
    ::mkdir(folder.c_str(), 0700);
    std::string out = folder + "/args.txt";
    writeScript(folder + "/xdg-open", "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"" + out + "\"; done\n");
    std::string oldPath = std::getenv("PATH");
    ::setenv("PATH", (folder + ":" + oldPath).c_str(), 1);
    EXPECT_EQ(platform::openWithDesktop("/tmp/a b;c.rtf", 5000), 0);
    EXPECT_EQ(platform::openWithDesktop("-h", 5000), 0);
    ::setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(readAll(out), "[/tmp/a b;c.rtf]\n[./-h]\n");
    ::unlink(out.c_str());
    ::unlink((folder + "/xdg-open").c_str());
    ::rmdir(folder.c_str());
}
