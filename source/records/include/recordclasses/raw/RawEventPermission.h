// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SequenceValue.h"

// A row of EventPermission with its values as plain as they are stored.
class RawEventPermission : public fabrication::Record {
public:
    RawEventPermission();
    ~RawEventPermission() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue event;
    fabrication::ReferValue role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};
