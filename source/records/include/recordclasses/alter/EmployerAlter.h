// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Employer.
class EmployerAlter : public fabrication::Record {
public:
    EmployerAlter();
    ~EmployerAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    EmployerGroupRefer group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    ContactRefer primaryContact;
    fabrication::BooleanValue useAsDeliveryLocation;
    fabrication::ArchivedValue archived;
};
