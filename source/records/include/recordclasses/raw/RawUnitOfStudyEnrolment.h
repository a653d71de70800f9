// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of UnitOfStudyEnrolment with its values as plain as they are stored.
class RawUnitOfStudyEnrolment : public fabrication::Record {
public:
    RawUnitOfStudyEnrolment();
    ~RawUnitOfStudyEnrolment() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue censusDate;
    fabrication::ReferValue enrolment;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue unitOfStudy;
    fabrication::DateValue unitOfStudyDate;
};
