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
    {"AcademicTranscriptRuleAlter", &schema::table::AcademicTranscriptRule, [] { return std::make_unique<AcademicTranscriptRuleAlter>(); }},
    {"AgentAlter", &schema::table::Agent, [] { return std::make_unique<AgentAlter>(); }},
    {"AgentGroupAlter", &schema::table::AgentGroup, [] { return std::make_unique<AgentGroupAlter>(); }},
    {"ApprenticeshipCentreAlter", &schema::table::ApprenticeshipCentre, [] { return std::make_unique<ApprenticeshipCentreAlter>(); }},
    {"ArchiveBoxAlter", &schema::table::ArchiveBox, [] { return std::make_unique<ArchiveBoxAlter>(); }},
    {"AssessmentMethodAlter", &schema::table::AssessmentMethod, [] { return std::make_unique<AssessmentMethodAlter>(); }},
    {"AvetmissEnrolmentAlter", &schema::table::AvetmissEnrolment, [] { return std::make_unique<AvetmissEnrolmentAlter>(); }},
    {"AvetmissFundingAlter", &schema::table::AvetmissFunding, [] { return std::make_unique<AvetmissFundingAlter>(); }},
    {"BrandAlter", &schema::table::Brand, [] { return std::make_unique<BrandAlter>(); }},
    {"BulkEventBulkAlter", &schema::table::BulkEventBulk, [] { return std::make_unique<BulkEventBulkAlter>(); }},
    {"CancellationReasonAlter", &schema::table::CancellationReason, [] { return std::make_unique<CancellationReasonAlter>(); }},
    {"CertificateRuleAlter", &schema::table::CertificateRule, [] { return std::make_unique<CertificateRuleAlter>(); }},
    {"CourseFolderAlter", &schema::table::CourseFolder, [] { return std::make_unique<CourseFolderAlter>(); }},
    {"CourseFolderHasModuleAlter", &schema::table::CourseFolderHasModule, [] { return std::make_unique<CourseFolderHasModuleAlter>(); }},
    {"CourseHasUnitOfStudyAlter", &schema::table::CourseHasUnitOfStudy, [] { return std::make_unique<CourseHasUnitOfStudyAlter>(); }},
    {"CourseStudyModeAlter", &schema::table::CourseStudyMode, [] { return std::make_unique<CourseStudyModeAlter>(); }},
    {"DefaultFeaturePermissionAlter", &schema::table::DefaultFeaturePermission, [] { return std::make_unique<DefaultFeaturePermissionAlter>(); }},
    {"DefaultReportPermissionAlter", &schema::table::DefaultReportPermission, [] { return std::make_unique<DefaultReportPermissionAlter>(); }},
    {"DeliveryLocationAlter", &schema::table::DeliveryLocation, [] { return std::make_unique<DeliveryLocationAlter>(); }},
    {"DeliveryMethodAlter", &schema::table::DeliveryMethod, [] { return std::make_unique<DeliveryMethodAlter>(); }},
    {"EmailSettingsAlter", &schema::table::EmailSettings, [] { return std::make_unique<EmailSettingsAlter>(); }},
    {"EmployerGroupAlter", &schema::table::EmployerGroup, [] { return std::make_unique<EmployerGroupAlter>(); }},
    {"EventReferenceBookAlter", &schema::table::EventReferenceBook, [] { return std::make_unique<EventReferenceBookAlter>(); }},
    {"EventReferenceTypeAlter", &schema::table::EventReferenceType, [] { return std::make_unique<EventReferenceTypeAlter>(); }},
    {"FeaturePermissionAlter", &schema::table::FeaturePermission, [] { return std::make_unique<FeaturePermissionAlter>(); }},
    {"HearAboutUsAlter", &schema::table::HearAboutUs, [] { return std::make_unique<HearAboutUsAlter>(); }},
    {"ImportOptionsAlter", &schema::table::ImportOptions, [] { return std::make_unique<ImportOptionsAlter>(); }},
    {"IndustryAlter", &schema::table::Industry, [] { return std::make_unique<IndustryAlter>(); }},
    {"IntakeAlter", &schema::table::Intake, [] { return std::make_unique<IntakeAlter>(); }},
    {"LetterRuleAlter", &schema::table::LetterRule, [] { return std::make_unique<LetterRuleAlter>(); }},
    {"LetterTypeAlter", &schema::table::LetterType, [] { return std::make_unique<LetterTypeAlter>(); }},
    {"LocadexAlter", &schema::table::Locadex, [] { return std::make_unique<LocadexAlter>(); }},
    {"MarkAlter", &schema::table::Mark, [] { return std::make_unique<MarkAlter>(); }},
    {"OtherFeeAlter", &schema::table::OtherFee, [] { return std::make_unique<OtherFeeAlter>(); }},
    {"PackageAlter", &schema::table::Package, [] { return std::make_unique<PackageAlter>(); }},
    {"PasswordAlter", &schema::table::Password, [] { return std::make_unique<PasswordAlter>(); }},
    {"PaymentMethodAlter", &schema::table::PaymentMethod, [] { return std::make_unique<PaymentMethodAlter>(); }},
    {"PlacementAlter", &schema::table::Placement, [] { return std::make_unique<PlacementAlter>(); }},
    {"PolicyAlter", &schema::table::Policy, [] { return std::make_unique<PolicyAlter>(); }},
    {"ProgramAlter", &schema::table::Program, [] { return std::make_unique<ProgramAlter>(); }},
    {"RefresherLetterSettingsAlter", &schema::table::RefresherLetterSettings, [] { return std::make_unique<RefresherLetterSettingsAlter>(); }},
    {"ReportAlter", &schema::table::Report, [] { return std::make_unique<ReportAlter>(); }},
    {"ReportPermissionAlter", &schema::table::ReportPermission, [] { return std::make_unique<ReportPermissionAlter>(); }},
    {"SMSSettingsAlter", &schema::table::SMSSettings, [] { return std::make_unique<SMSSettingsAlter>(); }},
    {"SchoolAlter", &schema::table::School, [] { return std::make_unique<SchoolAlter>(); }},
    {"SessionAlter", &schema::table::Session, [] { return std::make_unique<SessionAlter>(); }},
    {"StatementOfAttainmentRuleAlter", &schema::table::StatementOfAttainmentRule, [] { return std::make_unique<StatementOfAttainmentRuleAlter>(); }},
    {"StatementOfAttendanceRuleAlter", &schema::table::StatementOfAttendanceRule, [] { return std::make_unique<StatementOfAttendanceRuleAlter>(); }},
    {"StatementOfParticipationRuleAlter", &schema::table::StatementOfParticipationRule, [] { return std::make_unique<StatementOfParticipationRuleAlter>(); }},
    {"StudyModeAlter", &schema::table::StudyMode, [] { return std::make_unique<StudyModeAlter>(); }},
    {"SubcontractorAlter", &schema::table::Subcontractor, [] { return std::make_unique<SubcontractorAlter>(); }},
    {"TitleAlter", &schema::table::Title, [] { return std::make_unique<TitleAlter>(); }},
    {"TrainingOrganisationAlter", &schema::table::TrainingOrganisation, [] { return std::make_unique<TrainingOrganisationAlter>(); }},
    {"TrainingPlanAlter", &schema::table::TrainingPlan, [] { return std::make_unique<TrainingPlanAlter>(); }},
    {"TrainingPlanMethodAlter", &schema::table::TrainingPlanMethod, [] { return std::make_unique<TrainingPlanMethodAlter>(); }},
    {"UniqueStudentIdentifierContactAlter", &schema::table::UniqueStudentIdentifierContact, [] { return std::make_unique<UniqueStudentIdentifierContactAlter>(); }},
    {"UniqueStudentIdentifierCreateAlter", &schema::table::UniqueStudentIdentifierCreate, [] { return std::make_unique<UniqueStudentIdentifierCreateAlter>(); }},
    {"UniqueStudentIdentifierDriversLicenceAlter", &schema::table::UniqueStudentIdentifierDriversLicence, [] { return std::make_unique<UniqueStudentIdentifierDriversLicenceAlter>(); }},
    {"UniqueStudentIdentifierLocateAlter", &schema::table::UniqueStudentIdentifierLocate, [] { return std::make_unique<UniqueStudentIdentifierLocateAlter>(); }},
    {"UniqueStudentIdentifierPassportAlter", &schema::table::UniqueStudentIdentifierPassport, [] { return std::make_unique<UniqueStudentIdentifierPassportAlter>(); }},
    {"UniqueStudentIdentifierSettingsAlter", &schema::table::UniqueStudentIdentifierSettings, [] { return std::make_unique<UniqueStudentIdentifierSettingsAlter>(); }},
    {"UniqueStudentIdentifierVisaAlter", &schema::table::UniqueStudentIdentifierVisa, [] { return std::make_unique<UniqueStudentIdentifierVisaAlter>(); }},
    {"UnitOfStudyHasModuleAlter", &schema::table::UnitOfStudyHasModule, [] { return std::make_unique<UnitOfStudyHasModuleAlter>(); }},
    {"VSRSettingsAlter", &schema::table::VSRSettings, [] { return std::make_unique<VSRSettingsAlter>(); }},
    {"VetFeeHelpUcUnitOfStudyAlter", &schema::table::VetFeeHelpUcUnitOfStudy, [] { return std::make_unique<VetFeeHelpUcUnitOfStudyAlter>(); }},
    {"WordAlter", &schema::table::Word, [] { return std::make_unique<WordAlter>(); }},
    {"XeroSettingsAlter", &schema::table::XeroSettings, [] { return std::make_unique<XeroSettingsAlter>(); }},
    {"CourseAlter", &schema::table::Course, [] { return std::make_unique<CourseAlter>(); }},
    {"CourseTemplateAlter", &schema::table::CourseTemplate, [] { return std::make_unique<CourseTemplateAlter>(); }},
    {"CourseTemplateBulkAlter", &schema::table::CourseTemplateBulk, [] { return std::make_unique<CourseTemplateBulkAlter>(); }},
    {"CoursePricingAlter", &schema::table::CoursePricing, [] { return std::make_unique<CoursePricingAlter>(); }},
    {"ModuleAlter", &schema::table::Module, [] { return std::make_unique<ModuleAlter>(); }},
    {"ModuleRefresherAlter", &schema::table::ModuleRefresher, [] { return std::make_unique<ModuleRefresherAlter>(); }},
    {"FundingTypeAlter", &schema::table::FundingType, [] { return std::make_unique<FundingTypeAlter>(); }},
    {"IntakeGroupAlter", &schema::table::IntakeGroup, [] { return std::make_unique<IntakeGroupAlter>(); }},
    {"UnitOfStudyAlter", &schema::table::UnitOfStudy, [] { return std::make_unique<UnitOfStudyAlter>(); }},
    {"AvetmissAlter", &schema::table::Avetmiss, [] { return std::make_unique<AvetmissAlter>(); }},
    {"AvetmissSetupAlter", &schema::table::AvetmissSetup, [] { return std::make_unique<AvetmissSetupAlter>(); }},
    {"AvetmissErrorAlter", &schema::table::AvetmissError, [] { return std::make_unique<AvetmissErrorAlter>(); }},
    {"ReportToAlter", &schema::table::ReportTo, [] { return std::make_unique<ReportToAlter>(); }},
    {"SearchAlter", &schema::table::Search, [] { return std::make_unique<SearchAlter>(); }},
    {"ReportVersionAlter", &schema::table::ReportVersion, [] { return std::make_unique<ReportVersionAlter>(); }},
    {"PrepareReportAlter", &schema::table::PrepareReport, [] { return std::make_unique<PrepareReportAlter>(); }},
    {"PreferenceAlter", &schema::table::Preference, [] { return std::make_unique<PreferenceAlter>(); }},
    {"SettingAlter", &schema::table::Setting, [] { return std::make_unique<SettingAlter>(); }},
    {"ModifiedAlter", &schema::table::Modified, [] { return std::make_unique<ModifiedAlter>(); }},
    {"PersonAlter", &schema::table::Person, [] { return std::make_unique<PersonAlter>(); }},
    {"StudentAlter", &schema::table::Student, [] { return std::make_unique<StudentAlter>(); }},
    {"StudentAvetmissAlter", &schema::table::StudentAvetmiss, [] { return std::make_unique<StudentAvetmissAlter>(); }},
    {"VictorianStudentNumberAlter", &schema::table::VictorianStudentNumber, [] { return std::make_unique<VictorianStudentNumberAlter>(); }},
    {"UniqueStudentIdentifierMedicareAlter", &schema::table::UniqueStudentIdentifierMedicare, [] { return std::make_unique<UniqueStudentIdentifierMedicareAlter>(); }},
    {"UniqueStudentIdentifierBirthCertificateAlter", &schema::table::UniqueStudentIdentifierBirthCertificate, [] { return std::make_unique<UniqueStudentIdentifierBirthCertificateAlter>(); }},
    {"ContactAlter", &schema::table::Contact, [] { return std::make_unique<ContactAlter>(); }},
    {"TrainerAlter", &schema::table::Trainer, [] { return std::make_unique<TrainerAlter>(); }},
    {"EmployerAlter", &schema::table::Employer, [] { return std::make_unique<EmployerAlter>(); }},
    {"UserAlter", &schema::table::User, [] { return std::make_unique<UserAlter>(); }},
    {"RoleAlter", &schema::table::Role, [] { return std::make_unique<RoleAlter>(); }},
    {"DefaultEntryPermissionAlter", &schema::table::DefaultEntryPermission, [] { return std::make_unique<DefaultEntryPermissionAlter>(); }},
    {"DefaultEventPermissionAlter", &schema::table::DefaultEventPermission, [] { return std::make_unique<DefaultEventPermissionAlter>(); }},
    {"EntryPermissionAlter", &schema::table::EntryPermission, [] { return std::make_unique<EntryPermissionAlter>(); }},
    {"EventPermissionAlter", &schema::table::EventPermission, [] { return std::make_unique<EventPermissionAlter>(); }},
    {"VSRSubmissionAlter", &schema::table::VSRSubmission, [] { return std::make_unique<VSRSubmissionAlter>(); }},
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
