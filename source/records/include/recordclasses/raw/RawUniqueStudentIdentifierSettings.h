// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"

// A row of UniqueStudentIdentifierSettings with its values as plain as they are stored.
class RawUniqueStudentIdentifierSettings : public fabrication::Record {
public:
    RawUniqueStudentIdentifierSettings();
    ~RawUniqueStudentIdentifierSettings() override;

    fabrication::BinaryValue keyStore;
    fabrication::NumberValue requestGenerator;
};
