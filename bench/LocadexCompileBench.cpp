// Compiling the national postcode listing into its tables.
//
// The build compiles the listing once into LocadexListing.so, and a user who imports a newer listing
// waits for the same compilation. This program compiles the shipped listing several times and prints
// the time of each run, their best and median, and the sizes of the tables; the target is a second.
//
//     cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//     cmake --build build/bench --target locadex_compile_bench
//     build/bench/bench/locadex_compile_bench [csv] [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/comException.h"
#include "core/comObject.h"
#include "reference/LocadexCompile.h"
#include "reference/LocadexData.h"

int main(int argc, char** argv)
{
    const char* csv = argc > 1 && *argv[1] ? argv[1] : VANTO_POSTCODE_CSV;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    std::vector<double> seconds;
    try {
        for (int run = 0; run < runs; ++run) {
            com::AutoreleaseScope scope;
            const auto start = std::chrono::steady_clock::now();
            locadex::LocadexData* data = locadex::LocadexCompile::compileFile(csv, nullptr);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (run == 0)
                std::printf("%s\n  %d codes, %d names, %d letters, %d suggestions, %d bytes of names; image %d bytes\n",
                            csv, data->codeCount(), data->nameCount(), data->letterCount(), data->suggestCount(),
                            data->characterCount(), data->size());
            std::printf("  run %2d: %.3f s\n", run + 1, seconds.back());
        }
    } catch (com::Exception& failure) {
        std::fprintf(stderr, "%s\n", failure.traceText().cString());
        return 1;
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("best %.3f s, median %.3f s over %d runs (target: under 1 s)\n", seconds.front(),
                seconds[seconds.size() / 2], runs);
    std::printf("seconds %.6f\n", seconds[seconds.size() / 2]);  // for tools/bench
    return 0;
}
