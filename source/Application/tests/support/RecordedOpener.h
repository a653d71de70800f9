// The desktop's opener of documents and folders in a private home: a script first on the path
// that logs what it was given, a line a call, into "opened" of the home's folder, and the log read
// back. The opener runs apart from the program, so reading waits up to five seconds for a line
// when one is expected.
#pragma once

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "ApplicationTestSupport.h"
#include "platform/System.h"

namespace apptest {

inline std::string openedLog(const PrivateHome& home) { return home.folder + "/opened"; }

inline void recordDesktopOpener(PrivateHome& home)
{
    const std::string opener = home.folder + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << openedLog(home) << "'\n";
    platform::system::chmod(opener, 0700).check();
    home.environment.set("PATH", home.folder + ":/usr/bin:/bin");
}

inline std::string desktopOpened(const PrivateHome& home, bool expected = true)
{
    std::string all;
    for (int round = 0; round < (expected ? 500 : 1); ++round) {
        std::ifstream in(openedLog(home));
        all.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!all.empty() && all.back() == '\n')
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return all;
}

}  // namespace apptest
