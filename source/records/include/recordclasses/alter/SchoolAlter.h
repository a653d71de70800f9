// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ClassificationValue.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of School.
class SchoolAlter : public fabrication::Record {
public:
    SchoolAlter();
    ~SchoolAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue email;
    fabrication::StringValue facsimile;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::StringValue phone;
    fabrication::ClassificationValue type;
    fabrication::StringValue waSchoolNumber;
    fabrication::ArchivedValue archived;
};
