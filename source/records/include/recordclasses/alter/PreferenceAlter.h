// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of Preference.
class PreferenceAlter : public fabrication::Record {
public:
    PreferenceAlter();
    ~PreferenceAlter() override;

    fabrication::MemoValue json;
    fabrication::StringValue name;
    UserRefer user;
};
