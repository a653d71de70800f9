// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of ApprenticeshipCentre with its values as plain as they are stored.
class RawApprenticeshipCentre : public fabrication::Record {
public:
    RawApprenticeshipCentre();
    ~RawApprenticeshipCentre() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};
