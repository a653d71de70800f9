// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of BulkEvent.
class BulkEventAlter : public fabrication::Record {
public:
    BulkEventAlter();
    ~BulkEventAlter() override;

    fabrication::MemoValue comment;
    UserRefer createdBy;
    fabrication::DateValue date;
    IntakeRefer intake;
    IntakeGroupRefer intakeGroup;
    UserRefer modifiedBy;
    fabrication::ChoiceValue moduleType;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::StringValue subject;
    TrainerRefer trainer;
    fabrication::ChoiceValue type;
};
