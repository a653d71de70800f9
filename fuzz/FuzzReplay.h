// The fuzz targets as the corpus replay test calls them: each target's source is compiled once
// more with its libFuzzer entry renamed, and fuzz/CMakeLists.txt lists the entries by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

struct Target {
    const char* name;
    int (*entry)(const uint8_t* data, size_t size);
};

// Every target, in the order fuzz/CMakeLists.txt declares them (FuzzTargets.cpp, generated).
extern const Target targets[];
extern const int targetCount;

// What fuzz::fault throws in the replay, so that the test names the file that showed it.
struct Fault {
    std::string what;
    std::string detail;
};

}  // namespace fuzz
