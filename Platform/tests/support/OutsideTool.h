#pragma once

// Runs outside reference tools (Debian's python3, openssl, xmllint, objcopy…) from tests: an
// argument vector through the platform's process start, never a shell.

#include <iostream>
#include <string>
#include <vector>

#include "PythonService.h"
#include "platform/ProcessStart.h"

namespace testing_support {

// Runs a tool (found along PATH when its name has no "/") to its end, with `input` on its standard
// input; its standard error stays with its output, so a failure shows in what the test prints.
inline platform::CapturedRun runTool(const std::vector<std::string>& command, const std::string& input = {})
{
    platform::CaptureOptions options;
    options.input = input;
    options.searchPath = true;
    return platform::runAndCapture(command, options);
}

// The standard output of a python3 script (Debian's interpreter, the test process's: see
// PythonService.h) that gets `input` on its standard input; binary-safe both ways. *errors receives its standard error (else it goes to the test's
// own), *status its exit code.
inline std::string runPythonWithInput(const std::string& script, const std::string& input,
                                      std::string* errors = nullptr, int* status = nullptr)
{
    platform::CaptureOptions options;
    options.input = input;
    options.separateErrors = true;
    platform::CapturedRun run = runInPython({"-c", script}, options);
    if (errors != nullptr)
        *errors = run.errors;
    else
        std::cerr << run.errors;
    if (status != nullptr)
        *status = run.exitCode;
    return run.output;
}

// The standard output of a python3 script; *status receives its exit code.
inline std::string runPython(const std::string& script, int* status = nullptr)
{
    return runPythonWithInput(script, std::string(), nullptr, status);
}

}  // namespace testing_support
