// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"

// A row of BulkEventBulk with its values as plain as they are stored.
class RawBulkEventBulk : public fabrication::Record {
public:
    RawBulkEventBulk();
    ~RawBulkEventBulk() override;

    fabrication::ReferValue mark;
};
