// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"

// A row of TrainingPlan with its values as plain as they are stored.
class RawTrainingPlan : public fabrication::Record {
public:
    RawTrainingPlan();
    ~RawTrainingPlan() override;
};
