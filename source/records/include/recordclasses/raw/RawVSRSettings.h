// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of VSRSettings with its values as plain as they are stored.
class RawVSRSettings : public fabrication::Record {
public:
    RawVSRSettings();
    ~RawVSRSettings() override;

    fabrication::NumberValue dayDue;
    fabrication::StringValue pass;
    fabrication::StringValue user;
};
