// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of UniqueStudentIdentifierDriversLicence with its values as plain as they are stored.
class RawUniqueStudentIdentifierDriversLicence : public fabrication::Record {
public:
    RawUniqueStudentIdentifierDriversLicence();
    ~RawUniqueStudentIdentifierDriversLicence() override;

    fabrication::StringValue number;
    fabrication::StateValue state;
};
