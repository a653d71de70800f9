// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/ContentValue.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of ModuleEnrolment.
class ModuleEnrolmentAlter : public fabrication::Record {
public:
    ModuleEnrolmentAlter();
    ~ModuleEnrolmentAlter() override;

    fabrication::DateValue actualEndDate;
    fabrication::DateValue actualStartDate;
    AssessmentMethodRefer assessmentMethod;
    fabrication::BooleanValue assessmentMethodIsDefault;
    TrainerRefer assessor;
    fabrication::NumberValue attendedHours;
    fabrication::ClassificationValue concessionType;
    fabrication::BooleanValue concessionTypeIsDefault;
    DeliveryLocationRefer deliveryLocation;
    fabrication::BooleanValue deliveryLocationIsDefault;
    DeliveryMethodRefer deliveryMethod;
    fabrication::BooleanValue deliveryMethodIsDefault;
    fabrication::ContentValue endDate;
    EnrolmentRefer enrolment;
    CourseFolderRefer folder;
    FundingRefer funding;
    fabrication::BooleanValue fundingIsDefault;
    ModuleEnrolmentRefer internalTransfer;
    MarkRefer mark;
    fabrication::ContentValue markOrStatus;
    ModuleRefer module;
    fabrication::DateValue moduleDate;
    fabrication::DateValue proposedEndDate;
    fabrication::DateValue proposedStartDate;
    fabrication::NumberValue scheduledHours;
    fabrication::ContentValue startDate;
    fabrication::ChoiceValue status;
    SubcontractorRefer subcontractor;
    TrainerRefer trainer;
    fabrication::ContentValue trainerOrAssessor;
    UnitOfStudyEnrolmentRefer unitOfStudyEnrolment;
    fabrication::StringValue uuid;
};
