// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of LetterType.
class LetterTypeAlter : public fabrication::Record {
public:
    LetterTypeAlter();
    ~LetterTypeAlter() override;

    fabrication::StringValue name;
    fabrication::DateValue notSentSince;
    fabrication::ArchivedValue archived;
};
