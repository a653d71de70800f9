// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SequenceValue.h"

// A row of DefaultFeaturePermission with its values as plain as they are stored.
class RawDefaultFeaturePermission : public fabrication::Record {
public:
    RawDefaultFeaturePermission();
    ~RawDefaultFeaturePermission() override;

    fabrication::ChoiceValue execute;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
};
