// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ContentValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of User with its values as plain as they are stored.
class RawUser : public fabrication::Record {
public:
    RawUser();
    ~RawUser() override;

    fabrication::StringValue login;
    fabrication::StringValue pass;
    fabrication::ReferValue person;
    fabrication::ReferValue role;
    fabrication::ContentValue summary;
    fabrication::ChoiceValue type;
    fabrication::ArchivedValue archived;
};
