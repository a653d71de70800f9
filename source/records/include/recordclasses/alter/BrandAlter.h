// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Brand.
class BrandAlter : public fabrication::Record {
public:
    BrandAlter();
    ~BrandAlter() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};
