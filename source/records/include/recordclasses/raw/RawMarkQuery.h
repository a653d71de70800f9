// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A selection of rows of Mark into its values as plain as they are stored.
class RawMarkQuery : public fabrication::Query {
public:
    RawMarkQuery();
    ~RawMarkQuery() override;

    fabrication::StringValue code;
    fabrication::BooleanValue isSuccess;
    fabrication::StringValue name;
    fabrication::ClassificationValue outcome;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};
