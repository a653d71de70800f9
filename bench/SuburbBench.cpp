// Benchmark (not a test): the suggestions of the suburb entry for one keystroke, over the national
// postcode listing built beside the program.
//
// Each name of a sample of suburbs is typed a letter at a time, and each postcode of a sample a digit
// at a time; every keystroke asks the entry for its suggestions as the field does. Printed (processor
// time, the best of three rounds):
//   keystroke-seconds   one keystroke's suggestions, on average (target: under 1 ms)
//   slowest-seconds     the slowest single keystroke seen
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "EntriesTestSupport.h"
#include "PeopleTestSupport.h"
#include "entries/AddressEntry.h"
#include "reference/comLocadex.h"

int main()
{
    com::AutoreleaseRoot root;
    com::Retained<com::Locadex::Store> store =
        com::Locadex::Library::open(file::Path::fromNative(VANTO_LOCADEX_LIBRARY));
    com::Retained<com::Locadex> cursor = com::autorelease(new com::Locadex(store));
    peopletest::People people;
    peopletest::Person person(people);
    entriestest::RootEntries entries;
    fabrication::AddressEntry address(entries, person.address, 0, true, cursor);
    address.prepare(false);

    const std::vector<std::string> typed = {"SURRY HILLS", "MELBOURNE", "PARKVILLE",  "ALICE SPRINGS", "BROADBEACH",
                                            "WOLLONGONG",  "TOOWOOMBA", "KALGOORLIE", "3000",          "2010",
                                            "0870",        "6160",      "7000",       "4217",          "5000"};
    int keystrokes = 0;
    int suggested = 0;
    double best = 1e9;
    double slowest = 0;
    std::string slowestText;
    for (int round = 0; round < 3; ++round) {
        double total = 0;
        keystrokes = 0;
        for (const std::string& text : typed) {
            for (size_t length = 1; length <= text.size(); ++length) {
                address.suburb.text().setString(com::String(text.substr(0, length).c_str()));
                const std::clock_t start = std::clock();
                qv::Edit::Suggestions list(nullptr);
                address.suburb.suggest(nullptr, list);
                const double spent = double(std::clock() - start) / CLOCKS_PER_SEC;
                total += spent;
                if (spent > slowest) {
                    slowest = spent;
                    slowestText = text.substr(0, length);
                }
                suggested += list.count;
                ++keystrokes;
            }
        }
        best = std::min(best, total);
    }
    if (suggested == 0) {
        std::fprintf(stderr, "no suggestions: is the listing there?\n");
        return 1;
    }
    std::printf("keystroke-seconds %.9f\n", best / keystrokes);
    std::printf("slowest-seconds %.6f (%s)\n", slowest, slowestText.c_str());
    return 0;
}
