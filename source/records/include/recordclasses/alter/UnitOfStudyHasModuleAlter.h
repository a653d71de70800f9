// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"

// A row of UnitOfStudyHasModule.
class UnitOfStudyHasModuleAlter : public fabrication::Record {
public:
    UnitOfStudyHasModuleAlter();
    ~UnitOfStudyHasModuleAlter() override;

    ModuleRefer module;
    UnitOfStudyRefer unitOfStudy;
};
