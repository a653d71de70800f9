// Starting programs without a shell: an argument vector for posix_spawn, and xdg-open for
// documents and web addresses. Texts are in the file system's encoding (UTF-8). Failures are
// std::system_error carrying the errno value.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace platform {

// Splits one parameter text into arguments the way a Windows program's runtime reads its command
// line: blanks and tabs separate arguments outside double quotes; 2n backslashes before a quote
// give n backslashes and the quote toggles quoting; 2n+1 give n backslashes and a literal quote;
// "" inside quotes gives a literal quote; other backslashes are literal.
std::vector<std::string> splitCommandLine(const std::string& text);

// Starts the program (a path; no search along PATH) with the arguments that follow its own name,
// in the given working folder (empty: the current one). Answers the process id.
pid_t startProcess(const std::string& program, const std::vector<std::string>& arguments, const std::string& folder);

// Starts the program (a path) with the arguments that follow its own name, its standard input,
// output and error on /dev/null and `channel` as its descriptor 3: a helper that lives beside its
// caller and talks with it over that one descriptor. Answers the process id.
pid_t startHelper(const std::string& program, const std::vector<std::string>& arguments, int channel);

// Lets a started process run on; a background waiter collects its end, so it leaves no zombie.
void reapInBackground(pid_t pid);

// Waits for a started process to end; answers its exit code, or 128 + the signal that ended it.
int waitForProcess(pid_t pid);

// Asks a started process to end (SIGTERM) and waits for it; answers as waitForProcess.
int endProcess(pid_t pid);

// Ends a process this one started and has not yet reaped: SIGTERM, then SIGKILL after the grace
// time, and waits for it. A child that ended already is only reaped; a pid that is no child of
// this process (reaped before, or never started here) is left alone, so that no other process
// ever gets the signal. Answers whether it reaped the child.
bool endChildProcess(pid_t pid, int graceMilliseconds);

// Whether a process of the pid runs (or has ended and waits to be reaped) and may be signalled by
// this one.
bool processRuns(pid_t pid);
// Asks a process that is not this one's child (a server another program started) to end
// (SIGTERM), without waiting for it; a process gone already is no failure.
void askProcessToEnd(pid_t pid);

// What a program run to its end left behind.
struct CapturedRun {
    int exitCode = -1;  // exit code, or 128 + the signal that ended it
    std::string output;  // standard output; standard error too unless kept apart
    std::string errors;  // standard error, when kept apart
};

struct CaptureOptions {
    std::string input;  // the bytes the program reads on standard input (none: it reads an end at once)
    bool separateErrors = false;  // standard error goes to `errors` instead of with the output
    std::string folder;  // working folder; empty: the current one
    bool searchPath = false;  // a program name without "/" is looked for along PATH
};

// Runs a program from an argument vector (command[0] is the program; no shell) to its end and
// answers its exit code and what it wrote. Output is kept in memory files rather than pipes, so a
// program that writes much before reading, or leaves a process running that keeps its standard
// output, can neither block nor hold the caller up. Throws std::system_error when it cannot start.
CapturedRun runAndCapture(const std::vector<std::string>& command, const CaptureOptions& options = {});

// Opens a document, folder or web address with "xdg-open target" (found along PATH); a target that
// begins with "-" is passed as "./target", so it can never be read as an option. Waits up
// to the given time for xdg-open to end and answers its exit code; answers 0 when it is still
// running then (the handler took over), and reaps it in the background.
int openWithDesktop(const std::string& target, int waitMilliseconds);

}  // namespace platform
