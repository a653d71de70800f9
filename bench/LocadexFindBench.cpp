// Benchmark (not a test): postcode and locality look-ups in the listing built beside the program,
// beside sqlite3 answering the same look-ups from an indexed table of the same file (tools/bench).
//
// Every postcode and every locality of the listing is looked up, then as many texts and numbers
// that fall between them, ten rounds. Printed (processor time of the look-ups alone):
//   seconds   the look-ups
//   found     how many were found (the peer prints the same)
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "reference/comLocadex.h"

int main()
{
    com::AutoreleaseRoot root;
    com::Retained<com::Locadex::Store> store =
        com::Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY));
    com::Retained<com::Locadex> cursor = com::autorelease(new com::Locadex(store));
    std::vector<int> postcodes;
    for (int32_t i = 0; i < store->codeCount(); ++i) {
        const int postcode = store->code(i).postcode;
        if (i > 0 && store->code(i - 1).postcode == postcode)
            continue;
        postcodes.push_back(postcode);
        postcodes.push_back(postcode + 1);
    }
    std::vector<std::string> names;
    for (int32_t i = 0; i < store->nameCount(); ++i) {
        names.emplace_back(store->characterByName(i));
        names.push_back(names.back() + "A");
    }
    long found = 0;
    const std::clock_t start = std::clock();
    for (int round = 0; round < 10; ++round) {
        for (const int postcode : postcodes)
            found += cursor->findPostcode(postcode);
        for (const std::string& name : names)
            found += cursor->findName(name.c_str());
    }
    const double seconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    std::printf("seconds %.6f\nfound %ld\n", seconds, found / 10);
    return 0;
}
