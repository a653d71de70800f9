// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"

// A row of Industry with its values as plain as they are stored.
class RawIndustry : public fabrication::Record {
public:
    RawIndustry();
    ~RawIndustry() override;

    fabrication::StringValue name;
};
