// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of PrepareReport.
class PrepareReportAlter : public fabrication::Record {
public:
    // A row of PrepareReportAsk that belongs to this one.
    class Ask : public fabrication::RecordChild<PrepareReportAlter> {
    public:
        explicit Ask(PrepareReportAlter& parent);
        ~Ask() override;

        CourseRefer course;
        fabrication::DateValue date;
        EmployerRefer employer;
        EnrolmentRefer enrolment;
        IntakeRefer intake;
        IntakeGroupRefer intakeGroup;
        fabrication::StringValue string;
        StudentRefer student;
        fabrication::TimeValue time;
        TrainerRefer trainer;
    };

    PrepareReportAlter();
    ~PrepareReportAlter() override;

    fabrication::RecordChildren<PrepareReportAlter, Ask> asks;
};
