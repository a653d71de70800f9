// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/TimeValue.h"

// A row of Session.
class SessionAlter : public fabrication::Record {
public:
    SessionAlter();
    ~SessionAlter() override;

    fabrication::TimeValue heartbeat;
    fabrication::TimeValue start;
    UserRefer user;
};
