// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of PreEnrolment.
class PreEnrolmentAlter : public fabrication::Record {
public:
    // A row of PreFunding that belongs to this one.
    class Funding : public fabrication::RecordChild<PreEnrolmentAlter> {
    public:
        explicit Funding(PreEnrolmentAlter& parent);
        ~Funding() override;

        ApprenticeshipCentreRefer apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        FundingTypeRefer type;
    };

    PreEnrolmentAlter();
    ~PreEnrolmentAlter() override;

    fabrication::RecordChildren<PreEnrolmentAlter, Funding> fundings;
    BrandRefer brand;
    CourseRefer course;
    EmployerRefer employer;
    ContactRefer employerContact;
    EmployerRefer employmentAgency;
    EnrolmentRefer enrolment;
    fabrication::DateValue finishDate;
    IntakeRefer intake;
    ReportToRefer reportTo;
    SchoolRefer school;
    fabrication::DateValue startDate;
    fabrication::ChoiceValue status;
    StudentRefer student;
    TrainerRefer trainer;
    fabrication::BooleanValue vetInSchools;
};
