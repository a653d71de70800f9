// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Enrolment with its values as plain as they are stored.
class RawEnrolment : public fabrication::Record {
public:
    // The row of EnrolmentSurvey that extends this one.
    class Survey : public fabrication::RecordExtend<RawEnrolment> {
    public:
        // The pointer names the enrolment that this survey extends. As the constructor is
        // explicit, a bare RawEnrolment pointer is not silently converted into a Survey.
        explicit Survey(RawEnrolment* owner);
        ~Survey() override;

        fabrication::ReferValue hearAboutUs;
        fabrication::StringValue hearAboutUsSpecify;
    };

    // A row of Funding that belongs to this one; the list holds them.
    class Funding : public fabrication::RecordChild<RawEnrolment> {
    public:
        // Each funding object is built for one enrolment, and there is no default constructor, so
        // a Funding cannot be made without passing an owner pointer.
        explicit Funding(RawEnrolment* owner);
        ~Funding() override;

        fabrication::ReferValue apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        // Separate from the enrolment's own commencementOverride. Inside Funding the plain name
        // means this one, and the enrolment's has to be reached through an enrolment object.
        fabrication::DateValue commencementOverride;
        fabrication::BooleanValue commitmentClaimed;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        fabrication::ReferValue type;
        fabrication::NumberValue uniqueSupervisedHours;
    };

    // Survey has no default constructor, so this constructor has to give it an owner in its
    // initialiser list. Members are built in declared order, so survey is built before funding and
    // the values below it, and its constructor must not read them through the owner pointer.
    RawEnrolment();
    ~RawEnrolment() override;

    // Held by value, so a Survey object exists in every RawEnrolment and its mere presence does
    // not show that a survey was answered.
    Survey survey;
    // Destroyed after the plain values below but before survey, the reverse of the declared order.
    fabrication::RecordChildren<RawEnrolment, Funding> funding;
    fabrication::ReferValue agent;
    fabrication::ReferValue archiveBox;
    fabrication::ClassificationValue attendance;
    fabrication::ReferValue brand;
    fabrication::ReferValue cancellationReason;
    fabrication::DateValue commencementDate;
    fabrication::DateValue commencementOverride;
    fabrication::DateValue completionDate;
    fabrication::ChoiceValue completionType;
    fabrication::StringValue concessionReference;
    fabrication::ReferValue course;
    fabrication::ReferValue createdBy;
    fabrication::ReferValue defaultAssessmentMethod;
    fabrication::ClassificationValue defaultConcessionType;
    fabrication::ReferValue defaultDeliveryLocation;
    fabrication::ReferValue defaultDeliveryMethod;
    // A reference value, not a Funding object from the list above.
    fabrication::ReferValue defaultFunding;
    fabrication::StringValue ecafId;
    fabrication::ClassificationValue eligibilityExemption;
    fabrication::ReferValue employer;
    fabrication::ReferValue employerContact;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::ReferValue employmentAgency;
    fabrication::ClassificationValue enrolmentCategory;
    fabrication::DateValue enrolmentDate;
    fabrication::ReferValue intake;
    fabrication::ReferValue modifiedBy;
    fabrication::ReferValue program;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::DateValue proposedResumeDate;
    fabrication::DateValue recentDate;
    fabrication::ReferValue recommence;
    fabrication::ReferValue reportTo;
    fabrication::ReferValue school;
    // The class declares no method that ties this to completionType or the dates, so code that
    // changes one must consider the others itself.
    fabrication::ChoiceValue status;
    fabrication::ReferValue student;
    fabrication::ReferValue studyMode;
    fabrication::ClassificationValue studyReason;
    fabrication::ReferValue supersede;
    fabrication::DateValue suspendedDate;
    fabrication::ReferValue trainer;
    fabrication::ClassificationValue trainingPlanDeveloped;
    fabrication::ClassificationValue trainingType;
    // One amount for the enrolment, whereas each Funding row carries its own tuitionFeeRate.
    fabrication::MoneyValue tuitionFee;
    fabrication::StringValue uuid;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetInSchools;
};
