// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"

// A row of Industry.
class IndustryAlter : public fabrication::Record {
public:
    IndustryAlter();
    ~IndustryAlter() override;

    fabrication::StringValue name;
};
