// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of Placement.
class PlacementAlter : public fabrication::Record {
public:
    PlacementAlter();
    ~PlacementAlter() override;

    EmployerRefer at;
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    EnrolmentRefer enrolment;
};
