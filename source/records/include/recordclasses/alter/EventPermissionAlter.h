// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/SequenceValue.h"

// A row of EventPermission.
class EventPermissionAlter : public fabrication::Record {
public:
    EventPermissionAlter();
    ~EventPermissionAlter() override;

    fabrication::ChoiceValue add;
    fabrication::ChoiceValue drop;
    fabrication::ChoiceValue edit;
    fabrication::ChoiceValue event;
    RoleRefer role;
    fabrication::SequenceValue sequence;
    fabrication::ChoiceValue view;
};
