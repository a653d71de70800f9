// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Contact with its values as plain as they are stored.
class RawContact : public fabrication::Record {
public:
    RawContact();
    ~RawContact() override;

    fabrication::ReferValue createdBy;
    fabrication::StringValue email;
    fabrication::ReferValue employer;
    fabrication::StringValue facsimile;
    fabrication::StringValue mobile;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue person;
    fabrication::StringValue phone;
    fabrication::StringValue position;
    fabrication::ArchivedValue archived;
};
