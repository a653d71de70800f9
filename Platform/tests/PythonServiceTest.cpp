// The tests' shared python3 answers as a python3 of its own would: each case runs through both and
// the two must agree on the exit code, the output and the errors, one case after another in the
// same interpreter, so that what a script leaves behind is seen by the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EnvironmentScope.h"
#include "PythonService.h"
#include "platform/ProcessStart.h"
#include "platform/System.h"

namespace pythonservicetest {

struct PythonCase {
    const char* name;
    // What follows the interpreter's name on the command line: options, then a script, -c code or
    // -m module.
    std::vector<std::string> arguments;
    // Raw bytes; a case holding a NUL must build the string with an explicit length, or it would
    // end at the NUL.
    std::string input;
    bool separateErrors;
};

// The reference side: starts a new interpreter for each call with the same arguments and options,
// so a difference points to the shared one.
platform::CapturedRun apart(const std::vector<std::string>& arguments, const platform::CaptureOptions& options)
{
    std::vector<std::string> command{"/usr/bin/python3"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return platform::runAndCapture(command, options);
}

TEST(PythonService, EachScriptAnswersAsInAnInterpreterOfItsOwn)
{
    const std::filesystem::path folder =
        platform::system::mkdtemp((std::filesystem::temp_directory_path() / "vanto-python-XXXXXX").string()).value();
    {
        // The enclosing block closes both streams, so the files are completely written before an
        // interpreter opens them.
        std::ofstream script(folder / "tool.py");
        // The first argument doubles as the exit code, so the case with "4" and "x" ends with 4.
        // Importing helper works only if the script's own folder is on the module path.
        script << "import sys, helper\nprint(__name__, sys.argv[1:], helper.NAME)\nsys.exit(int(sys.argv[1]))\n";
        std::ofstream helper(folder / "helper.py");
        helper << "NAME = 'helper beside the script'\n";
    }
    const std::string tool = (folder / "tool.py").string();
    // The order counts. One case leaves a mark on the json module, and another ends the
    // interpreter with os._exit(7) in mid-list, so the cases after it also show that the service
    // answers again.
    const std::vector<PythonCase> cases = {
        {"arguments and input",
         {"-c", "import sys\nprint(sys.argv, sys.stdin.read().upper())", "a", "b c"},
         "input\n",
         true},
        {"binary both ways",
         {"-c", "import sys\nsys.stdout.buffer.write(bytes(reversed(sys.stdin.buffer.read())))"},
         std::string("\x00\xff\x80z", 4),
         true},
        {"errors kept apart", {"-c", "import sys\nprint('out')\nprint('err', file=sys.stderr)\nsys.exit(3)"}, "", true},
        {"errors with the output", {"-c", "import sys\nprint('err', file=sys.stderr)\nprint('out')"}, "", false},
        {"an exception", {"-c", "def f():\n    raise ValueError('no')\nf()"}, "", true},
        {"exit with a message", {"-c", "import sys\nsys.exit('stopped')"}, "", true},
        {"a module left changed", {"-c", "import json\njson.marker = 1\nprint(hasattr(json, 'marker'))"}, "", true},
        {"globals start empty", {"-c", "print('marker' in globals(), __name__)"}, "", true},
        {"a program it starts",
         {"-c", "import subprocess\nprint('before', flush=True)\nsubprocess.run(['echo', 'child'])"},
         "",
         true},
        {"the interpreter ended", {"-c", "import os\nprint('gone', flush=True)\nos._exit(7)"}, "", true},
        {"a script beside its module", {tool, "4", "x"}, "", true},
        {"a module as the program", {"-m", "json.tool"}, "{\"b\": [1, 2]}", true},
        {"options before the script", {"-I", "-c", "import sys\nprint(sys.flags.isolated)"}, "", true},
    };
    for (const PythonCase& c : cases) {
        // Adds the case's name to a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        platform::CaptureOptions options;
        options.input = c.input;
        options.separateErrors = c.separateErrors;
        const platform::CapturedRun shared = testing_support::runInPython(c.arguments, options);
        const platform::CapturedRun own = apart(c.arguments, options);
        EXPECT_EQ(shared.exitCode, own.exitCode);
        EXPECT_EQ(shared.output, own.output);
        EXPECT_EQ(shared.errors, own.errors);
    }
    // Reached after mismatches too, because EXPECT checks do not leave the test.
    std::filesystem::remove_all(folder);
}

// The caller's working folder and environment at each call, not those the interpreter started with.
TEST(PythonService, AScriptSeesTheCallersFolderAndEnvironment)
{
    // Prints three things a long-running interpreter could hold on to: the working folder, an
    // environment variable and the time zone offset.
    const std::string script = "import os, time\nprint(os.getcwd(), os.environ.get('VANTO_SERVICE_PROBE'), "
                               "time.strftime('%z', time.localtime(0)))";
    // Runs before anything is changed, so an interpreter that kept its first folder and
    // environment would give this same output again below.
    const std::string before = testing_support::runInPython({"-c", script}).output;
    testing_support::EnvironmentScope environment;
    // TZ tests more than os.environ: the printed offset follows only if the C library's time zone
    // state is renewed as well. Perth is eight hours ahead of UTC, hence +0800.
    environment.set("VANTO_SERVICE_PROBE", "set").set("TZ", "Australia/Perth");
    platform::CaptureOptions inRoot;
    inRoot.folder = "/";
    const platform::CapturedRun shared = testing_support::runInPython({"-c", script}, inRoot);
    EXPECT_EQ(shared.output, "/ set +0800\n");
    // The fixed text above pins the values; this confirms that a fresh interpreter prints the
    // same.
    EXPECT_EQ(shared.output, apart({"-c", script}, inRoot).output);
    // Guards against a surrounding environment that already gave the expected output, which would
    // make the test prove nothing.
    EXPECT_NE(before, shared.output);
}

}  // namespace pythonservicetest
