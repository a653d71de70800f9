// Benchmark (not a test): finding a unit by identifier in a training register of 100,000 units.
//
// The register is laid out with the tests' fixture writer in a temporary folder and bound once; then
// 20,000 finds of identifiers spread over the register are timed, and so is one linear walk of the
// register's "byIdentifier" cycle for comparison (what each find would cost without the index that
// binding builds). Times are processor times, the best of three rounds. Printed:
//   bind-seconds      binding the register (the index included)
//   find-seconds      one find, on average (target: under 1 ms)
//   walk-seconds      one walk of the whole cycle
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include "TgaFixture.h"
#include "entries/Tga.h"
#include "platform/KnownFolders.h"
#include "reference/catSchema.h"

namespace {

constexpr int units = 100000;
constexpr int finds = 20000;

template <class Run>
double best(Run run)
{
    double fastest = 1e9;
    for (int round = 0; round < 3; ++round) {
        const std::clock_t start = std::clock();
        run();
        fastest = std::min(fastest, double(std::clock() - start) / CLOCKS_PER_SEC);
    }
    return fastest;
}

}  // namespace

int main()
{
    com::AutoreleaseRoot root;
    const std::string path = platform::privateTemporaryFolder() + "/register-bench.cff";
    std::ofstream(path, std::ios::binary) << entriestest::tgaLargeFixtureBytes(units);
    com::Retained<cat::Schema> schema = cat::Schema::create(com::String(path.c_str()));

    const double bind = best([&] {
        fabrication::undefineTrainingRegister();
        fabrication::defineTrainingRegister(schema);
    });

    auto* unit = fabrication::TgaUnit::create();
    int found = 0;
    const double find = best([&] {
        for (int i = 0; i < finds; ++i) {
            char identifier[16];
            std::snprintf(identifier, sizeof identifier, "U%07d", 1 + (i * 7919) % units);
            found += unit->find(com::String(identifier)) ? 1 : 0;
        }
    });

    int walked = 0;
    const double walk = best([&] {
        fabrication::TgaUnit::Iterate all(com::String(), com::String(), com::String(), 0, 0);
        com::String identifier;
        com::String name;
        while (all.next(identifier, name))
            ++walked;
    });

    if (found != 3 * finds || walked != 3 * units) {
        std::fprintf(stderr, "found %d of %d, walked %d of %d\n", found, 3 * finds, walked, 3 * units);
        return 1;
    }
    std::printf("bind-seconds %.6f\n", bind);
    std::printf("find-seconds %.9f\n", find / finds);
    std::printf("walk-seconds %.6f\n", walk);
    return 0;
}
