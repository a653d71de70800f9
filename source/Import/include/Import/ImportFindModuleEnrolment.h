// The look-up of a student's module enrolment of a unit at a date, for the imports that bring
// results of a unit without saying which enrolment they belong to.
//
// A search selects the student's module enrolments of the module (or of either of two or more
// modules, the versions of one unit) that have an actual or a proposed start, leaving out those
// that did not start. Each candidate spans from its actual start (else its proposed start) to its
// actual end (else its proposed end, else never), the end itself no longer in the span, so that a
// module enrolment taken up again on the day another ended is the one of that day.
//
// One candidate is the answer whatever the date. Of several, the one whose span holds the date;
// when several hold it, they are counted and the earliest start (then the smallest identity)
// gives the row; when none holds it, the latest start on or before the date, else the earliest
// start after it, and a tie of those starts counts two. The caller reads the count: 0 none, 1 the
// row found, 2 or more ambiguous (the row is still filled).
//
// Made empty and reused; one select on the application's database a search. Not shared between
// threads.
#pragma once

#include <cstdint>
#include <vector>

#include "core/comObject.h"
#include "values/comClock.h"

namespace framework {
class ModelOfChoiceItem;
}

class ImportFindModuleEnrolment : public com::DisableCopying {
public:
    ImportFindModuleEnrolment() = default;

    // The number matched, and the row's fields when it is not 0.
    int search(std::int32_t student, std::int32_t moduleIdentity, const com::Clock& date);
    // The same over two or more module identities (e::Assertion "moduleIdentityCount>1" for fewer).
    int search(std::int32_t student, const std::vector<std::int32_t>& modules, const com::Clock& date);

    int count() const { return _count; }

    // The row picked: its enrolment, mark (0 when none), module enrolment, status item, module,
    // and its four dates (null clocks when not set).
    std::int32_t enrolment = 0;
    std::int32_t mark = 0;
    std::int32_t moduleEnrolment = 0;
    framework::ModelOfChoiceItem* status = nullptr;
    std::int32_t module = 0;
    com::Clock actualStart;
    com::Clock actualEnd;
    com::Clock proposedStart;
    com::Clock proposedEnd;

private:
    void clear();
    int run(std::int32_t student, const std::vector<std::int32_t>& modules, const com::Clock& date);

    int _count = 0;
};
