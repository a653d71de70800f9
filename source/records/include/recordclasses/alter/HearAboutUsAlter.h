// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of HearAboutUs.
class HearAboutUsAlter : public fabrication::Record {
public:
    HearAboutUsAlter();
    ~HearAboutUsAlter() override;

    fabrication::StringValue name;
    fabrication::BooleanValue specify;
};
