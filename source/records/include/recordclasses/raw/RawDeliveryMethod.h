// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of DeliveryMethod with its values as plain as they are stored.
class RawDeliveryMethod : public fabrication::Record {
public:
    RawDeliveryMethod();
    ~RawDeliveryMethod() override;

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
