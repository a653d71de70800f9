// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/ClassificationValue.h"
#include "records/FixedPointValues.h"
#include "records/Record.h"
#include "records/RecordChildren.h"
#include "records/RecordExtend.h"
#include "records/ReferValue.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Enrolment.
class EnrolmentAlter : public fabrication::Record {
public:
    // A row of ModuleEnrolment that belongs to this one.
    class ModuleEnrolment : public fabrication::RecordChild<EnrolmentAlter> {
    public:
        explicit ModuleEnrolment(EnrolmentAlter& parent);
        ~ModuleEnrolment() override;

        // Overrides a hook of the child base class and is handed the transaction, so what it does
        // through it belongs to the same unit of work as the caller's other changes.
        bool followParent(odbc::Transaction& transaction) override;

        // This and the other references of the row are plain ReferValue, while the enrolment's
        // defaults are typed. A summary of a plain reference falls back to its own display text.
        fabrication::ReferValue assessmentMethod;
        // Every value of this class is paired with such a flag, and has a counterpart on the
        // enrolment: assessmentMethod, for example, goes with defaultAssessmentMethod. A change
        // that sets the value alone leaves the flag telling the earlier state.
        fabrication::BooleanValue assessmentMethodIsDefault;
        fabrication::ClassificationValue concessionType;
        fabrication::BooleanValue concessionTypeIsDefault;
        fabrication::ReferValue deliveryLocation;
        fabrication::BooleanValue deliveryLocationIsDefault;
        fabrication::ReferValue deliveryMethod;
        fabrication::BooleanValue deliveryMethodIsDefault;
        fabrication::ReferValue funding;
        fabrication::BooleanValue fundingIsDefault;
    };

    // The row of EnrolmentSurvey that extends this one.
    class Survey : public fabrication::RecordExtend<EnrolmentAlter> {
    public:
        explicit Survey(EnrolmentAlter& parent);
        ~Survey() override;

        HearAboutUsRefer hearAboutUs;
        fabrication::StringValue hearAboutUsSpecify;
    };

    // A row of Funding that belongs to this one.
    class Funding : public fabrication::RecordChild<EnrolmentAlter> {
    public:
        // An enrolment can have several of these, unlike the survey, which is a single extending
        // row.
        explicit Funding(EnrolmentAlter& parent);
        ~Funding() override;

        ApprenticeshipCentreRefer apprenticeshipCentre;
        fabrication::DateValue apprenticeshipCommencementDate;
        fabrication::DateValue apprenticeshipCompletionDate;
        fabrication::StringValue apprenticeshipContract;
        fabrication::StringValue apprenticeshipStudent;
        fabrication::StringValue bookingId;
        // The enrolment has a field of the same name, so an override can stand at either level;
        // read the one that belongs to the funding or to the enrolment, as meant.
        fabrication::DateValue commencementOverride;
        fabrication::BooleanValue commitmentClaimed;
        fabrication::StringValue commitmentId;
        fabrication::ClassificationValue industryCode;
        fabrication::MoneyValue tuitionFeeRate;
        FundingTypeRefer type;
        fabrication::NumberValue uniqueSupervisedHours;
    };

    EnrolmentAlter();
    ~EnrolmentAlter() override;

    // The rows of this list show only the columns that pair with a default. Others of the same
    // ModuleEnrolment table, such as status and mark, are written through ModuleEnrolmentAffect
    // when an event is saved.
    fabrication::RecordChildren<EnrolmentAlter, ModuleEnrolment> moduleEnrolments;
    Survey survey;
    fabrication::RecordChildren<EnrolmentAlter, Funding> fundings;
    AgentRefer agent;
    ArchiveBoxRefer archiveBox;
    fabrication::ClassificationValue attendance;
    BrandRefer brand;
    CancellationReasonRefer cancellationReason;
    fabrication::DateValue commencementDate;
    fabrication::DateValue commencementOverride;
    fabrication::DateValue completionDate;
    fabrication::ChoiceValue completionType;
    fabrication::StringValue concessionReference;
    CourseRefer course;
    UserRefer createdBy;
    AssessmentMethodRefer defaultAssessmentMethod;
    fabrication::ClassificationValue defaultConcessionType;
    DeliveryLocationRefer defaultDeliveryLocation;
    DeliveryMethodRefer defaultDeliveryMethod;
    // Refers to a Funding row, the same table whose rows belong to an enrolment through fundings.
    // Removing a funding therefore has to take this default into account.
    FundingRefer defaultFunding;
    fabrication::StringValue ecafId;
    fabrication::ClassificationValue eligibilityExemption;
    EmployerRefer employer;
    ContactRefer employerContact;
    fabrication::BooleanValue employerIsPlacement;
    EmployerRefer employmentAgency;
    fabrication::ClassificationValue enrolmentCategory;
    fabrication::DateValue enrolmentDate;
    IntakeRefer intake;
    UserRefer modifiedBy;
    ProgramRefer program;
    fabrication::DateValue proposedCommencementDate;
    fabrication::DateValue proposedCompletionDate;
    fabrication::DateValue proposedResumeDate;
    fabrication::DateValue recentDate;
    // Refers to another enrolment, as supersede does further down. They are separate links, and an
    // enrolment can carry both.
    EnrolmentRefer recommence;
    ReportToRefer reportTo;
    SchoolRefer school;
    // Also a field of EventAlter::EnrolmentAffect, as are the trainer and several dates here, so
    // the save of an event can change a value that was set through this class.
    fabrication::ChoiceValue status;
    StudentRefer student;
    CourseStudyModeRefer studyMode;
    fabrication::ClassificationValue studyReason;
    EnrolmentRefer supersede;
    fabrication::DateValue suspendedDate;
    TrainerRefer trainer;
    fabrication::ClassificationValue trainingPlanDeveloped;
    fabrication::ClassificationValue trainingType;
    fabrication::MoneyValue tuitionFee;
    fabrication::StringValue uuid;
    fabrication::BooleanValue vetFeeHelp;
    fabrication::BooleanValue vetInSchools;
};
