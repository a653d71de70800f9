#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The program starts through the process main, reports its version and ends with exit code 0.
TEST(Program, StartsAndEndsWithExitCodeZero)
{
    std::string program = std::string(VANTO_BINARY_DIR) + "/vanto";
    if (::access(program.c_str(), X_OK) != 0)
        GTEST_SKIP() << "the program is not built";
    FILE* pipe = ::popen((program + " --no-update 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        output += buffer.data();
    int status = ::pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(output.rfind("Vanto ", 0), 0u) << output;
}
