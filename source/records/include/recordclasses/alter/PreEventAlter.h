// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/LongValues.h"
#include "records/Record.h"
#include "records/RecordExtend.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of PreEvent.
class PreEventAlter : public fabrication::Record {
public:
    // The row of PreEventTask that extends this one.
    class Task : public fabrication::RecordExtend<PreEventAlter> {
    public:
        explicit Task(PreEventAlter& parent);
        ~Task() override;

        PreTaskRefer task;
    };

    // Brings the row of PreEnrolment that enrolment refers to up to date when this row is saved.
    class PreEnrolmentAffect : public fabrication::RecordAffect<PreEventAlter> {
    public:
        PreEnrolmentAffect(PreEventAlter& owner, fabrication::ReferValue& refer);
        ~PreEnrolmentAffect() override;

        bool recompute(odbc::Transaction& transaction) override;

        fabrication::DateValue finishDate;
        fabrication::ChoiceValue status;
    };

    PreEventAlter();
    ~PreEventAlter() override;

    Task task;
    fabrication::MemoValue comment;
    UserRefer createdBy;
    fabrication::DateValue date;
    PreEnrolmentRefer enrolment;
    PreEnrolmentAffect preEnrolmentAffect;
    UserRefer modifiedBy;
    fabrication::StringValue subject;
    fabrication::ChoiceValue type;
};
