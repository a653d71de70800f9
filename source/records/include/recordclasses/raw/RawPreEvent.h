// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of PreEvent with its values as plain as they are stored.
class RawPreEvent : public fabrication::Record {
public:
    // The row of PreEventTask that extends this one.
    class Task : public fabrication::RecordExtend<RawPreEvent> {
    public:
        explicit Task(RawPreEvent* owner);
        ~Task() override;

        fabrication::ReferValue task;
    };

    RawPreEvent();
    ~RawPreEvent() override;

    Task task;
    fabrication::MemoValue comment;
    fabrication::ReferValue createdBy;
    fabrication::DateValue date;
    fabrication::ReferValue enrolment;
    fabrication::ReferValue modifiedBy;
    fabrication::StringValue subject;
    fabrication::ChoiceValue type;
};
