// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of UniqueStudentIdentifierLocate with its values as plain as they are stored.
class RawUniqueStudentIdentifierLocate : public fabrication::Record {
public:
    RawUniqueStudentIdentifierLocate();
    ~RawUniqueStudentIdentifierLocate() override;

    fabrication::BooleanValue email;
    fabrication::BooleanValue givenName;
    fabrication::BooleanValue middleNames;
    fabrication::BooleanValue mobile;
    fabrication::BooleanValue townOrCityOfBirth;
};
