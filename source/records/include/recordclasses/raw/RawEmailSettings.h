// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of EmailSettings with its values as plain as they are stored.
class RawEmailSettings : public fabrication::Record {
public:
    RawEmailSettings();
    ~RawEmailSettings() override;

    fabrication::StringValue domain;
    fabrication::BooleanValue enabled;
    fabrication::StringValue keyValue;
};
