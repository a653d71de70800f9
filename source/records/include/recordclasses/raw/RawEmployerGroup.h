// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of EmployerGroup with its values as plain as they are stored.
class RawEmployerGroup : public fabrication::Record {
public:
    RawEmployerGroup();
    ~RawEmployerGroup() override;

    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};
