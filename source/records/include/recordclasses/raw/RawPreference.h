// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"

// A row of Preference with its values as plain as they are stored.
class RawPreference : public fabrication::Record {
public:
    RawPreference();
    ~RawPreference() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
    fabrication::ReferValue user;
};
