// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of ModuleEventBulk.
class ModuleEventBulkAlter : public fabrication::Record {
public:
    ModuleEventBulkAlter();
    ~ModuleEventBulkAlter() override;

    TrainerRefer assignTrainer;
    fabrication::BooleanValue assignTrainerChange;
    fabrication::ChoiceValue attended;
    fabrication::BooleanValue attendedChange;
    fabrication::NumberValue attendedHours;
    fabrication::NumberValue hours;
    fabrication::BooleanValue hoursChange;
    MarkRefer mark;
    fabrication::BooleanValue markChange;
    fabrication::BooleanValue proposedEndChange;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::BooleanValue proposedStartChange;
    fabrication::NumberValue proposedStartCount;
    fabrication::DateValue proposedStartDate;
    fabrication::ChoiceValue proposedStartType;
    fabrication::MoneyValue resourceFee;
    fabrication::BooleanValue resourceFeeChange;
    fabrication::MoneyValue tuitionFee;
    fabrication::BooleanValue tuitionFeeChange;
};
