// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of StudentIdentifierTrigrams with its values as plain as they are stored.
class RawStudentIdentifierTrigrams : public fabrication::Record {
public:
    RawStudentIdentifierTrigrams();
    ~RawStudentIdentifierTrigrams() override;

    fabrication::NumberValue student;
    fabrication::StringValue trigram;
};
