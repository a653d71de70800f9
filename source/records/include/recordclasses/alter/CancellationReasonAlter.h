// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of CancellationReason.
class CancellationReasonAlter : public fabrication::Record {
public:
    CancellationReasonAlter();
    ~CancellationReasonAlter() override;

    fabrication::BooleanValue formal;
    fabrication::StringValue name;
};
