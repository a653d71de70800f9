// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of RefresherLetterSettings with its values as plain as they are stored.
class RawRefresherLetterSettings : public fabrication::Record {
public:
    RawRefresherLetterSettings();
    ~RawRefresherLetterSettings() override;

    fabrication::NumberValue aheadCount;
    fabrication::ChoiceValue aheadType;
    fabrication::NumberValue contextCount;
    fabrication::ChoiceValue contextType;
    fabrication::NumberValue earlyCount;
    fabrication::ChoiceValue earlyType;
    fabrication::NumberValue missedCount;
    fabrication::ChoiceValue missedType;
};
