// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Package.
class PackageAlter : public fabrication::Record {
public:
    PackageAlter();
    ~PackageAlter() override;

    fabrication::IdentifierValue identifier;
    fabrication::StringValue name;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
