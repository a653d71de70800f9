// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"

// A row of VetFeeHelpUcUnitOfStudy with its values as plain as they are stored.
class RawVetFeeHelpUcUnitOfStudy : public fabrication::Record {
public:
    RawVetFeeHelpUcUnitOfStudy();
    ~RawVetFeeHelpUcUnitOfStudy() override;

    fabrication::ChoiceValue mark;
    fabrication::ReferValue previous;
    fabrication::ReferValue submission;
    fabrication::ReferValue unitOfStudy;
};
