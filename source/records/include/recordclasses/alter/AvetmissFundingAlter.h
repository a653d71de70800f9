// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/ReferValue.h"

// A row of AvetmissFunding.
class AvetmissFundingAlter : public fabrication::Record {
public:
    AvetmissFundingAlter();
    ~AvetmissFundingAlter() override;

    fabrication::ReferValue avetmiss;
    FundingTypeRefer type;
};
