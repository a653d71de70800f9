// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of Avetmiss with its values as plain as they are stored.
class RawAvetmiss : public fabrication::Record {
public:
    RawAvetmiss();
    ~RawAvetmiss() override;

    fabrication::TimeValue exported;
    fabrication::BooleanValue isDraft;
    fabrication::StringValue lineCounts;
    fabrication::AvetmissReleaseValue release;
    fabrication::ReferValue reportTo;
    fabrication::AvetmissSystemValue system;
    fabrication::NumberValue year;
    fabrication::BinaryValue zip;
    fabrication::NumberValue zipSize;
};
