// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/TimeValue.h"

// A row of Session with its values as plain as they are stored.
class RawSession : public fabrication::Record {
public:
    RawSession();
    ~RawSession() override;

    fabrication::TimeValue heartbeat;
    fabrication::TimeValue start;
    fabrication::ReferValue user;
};
