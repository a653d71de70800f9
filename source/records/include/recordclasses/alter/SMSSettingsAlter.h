// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of SMSSettings.
class SMSSettingsAlter : public fabrication::Record {
public:
    SMSSettingsAlter();
    ~SMSSettingsAlter() override;

    fabrication::BooleanValue enabled;
    fabrication::StringValue key;
    fabrication::StringValue senderName;
    fabrication::StringValue senderNumber;
    fabrication::BooleanValue senderNumberOrName;
    fabrication::StringValue user;
};
