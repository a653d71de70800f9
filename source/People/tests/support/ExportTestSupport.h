// Helpers of the tests that read back what a page exported: a command's output (the outside tools
// that judge a file), a file's bytes, and the documents the program opened with the desktop's
// program, which a recording xdg-open first on the PATH of the private home lists one a line.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "ApplicationTestSupport.h"
#include "RecordedOpener.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

namespace peopletest {

// A shell command's standard output, the command run through the platform.
inline std::string run(const std::string& command)
{
    platform::CaptureOptions options;
    options.separateErrors = true;
    return platform::runAndCapture({"/bin/sh", "-c", command}, options).output;
}

inline std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void recordOpenedDocuments(apptest::PrivateHome& home) { apptest::recordDesktopOpener(home); }

inline std::string openedDocuments(const apptest::PrivateHome& home) { return contents(home.folder + "/opened"); }

}  // namespace peopletest
