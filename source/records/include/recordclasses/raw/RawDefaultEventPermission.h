// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SequenceValue.h"

// A row of DefaultEventPermission with its values as plain as they are stored.
class RawDefaultEventPermission : public fabrication::Record {
public:
    RawDefaultEventPermission();
    ~RawDefaultEventPermission() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};
