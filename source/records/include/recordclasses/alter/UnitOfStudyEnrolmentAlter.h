// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of UnitOfStudyEnrolment.
class UnitOfStudyEnrolmentAlter : public fabrication::Record {
public:
    UnitOfStudyEnrolmentAlter();
    ~UnitOfStudyEnrolmentAlter() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue censusDate;
    EnrolmentRefer enrolment;
    fabrication::ChoiceValue mark;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue status;
    UnitOfStudyRefer unitOfStudy;
    fabrication::DateValue unitOfStudyDate;
};
