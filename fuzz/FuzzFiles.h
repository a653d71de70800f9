// For readers that take their input from a file: each input is written to a file of its own name
// in the process's private temporary folder, replaced whole on every run.
#pragma once

#include <fcntl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/KnownFolders.h"
#include "platform/System.h"

namespace fuzz {

// The path of the temporary file `name`, holding the input.
inline std::string inputFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = platform::privateTemporaryFolder() + "/" + name;
    auto file = platform::system::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!file || !platform::system::writeAll(file->get(), data, size)) {
        // Without its input the run would test nothing: stop loudly rather than pass.
        std::fprintf(stderr, "fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

}  // namespace fuzz
