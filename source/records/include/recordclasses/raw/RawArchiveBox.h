// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ContentValue.h"
#include "records/IdentifierValue.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of ArchiveBox with its values as plain as they are stored.
class RawArchiveBox : public fabrication::Record {
public:
    RawArchiveBox();
    ~RawArchiveBox() override;

    fabrication::StringValue name;
    fabrication::IdentifierValue number;
    fabrication::ContentValue summary;
    fabrication::ArchivedValue archived;
};
