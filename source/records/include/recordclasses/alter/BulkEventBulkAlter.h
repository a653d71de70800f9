// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"

// A row of BulkEventBulk.
class BulkEventBulkAlter : public fabrication::Record {
public:
    BulkEventBulkAlter();
    ~BulkEventBulkAlter() override;

    MarkRefer mark;
};
