// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"

// A row of Word.
class WordAlter : public fabrication::Record {
public:
    WordAlter();
    ~WordAlter() override;

    fabrication::StringValue word;
};
