// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of UniqueStudentIdentifierContact with its values as plain as they are stored.
class RawUniqueStudentIdentifierContact : public fabrication::Record {
public:
    RawUniqueStudentIdentifierContact();
    ~RawUniqueStudentIdentifierContact() override;

    fabrication::ClassificationValue countryOfBirth;
    fabrication::StringValue townOrCityOfBirth;
};
