// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/LongValues.h"
#include "records/Record.h"
#include "records/TimeValue.h"

// A row of Locadex.
class LocadexAlter : public fabrication::Record {
public:
    LocadexAlter();
    ~LocadexAlter() override;

    fabrication::BinaryValue data;
    fabrication::TimeValue updated;
};
