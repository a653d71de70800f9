// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of EventReferenceBook.
class EventReferenceBookAlter : public fabrication::Record {
public:
    EventReferenceBookAlter();
    ~EventReferenceBookAlter() override;

    fabrication::NumberValue size;
    fabrication::StringValue startsWith;
    EventReferenceTypeRefer type;
};
