// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of Title.
class TitleAlter : public fabrication::Record {
public:
    TitleAlter();
    ~TitleAlter() override;

    fabrication::BooleanValue eftsl;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetFeeHelpUc;
};
