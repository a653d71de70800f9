// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Agent with its values as plain as they are stored.
class RawAgent : public fabrication::Record {
public:
    RawAgent();
    ~RawAgent() override;

    fabrication::AddressValue address;
    fabrication::StringValue commission;
    fabrication::StringValue email;
    fabrication::ReferValue group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::AddressValue overseasAddress;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};
