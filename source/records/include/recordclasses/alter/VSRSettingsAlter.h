// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of VSRSettings.
class VSRSettingsAlter : public fabrication::Record {
public:
    VSRSettingsAlter();
    ~VSRSettingsAlter() override;

    fabrication::NumberValue dayDue;
    fabrication::StringValue pass;
    fabrication::StringValue user;
};
