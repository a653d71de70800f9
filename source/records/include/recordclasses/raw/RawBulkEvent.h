// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of BulkEvent with its values as plain as they are stored.
class RawBulkEvent : public fabrication::Record {
public:
    RawBulkEvent();
    ~RawBulkEvent() override;

    fabrication::MemoValue comment;
    fabrication::ReferValue createdBy;
    fabrication::DateValue date;
    fabrication::ReferValue intake;
    fabrication::ReferValue intakeGroup;
    fabrication::ReferValue modifiedBy;
    fabrication::ChoiceValue moduleType;
    fabrication::NumberValue proposedEndCount;
    fabrication::DateValue proposedEndDate;
    fabrication::ChoiceValue proposedEndType;
    fabrication::StringValue subject;
    fabrication::ReferValue trainer;
    fabrication::ChoiceValue type;
};
