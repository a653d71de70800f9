// The headless desk of the benchmarks that run the application's pages over the test servers: a
// process with a private home, the shipped catalogue, a headless window system and the test theme;
// the run of each server, its failure printed and counted.
#pragma once

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "ViewServerSupport.h"

namespace bench {

// Runs run(server, name) on MariaDB, then on PostgreSQL; 1 when either failed.
template <class Run>
int onBothServers(Run run)
{
    com::Process process;
    com::AutoreleaseScope processScope;
    apptest::PrivateHome privateHome;
    shelltest::CommandLine commandLine{"--catalogue=\"" + std::string(VANTO_CATALOGUE) + "\""};
    platform::WindowSystem::install(std::make_unique<platform::HeadlessWindowSystem>(&process.loop()));
    win::Display::installServices();
    auto theme = std::make_unique<testing_support::TestTheme>();
    int status = 0;
    const std::pair<testsupport::Server, const char*> servers[] = {{testsupport::Server::MariaDB, "MariaDB"},
                                                                   {testsupport::Server::PostgreSQL, "PostgreSQL"}};
    for (const auto& [server, name] : servers) {
        try {
            run(server, name);
        } catch (com::Exception& failure) {
            std::fprintf(stderr, "%s: %s\n", name, failure.traceText().cString());
            status = 1;
        } catch (std::exception& failure) {
            std::fprintf(stderr, "%s: %s\n", name, failure.what());
            status = 1;
        }
    }
    platform::WindowSystem::install(nullptr);
    theme->end();
    return status;
}

}  // namespace bench
