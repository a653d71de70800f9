// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/Query.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A selection of rows of DeliveryMethod into its values as plain as they are stored.
class RawDeliveryMethodQuery : public fabrication::Query {
public:
    RawDeliveryMethodQuery();
    ~RawDeliveryMethodQuery() override;

    fabrication::ClassificationValue avetmiss7;
    fabrication::BooleanValue external;
    fabrication::ClassificationValue help;
    fabrication::BooleanValue internal;
    fabrication::StringValue keyValue;
    fabrication::StringValue name;
    fabrication::ClassificationValue predominant;
    fabrication::ClassificationValue rapt7;
    fabrication::ClassificationValue raptPredominant;
    fabrication::ClassificationValue raptSupplementary1;
    fabrication::ClassificationValue raptSupplementary2;
    fabrication::BooleanValue workplace;
    fabrication::ArchivedValue archived;
};
