// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of UniqueStudentIdentifierContact.
class UniqueStudentIdentifierContactAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierContactAlter();
    ~UniqueStudentIdentifierContactAlter() override;

    fabrication::ClassificationValue countryOfBirth;
    fabrication::StringValue townOrCityOfBirth;
};
