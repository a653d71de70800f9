// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of VetFeeHelpUc.
class VetFeeHelpUcAlter : public fabrication::Record {
public:
    VetFeeHelpUcAlter();
    ~VetFeeHelpUcAlter() override;

    fabrication::DateValue date;
    fabrication::ReferValue previous;
};
