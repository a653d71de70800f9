// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/TimeValue.h"

// A row of VSRSubmission.
class VSRSubmissionAlter : public fabrication::Record {
public:
    // A row of VSRStudent that belongs to this one.
    class Student : public fabrication::RecordChild<VSRSubmissionAlter> {
    public:
        explicit Student(VSRSubmissionAlter& parent);
        ~Student() override;

        StudentRefer student;
    };

    VSRSubmissionAlter();
    ~VSRSubmissionAlter() override;

    fabrication::RecordChildren<VSRSubmissionAlter, Student> students;
    fabrication::TimeValue collected;
    fabrication::DateValue month;
    fabrication::TimeValue started;
    fabrication::TimeValue uploaded;
};
