// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"

// A row of UnitOfStudyHasModule with its values as plain as they are stored.
class RawUnitOfStudyHasModule : public fabrication::Record {
public:
    RawUnitOfStudyHasModule();
    ~RawUnitOfStudyHasModule() override;

    fabrication::ReferValue module;
    fabrication::ReferValue unitOfStudy;
};
