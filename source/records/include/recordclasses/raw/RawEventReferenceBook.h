// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of EventReferenceBook with its values as plain as they are stored.
class RawEventReferenceBook : public fabrication::Record {
public:
    RawEventReferenceBook();
    ~RawEventReferenceBook() override;

    fabrication::NumberValue size;
    fabrication::StringValue startsWith;
    fabrication::ReferValue type;
};
