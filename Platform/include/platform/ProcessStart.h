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

// Lets a started process run on; a background waiter collects its end, so it leaves no zombie.
void reapInBackground(pid_t pid);

// Waits for a started process to end; answers its exit code, or 128 + the signal that ended it.
int waitForProcess(pid_t pid);

// Opens a document, folder or web address with "xdg-open target" (found along PATH); a target that
// begins with "-" is passed as "./target", so it can never be read as an option. Waits up
// to the given time for xdg-open to end and answers its exit code; answers 0 when it is still
// running then (the handler took over), and reaps it in the background.
int openWithDesktop(const std::string& target, int waitMilliseconds);

}  // namespace platform
