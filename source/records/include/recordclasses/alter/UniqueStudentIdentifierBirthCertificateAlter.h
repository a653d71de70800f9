// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of UniqueStudentIdentifierBirthCertificate.
class UniqueStudentIdentifierBirthCertificateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierBirthCertificateAlter();
    ~UniqueStudentIdentifierBirthCertificateAlter() override;

    fabrication::StringValue certificateNumber;
    fabrication::DateValue printedDate;
    fabrication::DateValue registrationDate;
    fabrication::StringValue registrationNumber;
    fabrication::StateValue registrationState;
    fabrication::StringValue registrationYear;
};
