// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of Avetmiss.
class AvetmissAlter : public fabrication::Record {
public:
    AvetmissAlter();
    ~AvetmissAlter() override;

    fabrication::TimeValue exported;
    fabrication::BooleanValue isDraft;
    fabrication::StringValue lineCounts;
    fabrication::AvetmissReleaseValue release;
    ReportToRefer reportTo;
    fabrication::AvetmissSystemValue system;
    fabrication::NumberValue year;
    fabrication::BinaryValue zip;
    fabrication::NumberValue zipSize;
};
