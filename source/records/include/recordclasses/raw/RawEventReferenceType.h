// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/StringValue.h"

// A row of EventReferenceType with its values as plain as they are stored.
class RawEventReferenceType : public fabrication::Record {
public:
    RawEventReferenceType();
    ~RawEventReferenceType() override;

    fabrication::StringValue name;
};
