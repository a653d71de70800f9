// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Task with its values as plain as they are stored.
class RawTask : public fabrication::Record {
public:
    RawTask();
    ~RawTask() override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    fabrication::ChoiceValue process;
    fabrication::ArchivedValue archived;
};
