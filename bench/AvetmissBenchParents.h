// The parents the AVETMISS benchmarks hang their activities on: one organisation with 100
// locations, 100 programs, 1,000 subjects and the clients asked for, keyed "L0000", "C0000",
// "M00000" and "S000000000" onwards.
#pragma once

#include <vector>

#include "Avetmiss/AvetmissCollection.h"
#include "values/comCalendar.h"

// A day of the benchmarks' sets.
inline com::Clock avetmissBenchDate(int day, int month, int year)
{
    // Takes the day first and the year last. The parts are narrowed to 16 bits without a range
    // check.
    com::Calendar calendar;
    calendar.day = uint16_t(day);
    calendar.month = uint16_t(month);
    calendar.year = uint16_t(year);
    com::Clock clock;
    clock.setCalendar(calendar);
    return clock;
}

// Holds plain pointers to records added to the owner and deletes none of them, so it may go out of
// scope while the collection is still in use, but its pointers must not be used after the
// collection is gone.
struct AvetmissBenchParents {
    AvetmissBenchParents(AvetmissCollection* owner, int clients)
    {
        organisation = owner->addOrganisation();
        organisation->setIdentifier(com::String("90001"));
        for (int i = 0; i < 100; ++i) {
            locations.push_back(owner->addLocation());
            // Numbers count from zero and match the index, here and below: locations[42] is
            // "L0042". Two collections made this way therefore have the same keys and can be
            // compared record by record.
            locations.back()->setIdentifier(com::String::formatted("L%04d", i));
            locations.back()->setOrganisation(organisation);
        }
        for (int i = 0; i < 100; ++i) {
            courses.push_back(owner->addCourse());
            courses.back()->setIdentifier(com::String::formatted("C%04d", i));
        }
        for (int i = 0; i < 1000; ++i) {
            modules.push_back(owner->addModule());
            modules.back()->setIdentifier(com::String::formatted("M%05d", i));
        }
        // Zero clients leaves students empty, and a caller must then not index it.
        for (int i = 0; i < clients; ++i) {
            students.push_back(owner->addStudent());
            students.back()->setIdentifier(com::String::formatted("S%09d", i));
        }
    }

    AvetmissOrganisation* organisation = nullptr;
    std::vector<AvetmissLocation*> locations;
    std::vector<AvetmissCourse*> courses;
    std::vector<AvetmissModule*> modules;
    std::vector<AvetmissStudent*> students;
};
