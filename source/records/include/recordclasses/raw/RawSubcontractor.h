// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"

// A row of Subcontractor with its values as plain as they are stored.
class RawSubcontractor : public fabrication::Record {
public:
    RawSubcontractor();
    ~RawSubcontractor() override;

    fabrication::StringValue abn;
    fabrication::StringValue name;
};
