#pragma once
// openssl and files for the RSA key, signature and certificate tests.

#include <cstdio>
#include <string>
#include <vector>

#include "CryptoTestTools.h"

namespace rsatest {

// The output of /usr/bin/openssl with the arguments (stdout and stderr together).
inline std::string openssl(const std::vector<std::string>& arguments, int* exitCode = nullptr) {
    std::vector<std::string> command{"/usr/bin/openssl"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    cryptotest::ToolResult result = cryptotest::runTool(command);
    if (exitCode != nullptr) *exitCode = result.exitCode;
    return result.output;
}

inline std::string readFile(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0) bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

}  // namespace rsatest
