#include "platform/ProcessStart.h"
#include "platform/KnownFolders.h"

#include <gtest/gtest.h>

#include "FolderTestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    EXPECT_EQ(testing_support::readFile(out), "/\n[a b]\n[$(touch x)]\n[; echo hi]\n");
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
    EXPECT_EQ(testing_support::readFile(out), "[/tmp/a b;c.rtf]\n[./-h]\n");
    ::unlink(out.c_str());
    ::unlink((folder + "/xdg-open").c_str());
    ::rmdir(folder.c_str());
}

TEST(PlatformRunAndCapture, PassesArgumentsWithoutShellAndAnswersTheExitCode)
{
    platform::CapturedRun run =
        platform::runAndCapture({"/bin/sh", "-c", "printf '[%s]' \"$@\"; exit 3", "sh", "a b", "$(touch x)", "*"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.output, "[a b][$(touch x)][*]");
    EXPECT_EQ(platform::runAndCapture({"/bin/sh", "-c", "kill -9 $$"}).exitCode, 128 + SIGKILL);
}

// A megabyte with every byte value goes in and comes back whole: nothing blocks on a full pipe
// and nothing is cut at a NUL.
TEST(PlatformRunAndCapture, InputAndOutputAreBinaryAndUnbounded)
{
    std::string bytes;
    for (int i = 0; i < (1 << 20); ++i)
        bytes += char(i * 7 % 256);
    platform::CaptureOptions options;
    options.input = bytes;
    platform::CapturedRun run = platform::runAndCapture({"/bin/cat"}, options);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output == bytes) << run.output.size();
    // A program that reads none of its input is no trouble either.
    EXPECT_EQ(platform::runAndCapture({"/bin/true"}, options).exitCode, 0);
}

TEST(PlatformRunAndCapture, ErrorsGoWithTheOutputInOrderOrApart)
{
    std::vector<std::string> command = {"/bin/sh", "-c", "echo one; echo two >&2; echo three"};
    platform::CapturedRun merged = platform::runAndCapture(command);
    EXPECT_EQ(merged.output, "one\ntwo\nthree\n");
    EXPECT_EQ(merged.errors, "");
    platform::CaptureOptions options;
    options.separateErrors = true;
    platform::CapturedRun apart = platform::runAndCapture(command, options);
    EXPECT_EQ(apart.output, "one\nthree\n");
    EXPECT_EQ(apart.errors, "two\n");
}

// A server a script leaves running keeps the script's standard output; the run still ends with
// the script.
TEST(PlatformRunAndCapture, EndsWithTheProgramNotWithWhatItLeftRunning)
{
    auto started = std::chrono::steady_clock::now();
    platform::CapturedRun run = platform::runAndCapture({"/bin/sh", "-c", "(sleep 5; echo late) & echo early"});
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    EXPECT_EQ(run.output, "early\n");
}

TEST(PlatformRunAndCapture, FolderAndSearchAlongPath)
{
    platform::CaptureOptions options;
    options.folder = "/";
    options.searchPath = true;
    EXPECT_EQ(platform::runAndCapture({"pwd"}, options).output, "/\n");
    for (bool search : {false, true}) {
        options.searchPath = search;
        try {
            platform::runAndCapture({search ? "vanto-no-such-program" : "pwd"}, options);
            ADD_FAILURE() << "no failure, search " << search;
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().value(), ENOENT);
        }
    }
    EXPECT_THROW(platform::runAndCapture({}), std::invalid_argument);
}

TEST(PlatformEndProcess, EndsAStartedProcessAndReapsIt)
{
    pid_t pid = platform::startProcess("/bin/sleep", {"30"}, "");
    EXPECT_EQ(platform::endProcess(pid), 128 + SIGTERM);
    EXPECT_NE(::kill(pid, 0), 0);
}

// A child is ended and reaped once; one that ignores the request to end is killed after the grace
// time; a pid that is no longer this process's child is never signalled.
TEST(PlatformEndChildProcess, EndsOnlyItsOwnUnreapedChild)
{
    pid_t pid = platform::startProcess("/bin/sleep", {"30"}, "");
    EXPECT_TRUE(platform::endChildProcess(pid, 2000));
    EXPECT_NE(::kill(pid, 0), 0);
    EXPECT_FALSE(platform::endChildProcess(pid, 2000));

    pid_t stubborn = platform::startProcess("/bin/sh", {"-c", "trap '' TERM; exec sleep 30"}, "");
    ::usleep(200000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(platform::endChildProcess(stubborn, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_NE(::kill(stubborn, 0), 0);

    // A child that ended on its own is only reaped.
    pid_t quick = platform::startProcess("/bin/true", {}, "");
    ::usleep(200000);
    EXPECT_TRUE(platform::endChildProcess(quick, 2000));
    EXPECT_FALSE(platform::endChildProcess(0, 2000));
}
