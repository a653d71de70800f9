// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of UniqueStudentIdentifierDriversLicence.
class UniqueStudentIdentifierDriversLicenceAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierDriversLicenceAlter();
    ~UniqueStudentIdentifierDriversLicenceAlter() override;

    fabrication::StringValue number;
    fabrication::StateValue state;
};
