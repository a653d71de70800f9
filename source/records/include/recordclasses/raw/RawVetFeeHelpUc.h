// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of VetFeeHelpUc with its values as plain as they are stored.
class RawVetFeeHelpUc : public fabrication::Record {
public:
    RawVetFeeHelpUc();
    ~RawVetFeeHelpUc() override;

    fabrication::DateValue date;
    fabrication::ReferValue previous;
};
