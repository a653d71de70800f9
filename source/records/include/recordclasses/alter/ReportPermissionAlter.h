// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/SequenceValue.h"

// A row of ReportPermission.
class ReportPermissionAlter : public fabrication::Record {
public:
    ReportPermissionAlter();
    ~ReportPermissionAlter() override;

    fabrication::ChoiceValue execute;
    ReportRefer report;
    RoleRefer role;
    fabrication::SequenceValue sequence;
};
