// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/LongValues.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of Setting.
class SettingAlter : public fabrication::Record {
public:
    SettingAlter();
    ~SettingAlter() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
};
