// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of PreEnrolment with its values as plain as they are stored.
class RawPreEnrolment : public fabrication::Record {
public:
    // A row of PreFunding that belongs to this one; the list holds them.
    class Funding : public fabrication::RecordChild<RawPreEnrolment> {
    public:
        explicit Funding(RawPreEnrolment* owner);
        ~Funding() override;

        fabrication::ReferValue apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::ReferValue type;
    };

    RawPreEnrolment();
    ~RawPreEnrolment() override;

    fabrication::RecordChildren<RawPreEnrolment, Funding> funding;
    fabrication::ReferValue brand;
    fabrication::ReferValue course;
    fabrication::ReferValue employer;
    fabrication::ReferValue employerContact;
    fabrication::ReferValue employmentAgency;
    fabrication::ReferValue enrolment;
    fabrication::DateValue finishDate;
    fabrication::ReferValue intake;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue school;
    fabrication::DateValue startDate;
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReferValue trainer;
    fabrication::BooleanValue vetInSchools;
};
