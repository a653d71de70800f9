// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/StringValue.h"

// A row of TrainingOrganisation with its values as plain as they are stored.
class RawTrainingOrganisation : public fabrication::Record {
public:
    RawTrainingOrganisation();
    ~RawTrainingOrganisation() override;

    fabrication::StringValue abn;
    fabrication::AddressValue address;
    fabrication::StringValue contact;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ContentValue summary;
    fabrication::ClassificationValue type;
};
