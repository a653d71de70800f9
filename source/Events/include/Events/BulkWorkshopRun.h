// What one bulk workshop run writes (Events/BulkWorkshopPage.h), apart from the page and its
// toolkit: the worker, the benchmark and the thread test run it alike.
#pragma once

#include <cstdint>

#include "containers/adtSet.h"
#include "core/comObject.h"
#include "core/comString.h"
#include "records/ScalarValues.h"

namespace com {
class Progress;
}

// What one run writes, copied from the page on the GUI thread; enrol runs on any thread with a
// database (the worker, the benchmark, the thread test).
struct BulkWorkshopRun {
    std::int32_t folder = 0;
    std::int32_t module = 0;
    fabrication::DateStorage date;
    std::int32_t mark = 0;
    std::int32_t user = 0;
    com::String subject;
    // In the order chosen; retained.
    com::Retained<adt::Set<unsigned int>> enrolments;

    // Every enrolment in one transaction on a new write command; progress may be null. A stop
    // request (through the progress) or a failure rolls all of it back; a failure gets the line
    // "Could not enrol modules".
    void enrol(com::Progress* progress) const;
};
