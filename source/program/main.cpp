#include "Application/Application.h"
#include "BuildInfo.h"
#include "Events/EventTemplateCache.h"
#include "application/ProgramPages.h"
#include "application/ToolkitDemo.h"
#include "system/comProcess.h"

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// The sanitized program keeps what the libraries under it keep for good: Pango's fontconfig
// caches (as the toolkit says) and the MariaDB driver's per-connection buffers, which it frees
// only at its own unload.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:libmaodbc.so\nleak:libfontconfig.so\nleak:libpangoft2-1.0.so\n";
}
#endif

int main(int argc, char** argv)
{
    // Only the program knows its build and its development tools; --version and --help tell them.
    Application::describeProgram("Vanto " VANTO_VERSION_TEXT " (built " VANTO_BUILD_DATE ")", ToolkitDemo::options());
    // The toolkit demonstration is an application of its own; otherwise the program's application
    // object is made, both before the process main.
    std::unique_ptr<ToolkitDemo> demo;
    if (ToolkitDemo::isRequested(argc, argv)) {
        demo = std::make_unique<ToolkitDemo>();
        registerProgramPages();
    } else {
        Application::program();
        registerProgramPagesWhenDefined();
    }
    // An upgraded or newly made database gets the built-in event templates it lacks on the creation
    // job's command. The program sets this, not the events' registration: a test process that
    // registers the pages and then makes the run's shared schema would give it templates that
    // other processes' schemas lack.
    Application::setBuiltinEventTemplatesInstaller(&EventTemplateCache::installBuiltins);
    // The whole life of the program: the process object, the command line and the
    // application's main, whose result is the exit code.
    return com::Process::main(argc, argv);
}
