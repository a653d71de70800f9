// Benchmark (not a test): the comparison of an export with the files of the export before it.
//
// Two collections of 20,000 clients and 200,000 activities each over 1,000 subjects, 100 programs
// and 100 locations, the second with one activity in a hundred given another start date. Printed:
//   compare-seconds    processor time of AvetmissCompare::compare (target: under 2 s)
//   collections-mb     resident memory once both collections are made
//   peak-mb            the process's peak resident memory after the comparison (target: under
//                      twice collections-mb)
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "Avetmiss/AvetmissCompare.h"
#include "AvetmissBenchParents.h"

namespace {

constexpr int Clients = 20000;
constexpr int Activities = 200000;

// A field of /proc/self/status in megabytes (its figures are kB).
double statusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, std::strlen(field), field) == 0)
            return std::stod(line.substr(std::strlen(field) + 1)) / 1000.0;
    return 0;
}

AvetmissCollection* make(bool later)
{
    AvetmissCollection* owner = AvetmissCollection::create();
    AvetmissBenchParents parents(owner, Clients);
    for (int i = 0; i < Clients; ++i)
        parents.students[size_t(i)]->nameText = com::String::formatted("Client %d", i);
    AvetmissOrganisation* organisation = parents.organisation;
    const std::vector<AvetmissLocation*>& locations = parents.locations;
    const std::vector<AvetmissCourse*>& courses = parents.courses;
    const std::vector<AvetmissModule*>& modules = parents.modules;
    const std::vector<AvetmissStudent*>& students = parents.students;
    com::Clock start;
    start.setIsoDate("2024-02-01");
    for (int i = 0; i < Activities; ++i) {
        AvetmissActivity* activity = owner->addActivity();
        activity->setOrganisation(organisation);
        activity->setLocation(locations[i % 100]);
        activity->setStudent(students[i % Clients]);
        activity->setModule(modules[(i / Clients) * 97 % 1000]);
        activity->setCourse(courses[i % 100]);
        activity->commencementDate = start;
        activity->startDate = start;
        if (later && i % 100 == 42)
            activity->startDate.addDays(7);
        activity->outcomeNational = com::String("20");
        activity->setScheduledHours(20 + i % 40);
    }
    return owner;
}

}  // namespace

int main()
{
    com::AutoreleaseRoot root;
    AvetmissCollection* base = make(false);
    AvetmissCollection* with = make(true);
    const double collections = statusMegabytes("VmRSS:");
    const std::clock_t start = std::clock();
    AvetmissCompare(base, with).compare();
    const std::clock_t compared = std::clock();
    const AvetmissCollection::FileCounts& activities = with->counts(AvetmissActivity::File);
    if (activities.changed != Activities / 100 || activities.added || activities.deleted) {
        std::fprintf(stderr, "%d changed, %d added, %d deleted activities; %d changed expected\n", activities.changed,
                     activities.added, activities.deleted, Activities / 100);
        return 1;
    }
    std::printf("compare-seconds %.6f\n", double(compared - start) / CLOCKS_PER_SEC);
    std::printf("collections-mb %.1f\n", collections);
    std::printf("peak-mb %.1f\n", statusMegabytes("VmHWM:"));
    return 0;
}
