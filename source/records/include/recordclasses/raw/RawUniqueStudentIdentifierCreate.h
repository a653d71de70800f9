// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"

// A row of UniqueStudentIdentifierCreate with its values as plain as they are stored.
class RawUniqueStudentIdentifierCreate : public fabrication::Record {
public:
    RawUniqueStudentIdentifierCreate();
    ~RawUniqueStudentIdentifierCreate() override;

    fabrication::ChoiceValue documentType;
};
