// Benchmark (not a test): findStudent by key among the clients of one collection, as the reader of
// the activity file looks up each line's client.
//
// 100,000 clients with ten-character identifiers; 1,000,000 look-ups, nine in ten of a present
// key in a scattered order and one in ten of a missing one. Printed (processor time, the best of
// three rounds):
//   find-seconds   the 1,000,000 look-ups (target: under 0.2 s)
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"

int main()
{
    com::AutoreleaseRoot root;
    constexpr int Clients = 100000;
    constexpr int Finds = 1000000;
    AvetmissCollection* owner = AvetmissCollection::create();
    for (int i = 0; i < Clients; ++i)
        owner->addStudent()->setIdentifier(com::String::formatted("C%09d", i * 7));
    std::vector<com::String> keys;
    keys.reserve(Finds);
    for (int i = 0; i < Finds; ++i) {
        const int client = int((uint64_t(i) * 2654435761u) % Clients);
        keys.push_back(com::String::formatted("C%09d", i % 10 == 9 ? client * 7 + 1 : client * 7));
    }
    double best = 1e9;
    int found = 0;
    for (int round = 0; round < 3; ++round) {
        found = 0;
        const std::clock_t start = std::clock();
        for (const com::String& key : keys) {
            AvetmissStudent* student = nullptr;
            found += owner->findStudent(key, student) ? 1 : 0;
        }
        best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
    }
    if (found != Finds - Finds / 10) {
        std::fprintf(stderr, "found %d of %d\n", found, Finds - Finds / 10);
        return 1;
    }
    std::printf("find-seconds %.6f\n", best);
    return 0;
}
