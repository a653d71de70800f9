// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#pragma once

#include "recordclasses/References.h"
#include "records/ChoiceValues.h"
#include "records/Record.h"
#include "records/ScalarValues.h"
#include "records/StringValue.h"

// A row of Search.
class SearchAlter : public fabrication::Record {
public:
    SearchAlter();
    ~SearchAlter() override;

    fabrication::BooleanValue active;
    AgentRefer agent;
    AgentGroupRefer agentGroup;
    ApprenticeshipCentreRefer apprenticeshipCentre;
    ArchiveBoxRefer archiveBox;
    AssessmentMethodRefer assessmentMethod;
    TrainerRefer assessor;
    CancellationReasonRefer cancellationReason;
    fabrication::ChoiceValue competencyCompletionState;
    ContactRefer contact;
    CourseRefer course;
    CourseFolderRefer courseFolder;
    CoursePricingRefer coursePricing;
    CourseTemplateRefer courseTemplate;
    fabrication::DateValue date;
    fabrication::DateValue datesFrom;
    fabrication::DateValue datesThru;
    fabrication::ChoiceValue datesType;
    DeliveryLocationRefer deliveryLocation;
    DeliveryMethodRefer deliveryMethod;
    fabrication::BooleanValue due;
    fabrication::NumberValue dueCount;
    fabrication::ChoiceValue dueType;
    EmployerRefer employer;
    ContactRefer employerContact;
    fabrication::BooleanValue employerCurrent;
    EmployerGroupRefer employerGroup;
    fabrication::BooleanValue employerIs;
    fabrication::BooleanValue employerIsPlacement;
    fabrication::ChoiceValue enrolmentIs;
    fabrication::ChoiceValue enrolmentStatus;
    EventReferenceTypeRefer eventReferenceType;
    fabrication::BooleanValue exportAssessor;
    FundingTypeRefer fundingType;
    HearAboutUsRefer hearAboutUs;
    IndustryRefer industry;
    IntakeRefer intake;
    IntakeGroupRefer intakeGroup;
    fabrication::BooleanValue invoiceDue;
    LetterTypeRefer letterType;
    MarkRefer mark;
    fabrication::BooleanValue mergeEnrolment;
    ModuleRefer module;
    fabrication::ChoiceValue moduleEnrolmentIs;
    fabrication::ChoiceValue moduleEnrolmentStatus;
    ModuleRefresherRefer moduleRefresher;
    fabrication::NumberValue months;
    fabrication::StringValue number;
    fabrication::BooleanValue onlyAssessments;
    OtherFeeRefer otherFee;
    PackageRefer package;
    fabrication::StringValue password;
    PaymentMethodRefer paymentMethod;
    PersonRefer person;
    fabrication::ChoiceValue placementIs;
    fabrication::ChoiceValue preEnrolmentStatus;
    PreTaskRefer preTask;
    fabrication::ChoiceValue process;
    ProgramRefer program;
    fabrication::BooleanValue queenslandEmploymentSurvey;
    ReportRefer report;
    ReportToRefer reportTo;
    RoleRefer role;
    SchoolRefer school;
    fabrication::BooleanValue sent;
    fabrication::BooleanValue showWithdrawn;
    StudentRefer student;
    StudyModeRefer studyMode;
    SubcontractorRefer subcontractor;
    fabrication::BooleanValue successfulModules;
    TaskRefer task;
    TrainerRefer trainer;
    UnitOfStudyRefer unitOfStudy;
    fabrication::ChoiceValue unitOfStudyEnrolmentIs;
    fabrication::ChoiceValue unitOfStudyMark;
    UserRefer user;
    fabrication::BooleanValue usiExists;
    fabrication::BooleanValue usiVerified;
    fabrication::BooleanValue vetInSchools;
    fabrication::NumberValue year;
};
