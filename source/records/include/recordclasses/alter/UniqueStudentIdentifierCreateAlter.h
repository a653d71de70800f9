// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"

// A row of UniqueStudentIdentifierCreate.
class UniqueStudentIdentifierCreateAlter : public fabrication::Record {
public:
    UniqueStudentIdentifierCreateAlter();
    ~UniqueStudentIdentifierCreateAlter() override;

    fabrication::ChoiceValue documentType;
};
