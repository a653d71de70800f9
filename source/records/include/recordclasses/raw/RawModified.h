// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/SystemValues.h"

// A row of Modified with its values as plain as they are stored.
class RawModified : public fabrication::Record {
public:
    RawModified();
    ~RawModified() override;

    fabrication::ReferValue createdBy;
    fabrication::ReferValue modifiedBy;
    fabrication::ArchivedValue archived;
};
