// Helpers of the tests that read back what a page exported: a command's output (the outside tools
// that judge a file), a file's bytes, and the documents the program opened with the desktop's
// program, which a recording xdg-open first on the PATH of the private home lists one a line.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ApplicationTestSupport.h"
#include "platform/System.h"

namespace peopletest {

// A command's standard output.
inline std::string run(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t read;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, read);
        pclose(pipe);
    }
    return out;
}

inline std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void recordOpenedDocuments(apptest::PrivateHome& home)
{
    const std::string opener = home.folder + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << home.folder << "/opened'\n";
    platform::system::chmod(opener, 0700).check();
    home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
}

inline std::string openedDocuments(const apptest::PrivateHome& home) { return contents(home.folder + "/opened"); }

}  // namespace peopletest
