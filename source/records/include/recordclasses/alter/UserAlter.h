// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "recordclasses/alter/PersonAlter.h"
#include "records/ChoiceValues.h"
#include "records/ContentValue.h"
#include "records/Record.h"
#include "records/StringValue.h"
#include "records/SuperValue.h"
#include "records/SystemValues.h"

// A row of User.
class UserAlter : public fabrication::Record {
public:
    UserAlter();
    ~UserAlter() override;

    fabrication::StringValue login;
    fabrication::StringValue pass;
    fabrication::SuperValueOf<PersonAlter> person;
    RoleRefer role;
    fabrication::ContentValue summary;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};
