// Benchmark (not a test): loading a framework file against parsing the same file with the XML
// reader alone.
//
// A framework file of 200 tables of 20 fields each (4,000 fields: strings, numbers, dates,
// booleans, money, choices and references to the table before, with a unique key a table) is
// written to a temporary folder. Parsing it and loading it (every pass of the reader, the
// framework made and released each time) are timed in turns, 51 times each, and the best
// processor time of each counts (on a shared machine wall time mostly measures the wait for a
// processor, and turns give both the same machine; a load takes some 10 ms, so eleven turns left
// a run's figure to whatever else ran in its second); the target is a load within three times the
// parse. Build it in an optimised build:
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANTO_TESTS=OFF -DVANTO_BENCH=ON
//   cmake --build build/bench -j4 --target framework_load_bench
//   build/bench/bench/framework_load_bench
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>

#include "formats/xmlItem.h"
#include "io/comFileStream.h"
#include "platform/KnownFolders.h"
#include "schema/Framework.h"

namespace {

// The processor time of the process so far (std::clock, as tools/bench counts the peers').
double processorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

constexpr int tables = 200;
constexpr int fieldsPerTable = 20;

std::string frameworkText()
{
    std::string text = "<application>\n<choice name=\"Colour\"><item name=\"red\"/><item name=\"blue\"/></choice>\n";
    for (int t = 0; t < tables; ++t) {
        text += "<table name=\"Table" + std::to_string(t) + "\" archived=\"yes\">\n";
        for (int f = 0; f < fieldsPerTable; ++f) {
            const std::string name = "field" + std::to_string(f);
            switch (f % 7) {
            case 0:
                text += "<string-field name=\"" + name +
                    "\" length=\"40\"><sample>Sample text</sample><shortest length=\"5\"/></string-field>\n";
                break;
            case 1:
                text += "<number-field name=\"" + name + "\"><range minimum=\"0\" maximum=\"999\"/></number-field>\n";
                break;
            case 2: text += "<date-field name=\"" + name + "\" null=\"yes\"/>\n"; break;
            case 3: text += "<boolean-field name=\"" + name + "\"/>\n"; break;
            case 4: text += "<money-field name=\"" + name + "\"/>\n"; break;
            case 5: text += "<choice-field name=\"" + name + "\" choice=\"Colour\"/>\n"; break;
            default:
                text += "<refer-field name=\"" + name + "\" table=\"Table" + std::to_string(t == 0 ? 0 : t - 1) +
                    "\" null=\"yes\"/>\n";
                break;
            }
        }
        text += "<unique name=\"byField0\"><field name=\"field0\"/></unique>\n</table>\n";
    }
    return text + "</application>\n";
}

// The best processor time of each of the two, run in turns.
template <class First, class Second>
std::pair<double, double> best(First first, Second second)
{
    double fastest[2] = {1e9, 1e9};
    for (int round = 0; round < 51; ++round) {
        double start = processorSeconds();
        first();
        fastest[0] = std::min(fastest[0], processorSeconds() - start);
        start = processorSeconds();
        second();
        fastest[1] = std::min(fastest[1], processorSeconds() - start);
    }
    return {fastest[0], fastest[1]};
}

}  // namespace

int main()
{
    com::AutoreleaseRoot root;
    const std::string path = platform::privateTemporaryFolder() + "/framework-load-bench.xml";
    {
        com::AutoreleaseScope scope;
        com::FileStream* file = com::FileStream::createAlways(file::Path(path.c_str()));
        const std::string bytes = frameworkText();
        file->writeAll(bytes.data(), int(bytes.size()));
        file->close();
    }
    const file::Path file(path.c_str());
    int errors = 0;
    int count = 0;
    const auto [parse, load] = best(
        [&] {
            com::AutoreleaseScope scope;
            xml::Item::readFile(file, static_cast<com::Progress*>(nullptr), 1, false);
        },
        [&] {
            com::AutoreleaseScope scope;
            com::Retained<framework::Framework> loaded = framework::Framework::loadFromFile(file);
            errors = loaded->hasErrors() ? 1 : 0;
            count = loaded->tableCount();
        });
    std::printf("framework of %d tables, %d fields: parse %.1f ms, load %.1f ms, ratio %.2f (target at most 3)%s\n",
                count, tables * fieldsPerTable, parse * 1000, load * 1000, load / parse,
                errors ? " -- the file has errors" : "");
    std::printf("seconds %.6f peer %.6f\n", load, parse);  // for tools/bench: the load beside the parse
    // The private folder goes at exit only when it is empty.
    file.deleteFile();
    return errors;
}
