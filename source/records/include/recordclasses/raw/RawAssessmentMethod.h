// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of AssessmentMethod with its values as plain as they are stored.
class RawAssessmentMethod : public fabrication::Record {
public:
    RawAssessmentMethod();
    ~RawAssessmentMethod() override;

    fabrication::StringValue keyValue;
    fabrication::StringValue name;
    fabrication::ArchivedValue archived;
};
