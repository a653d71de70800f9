// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "recordclasses/alter/PersonAlter.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SuperValue.h"
#include "records/SystemValues.h"

// A row of Contact.
class ContactAlter : public fabrication::Record {
public:
    ContactAlter();
    ~ContactAlter() override;

    UserRefer createdBy;
    fabrication::StringValue email;
    EmployerRefer employer;
    fabrication::StringValue facsimile;
    fabrication::StringValue mobile;
    UserRefer modifiedBy;
    fabrication::SuperValueOf<PersonAlter> person;
    fabrication::StringValue phone;
    fabrication::StringValue position;
    fabrication::ArchivedValue archived;
};
