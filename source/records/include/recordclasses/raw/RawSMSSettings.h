// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of SMSSettings with its values as plain as they are stored.
class RawSMSSettings : public fabrication::Record {
public:
    RawSMSSettings();
    ~RawSMSSettings() override;

    fabrication::BooleanValue enabled;
    fabrication::StringValue keyValue;
    fabrication::StringValue senderName;
    fabrication::StringValue senderNumber;
    fabrication::BooleanValue senderNumberOrName;
    fabrication::StringValue user;
};
