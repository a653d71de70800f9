// An xdg-open of the test's own, first on PATH while the object lives: it records the number of
// arguments and the first argument of each call, a line each, instead of opening anything.
#pragma once

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "EnvironmentScope.h"
#include "StreamTestSupport.h"
#include "platform/System.h"

namespace entriestest {

class RecordingOpener {
public:
    RecordingOpener() : _stub(_folder.native() + "xdg-open"), _log(_folder.native() + "opened")
    {
        std::ofstream(_stub) << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" << _log << "'\n";
        _ready = static_cast<bool>(platform::system::chmod(_stub, 0755));
        _environment.set("PATH", _folder.native() + ":" + platform::system::environmentValue("PATH").value_or(""));
    }
    bool ready() const { return _ready; }
    // The lines recorded so far; with `wait`, up to five seconds for a first one, as the opener
    // runs on its own.
    std::string opened(bool wait = false) const
    {
        std::string lines;
        for (int round = 0; round < 100; ++round) {
            std::ifstream in(_log);
            std::stringstream read;
            read << in.rdbuf();
            lines = read.str();
            if (!wait || !lines.empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return lines;
    }

private:
    streamtest::TemporaryFolder _folder;
    std::string _stub;
    std::string _log;
    bool _ready = false;
    testing_support::EnvironmentScope _environment;
};

}  // namespace entriestest
