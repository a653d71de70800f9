// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/TimeValue.h"

// A row of VSRSubmission with its values as plain as they are stored.
class RawVSRSubmission : public fabrication::Record {
public:
    // A row of VSRStudent that belongs to this one; the list holds them.
    class Student : public fabrication::RecordChild<RawVSRSubmission> {
    public:
        explicit Student(RawVSRSubmission* owner);
        ~Student() override;

        fabrication::ReferValue student;
    };

    RawVSRSubmission();
    ~RawVSRSubmission() override;

    fabrication::RecordChildren<RawVSRSubmission, Student> student;
    fabrication::TimeValue collected;
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};
