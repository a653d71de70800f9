// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/LongValues.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of Setting with its values as plain as they are stored.
class RawSetting : public fabrication::Record {
public:
    RawSetting();
    ~RawSetting() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
};
