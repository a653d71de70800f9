// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Trainer with its values as plain as they are stored.
class RawTrainer : public fabrication::Record {
public:
    RawTrainer();
    ~RawTrainer() override;

    fabrication::ReferValue createdBy;
    fabrication::StringValue email;
    fabrication::StringValue mobile;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue person;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};
