// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of ImportStandIn with its values as plain as they are stored.
class RawImportStandIn : public fabrication::Record {
public:
    RawImportStandIn();
    ~RawImportStandIn() override;

    fabrication::StringValue natField;
    fabrication::StringValue natFile;
    fabrication::NumberValue record;
    fabrication::StringValue source;
    fabrication::StringValue stored;
    fabrication::ChoiceValue type;
    fabrication::StringValue written;
};
