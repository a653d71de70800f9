// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"

// A row of TrainingPlanMethod.
class TrainingPlanMethodAlter : public fabrication::Record {
public:
    TrainingPlanMethodAlter();
    ~TrainingPlanMethodAlter() override;
};
