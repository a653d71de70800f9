// The fault report of the fuzzer build: print what went wrong and abort, so that libFuzzer keeps
// the input that showed it (tools/fuzz stores it beside the target's corpus).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"

namespace fuzz {

void fault(const char* what, const std::string& detail)
{
    // Bytes that would not show (a NUL would end the text) are written as escapes.
    std::string shown;
    for (unsigned char c : detail) {
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", c);
        shown += (c >= 0x20 && c < 0x7F) || c == '\n' ? std::string(1, char(c)) : std::string(escape);
    }
    std::fprintf(stderr, "\n==fuzz== %s\n%s\n", what, shown.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
