#pragma once

// Debian's python3 for the tests, one interpreter a test process that runs script after script.
// A run of its own cost each script some twenty milliseconds to start the interpreter and as many
// again to import xlrd or to read the NAT layout script, and the tests run some 1,700 of them: here
// each imported module stays imported for the next script.
//
// A script runs as `/usr/bin/python3 ARGUMENTS` would: sys.argv, __name__ "__main__", its standard
// input, output and error on files of its own (what it starts writes to them too), the working
// folder and the environment of the caller at the time of the call. What it cannot see again is
// the interpreter's own state left by an earlier script (an imported module, a setting of the
// interpreter). A script that ends the interpreter itself (os._exit, a crash) is run again in a
// process of its own, as are options before the script and a caller whose locale or python settings
// differ from those the interpreter started with.

#include <string>
#include <vector>

#include "platform/ProcessStart.h"

namespace testing_support {

// Runs python3 with the arguments ({"-c", script, ...}, {"-m", module, ...} or {path, ...}) to the
// script's end; `options` as platform::runAndCapture takes them (searchPath has no meaning here).
platform::CapturedRun runInPython(const std::vector<std::string>& arguments,
                                  const platform::CaptureOptions& options = {});

}  // namespace testing_support
