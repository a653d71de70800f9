// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/NamesValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/SystemValues.h"

// A row of Agent.
class AgentAlter : public fabrication::Record {
public:
    AgentAlter();
    ~AgentAlter() override;

    fabrication::AddressValue address;
    fabrication::StringValue commission;
    fabrication::StringValue email;
    AgentGroupRefer group;
    fabrication::AddressValue mailingAddress;
    fabrication::BooleanValue mailingAsAbove;
    fabrication::StringValue name;
    fabrication::AddressValue overseasAddress;
    fabrication::StringValue phone;
    fabrication::ArchivedValue archived;
};
