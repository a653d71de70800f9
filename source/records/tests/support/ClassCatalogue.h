// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
// Every record class and typed reference, made by name for the tests of the whole family.
#pragma once

#include <functional>
#include <memory>

#include "recordclasses/Records.h"
#include "recordclasses/References.h"

namespace recordclassestest {

struct RecordClass {
    const char* name;
    framework::ModelOfTable* const* table;
    std::function<std::unique_ptr<fabrication::Record>()> make;
};

inline const RecordClass recordClasses[] = {
    {"AgentAlter", &schema::table::Agent, [] { return std::make_unique<AgentAlter>(); }},
    {"DeliveryLocationAlter", &schema::table::DeliveryLocation, [] { return std::make_unique<DeliveryLocationAlter>(); }},
    {"LocadexAlter", &schema::table::Locadex, [] { return std::make_unique<LocadexAlter>(); }},
    {"TrainingPlanAlter", &schema::table::TrainingPlan, [] { return std::make_unique<TrainingPlanAlter>(); }},
    {"EnrolmentAlter", &schema::table::Enrolment, [] { return std::make_unique<EnrolmentAlter>(); }},
    {"ModuleEnrolmentAlter", &schema::table::ModuleEnrolment, [] { return std::make_unique<ModuleEnrolmentAlter>(); }},
    {"UnitOfStudyEnrolmentAlter", &schema::table::UnitOfStudyEnrolment, [] { return std::make_unique<UnitOfStudyEnrolmentAlter>(); }},
    {"PreEnrolmentAlter", &schema::table::PreEnrolment, [] { return std::make_unique<PreEnrolmentAlter>(); }},
    {"PreEventAlter", &schema::table::PreEvent, [] { return std::make_unique<PreEventAlter>(); }},
    {"PreTaskAlter", &schema::table::PreTask, [] { return std::make_unique<PreTaskAlter>(); }},
    {"TaskAlter", &schema::table::Task, [] { return std::make_unique<TaskAlter>(); }},
    {"BulkEventAlter", &schema::table::BulkEvent, [] { return std::make_unique<BulkEventAlter>(); }},
    {"ModuleEventBulkAlter", &schema::table::ModuleEventBulk, [] { return std::make_unique<ModuleEventBulkAlter>(); }},
    {"EmployerEventAlter", &schema::table::EmployerEvent, [] { return std::make_unique<EmployerEventAlter>(); }},
    {"VetFeeHelpUcAlter", &schema::table::VetFeeHelpUc, [] { return std::make_unique<VetFeeHelpUcAlter>(); }},
    {"EventTemplateAlter", &schema::table::EventTemplate, [] { return std::make_unique<EventTemplateAlter>(); }},
    {"EventAlter", &schema::table::Event, [] { return std::make_unique<EventAlter>(); }},
};

struct ReferenceClass {
    const char* name;
    framework::ModelOfTable* const* table;
    std::function<std::unique_ptr<fabrication::ReferValue>(fabrication::ValueContainer&, framework::ModelOfTableRefer*)> make;
};

inline const ReferenceClass referenceClasses[] = {
    {"AgentGroupRefer", &schema::table::AgentGroup,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<AgentGroupRefer>(container, column);
     }},
    {"AgentRefer", &schema::table::Agent,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<AgentRefer>(container, column);
     }},
    {"ApprenticeshipCentreRefer", &schema::table::ApprenticeshipCentre,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ApprenticeshipCentreRefer>(container, column);
     }},
    {"ArchiveBoxRefer", &schema::table::ArchiveBox,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ArchiveBoxRefer>(container, column);
     }},
    {"AssessmentMethodRefer", &schema::table::AssessmentMethod,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<AssessmentMethodRefer>(container, column);
     }},
    {"BrandRefer", &schema::table::Brand,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<BrandRefer>(container, column);
     }},
    {"CancellationReasonRefer", &schema::table::CancellationReason,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<CancellationReasonRefer>(container, column);
     }},
    {"ContactRefer", &schema::table::Contact,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ContactRefer>(container, column);
     }},
    {"CourseFolderRefer", &schema::table::CourseFolder,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<CourseFolderRefer>(container, column);
     }},
    {"CoursePricingRefer", &schema::table::CoursePricing,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<CoursePricingRefer>(container, column);
     }},
    {"CourseRefer", &schema::table::Course,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<CourseRefer>(container, column);
     }},
    {"CourseStudyModeRefer", &schema::table::CourseStudyMode,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<CourseStudyModeRefer>(container, column);
     }},
    {"CourseTemplateRefer", &schema::table::CourseTemplate,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<CourseTemplateRefer>(container, column);
     }},
    {"DeliveryLocationRefer", &schema::table::DeliveryLocation,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<DeliveryLocationRefer>(container, column);
     }},
    {"DeliveryMethodRefer", &schema::table::DeliveryMethod,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<DeliveryMethodRefer>(container, column);
     }},
    {"EmployerGroupRefer", &schema::table::EmployerGroup,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<EmployerGroupRefer>(container, column);
     }},
    {"EmployerRefer", &schema::table::Employer,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<EmployerRefer>(container, column);
     }},
    {"EnrolmentRefer", &schema::table::Enrolment,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<EnrolmentRefer>(container, column);
     }},
    {"EventRefer", &schema::table::Event,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<EventRefer>(container, column);
     }},
    {"EventReferenceTypeRefer", &schema::table::EventReferenceType,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<EventReferenceTypeRefer>(container, column);
     }},
    {"FundingRefer", &schema::table::Funding,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<FundingRefer>(container, column);
     }},
    {"FundingTypeRefer", &schema::table::FundingType,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<FundingTypeRefer>(container, column);
     }},
    {"HearAboutUsRefer", &schema::table::HearAboutUs,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<HearAboutUsRefer>(container, column);
     }},
    {"IndustryRefer", &schema::table::Industry,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<IndustryRefer>(container, column);
     }},
    {"IntakeGroupRefer", &schema::table::IntakeGroup,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<IntakeGroupRefer>(container, column);
     }},
    {"IntakeRefer", &schema::table::Intake,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<IntakeRefer>(container, column);
     }},
    {"InvoiceRefer", &schema::table::Invoice,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<InvoiceRefer>(container, column);
     }},
    {"LetterTypeRefer", &schema::table::LetterType,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<LetterTypeRefer>(container, column);
     }},
    {"MarkRefer", &schema::table::Mark,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<MarkRefer>(container, column);
     }},
    {"ModuleEnrolmentRefer", &schema::table::ModuleEnrolment,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ModuleEnrolmentRefer>(container, column);
     }},
    {"ModuleRefer", &schema::table::Module,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ModuleRefer>(container, column);
     }},
    {"ModuleRefresherRefer", &schema::table::ModuleRefresher,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ModuleRefresherRefer>(container, column);
     }},
    {"OtherFeeRefer", &schema::table::OtherFee,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<OtherFeeRefer>(container, column);
     }},
    {"PackageRefer", &schema::table::Package,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PackageRefer>(container, column);
     }},
    {"PaymentMethodRefer", &schema::table::PaymentMethod,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PaymentMethodRefer>(container, column);
     }},
    {"PersonRefer", &schema::table::Person,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PersonRefer>(container, column);
     }},
    {"PlacementRefer", &schema::table::Placement,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PlacementRefer>(container, column);
     }},
    {"PreEnrolmentRefer", &schema::table::PreEnrolment,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PreEnrolmentRefer>(container, column);
     }},
    {"PreEventRefer", &schema::table::PreEvent,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PreEventRefer>(container, column);
     }},
    {"PreFundingRefer", &schema::table::PreFunding,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PreFundingRefer>(container, column);
     }},
    {"PreTaskRefer", &schema::table::PreTask,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<PreTaskRefer>(container, column);
     }},
    {"ProgramRefer", &schema::table::Program,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ProgramRefer>(container, column);
     }},
    {"ReportRefer", &schema::table::Report,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ReportRefer>(container, column);
     }},
    {"ReportToRefer", &schema::table::ReportTo,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<ReportToRefer>(container, column);
     }},
    {"RoleRefer", &schema::table::Role,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<RoleRefer>(container, column);
     }},
    {"SchoolRefer", &schema::table::School,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<SchoolRefer>(container, column);
     }},
    {"StatementOfFeesRefer", &schema::table::StatementOfFees,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<StatementOfFeesRefer>(container, column);
     }},
    {"StudentRefer", &schema::table::Student,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<StudentRefer>(container, column);
     }},
    {"StudyModeRefer", &schema::table::StudyMode,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<StudyModeRefer>(container, column);
     }},
    {"SubcontractorRefer", &schema::table::Subcontractor,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<SubcontractorRefer>(container, column);
     }},
    {"TaskRefer", &schema::table::Task,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<TaskRefer>(container, column);
     }},
    {"TrainerRefer", &schema::table::Trainer,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<TrainerRefer>(container, column);
     }},
    {"TrainingOrganisationRefer", &schema::table::TrainingOrganisation,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<TrainingOrganisationRefer>(container, column);
     }},
    {"UnitOfStudyEnrolmentRefer", &schema::table::UnitOfStudyEnrolment,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<UnitOfStudyEnrolmentRefer>(container, column);
     }},
    {"UnitOfStudyRefer", &schema::table::UnitOfStudy,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<UnitOfStudyRefer>(container, column);
     }},
    {"UserRefer", &schema::table::User,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<UserRefer>(container, column);
     }},
    {"WordRefer", &schema::table::Word,
     [](fabrication::ValueContainer& container, framework::ModelOfTableRefer* column) {
         return std::make_unique<WordRefer>(container, column);
     }},
};

}  // namespace recordclassestest
