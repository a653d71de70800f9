// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of ArchiveBox.
class ArchiveBoxAlter : public fabrication::Record {
public:
    ArchiveBoxAlter();
    ~ArchiveBoxAlter() override;

    fabrication::StringValue name;
    fabrication::IdentifierValue number;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
