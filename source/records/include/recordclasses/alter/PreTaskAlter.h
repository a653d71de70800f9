// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of PreTask.
class PreTaskAlter : public fabrication::Record {
public:
    PreTaskAlter();
    ~PreTaskAlter() override;

    fabrication::DateValue introductionDate;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};
