// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of UniqueStudentIdentifierMedicare.
class UniqueStudentIdentifierMedicareAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierMedicareAlter();
    ~UniqueStudentIdentifierMedicareAlter() override;

    fabrication::ChoiceValue cardColour;
    fabrication::StringValue cardNumber;
    fabrication::DateValue expiryDate;
    fabrication::NumberValue individualNumber;
    fabrication::StringValue nameLine1;
    fabrication::StringValue nameLine2;
    fabrication::StringValue nameLine3;
    fabrication::StringValue nameLine4;
    fabrication::BooleanValue nameOneLine;
};
