// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"

// A row of CommitMark with its values as plain as they are stored.
class RawCommitMark : public fabrication::Record {
public:
    RawCommitMark();
    ~RawCommitMark() override;

    fabrication::StringValue token;
};
