// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of CancellationReason with its values as plain as they are stored.
class RawCancellationReason : public fabrication::Record {
public:
    RawCancellationReason();
    ~RawCancellationReason() override;

    fabrication::BooleanValue formal;
    fabrication::StringValue name;
};
