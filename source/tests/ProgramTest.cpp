#include <gtest/gtest.h>

#include <string>

#include "platform/ProcessStart.h"

// The program starts through the process main and reports its version; without a display it says
// that it needs one and ends with exit code 2. The build makes the program before this test
// (CMakeLists.txt), so a missing one is a failure.
TEST(Program, WithoutADisplayItSaysSoAndEnds)
{
    platform::CapturedRun run = platform::runAndCapture(
        {"/usr/bin/env", "-u", "DISPLAY", std::string(VANTO_BINARY_DIR) + "/vanto", "--no-update"});
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_EQ(run.output.rfind("Vanto ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("Vanto needs a display"), std::string::npos) << run.output;
}
