// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "recordclasses/alter/PersonAlter.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SuperValue.h"
#include "records/SystemValues.h"

// A row of Trainer.
class TrainerAlter : public fabrication::Record {
public:
    TrainerAlter();
    ~TrainerAlter() override;

    UserRefer createdBy;
    fabrication::StringValue email;
    fabrication::StringValue mobile;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};
