// Benchmark (not a test): the steps the export runs on a full collection before writing it, the
// Simplify pass and the funding and outcome collectors.
//
// 100,000 clients, 100,000 programs completed (1,000 of them later duplicates of others, with
// activities of their own) and 1,000,000 activities over 1,000 subjects, 100 programs and 100
// locations, one in a hundred lacking its subject. Printed (processor time, one round: the pass
// changes the collection):
//   simplify-seconds   the Simplify pass
//   collect-seconds    collectFundings and collectOutcomes
//   total-seconds      the three together (target: under 1 s)
#include <cstdio>
#include <ctime>
#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "AvetmissBenchParents.h"

int main()
{
    com::AutoreleaseRoot root;
    constexpr int Clients = 100000;
    constexpr int Completed = 100000;
    constexpr int Duplicates = 1000;
    constexpr int Activities = 1000000;
    AvetmissCollection* owner = AvetmissCollection::create();
    AvetmissBenchParents parents(owner, Clients);
    AvetmissOrganisation* organisation = parents.organisation;
    const std::vector<AvetmissLocation*>& locations = parents.locations;
    const std::vector<AvetmissCourse*>& courses = parents.courses;
    const std::vector<AvetmissModule*>& modules = parents.modules;
    const std::vector<AvetmissStudent*>& students = parents.students;
    std::vector<AvetmissQualification*> completed;
    const com::String years[] = {com::String("2022"), com::String("2023"), com::String("2024")};
    for (int i = 0; i < Completed; ++i) {
        // The last thousand repeat earlier ones but for their parchment numbers.
        const int like = i < Completed - Duplicates ? i : (i - (Completed - Duplicates)) * 97;
        AvetmissQualification* record = owner->addQualification();
        record->setOrganisation(organisation);
        record->setCourse(courses[like % 100]);
        record->setStudent(students[like % Clients]);
        record->year = years[like % 3];
        record->parchmentNumber = com::String::formatted("P%d", i);
        completed.push_back(record);
    }
    const com::String states[] = {com::String("11"), com::String("13"), com::String("2"), com::String("")};
    const com::String outcomes[] = {com::String("20"), com::String("30"), com::String("40"), com::String("60")};
    for (int i = 0; i < Activities; ++i) {
        AvetmissActivity* activity = owner->addActivity();
        activity->setOrganisation(organisation);
        activity->setLocation(locations[i % 100]);
        activity->setStudent(students[i % Clients]);
        if (i % 100 != 7)
            activity->setModule(modules[i % 1000]);
        activity->setCourse(courses[i % 100]);
        if (i % 10 == 0)
            activity->setQualification(completed[(i / 10) % Completed]);
        activity->fundingState = states[i % 4];
        activity->purchasingContract = com::String::formatted("PC%02d", i % 25);
        activity->purchasingSchedule = com::String::formatted("%d", i % 3);
        activity->outcomeNational = outcomes[(i / 4) % 4];
    }

    std::vector<AvetmissSimplifyNotice> notices;
    const std::clock_t start = std::clock();
    owner->simplify(notices);
    const std::clock_t simplified = std::clock();
    owner->collectFundings(nullptr);
    owner->collectOutcomes(nullptr);
    const std::clock_t collected = std::clock();
    // At least one notice per activity without subject and per duplicate.
    const int expected = Activities / 100 + Duplicates;
    if (int(notices.size()) < expected) {
        std::fprintf(stderr, "%d notices, %d expected at least\n", int(notices.size()), expected);
        return 1;
    }
    std::printf("simplify-seconds %.6f\n", double(simplified - start) / CLOCKS_PER_SEC);
    std::printf("collect-seconds %.6f\n", double(collected - simplified) / CLOCKS_PER_SEC);
    std::printf("total-seconds %.6f\n", double(collected - start) / CLOCKS_PER_SEC);
    return 0;
}
