// Helpers shared by the stream, file and path tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "FolderTestSupport.h"
#include "core/comException.h"
#include "core/comObject.h"
#include "io/filePath.h"

namespace streamtest {

// The whole text of the exception that `action` raises; fails the test when it raises nothing.
template <class Action>
std::string failureText(Action action)
{
    try {
        action();
    } catch (com::Exception& failure) {
        return failure.traceText().cString();
    }
    ADD_FAILURE() << "no exception";
    return std::string();
}

// The lines of an e::Win32 with a code and a function name.
std::string win32Lines(uint32_t code, const char* function);

// A fresh empty folder below the process's private temporary folder, removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    // The folder with a trailing "/".
    const file::Path& path() const { return _path; }
    // A path in the folder.
    file::Path file(const char* name) const;
    std::string native() const { return _path.native(); }

private:
    file::Path _path;
};

// Writes and reads whole files (native names).
using testing_support::readFile;
using testing_support::writeFile;

}  // namespace streamtest
