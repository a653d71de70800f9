// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/SystemValues.h"

// A row of Modified.
class ModifiedAlter : public fabrication::Record {
public:
    ModifiedAlter();
    ~ModifiedAlter() override;

    UserRefer createdBy;
    UserRefer modifiedBy;
    fabrication::ArchivedValue archived;
};
