#pragma once
// Tests that run only in a child process of their own test program, started by a parent test that
// prepares what the child needs (its environment, files, a process of its own). Their suites are
// named "…Child": test discovery leaves them out (cmake/VantoModule.cmake), so CTest never runs
// them on their own; run by hand without their parent, each skips itself.

#include <string>

#include "OutsideTool.h"
#include "platform/KnownFolders.h"

namespace testing_support {

// Runs this test program again on the tests that the gtest filter names, with this process's
// environment; answers its exit code and output.
inline platform::CapturedRun runChildTests(const std::string& filter)
{
    return runTool({platform::executableFile(), "--gtest_filter=" + filter});
}

}  // namespace testing_support
