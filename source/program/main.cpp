#include "BuildInfo.h"
#include "system/comProcess.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("Vanto %s (built %s)\n", VANTO_VERSION_TEXT, VANTO_BUILD_DATE);
    std::fflush(stdout);
    // The whole life of the program: the process object, the command line and the
    // application's main, whose result is the exit code.
    return com::Process::main(argc, argv);
}
