// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of Placement with its values as plain as they are stored.
class RawPlacement : public fabrication::Record {
public:
    RawPlacement();
    ~RawPlacement() override;

    fabrication::ReferValue at;
    fabrication::DateValue commencementDate;
    fabrication::DateValue completionDate;
    fabrication::ReferValue enrolment;
};
