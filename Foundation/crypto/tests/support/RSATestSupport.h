#pragma once
// openssl for the RSA key, signature and certificate tests.

#include <string>
#include <vector>

#include "CryptoTestTools.h"

namespace rsatest {

// The output of /usr/bin/openssl with the arguments (stdout and stderr together).
inline std::string openssl(const std::vector<std::string>& arguments, int* exitCode = nullptr)
{
    std::vector<std::string> command{"/usr/bin/openssl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    cryptotest::ToolResult result = cryptotest::runTool(command);
    if (exitCode != nullptr)
        *exitCode = result.exitCode;
    return result.output;
}

}  // namespace rsatest
