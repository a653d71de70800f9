// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Employer with its values as plain as they are stored.
class RawEmployer : public fabrication::Record {
public:
    RawEmployer();
    ~RawEmployer() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::ReferValue group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ReferValue primaryContact;
    fabrication::BooleanValue useAsDeliveryLocation;
    fabrication::ArchivedValue archived;
};
