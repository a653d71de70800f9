// Benchmark (not a test): one million look-ups and evaluations of "+" and of "==" over numbers in
// the built-in function library, in a framework holding the whole catalogue. The figure to meet
// is under 0.5 s in a release build.
//
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target function_bench && build/bench/bench/function_bench
#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/comObject.h"
#include "formula/FunctionLibrary.h"
#include "schema/FrameworkType.h"

int main()
{
    using namespace framework;
    com::AutoreleaseScope pool;
    com::Retained<Framework> library;
    library.adopt(new Framework(nullptr));
    addBuiltInFunctions(library);
    FrameworkType const* numbers[] = {&frameworkType::number, &frameworkType::number};
    com::Atom* plus = com::Atom::intern("+");
    com::Atom* equal = com::Atom::intern("==");
    long long checksum = 0;
    int const rounds = 1000000;
    // The arguments are made once: the figure is of the look-ups and the evaluations, whose results
    // are new constants each time.
    FrameworkValue* values[] = {FrameworkConstantNumber::create(5), FrameworkConstantNumber::create(7)};
    auto start = std::chrono::steady_clock::now();
    std::clock_t const processor = std::clock();
    for (int i = 0; i < rounds; i += 1000) {
        com::AutoreleaseScope inner;
        for (int j = i; j < i + 1000; ++j) {
            ModelOfFunction* function = nullptr;
            library->findFunctionByNameAndTypes(function, plus, numbers, 2);
            auto* sum = static_cast<FrameworkValueNumber*>(function->evaluate(values, 2));
            library->findFunctionByNameAndTypes(function, equal, numbers, 2);
            FrameworkValue* compared[] = {sum, values[1]};
            auto* same = static_cast<FrameworkValueBoolean*>(function->evaluate(compared, 2));
            checksum += sum->number() + (same->boolean() ? 1 : 0);
        }
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d look-ups and evaluations of \"+\" and \"==\": %.3f s (checksum %lld)\n", rounds, seconds, checksum);
    // For tools/bench: processor time, as the other rows count it on a shared machine.
    std::printf("seconds %.6f\n", double(std::clock() - processor) / CLOCKS_PER_SEC);
    return 0;
}
