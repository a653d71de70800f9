// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"

// A row of VetFeeHelpUcUnitOfStudy.
class VetFeeHelpUcUnitOfStudyAlter : public fabrication::Record {
public:
    VetFeeHelpUcUnitOfStudyAlter();
    ~VetFeeHelpUcUnitOfStudyAlter() override;

    fabrication::ChoiceValue mark;
    fabrication::ReferValue previous;
    fabrication::ReferValue submission;
    UnitOfStudyEnrolmentRefer unitOfStudy;
};
