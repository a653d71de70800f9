// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"

// A row of CourseTemplateBulk with its values as plain as they are stored.
class RawCourseTemplateBulk : public fabrication::Record {
public:
    RawCourseTemplateBulk();
    ~RawCourseTemplateBulk() override;

    fabrication::ReferValue assignTrainer;
    fabrication::BooleanValue assignTrainerChange;
    fabrication::BooleanValue proposedEndChange;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::BooleanValue proposedStartChange;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
};
