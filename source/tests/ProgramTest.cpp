#include <gtest/gtest.h>

#include <string>

#include "platform/ProcessStart.h"

// The program starts through the process main, reports its version and ends with exit code 0.
// The build makes the program before this test (CMakeLists.txt), so a missing one is a failure.
TEST(Program, StartsAndEndsWithExitCodeZero)
{
    platform::CapturedRun run = platform::runAndCapture({std::string(VANTO_BINARY_DIR) + "/vanto", "--no-update"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.rfind("Vanto ", 0), 0u) << run.output;
}
