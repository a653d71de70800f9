// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"
#include "records/TimeValue.h"

// A row of PrepareReport with its values as plain as they are stored.
class RawPrepareReport : public fabrication::Record {
public:
    // A row of PrepareReportAsk that belongs to this one; the list holds them.
    class Ask : public fabrication::RecordChild<RawPrepareReport> {
    public:
        explicit Ask(RawPrepareReport* owner);
        ~Ask() override;

        fabrication::ReferValue course;
        fabrication::DateValue date;
        fabrication::ReferValue employer;
        fabrication::ReferValue enrolment;
        fabrication::ReferValue intake;
        fabrication::ReferValue intakeGroup;
        fabrication::StringValue string;
        fabrication::ReferValue student;
        fabrication::TimeValue time;
        fabrication::ReferValue trainer;
    };

    RawPrepareReport();
    ~RawPrepareReport() override;

    fabrication::RecordChildren<RawPrepareReport, Ask> ask;
};
