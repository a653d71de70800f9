// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Password with its values as plain as they are stored.
class RawPassword : public fabrication::Record {
public:
    RawPassword();
    ~RawPassword() override;

    fabrication::StringValue change;
    fabrication::StringValue confirm;
    fabrication::BooleanValue isRequired;
    fabrication::StringValue verify;
};
