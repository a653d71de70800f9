// Benchmark (not a test): classification look-ups in the catalogue against a binary search of the
// same codes held in memory.
//
// A catalogue with one flat list of 2,000 codes is laid out in a temporary folder; 100,000
// findTitle look-ups of codes spread over the list are timed against the same look-ups by a binary
// search of a sorted array of (code, title) pairs that copies the title it finds, as findTitle
// does (the list's codes are what a sorted index of them would give, so the peer does no less).
// Each is timed three times in processor time and the best time counts. Build it in an optimised build:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target classification_bench
//   build/bench/bench/classification_bench
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "ClassificationCatalogue.h"
#include "io/comFileStream.h"
#include "platform/KnownFolders.h"
#include "reference/catSchema.h"
#include "schema/Framework.h"
#include "schema/FrameworkSourceXml.h"
#include "schema/ModelOfClassification.h"

namespace {

constexpr int codes = 2000;
constexpr int lookUps = 100000;

std::string codeOf(int i)
{
    char code[8];
    std::snprintf(code, sizeof code, "%04d", i % 10000);
    return code;
}

template <class Run>
double best(Run run)
{
    double fastest = 1e9;
    for (int round = 0; round < 3; ++round) {
        // Processor time: on a machine shared with other builds the wall clock counts the waits.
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
    schematest::CatalogueClassification list("Occupation", "Occupation", 4);
    std::vector<std::pair<std::string, std::string>> memory;
    for (int i = 0; i < codes; ++i) {
        list.codes.emplace_back(codeOf(i), "Occupation number " + std::to_string(i));
        memory.emplace_back(codeOf(i), "Occupation number " + std::to_string(i));
    }
    const std::string path = platform::privateTemporaryFolder() + "/classification-bench.cff";
    {
        com::AutoreleaseScope scope;
        com::FileStream* file = com::FileStream::createAlways(file::Path(path.c_str()));
        const std::string bytes = schematest::classificationCatalogue({list});
        file->writeAll(bytes.data(), int(bytes.size()));
        file->close();
    }
    com::Retained<cat::Schema> catalogue = cat::Schema::create(com::String(path.c_str()));
    framework::ModelOfClassification::setCatalogue(catalogue);
    framework::ModelOfClassification::bindCatalogue();
    com::Retained<framework::ModelOfClassification> occupation;
    occupation.adopt(new framework::ModelOfClassification(nullptr));
    occupation->setName(com::Atom::intern("Occupation"));
    occupation->setCodeLength(4);
    if (occupation->build(nullptr, false) != &com::Success::succeeded)
        return 1;

    // The codes asked for walk the list evenly, from its head to its end.
    std::vector<com::String> asked;
    for (int i = 0; i < lookUps; ++i)
        asked.emplace_back(codeOf(int((i * 7919L) % codes)).c_str());
    long found = 0;
    const double catalogueTime = best([&] {
        com::String title;
        for (com::String const& code : asked)
            found += occupation->findTitle(code, title, com::State(0)) ? 1 : 0;
    });
    std::sort(memory.begin(), memory.end());
    const double memoryTime = best([&] {
        com::String title;
        for (com::String const& code : asked) {
            const char* wanted = code.cString();
            const auto at = std::lower_bound(memory.begin(), memory.end(), wanted,
                                             [](const auto& each, const char* key) { return each.first < key; });
            if (at != memory.end() && at->first == wanted) {
                title.setText(at->second.c_str());
                ++found;
            }
        }
    });
    std::printf("%d look-ups in %d codes: catalogue %.3f s, in-memory binary search %.3f s, ratio %.2f (%ld found)\n",
                lookUps, codes, catalogueTime, memoryTime, catalogueTime / memoryTime, found);
    std::printf("seconds %.6f peer %.6f\n", catalogueTime, memoryTime);  // for tools/bench
    std::remove(path.c_str());
    return 0;
}
