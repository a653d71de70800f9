// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/Records.h"

#include "core/comException.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

AcademicTranscriptRuleAlter::AcademicTranscriptRuleAlter()
    : Record(schema::table::AcademicTranscriptRule),
      brand(*this, schema::column::AcademicTranscriptRule_brand),
      course(*this, schema::column::AcademicTranscriptRule_course),
      isApprenticeship(*this, schema::column::AcademicTranscriptRule_isApprenticeship),
      isDisclosed(*this, schema::column::AcademicTranscriptRule_isDisclosed),
      report(*this, schema::column::AcademicTranscriptRule_report),
      report2(*this, schema::column::AcademicTranscriptRule_report2),
      report3(*this, schema::column::AcademicTranscriptRule_report3),
      reportTo(*this, schema::column::AcademicTranscriptRule_reportTo)
{
}

AcademicTranscriptRuleAlter::~AcademicTranscriptRuleAlter() = default;

AgentAlter::AgentAlter()
    : Record(schema::table::Agent),
      address(*this, schema::column::Agent_address),
      commission(*this, schema::column::Agent_commission),
      email(*this, schema::column::Agent_email),
      group(*this, schema::column::Agent_group),
      mailingAddress(*this, schema::column::Agent_mailingAddress),
      mailingAsAbove(*this, schema::column::Agent_mailingAsAbove),
      name(*this, schema::column::Agent_name),
      overseasAddress(*this, schema::column::Agent_overseasAddress),
      phone(*this, schema::column::Agent_phone),
      archived(*this, schema::table::Agent)
{
}

AgentAlter::~AgentAlter() = default;

AgentGroupAlter::AgentGroupAlter()
    : Record(schema::table::AgentGroup),
      name(*this, schema::column::AgentGroup_name),
      archived(*this, schema::table::AgentGroup)
{
}

AgentGroupAlter::~AgentGroupAlter() = default;

ApprenticeshipCentreAlter::ApprenticeshipCentreAlter()
    : Record(schema::table::ApprenticeshipCentre),
      address(*this, schema::column::ApprenticeshipCentre_address),
      email(*this, schema::column::ApprenticeshipCentre_email),
      facsimile(*this, schema::column::ApprenticeshipCentre_facsimile),
      mailingAddress(*this, schema::column::ApprenticeshipCentre_mailingAddress),
      mailingAsAbove(*this, schema::column::ApprenticeshipCentre_mailingAsAbove),
      name(*this, schema::column::ApprenticeshipCentre_name),
      phone(*this, schema::column::ApprenticeshipCentre_phone),
      archived(*this, schema::table::ApprenticeshipCentre)
{
}

ApprenticeshipCentreAlter::~ApprenticeshipCentreAlter() = default;

ArchiveBoxAlter::ArchiveBoxAlter()
    : Record(schema::table::ArchiveBox),
      name(*this, schema::column::ArchiveBox_name),
      number(*this, schema::column::ArchiveBox_number),
      summary(*this, schema::column::ArchiveBox_summary),
      archived(*this, schema::table::ArchiveBox)
{
}

ArchiveBoxAlter::~ArchiveBoxAlter() = default;

AssessmentMethodAlter::AssessmentMethodAlter()
    : Record(schema::table::AssessmentMethod),
      key(*this, schema::column::AssessmentMethod_key),
      name(*this, schema::column::AssessmentMethod_name),
      archived(*this, schema::table::AssessmentMethod)
{
}

AssessmentMethodAlter::~AssessmentMethodAlter() = default;

AvetmissEnrolmentAlter::AvetmissEnrolmentAlter()
    : Record(schema::table::AvetmissEnrolment),
      avetmiss(*this, schema::column::AvetmissEnrolment_avetmiss),
      enrolment(*this, schema::column::AvetmissEnrolment_enrolment)
{
}

AvetmissEnrolmentAlter::~AvetmissEnrolmentAlter() = default;

AvetmissFundingAlter::AvetmissFundingAlter()
    : Record(schema::table::AvetmissFunding),
      avetmiss(*this, schema::column::AvetmissFunding_avetmiss),
      type(*this, schema::column::AvetmissFunding_type)
{
}

AvetmissFundingAlter::~AvetmissFundingAlter() = default;

BrandAlter::BrandAlter()
    : Record(schema::table::Brand),
      name(*this, schema::column::Brand_name),
      archived(*this, schema::table::Brand)
{
}

BrandAlter::~BrandAlter() = default;

BulkEventBulkAlter::BulkEventBulkAlter()
    : Record(schema::table::BulkEventBulk),
      mark(*this, schema::column::BulkEventBulk_mark)
{
}

BulkEventBulkAlter::~BulkEventBulkAlter() = default;

CancellationReasonAlter::CancellationReasonAlter()
    : Record(schema::table::CancellationReason),
      formal(*this, schema::column::CancellationReason_formal),
      name(*this, schema::column::CancellationReason_name)
{
}

CancellationReasonAlter::~CancellationReasonAlter() = default;

CertificateRuleAlter::CertificateRuleAlter()
    : Record(schema::table::CertificateRule),
      brand(*this, schema::column::CertificateRule_brand),
      course(*this, schema::column::CertificateRule_course),
      isApprenticeship(*this, schema::column::CertificateRule_isApprenticeship),
      isDisclosed(*this, schema::column::CertificateRule_isDisclosed),
      report(*this, schema::column::CertificateRule_report),
      report2(*this, schema::column::CertificateRule_report2),
      report3(*this, schema::column::CertificateRule_report3),
      reportTo(*this, schema::column::CertificateRule_reportTo)
{
}

CertificateRuleAlter::~CertificateRuleAlter() = default;

CourseFolderAlter::CourseFolderAlter()
    : Record(schema::table::CourseFolder),
      course(*this, schema::column::CourseFolder_course),
      name(*this, schema::column::CourseFolder_name),
      sequence(*this, schema::column::CourseFolder_sequence)
{
}

CourseFolderAlter::~CourseFolderAlter() = default;

CourseFolderHasModuleAlter::CourseFolderHasModuleAlter()
    : Record(schema::table::CourseFolderHasModule),
      course(*this, schema::column::CourseFolderHasModule_course),
      courseFolder(*this, schema::column::CourseFolderHasModule_courseFolder),
      module(*this, schema::column::CourseFolderHasModule_module)
{
}

CourseFolderHasModuleAlter::~CourseFolderHasModuleAlter() = default;

CourseHasUnitOfStudyAlter::CourseHasUnitOfStudyAlter()
    : Record(schema::table::CourseHasUnitOfStudy),
      course(*this, schema::column::CourseHasUnitOfStudy_course),
      unitOfStudy(*this, schema::column::CourseHasUnitOfStudy_unitOfStudy)
{
}

CourseHasUnitOfStudyAlter::~CourseHasUnitOfStudyAlter() = default;

CourseStudyModeAlter::CourseStudyModeAlter()
    : Record(schema::table::CourseStudyMode),
      course(*this, schema::column::CourseStudyMode_course),
      duration(*this, schema::column::CourseStudyMode_duration),
      studyLoad(*this, schema::column::CourseStudyMode_load),
      studyMode(*this, schema::column::CourseStudyMode_studyMode)
{
}

CourseStudyModeAlter::~CourseStudyModeAlter() = default;

DefaultFeaturePermissionAlter::DefaultFeaturePermissionAlter()
    : Record(schema::table::DefaultFeaturePermission),
      execute(*this, schema::column::DefaultFeaturePermission_execute),
      role(*this, schema::column::DefaultFeaturePermission_role),
      sequence(*this, schema::column::DefaultFeaturePermission_sequence)
{
}

DefaultFeaturePermissionAlter::~DefaultFeaturePermissionAlter() = default;

DefaultReportPermissionAlter::DefaultReportPermissionAlter()
    : Record(schema::table::DefaultReportPermission),
      execute(*this, schema::column::DefaultReportPermission_execute),
      role(*this, schema::column::DefaultReportPermission_role),
      sequence(*this, schema::column::DefaultReportPermission_sequence)
{
}

DefaultReportPermissionAlter::~DefaultReportPermissionAlter() = default;

DeliveryLocationAlter::IsEmployer::IsEmployer(DeliveryLocationAlter& parent)
    : RecordExtend(parent, schema::column::DeliveryLocationIsEmployer_deliveryLocation),
      employer(*this, schema::column::DeliveryLocationIsEmployer_employer)
{
}

DeliveryLocationAlter::IsEmployer::~IsEmployer() = default;

DeliveryLocationAlter::DeliveryLocationAlter()
    : Record(schema::table::DeliveryLocation),
      isEmployer(*this),
      address(*this, schema::column::DeliveryLocation_address),
      identifier(*this, schema::column::DeliveryLocation_identifier),
      name(*this, schema::column::DeliveryLocation_name),
      summary(*this, schema::column::DeliveryLocation_summary),
      archived(*this, schema::table::DeliveryLocation)
{
}

DeliveryLocationAlter::~DeliveryLocationAlter() = default;

DeliveryMethodAlter::DeliveryMethodAlter()
    : Record(schema::table::DeliveryMethod),
      avetmiss7(*this, schema::column::DeliveryMethod_avetmiss7),
      external(*this, schema::column::DeliveryMethod_external),
      help(*this, schema::column::DeliveryMethod_help),
      internal(*this, schema::column::DeliveryMethod_internal),
      key(*this, schema::column::DeliveryMethod_key),
      name(*this, schema::column::DeliveryMethod_name),
      predominant(*this, schema::column::DeliveryMethod_predominant),
      rapt7(*this, schema::column::DeliveryMethod_rapt7),
      raptPredominant(*this, schema::column::DeliveryMethod_raptPredominant),
      raptSupplementary1(*this, schema::column::DeliveryMethod_raptSupplementary1),
      raptSupplementary2(*this, schema::column::DeliveryMethod_raptSupplementary2),
      workplace(*this, schema::column::DeliveryMethod_workplace),
      archived(*this, schema::table::DeliveryMethod)
{
}

DeliveryMethodAlter::~DeliveryMethodAlter() = default;

EmailSettingsAlter::EmailSettingsAlter()
    : Record(schema::table::EmailSettings),
      domain(*this, schema::column::EmailSettings_domain),
      enabled(*this, schema::column::EmailSettings_enabled),
      key(*this, schema::column::EmailSettings_key)
{
}

EmailSettingsAlter::~EmailSettingsAlter() = default;

EmployerGroupAlter::EmployerGroupAlter()
    : Record(schema::table::EmployerGroup),
      name(*this, schema::column::EmployerGroup_name),
      archived(*this, schema::table::EmployerGroup)
{
}

EmployerGroupAlter::~EmployerGroupAlter() = default;

EventReferenceBookAlter::EventReferenceBookAlter()
    : Record(schema::table::EventReferenceBook),
      size(*this, schema::column::EventReferenceBook_size),
      startsWith(*this, schema::column::EventReferenceBook_startsWith),
      type(*this, schema::column::EventReferenceBook_type)
{
}

EventReferenceBookAlter::~EventReferenceBookAlter() = default;

EventReferenceTypeAlter::EventReferenceTypeAlter()
    : Record(schema::table::EventReferenceType),
      name(*this, schema::column::EventReferenceType_name)
{
}

EventReferenceTypeAlter::~EventReferenceTypeAlter() = default;

FeaturePermissionAlter::FeaturePermissionAlter()
    : Record(schema::table::FeaturePermission),
      execute(*this, schema::column::FeaturePermission_execute),
      feature(*this, schema::column::FeaturePermission_feature),
      role(*this, schema::column::FeaturePermission_role),
      sequence(*this, schema::column::FeaturePermission_sequence)
{
}

FeaturePermissionAlter::~FeaturePermissionAlter() = default;

HearAboutUsAlter::HearAboutUsAlter()
    : Record(schema::table::HearAboutUs),
      name(*this, schema::column::HearAboutUs_name),
      specify(*this, schema::column::HearAboutUs_specify)
{
}

HearAboutUsAlter::~HearAboutUsAlter() = default;

ImportOptionsAlter::ImportOptionsAlter()
    : Record(schema::table::ImportOptions),
      avetmissSystem(*this, schema::column::ImportOptions_avetmissSystem),
      cancelIfNoActivityForXMonths(*this, schema::column::ImportOptions_cancelIfNoActivityForXMonths),
      cancelIfNoLongerTraining(*this, schema::column::ImportOptions_cancelIfNoLongerTraining),
      didNotStartIfWithdrawnHoursIsZero(*this, schema::column::ImportOptions_didNotStartIfWithdrawnHoursIsZero),
      didNotStartProposedInCancelled(*this, schema::column::ImportOptions_didNotStartProposedInCancelled),
      didNotStartProposedInCompletedSuccessfully(*this, schema::column::ImportOptions_didNotStartProposedInCompletedSuccessfully),
      didNotStartProposedInCompletedUnsuccessfully(*this, schema::column::ImportOptions_didNotStartProposedInCompletedUnsuccessfully),
      didNotStartStartedInCancelled(*this, schema::column::ImportOptions_didNotStartStartedInCancelled),
      didNotStartStartedInCompletedSuccessfully(*this, schema::column::ImportOptions_didNotStartStartedInCompletedSuccessfully),
      didNotStartStartedInCompletedUnsuccessfully(*this, schema::column::ImportOptions_didNotStartStartedInCompletedUnsuccessfully),
      mergeEnrolments(*this, schema::column::ImportOptions_mergeEnrolments),
      singleModuleEnrolments(*this, schema::column::ImportOptions_singleModuleEnrolments),
      unsuccessfulIfNoWithdrawn(*this, schema::column::ImportOptions_unsuccessfulIfNoWithdrawn)
{
}

ImportOptionsAlter::~ImportOptionsAlter() = default;

IndustryAlter::IndustryAlter()
    : Record(schema::table::Industry),
      name(*this, schema::column::Industry_name)
{
}

IndustryAlter::~IndustryAlter() = default;

IntakeAlter::IntakeAlter()
    : Record(schema::table::Intake),
      course(*this, schema::column::Intake_course),
      courseTemplate(*this, schema::column::Intake_courseTemplate),
      deliveryLocation(*this, schema::column::Intake_deliveryLocation),
      finishDate(*this, schema::column::Intake_finishDate),
      group(*this, schema::column::Intake_group),
      identifier(*this, schema::column::Intake_identifier),
      name(*this, schema::column::Intake_name),
      slot(*this, schema::column::Intake_slot),
      startDate(*this, schema::column::Intake_startDate),
      studyMode(*this, schema::column::Intake_studyMode),
      summary(*this, schema::column::Intake_summary),
      archived(*this, schema::table::Intake)
{
}

IntakeAlter::~IntakeAlter() = default;

LetterRuleAlter::LetterRuleAlter()
    : Record(schema::table::LetterRule),
      brand(*this, schema::column::LetterRule_brand),
      course(*this, schema::column::LetterRule_course),
      isApprenticeship(*this, schema::column::LetterRule_isApprenticeship),
      isDisclosed(*this, schema::column::LetterRule_isDisclosed),
      letter(*this, schema::column::LetterRule_letter),
      report(*this, schema::column::LetterRule_report),
      report2(*this, schema::column::LetterRule_report2),
      report3(*this, schema::column::LetterRule_report3),
      reportTo(*this, schema::column::LetterRule_reportTo)
{
}

LetterRuleAlter::~LetterRuleAlter() = default;

LetterTypeAlter::LetterTypeAlter()
    : Record(schema::table::LetterType),
      name(*this, schema::column::LetterType_name),
      notSentSince(*this, schema::column::LetterType_notSentSince),
      archived(*this, schema::table::LetterType)
{
}

LetterTypeAlter::~LetterTypeAlter() = default;

LocadexAlter::LocadexAlter()
    : Record(schema::table::Locadex),
      data(*this, schema::column::Locadex_data),
      updated(*this, schema::column::Locadex_updated)
{
}

LocadexAlter::~LocadexAlter() = default;

MarkAlter::MarkAlter()
    : Record(schema::table::Mark),
      code(*this, schema::column::Mark_code),
      isSuccess(*this, schema::column::Mark_isSuccess),
      name(*this, schema::column::Mark_name),
      outcome(*this, schema::column::Mark_outcome),
      type(*this, schema::column::Mark_type),
      archived(*this, schema::table::Mark)
{
}

MarkAlter::~MarkAlter() = default;

OtherFeeAlter::OtherFeeAlter()
    : Record(schema::table::OtherFee),
      name(*this, schema::column::OtherFee_name),
      archived(*this, schema::table::OtherFee)
{
}

OtherFeeAlter::~OtherFeeAlter() = default;

PackageAlter::PackageAlter()
    : Record(schema::table::Package),
      identifier(*this, schema::column::Package_identifier),
      name(*this, schema::column::Package_name),
      summary(*this, schema::column::Package_summary),
      archived(*this, schema::table::Package)
{
}

PackageAlter::~PackageAlter() = default;

PasswordAlter::PasswordAlter()
    : Record(schema::table::Password),
      change(*this, schema::column::Password_change),
      confirm(*this, schema::column::Password_confirm),
      isRequired(*this, schema::column::Password_isRequired),
      verify(*this, schema::column::Password_verify)
{
}

PasswordAlter::~PasswordAlter() = default;

PaymentMethodAlter::PaymentMethodAlter()
    : Record(schema::table::PaymentMethod),
      name(*this, schema::column::PaymentMethod_name),
      archived(*this, schema::table::PaymentMethod)
{
}

PaymentMethodAlter::~PaymentMethodAlter() = default;

PlacementAlter::PlacementAlter()
    : Record(schema::table::Placement),
      at(*this, schema::column::Placement_at),
      commencementDate(*this, schema::column::Placement_commencementDate),
      completionDate(*this, schema::column::Placement_completionDate),
      enrolment(*this, schema::column::Placement_enrolment)
{
}

PlacementAlter::~PlacementAlter() = default;

PolicyAlter::PolicyAlter()
    : Record(schema::table::Policy),
      academicTranscript(*this, schema::column::Policy_academicTranscript),
      academicTranscriptNotSentSince(*this, schema::column::Policy_academicTranscriptNotSentSince),
      academicTranscriptNumbers(*this, schema::column::Policy_academicTranscriptNumbers),
      administrationPayment(*this, schema::column::Policy_administrationPayment),
      agent(*this, schema::column::Policy_agent),
      apprenticeshipCentre(*this, schema::column::Policy_apprenticeshipCentre),
      apprenticeshipDates(*this, schema::column::Policy_apprenticeshipDates),
      brand(*this, schema::column::Policy_brand),
      certificateNotSentSince(*this, schema::column::Policy_certificateNotSentSince),
      certificateNumbers(*this, schema::column::Policy_certificateNumbers),
      certificatePrintDirect(*this, schema::column::Policy_certificatePrintDirect),
      certificatePrintOnSave(*this, schema::column::Policy_certificatePrintOnSave),
      concessionReference(*this, schema::column::Policy_concessionReference),
      currentEmployer(*this, schema::column::Policy_currentEmployer),
      email(*this, schema::column::Policy_email),
      employee(*this, schema::column::Policy_employee),
      employer(*this, schema::column::Policy_employer),
      employerAsDeliveryLocation(*this, schema::column::Policy_employerAsDeliveryLocation),
      employerContact(*this, schema::column::Policy_employerContact),
      employerEvent(*this, schema::column::Policy_employerEvent),
      employerGroup(*this, schema::column::Policy_employerGroup),
      employerIsPlacement(*this, schema::column::Policy_employerIsPlacement),
      employmentAgency(*this, schema::column::Policy_employmentAgency),
      enrolmentBasedOn(*this, schema::column::Policy_enrolmentBasedOn),
      enrolmentLink(*this, schema::column::Policy_enrolmentLink),
      enrolmentNonAvetmiss(*this, schema::column::Policy_enrolmentNonAvetmiss),
      enrolmentSurvey(*this, schema::column::Policy_enrolmentSurvey),
      eventBackDated(*this, schema::column::Policy_eventBackDated),
      evidenceVerifiedSince(*this, schema::column::Policy_evidenceVerifiedSince),
      generateTrainingPlanRevisedMonths(*this, schema::column::Policy_generateTrainingPlanRevisedMonths),
      industry(*this, schema::column::Policy_industry),
      intakeGroup(*this, schema::column::Policy_intakeGroup),
      intakeNotGroup(*this, schema::column::Policy_intakeNotGroup),
      intakeOrGroup(*this, schema::column::Policy_intakeOrGroup),
      invoiceAutomaticPayment(*this, schema::column::Policy_invoiceAutomaticPayment),
      invoiceDueDays(*this, schema::column::Policy_invoiceDueDays),
      invoiceDueSince(*this, schema::column::Policy_invoiceDueSince),
      invoiceNumbers(*this, schema::column::Policy_invoiceNumbers),
      invoiceReferences(*this, schema::column::Policy_invoiceReferences),
      invoiceToEmployer(*this, schema::column::Policy_invoiceToEmployer),
      letter(*this, schema::column::Policy_letter),
      letterNotSent(*this, schema::column::Policy_letterNotSent),
      moduleRefresher(*this, schema::column::Policy_moduleRefresher),
      placement(*this, schema::column::Policy_placement),
      preEnrolment(*this, schema::column::Policy_preEnrolment),
      preFundingRequired(*this, schema::column::Policy_preFundingRequired),
      program(*this, schema::column::Policy_program),
      raptEvidenceViaInterimMark(*this, schema::column::Policy_raptEvidenceViaInterimMark),
      receiptNumbers(*this, schema::column::Policy_receiptNumbers),
      reportToNCVER(*this, schema::column::Policy_reportToNCVER),
      school(*this, schema::column::Policy_school),
      simpleDates(*this, schema::column::Policy_simpleDates),
      sms(*this, schema::column::Policy_sms),
      smsDomain(*this, schema::column::Policy_smsDomain),
      statementOfAttainmentMultiple(*this, schema::column::Policy_statementOfAttainmentMultiple),
      statementOfAttainmentNotSentSince(*this, schema::column::Policy_statementOfAttainmentNotSentSince),
      statementOfAttainmentNumbers(*this, schema::column::Policy_statementOfAttainmentNumbers),
      statementOfAttendance(*this, schema::column::Policy_statementOfAttendance),
      statementOfAttendanceNotSentSince(*this, schema::column::Policy_statementOfAttendanceNotSentSince),
      statementOfAttendanceNumbers(*this, schema::column::Policy_statementOfAttendanceNumbers),
      statementOfParticipation(*this, schema::column::Policy_statementOfParticipation),
      statementOfParticipationNotSentSince(*this, schema::column::Policy_statementOfParticipationNotSentSince),
      statementOfParticipationNumbers(*this, schema::column::Policy_statementOfParticipationNumbers),
      studentAddressesAreMandatory(*this, schema::column::Policy_studentAddressesAreMandatory),
      studentAvetmissNotSpecified(*this, schema::column::Policy_studentAvetmissNotSpecified),
      studyMode(*this, schema::column::Policy_studyMode),
      subcontractor(*this, schema::column::Policy_subcontractor),
      suspendActiveWithdrawn(*this, schema::column::Policy_suspendActiveWithdrawn),
      suspendRemainingDidNotStart(*this, schema::column::Policy_suspendRemainingDidNotStart),
      task(*this, schema::column::Policy_task),
      tfn(*this, schema::column::Policy_tfn),
      trainerDefault(*this, schema::column::Policy_trainerDefault),
      trainingPlanMethod(*this, schema::column::Policy_trainingPlanMethod),
      tuitionFeeDefaultToZero(*this, schema::column::Policy_tuitionFeeDefaultToZero),
      tuitionFeeRate(*this, schema::column::Policy_tuitionFeeRate),
      tuitionFeeRateEachYear(*this, schema::column::Policy_tuitionFeeRateEachYear),
      usiAllowSingleDayExemption(*this, schema::column::Policy_usiAllowSingleDayExemption),
      usiToEnrol(*this, schema::column::Policy_usiToEnrol),
      usiToIssue(*this, schema::column::Policy_usiToIssue),
      vetFeeHelp(*this, schema::column::Policy_vetFeeHelp),
      vetFeeHelpNumber(*this, schema::column::Policy_vetFeeHelpNumber),
      vetFeeHelpSeparate(*this, schema::column::Policy_vetFeeHelpSeparate),
      vetInSchools(*this, schema::column::Policy_vetInSchools),
      victorianStudentNumber(*this, schema::column::Policy_victorianStudentNumber)
{
}

PolicyAlter::~PolicyAlter() = default;

ProgramAlter::ProgramAlter()
    : Record(schema::table::Program),
      name(*this, schema::column::Program_name),
      archived(*this, schema::table::Program)
{
}

ProgramAlter::~ProgramAlter() = default;

RefresherLetterSettingsAlter::RefresherLetterSettingsAlter()
    : Record(schema::table::RefresherLetterSettings),
      aheadCount(*this, schema::column::RefresherLetterSettings_aheadCount),
      aheadType(*this, schema::column::RefresherLetterSettings_aheadType),
      contextCount(*this, schema::column::RefresherLetterSettings_contextCount),
      contextType(*this, schema::column::RefresherLetterSettings_contextType),
      earlyCount(*this, schema::column::RefresherLetterSettings_earlyCount),
      earlyType(*this, schema::column::RefresherLetterSettings_earlyType),
      missedCount(*this, schema::column::RefresherLetterSettings_missedCount),
      missedType(*this, schema::column::RefresherLetterSettings_missedType)
{
}

RefresherLetterSettingsAlter::~RefresherLetterSettingsAlter() = default;

ReportAlter::Builtin::Builtin(ReportAlter& parent)
    : RecordExtend(parent, schema::column::ReportBuiltin_report),
      name(*this, schema::column::ReportBuiltin_name)
{
}

ReportAlter::Builtin::~Builtin() = default;

ReportAlter::ReportAlter()
    : Record(schema::table::Report),
      builtin(*this),
      bulkOnly(*this, schema::column::Report_bulkOnly),
      current(*this, schema::column::Report_current),
      name(*this, schema::column::Report_name),
      type(*this, schema::column::Report_type),
      archived(*this, schema::table::Report)
{
}

ReportAlter::~ReportAlter() = default;

ReportPermissionAlter::ReportPermissionAlter()
    : Record(schema::table::ReportPermission),
      execute(*this, schema::column::ReportPermission_execute),
      report(*this, schema::column::ReportPermission_report),
      role(*this, schema::column::ReportPermission_role),
      sequence(*this, schema::column::ReportPermission_sequence)
{
}

ReportPermissionAlter::~ReportPermissionAlter() = default;

SMSSettingsAlter::SMSSettingsAlter()
    : Record(schema::table::SMSSettings),
      enabled(*this, schema::column::SMSSettings_enabled),
      key(*this, schema::column::SMSSettings_key),
      senderName(*this, schema::column::SMSSettings_senderName),
      senderNumber(*this, schema::column::SMSSettings_senderNumber),
      senderNumberOrName(*this, schema::column::SMSSettings_senderNumberOrName),
      user(*this, schema::column::SMSSettings_user)
{
}

SMSSettingsAlter::~SMSSettingsAlter() = default;

SchoolAlter::SchoolAlter()
    : Record(schema::table::School),
      address(*this, schema::column::School_address),
      email(*this, schema::column::School_email),
      facsimile(*this, schema::column::School_facsimile),
      mailingAddress(*this, schema::column::School_mailingAddress),
      mailingAsAbove(*this, schema::column::School_mailingAsAbove),
      name(*this, schema::column::School_name),
      phone(*this, schema::column::School_phone),
      type(*this, schema::column::School_type),
      waSchoolNumber(*this, schema::column::School_waSchoolNumber),
      archived(*this, schema::table::School)
{
}

SchoolAlter::~SchoolAlter() = default;

SessionAlter::SessionAlter()
    : Record(schema::table::Session),
      heartbeat(*this, schema::column::Session_heartbeat),
      start(*this, schema::column::Session_start),
      user(*this, schema::column::Session_user)
{
}

SessionAlter::~SessionAlter() = default;

StatementOfAttainmentRuleAlter::StatementOfAttainmentRuleAlter()
    : Record(schema::table::StatementOfAttainmentRule),
      brand(*this, schema::column::StatementOfAttainmentRule_brand),
      course(*this, schema::column::StatementOfAttainmentRule_course),
      isApprenticeship(*this, schema::column::StatementOfAttainmentRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfAttainmentRule_isDisclosed),
      report(*this, schema::column::StatementOfAttainmentRule_report),
      report2(*this, schema::column::StatementOfAttainmentRule_report2),
      report3(*this, schema::column::StatementOfAttainmentRule_report3),
      reportTo(*this, schema::column::StatementOfAttainmentRule_reportTo)
{
}

StatementOfAttainmentRuleAlter::~StatementOfAttainmentRuleAlter() = default;

StatementOfAttendanceRuleAlter::StatementOfAttendanceRuleAlter()
    : Record(schema::table::StatementOfAttendanceRule),
      brand(*this, schema::column::StatementOfAttendanceRule_brand),
      course(*this, schema::column::StatementOfAttendanceRule_course),
      isApprenticeship(*this, schema::column::StatementOfAttendanceRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfAttendanceRule_isDisclosed),
      report(*this, schema::column::StatementOfAttendanceRule_report),
      report2(*this, schema::column::StatementOfAttendanceRule_report2),
      report3(*this, schema::column::StatementOfAttendanceRule_report3),
      reportTo(*this, schema::column::StatementOfAttendanceRule_reportTo)
{
}

StatementOfAttendanceRuleAlter::~StatementOfAttendanceRuleAlter() = default;

StatementOfParticipationRuleAlter::StatementOfParticipationRuleAlter()
    : Record(schema::table::StatementOfParticipationRule),
      brand(*this, schema::column::StatementOfParticipationRule_brand),
      course(*this, schema::column::StatementOfParticipationRule_course),
      isApprenticeship(*this, schema::column::StatementOfParticipationRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfParticipationRule_isDisclosed),
      report(*this, schema::column::StatementOfParticipationRule_report),
      report2(*this, schema::column::StatementOfParticipationRule_report2),
      report3(*this, schema::column::StatementOfParticipationRule_report3),
      reportTo(*this, schema::column::StatementOfParticipationRule_reportTo)
{
}

StatementOfParticipationRuleAlter::~StatementOfParticipationRuleAlter() = default;

StudyModeAlter::StudyModeAlter()
    : Record(schema::table::StudyMode),
      name(*this, schema::column::StudyMode_name)
{
}

StudyModeAlter::~StudyModeAlter() = default;

SubcontractorAlter::SubcontractorAlter()
    : Record(schema::table::Subcontractor),
      abn(*this, schema::column::Subcontractor_abn),
      name(*this, schema::column::Subcontractor_name)
{
}

SubcontractorAlter::~SubcontractorAlter() = default;

TitleAlter::TitleAlter()
    : Record(schema::table::Title),
      eftsl(*this, schema::column::Title_eftsl),
      vetFeeHelp(*this, schema::column::Title_vetFeeHelp),
      vetFeeHelpUc(*this, schema::column::Title_vetFeeHelpUc)
{
}

TitleAlter::~TitleAlter() = default;

TrainingOrganisationAlter::TrainingOrganisationAlter()
    : Record(schema::table::TrainingOrganisation),
      abn(*this, schema::column::TrainingOrganisation_abn),
      address(*this, schema::column::TrainingOrganisation_address),
      contact(*this, schema::column::TrainingOrganisation_contact),
      email(*this, schema::column::TrainingOrganisation_email),
      facsimile(*this, schema::column::TrainingOrganisation_facsimile),
      identifier(*this, schema::column::TrainingOrganisation_identifier),
      name(*this, schema::column::TrainingOrganisation_name),
      phone(*this, schema::column::TrainingOrganisation_phone),
      summary(*this, schema::column::TrainingOrganisation_summary),
      type(*this, schema::column::TrainingOrganisation_type)
{
}

TrainingOrganisationAlter::~TrainingOrganisationAlter() = default;

TrainingPlanAlter::TrainingPlanAlter()
    : Record(schema::table::TrainingPlan)
{
}

TrainingPlanAlter::~TrainingPlanAlter() = default;

TrainingPlanMethodAlter::TrainingPlanMethodAlter()
    : Record(schema::table::TrainingPlanMethod)
{
}

TrainingPlanMethodAlter::~TrainingPlanMethodAlter() = default;

UniqueStudentIdentifierContactAlter::UniqueStudentIdentifierContactAlter()
    : Record(schema::table::UniqueStudentIdentifierContact),
      countryOfBirth(*this, schema::column::UniqueStudentIdentifierContact_countryOfBirth),
      townOrCityOfBirth(*this, schema::column::UniqueStudentIdentifierContact_townOrCityOfBirth)
{
}

UniqueStudentIdentifierContactAlter::~UniqueStudentIdentifierContactAlter() = default;

UniqueStudentIdentifierCreateAlter::UniqueStudentIdentifierCreateAlter()
    : Record(schema::table::UniqueStudentIdentifierCreate),
      documentType(*this, schema::column::UniqueStudentIdentifierCreate_documentType)
{
}

UniqueStudentIdentifierCreateAlter::~UniqueStudentIdentifierCreateAlter() = default;

UniqueStudentIdentifierDriversLicenceAlter::UniqueStudentIdentifierDriversLicenceAlter()
    : Record(schema::table::UniqueStudentIdentifierDriversLicence),
      number(*this, schema::column::UniqueStudentIdentifierDriversLicence_number),
      state(*this, schema::column::UniqueStudentIdentifierDriversLicence_state)
{
}

UniqueStudentIdentifierDriversLicenceAlter::~UniqueStudentIdentifierDriversLicenceAlter() = default;

UniqueStudentIdentifierLocateAlter::UniqueStudentIdentifierLocateAlter()
    : Record(schema::table::UniqueStudentIdentifierLocate),
      email(*this, schema::column::UniqueStudentIdentifierLocate_email),
      givenName(*this, schema::column::UniqueStudentIdentifierLocate_givenName),
      middleNames(*this, schema::column::UniqueStudentIdentifierLocate_middleNames),
      mobile(*this, schema::column::UniqueStudentIdentifierLocate_mobile),
      townOrCityOfBirth(*this, schema::column::UniqueStudentIdentifierLocate_townOrCityOfBirth)
{
}

UniqueStudentIdentifierLocateAlter::~UniqueStudentIdentifierLocateAlter() = default;

UniqueStudentIdentifierPassportAlter::UniqueStudentIdentifierPassportAlter()
    : Record(schema::table::UniqueStudentIdentifierPassport),
      number(*this, schema::column::UniqueStudentIdentifierPassport_number)
{
}

UniqueStudentIdentifierPassportAlter::~UniqueStudentIdentifierPassportAlter() = default;

UniqueStudentIdentifierSettingsAlter::UniqueStudentIdentifierSettingsAlter()
    : Record(schema::table::UniqueStudentIdentifierSettings),
      keyStore(*this, schema::column::UniqueStudentIdentifierSettings_keyStore),
      requestGenerator(*this, schema::column::UniqueStudentIdentifierSettings_requestGenerator)
{
}

UniqueStudentIdentifierSettingsAlter::~UniqueStudentIdentifierSettingsAlter() = default;

UniqueStudentIdentifierVisaAlter::UniqueStudentIdentifierVisaAlter()
    : Record(schema::table::UniqueStudentIdentifierVisa),
      passportNumber(*this, schema::column::UniqueStudentIdentifierVisa_passportNumber)
{
}

UniqueStudentIdentifierVisaAlter::~UniqueStudentIdentifierVisaAlter() = default;

UnitOfStudyHasModuleAlter::UnitOfStudyHasModuleAlter()
    : Record(schema::table::UnitOfStudyHasModule),
      module(*this, schema::column::UnitOfStudyHasModule_module),
      unitOfStudy(*this, schema::column::UnitOfStudyHasModule_unitOfStudy)
{
}

UnitOfStudyHasModuleAlter::~UnitOfStudyHasModuleAlter() = default;

VSRSettingsAlter::VSRSettingsAlter()
    : Record(schema::table::VSRSettings),
      dayDue(*this, schema::column::VSRSettings_dayDue),
      pass(*this, schema::column::VSRSettings_pass),
      user(*this, schema::column::VSRSettings_user)
{
}

VSRSettingsAlter::~VSRSettingsAlter() = default;

VetFeeHelpUcUnitOfStudyAlter::VetFeeHelpUcUnitOfStudyAlter()
    : Record(schema::table::VetFeeHelpUcUnitOfStudy),
      mark(*this, schema::column::VetFeeHelpUcUnitOfStudy_mark),
      previous(*this, schema::column::VetFeeHelpUcUnitOfStudy_previous),
      submission(*this, schema::column::VetFeeHelpUcUnitOfStudy_submission),
      unitOfStudy(*this, schema::column::VetFeeHelpUcUnitOfStudy_unitOfStudy)
{
}

VetFeeHelpUcUnitOfStudyAlter::~VetFeeHelpUcUnitOfStudyAlter() = default;

WordAlter::WordAlter()
    : Record(schema::table::Word),
      word(*this, schema::column::Word_word)
{
}

WordAlter::~WordAlter() = default;

XeroSettingsAlter::XeroSettingsAlter()
    : Record(schema::table::XeroSettings),
      customerKey(*this, schema::column::XeroSettings_customerKey),
      customerSecret(*this, schema::column::XeroSettings_customerSecret),
      enabled(*this, schema::column::XeroSettings_enabled)
{
}

XeroSettingsAlter::~XeroSettingsAlter() = default;

CourseAlter::Supersede::Supersede(CourseAlter& parent)
    : RecordChild(schema::column::CourseSupersede_course),
      supersedes(record(), schema::column::CourseSupersede_supersedes),
      _parent(parent)
{
}

CourseAlter::Supersede::~Supersede() = default;

CourseAlter::CourseAlter()
    : Record(schema::table::Course),
      supersedes(*this, [this] { return new Supersede(*this); }),
      anzsco(*this, schema::column::Course_anzsco),
      basedOn(*this, schema::column::Course_basedOn),
      countAs(*this, schema::column::Course_countAs),
      defaultUniqueSupervisedHours(*this, schema::column::Course_defaultUniqueSupervisedHours),
      fieldOfEducation(*this, schema::column::Course_fieldOfEducation),
      identifier(*this, schema::column::Course_identifier),
      industry(*this, schema::column::Course_industry),
      isVet(*this, schema::column::Course_isVet),
      levelOfEducation(*this, schema::column::Course_levelOfEducation),
      name(*this, schema::column::Course_name),
      nominalHours(*this, schema::column::Course_nominalHours),
      package(*this, schema::column::Course_package),
      recognition(*this, schema::column::Course_recognition),
      reportAs(*this, schema::column::Course_reportAs),
      suggestedWords(*this, schema::column::Course_suggestedWords),
      summary(*this, schema::column::Course_summary),
      vetFeeHelp(*this, schema::column::Course_vetFeeHelp),
      archived(*this, schema::table::Course)
{
}

CourseAlter::~CourseAlter() = default;

CourseTemplateAlter::Module::Module(CourseTemplateAlter& parent)
    : RecordChild(schema::column::CourseTemplateHasModule_courseTemplate),
      assignTrainer(record(), schema::column::CourseTemplateHasModule_assignTrainer),
      courseFolder(record(), schema::column::CourseTemplateHasModule_courseFolder),
      module(record(), schema::column::CourseTemplateHasModule_module),
      proposedEndCount(record(), schema::column::CourseTemplateHasModule_proposedEndCount),
      proposedEndDate(record(), schema::column::CourseTemplateHasModule_proposedEndDate),
      proposedEndType(record(), schema::column::CourseTemplateHasModule_proposedEndType),
      proposedStartCount(record(), schema::column::CourseTemplateHasModule_proposedStartCount),
      proposedStartDate(record(), schema::column::CourseTemplateHasModule_proposedStartDate),
      proposedStartType(record(), schema::column::CourseTemplateHasModule_proposedStartType),
      scheduledHours(record(), schema::column::CourseTemplateHasModule_scheduledHours),
      unitOfStudy(record(), schema::column::CourseTemplateHasModule_unitOfStudy),
      _parent(parent)
{
}

CourseTemplateAlter::Module::~Module() = default;

CourseTemplateAlter::UnitOfStudy::UnitOfStudy(CourseTemplateAlter& parent)
    : RecordChild(schema::column::CourseTemplateHasUnitOfStudy_courseTemplate),
      censusDate(record(), schema::column::CourseTemplateHasUnitOfStudy_censusDate),
      proposedEndDate(record(), schema::column::CourseTemplateHasUnitOfStudy_proposedEndDate),
      proposedStartDate(record(), schema::column::CourseTemplateHasUnitOfStudy_proposedStartDate),
      unitOfStudy(record(), schema::column::CourseTemplateHasUnitOfStudy_unitOfStudy),
      _parent(parent)
{
}

CourseTemplateAlter::UnitOfStudy::~UnitOfStudy() = default;

CourseTemplateAlter::CourseTemplateAlter()
    : Record(schema::table::CourseTemplate),
      modules(*this, [this] { return new Module(*this); }),
      unitsOfStudy(*this, [this] { return new UnitOfStudy(*this); }),
      assignTrainer(*this, schema::column::CourseTemplate_assignTrainer),
      attendance(*this, schema::column::CourseTemplate_attendance),
      behaviour(*this, schema::column::CourseTemplate_behaviour),
      course(*this, schema::column::CourseTemplate_course),
      deliveryLocation(*this, schema::column::CourseTemplate_deliveryLocation),
      deliveryMethod(*this, schema::column::CourseTemplate_deliveryMethod),
      employer(*this, schema::column::CourseTemplate_employer),
      enrolmentDate(*this, schema::column::CourseTemplate_enrolmentDate),
      funding(*this, schema::column::CourseTemplate_funding),
      intake(*this, schema::column::CourseTemplate_intake),
      mark(*this, schema::column::CourseTemplate_mark),
      name(*this, schema::column::CourseTemplate_name),
      proposedCommencementDate(*this, schema::column::CourseTemplate_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::CourseTemplate_proposedCompletionDate),
      reportTo(*this, schema::column::CourseTemplate_reportTo),
      uniqueSupervisedHours(*this, schema::column::CourseTemplate_uniqueSupervisedHours),
      archived(*this, schema::table::CourseTemplate)
{
}

CourseTemplateAlter::~CourseTemplateAlter() = default;

CourseTemplateBulkAlter::CourseTemplateBulkAlter()
    : Record(schema::table::CourseTemplateBulk),
      assignTrainer(*this, schema::column::CourseTemplateBulk_assignTrainer),
      assignTrainerChange(*this, schema::column::CourseTemplateBulk_assignTrainerChange),
      proposedEndChange(*this, schema::column::CourseTemplateBulk_proposedEndChange),
      proposedEndCount(*this, schema::column::CourseTemplateBulk_proposedEndCount),
      proposedEndDate(*this, schema::column::CourseTemplateBulk_proposedEndDate),
      proposedEndType(*this, schema::column::CourseTemplateBulk_proposedEndType),
      proposedStartChange(*this, schema::column::CourseTemplateBulk_proposedStartChange),
      proposedStartCount(*this, schema::column::CourseTemplateBulk_proposedStartCount),
      proposedStartDate(*this, schema::column::CourseTemplateBulk_proposedStartDate),
      proposedStartType(*this, schema::column::CourseTemplateBulk_proposedStartType)
{
}

CourseTemplateBulkAlter::~CourseTemplateBulkAlter() = default;

CoursePricingAlter::OtherFee::OtherFee(CoursePricingAlter& parent)
    : RecordChild(schema::column::CoursePricingOtherFee_pricing),
      amount(record(), schema::column::CoursePricingOtherFee_amount),
      type(record(), schema::column::CoursePricingOtherFee_type),
      _parent(parent)
{
}

CoursePricingAlter::OtherFee::~OtherFee() = default;

CoursePricingAlter::CoursePricingAlter()
    : Record(schema::table::CoursePricing),
      otherFees(*this, [this] { return new OtherFee(*this); }),
      course(*this, schema::column::CoursePricing_course),
      creditTransferFeeMethod(*this, schema::column::CoursePricing_creditTransferFeeMethod),
      creditTransferFeeRate(*this, schema::column::CoursePricing_creditTransferFeeRate),
      creditTransferFeeTotal(*this, schema::column::CoursePricing_creditTransferFeeTotal),
      name(*this, schema::column::CoursePricing_name),
      resourceFeeMethod(*this, schema::column::CoursePricing_resourceFeeMethod),
      resourceFeeRate(*this, schema::column::CoursePricing_resourceFeeRate),
      resourceFeeTotal(*this, schema::column::CoursePricing_resourceFeeTotal),
      rplFeeMethod(*this, schema::column::CoursePricing_rplFeeMethod),
      rplFeeRate(*this, schema::column::CoursePricing_rplFeeRate),
      rplFeeTotal(*this, schema::column::CoursePricing_rplFeeTotal),
      tuitionFeeMethod(*this, schema::column::CoursePricing_tuitionFeeMethod),
      tuitionFeeRate(*this, schema::column::CoursePricing_tuitionFeeRate),
      tuitionFeeTotal(*this, schema::column::CoursePricing_tuitionFeeTotal),
      archived(*this, schema::table::CoursePricing)
{
}

CoursePricingAlter::~CoursePricingAlter() = default;

ModuleAlter::Supersede::Supersede(ModuleAlter& parent)
    : RecordChild(schema::column::ModuleSupersede_module),
      equivalent(record(), schema::column::ModuleSupersede_equivalent),
      supersedes(record(), schema::column::ModuleSupersede_supersedes),
      _parent(parent)
{
}

ModuleAlter::Supersede::~Supersede() = default;

ModuleAlter::Variation::Variation(ModuleAlter& parent)
    : RecordChild(schema::column::ModuleVariation_module),
      nominalHours(record(), schema::column::ModuleVariation_nominalHours),
      reportTo(record(), schema::column::ModuleVariation_reportTo),
      scheduledHours(record(), schema::column::ModuleVariation_scheduledHours),
      _parent(parent)
{
}

ModuleAlter::Variation::~Variation() = default;

ModuleAlter::ModuleAlter()
    : Record(schema::table::Module),
      supersedes(*this, [this] { return new Supersede(*this); }),
      variations(*this, [this] { return new Variation(*this); }),
      basedOn(*this, schema::column::Module_basedOn),
      countAs(*this, schema::column::Module_countAs),
      defaultAssessmentMethod(*this, schema::column::Module_defaultAssessmentMethod),
      defaultDeliveryMethod(*this, schema::column::Module_defaultDeliveryMethod),
      fieldOfEducation(*this, schema::column::Module_fieldOfEducation),
      identifier(*this, schema::column::Module_identifier),
      isVet(*this, schema::column::Module_isVet),
      name(*this, schema::column::Module_name),
      nominalHours(*this, schema::column::Module_nominalHours),
      package(*this, schema::column::Module_package),
      reportAs(*this, schema::column::Module_reportAs),
      scheduledHours(*this, schema::column::Module_scheduledHours),
      summary(*this, schema::column::Module_summary),
      type(*this, schema::column::Module_type),
      archived(*this, schema::table::Module)
{
}

ModuleAlter::~ModuleAlter() = default;

ModuleRefresherAlter::Include::Include(ModuleRefresherAlter& parent)
    : RecordChild(schema::column::ModuleRefresherInclude_refresher),
      include(record(), schema::column::ModuleRefresherInclude_include),
      isOptional(record(), schema::column::ModuleRefresherInclude_isOptional),
      _parent(parent)
{
}

ModuleRefresherAlter::Include::~Include() = default;

ModuleRefresherAlter::ModuleRefresherAlter()
    : Record(schema::table::ModuleRefresher),
      includes(*this, [this] { return new Include(*this); }),
      module(*this, schema::column::ModuleRefresher_module),
      refreshCount(*this, schema::column::ModuleRefresher_refreshCount),
      refreshType(*this, schema::column::ModuleRefresher_refreshType),
      shortName(*this, schema::column::ModuleRefresher_shortName),
      supersededBy(*this, schema::column::ModuleRefresher_supersededBy),
      archived(*this, schema::table::ModuleRefresher)
{
}

ModuleRefresherAlter::~ModuleRefresherAlter() = default;

FundingTypeAlter::Rule::Rule(FundingTypeAlter& parent)
    : RecordChild(schema::column::FundingTypeRule_fundingType),
      code(record(), schema::column::FundingTypeRule_code),
      codeNational(record(), schema::column::FundingTypeRule_codeNational),
      fromDate(record(), schema::column::FundingTypeRule_fromDate),
      purchasingContract(record(), schema::column::FundingTypeRule_purchasingContract),
      purchasingSchedule(record(), schema::column::FundingTypeRule_purchasingSchedule),
      thruDate(record(), schema::column::FundingTypeRule_thruDate),
      type(record(), schema::column::FundingTypeRule_type),
      _parent(parent)
{
}

FundingTypeAlter::Rule::~Rule() = default;

FundingTypeAlter::FundingTypeAlter()
    : Record(schema::table::FundingType),
      rules(*this, [this] { return new Rule(*this); }),
      bookingId(*this, schema::column::FundingType_bookingId),
      code(*this, schema::column::FundingType_code),
      codeNational(*this, schema::column::FundingType_codeNational),
      courseSiteId(*this, schema::column::FundingType_courseSiteId),
      intakeNumber(*this, schema::column::FundingType_intakeNumber),
      isAcquitted(*this, schema::column::FundingType_isAcquitted),
      isApprenticeship(*this, schema::column::FundingType_isApprenticeship),
      isDisclosed(*this, schema::column::FundingType_isDisclosed),
      isFundingRemoved(*this, schema::column::FundingType_isFundingRemoved),
      name(*this, schema::column::FundingType_name),
      purchasingContract(*this, schema::column::FundingType_purchasingContract),
      purchasingSchedule(*this, schema::column::FundingType_purchasingSchedule),
      reportTo(*this, schema::column::FundingType_reportTo),
      reportToAvetmiss(*this, schema::column::FundingType_reportToAvetmiss),
      specificFunding(*this, schema::column::FundingType_specificFunding),
      specificFundingCode(*this, schema::column::FundingType_specificFundingCode),
      vetFeeHelp(*this, schema::column::FundingType_vetFeeHelp),
      archived(*this, schema::table::FundingType)
{
}

FundingTypeAlter::~FundingTypeAlter() = default;

IntakeGroupAlter::Course::Course(IntakeGroupAlter& parent)
    : RecordChild(schema::column::Intake_group),
      course(record(), schema::column::Intake_course),
      courseTemplate(record(), schema::column::Intake_courseTemplate),
      deliveryLocation(record(), schema::column::Intake_deliveryLocation),
      finishDate(record(), schema::column::Intake_finishDate),
      identifier(record(), schema::column::Intake_identifier),
      name(record(), schema::column::Intake_name),
      slot(record(), schema::column::Intake_slot),
      startDate(record(), schema::column::Intake_startDate),
      studyMode(record(), schema::column::Intake_studyMode),
      summary(record(), schema::column::Intake_summary),
      _parent(parent)
{
}

IntakeGroupAlter::Course::~Course() = default;

IntakeGroupAlter::IntakeGroupAlter()
    : Record(schema::table::IntakeGroup),
      courses(*this, [this] { return new Course(*this); }),
      finishDate(*this, schema::column::IntakeGroup_finishDate),
      identifier(*this, schema::column::IntakeGroup_identifier),
      name(*this, schema::column::IntakeGroup_name),
      startDate(*this, schema::column::IntakeGroup_startDate),
      summary(*this, schema::column::IntakeGroup_summary),
      archived(*this, schema::table::IntakeGroup)
{
}

IntakeGroupAlter::~IntakeGroupAlter() = default;

UnitOfStudyAlter::UnitOfStudyAlter()
    : Record(schema::table::UnitOfStudy),
      eftsl(*this, schema::column::UnitOfStudy_eftsl),
      fieldOfEducation(*this, schema::column::UnitOfStudy_fieldOfEducation),
      identifier(*this, schema::column::UnitOfStudy_identifier),
      name(*this, schema::column::UnitOfStudy_name),
      summary(*this, schema::column::UnitOfStudy_summary),
      tuitionFee(*this, schema::column::UnitOfStudy_tuitionFee),
      tuitionFeeSubsidised(*this, schema::column::UnitOfStudy_tuitionFeeSubsidised),
      archived(*this, schema::table::UnitOfStudy)
{
}

UnitOfStudyAlter::~UnitOfStudyAlter() = default;

AvetmissAlter::AvetmissAlter()
    : Record(schema::table::Avetmiss),
      exported(*this, schema::column::Avetmiss_exported),
      isDraft(*this, schema::column::Avetmiss_isDraft),
      release(*this, schema::column::Avetmiss_release),
      reportTo(*this, schema::column::Avetmiss_reportTo),
      system(*this, schema::column::Avetmiss_system),
      year(*this, schema::column::Avetmiss_year),
      zip(*this, schema::column::Avetmiss_zip),
      zipSize(*this, schema::column::Avetmiss_zipSize)
{
}

AvetmissAlter::~AvetmissAlter() = default;

AvetmissSetupAlter::AvetmissSetupAlter()
    : Record(schema::table::AvetmissSetup),
      asOf(*this, schema::column::AvetmissSetup_asOf),
      eReportingRelease7(*this, schema::column::AvetmissSetup_eReportingRelease7),
      enrolmentDateOrPayment(*this, schema::column::AvetmissSetup_enrolmentDateOrPayment),
      extendProposedByMonths(*this, schema::column::AvetmissSetup_extendProposedByMonths),
      forceRelease(*this, schema::column::AvetmissSetup_forceRelease),
      include(*this, schema::column::AvetmissSetup_include),
      industryOfEmploymentDefault(*this, schema::column::AvetmissSetup_industryOfEmploymentDefault),
      industryOfEmploymentError(*this, schema::column::AvetmissSetup_industryOfEmploymentError),
      invoiceError(*this, schema::column::AvetmissSetup_invoiceError),
      invoiceMultipleError(*this, schema::column::AvetmissSetup_invoiceMultipleError),
      isClaim(*this, schema::column::AvetmissSetup_isClaim),
      kadastraError(*this, schema::column::AvetmissSetup_kadastraError),
      occupationDefault(*this, schema::column::AvetmissSetup_occupationDefault),
      occupationError(*this, schema::column::AvetmissSetup_occupationError),
      recognitionDefault(*this, schema::column::AvetmissSetup_recognitionDefault),
      recognitionError(*this, schema::column::AvetmissSetup_recognitionError),
      reportTo(*this, schema::column::AvetmissSetup_reportTo),
      studentContributionFeeDelayDays(*this, schema::column::AvetmissSetup_studentContributionFeeDelayDays),
      studentContributionFeeError(*this, schema::column::AvetmissSetup_studentContributionFeeError),
      tuitionFeeRateDelayDays(*this, schema::column::AvetmissSetup_tuitionFeeRateDelayDays),
      tuitionFeeRateError(*this, schema::column::AvetmissSetup_tuitionFeeRateError),
      unmarkedDays(*this, schema::column::AvetmissSetup_unmarkedDays),
      usiDays(*this, schema::column::AvetmissSetup_usiDays),
      year(*this, schema::column::AvetmissSetup_year)
{
}

AvetmissSetupAlter::~AvetmissSetupAlter() = default;

AvetmissErrorAlter::AvetmissErrorAlter()
    : Record(schema::table::AvetmissError),
      avetmiss(*this, schema::column::AvetmissError_avetmiss),
      course(*this, schema::column::AvetmissError_course),
      deliveryLocation(*this, schema::column::AvetmissError_deliveryLocation),
      enrolment(*this, schema::column::AvetmissError_enrolment),
      message(*this, schema::column::AvetmissError_message),
      module(*this, schema::column::AvetmissError_module),
      moduleEnrolment(*this, schema::column::AvetmissError_moduleEnrolment),
      student(*this, schema::column::AvetmissError_student),
      type(*this, schema::column::AvetmissError_type)
{
}

AvetmissErrorAlter::~AvetmissErrorAlter() = default;

ReportToAlter::ReportToAlter()
    : Record(schema::table::ReportTo),
      identifier(*this, schema::column::ReportTo_identifier),
      state(*this, schema::column::ReportTo_state),
      trainingOrganisation(*this, schema::column::ReportTo_trainingOrganisation)
{
}

ReportToAlter::~ReportToAlter() = default;

SearchAlter::SearchAlter()
    : Record(schema::table::Search),
      active(*this, schema::column::Search_active),
      agent(*this, schema::column::Search_agent),
      agentGroup(*this, schema::column::Search_agentGroup),
      apprenticeshipCentre(*this, schema::column::Search_apprenticeshipCentre),
      archiveBox(*this, schema::column::Search_archiveBox),
      assessmentMethod(*this, schema::column::Search_assessmentMethod),
      assessor(*this, schema::column::Search_assessor),
      cancellationReason(*this, schema::column::Search_cancellationReason),
      competencyCompletionState(*this, schema::column::Search_competencyCompletionState),
      contact(*this, schema::column::Search_contact),
      course(*this, schema::column::Search_course),
      courseFolder(*this, schema::column::Search_courseFolder),
      coursePricing(*this, schema::column::Search_coursePricing),
      courseTemplate(*this, schema::column::Search_courseTemplate),
      date(*this, schema::column::Search_date),
      datesFrom(*this, schema::column::Search_datesFrom),
      datesThru(*this, schema::column::Search_datesThru),
      datesType(*this, schema::column::Search_datesType),
      deliveryLocation(*this, schema::column::Search_deliveryLocation),
      deliveryMethod(*this, schema::column::Search_deliveryMethod),
      due(*this, schema::column::Search_due),
      dueCount(*this, schema::column::Search_dueCount),
      dueType(*this, schema::column::Search_dueType),
      employer(*this, schema::column::Search_employer),
      employerContact(*this, schema::column::Search_employerContact),
      employerCurrent(*this, schema::column::Search_employerCurrent),
      employerGroup(*this, schema::column::Search_employerGroup),
      employerIs(*this, schema::column::Search_employerIs),
      employerIsPlacement(*this, schema::column::Search_employerIsPlacement),
      enrolmentIs(*this, schema::column::Search_enrolmentIs),
      enrolmentStatus(*this, schema::column::Search_enrolmentStatus),
      eventReferenceType(*this, schema::column::Search_eventReferenceType),
      exportAssessor(*this, schema::column::Search_exportAssessor),
      fundingType(*this, schema::column::Search_fundingType),
      hearAboutUs(*this, schema::column::Search_hearAboutUs),
      industry(*this, schema::column::Search_industry),
      intake(*this, schema::column::Search_intake),
      intakeGroup(*this, schema::column::Search_intakeGroup),
      invoiceDue(*this, schema::column::Search_invoiceDue),
      letterType(*this, schema::column::Search_letterType),
      mark(*this, schema::column::Search_mark),
      mergeEnrolment(*this, schema::column::Search_mergeEnrolment),
      module(*this, schema::column::Search_module),
      moduleEnrolmentIs(*this, schema::column::Search_moduleEnrolmentIs),
      moduleEnrolmentStatus(*this, schema::column::Search_moduleEnrolmentStatus),
      moduleRefresher(*this, schema::column::Search_moduleRefresher),
      months(*this, schema::column::Search_months),
      number(*this, schema::column::Search_number),
      onlyAssessments(*this, schema::column::Search_onlyAssessments),
      otherFee(*this, schema::column::Search_otherFee),
      package(*this, schema::column::Search_package),
      password(*this, schema::column::Search_password),
      paymentMethod(*this, schema::column::Search_paymentMethod),
      person(*this, schema::column::Search_person),
      placementIs(*this, schema::column::Search_placementIs),
      preEnrolmentStatus(*this, schema::column::Search_preEnrolmentStatus),
      preTask(*this, schema::column::Search_preTask),
      process(*this, schema::column::Search_process),
      program(*this, schema::column::Search_program),
      queenslandEmploymentSurvey(*this, schema::column::Search_queenslandEmploymentSurvey),
      report(*this, schema::column::Search_report),
      reportTo(*this, schema::column::Search_reportTo),
      role(*this, schema::column::Search_role),
      school(*this, schema::column::Search_school),
      sent(*this, schema::column::Search_sent),
      showWithdrawn(*this, schema::column::Search_showWithdrawn),
      student(*this, schema::column::Search_student),
      studyMode(*this, schema::column::Search_studyMode),
      subcontractor(*this, schema::column::Search_subcontractor),
      successfulModules(*this, schema::column::Search_successfulModules),
      task(*this, schema::column::Search_task),
      trainer(*this, schema::column::Search_trainer),
      unitOfStudy(*this, schema::column::Search_unitOfStudy),
      unitOfStudyEnrolmentIs(*this, schema::column::Search_unitOfStudyEnrolmentIs),
      unitOfStudyMark(*this, schema::column::Search_unitOfStudyMark),
      user(*this, schema::column::Search_user),
      usiExists(*this, schema::column::Search_usiExists),
      usiVerified(*this, schema::column::Search_usiVerified),
      vetInSchools(*this, schema::column::Search_vetInSchools),
      year(*this, schema::column::Search_year)
{
}

SearchAlter::~SearchAlter() = default;

ReportVersionAlter::Ask::Ask(ReportVersionAlter& parent)
    : RecordChild(schema::column::ReportAsk_report),
      name(record(), schema::column::ReportAsk_name),
      type(record(), schema::column::ReportAsk_type),
      typed(record(), schema::column::ReportAsk_typed),
      _parent(parent)
{
}

ReportVersionAlter::Ask::~Ask() = default;

ReportVersionAlter::ReportVersionAlter()
    : Record(schema::table::ReportVersion),
      asks(*this, [this] { return new Ask(*this); }),
      comment(*this, schema::column::ReportVersion_comment),
      report(*this, schema::column::ReportVersion_report),
      rtfGz(*this, schema::column::ReportVersion_rtfGz),
      rtfSize(*this, schema::column::ReportVersion_rtfSize),
      version(*this, schema::column::ReportVersion_version)
{
}

ReportVersionAlter::~ReportVersionAlter() = default;

PrepareReportAlter::Ask::Ask(PrepareReportAlter& parent)
    : RecordChild(schema::column::PrepareReportAsk_report),
      course(record(), schema::column::PrepareReportAsk_course),
      date(record(), schema::column::PrepareReportAsk_date),
      employer(record(), schema::column::PrepareReportAsk_employer),
      enrolment(record(), schema::column::PrepareReportAsk_enrolment),
      intake(record(), schema::column::PrepareReportAsk_intake),
      intakeGroup(record(), schema::column::PrepareReportAsk_intakeGroup),
      string(record(), schema::column::PrepareReportAsk_string),
      student(record(), schema::column::PrepareReportAsk_student),
      time(record(), schema::column::PrepareReportAsk_time),
      trainer(record(), schema::column::PrepareReportAsk_trainer),
      _parent(parent)
{
}

PrepareReportAlter::Ask::~Ask() = default;

PrepareReportAlter::PrepareReportAlter()
    : Record(schema::table::PrepareReport),
      asks(*this, [this] { return new Ask(*this); })
{
}

PrepareReportAlter::~PrepareReportAlter() = default;

PreferenceAlter::PreferenceAlter()
    : Record(schema::table::Preference),
      json(*this, schema::column::Preference_json),
      name(*this, schema::column::Preference_name),
      user(*this, schema::column::Preference_user)
{
}

PreferenceAlter::~PreferenceAlter() = default;

SettingAlter::SettingAlter()
    : Record(schema::table::Setting),
      json(*this, schema::column::Setting_json),
      name(*this, schema::column::Setting_name)
{
}

SettingAlter::~SettingAlter() = default;

ModifiedAlter::ModifiedAlter()
    : Record(schema::table::Modified),
      createdBy(*this, schema::column::Modified_createdBy),
      modifiedBy(*this, schema::column::Modified_modifiedBy),
      archived(*this, schema::table::Modified)
{
}

ModifiedAlter::~ModifiedAlter() = default;

PersonAlter::Name::Name(PersonAlter& parent)
    : RecordChild(schema::column::PersonNames_person),
      word(record(), schema::column::PersonNames_word),
      _parent(parent)
{
}

PersonAlter::Name::~Name() = default;

PersonAlter::PersonAlter()
    : PersonAlter(static_cast<fabrication::SuperValue*>(nullptr))
{
}

PersonAlter::PersonAlter(fabrication::SuperValue* owner)
    : Record(schema::table::Person, owner),
      names(*this, [this] { return new Name(*this); }),
      dob(*this, schema::column::Person_dob),
      email(*this, schema::column::Person_email),
      emailAlternative(*this, schema::column::Person_emailAlternative),
      fullName(*this, schema::column::Person_fullName),
      gender(*this, schema::column::Person_gender),
      givenNames(*this, schema::column::Person_givenNames),
      homePhone(*this, schema::column::Person_homePhone),
      mobile(*this, schema::column::Person_mobile),
      name(*this, schema::column::Person_name),
      postalAddress(*this, schema::column::Person_postalAddress),
      postalAsAbove(*this, schema::column::Person_postalAsAbove),
      residentialAddress(*this, schema::column::Person_residentialAddress),
      shortName(*this, schema::column::Person_shortName),
      title(*this, schema::column::Person_title),
      workPhone(*this, schema::column::Person_workPhone)
{
}

PersonAlter::~PersonAlter() = default;

StudentAlter::Chessn::Chessn(StudentAlter& parent)
    : RecordExtend(parent, schema::column::CHESSN_student),
      chessn(*this, schema::column::CHESSN_chessn)
{
}

StudentAlter::Chessn::~Chessn() = default;

StudentAlter::Employee::Employee(StudentAlter& parent)
    : RecordExtend(parent, schema::column::Employee_student),
      number(*this, schema::column::Employee_number),
      startDate(*this, schema::column::Employee_startDate)
{
}

StudentAlter::Employee::~Employee() = default;

StudentAlter::TaxFileNumber::TaxFileNumber(StudentAlter& parent)
    : RecordExtend(parent, schema::column::TaxFileNumber_student),
      tfn(*this, schema::column::TaxFileNumber_tfn)
{
}

StudentAlter::TaxFileNumber::~TaxFileNumber() = default;

StudentAlter::UniqueStudentIdentifier::UniqueStudentIdentifier(StudentAlter& parent)
    : RecordExtend(parent, schema::column::UniqueStudentIdentifier_student),
      created(*this, schema::column::UniqueStudentIdentifier_created),
      printed(*this, schema::column::UniqueStudentIdentifier_printed),
      usi(*this, schema::column::UniqueStudentIdentifier_usi),
      verified(*this, schema::column::UniqueStudentIdentifier_verified),
      verifiedBy(*this, schema::column::UniqueStudentIdentifier_verifiedBy),
      verifiedDob(*this, schema::column::UniqueStudentIdentifier_verifiedDob),
      verifiedGivenName(*this, schema::column::UniqueStudentIdentifier_verifiedGivenName),
      verifiedManually(*this, schema::column::UniqueStudentIdentifier_verifiedManually),
      verifiedSurname(*this, schema::column::UniqueStudentIdentifier_verifiedSurname)
{
}

StudentAlter::UniqueStudentIdentifier::~UniqueStudentIdentifier() = default;

StudentAlter::StudentAlter()
    : Record(schema::table::Student),
      chessn(*this),
      employee(*this),
      taxFileNumber(*this),
      uniqueStudentIdentifier(*this),
      citizenship(*this, schema::column::Student_citizenship),
      comment(*this, schema::column::Student_comment),
      createdBy(*this, schema::column::Student_createdBy),
      currentEmployer(*this, schema::column::Student_currentEmployer),
      identifier(*this, schema::column::Student_identifier),
      modifiedBy(*this, schema::column::Student_modifiedBy),
      person(*this, schema::column::Student_person),
      summary(*this, schema::column::Student_summary),
      archived(*this, schema::table::Student)
{
}

StudentAlter::~StudentAlter() = default;

StudentAvetmissAlter::Disability::Disability(StudentAvetmissAlter& parent)
    : RecordChild(schema::column::StudentDisability_studentAvetmiss),
      disability(record(), schema::column::StudentDisability_disability),
      _parent(parent)
{
    setPreloadValue(disability);
}

StudentAvetmissAlter::Disability::~Disability() = default;

StudentAvetmissAlter::PriorEducation::PriorEducation(StudentAvetmissAlter& parent)
    : RecordChild(schema::column::StudentPriorEducation_studentAvetmiss),
      priorEducation(record(), schema::column::StudentPriorEducation_priorEducation),
      recognition(record(), schema::column::StudentPriorEducation_recognition),
      _parent(parent)
{
    setPreloadValue(priorEducation);
}

StudentAvetmissAlter::PriorEducation::~PriorEducation() = default;

StudentAvetmissAlter::StudentAvetmissAlter()
    : Record(schema::table::StudentAvetmiss),
      disabilities(*this, [this] { return new Disability(*this); }),
      priorEducations(*this, [this] { return new PriorEducation(*this); }),
      atSchool(*this, schema::column::StudentAvetmiss_atSchool),
      country(*this, schema::column::StudentAvetmiss_country),
      disabilityAdvice(*this, schema::column::StudentAvetmiss_disabilityAdvice),
      employed(*this, schema::column::StudentAvetmiss_employed),
      employmentStatus(*this, schema::column::StudentAvetmiss_employmentStatus),
      englishSpeakingAustralian(*this, schema::column::StudentAvetmiss_englishSpeakingAustralian),
      hasDisability(*this, schema::column::StudentAvetmiss_hasDisability),
      hasPriorEducation(*this, schema::column::StudentAvetmiss_hasPriorEducation),
      highestSchoolLevel(*this, schema::column::StudentAvetmiss_highestSchoolLevel),
      historicalIdentifier(*this, schema::column::StudentAvetmiss_historicalIdentifier),
      indigenousStatus(*this, schema::column::StudentAvetmiss_indigenousStatus),
      industryOfEmployment(*this, schema::column::StudentAvetmiss_industryOfEmployment),
      language(*this, schema::column::StudentAvetmiss_language),
      occupation(*this, schema::column::StudentAvetmiss_occupation),
      proficiencyInEnglish(*this, schema::column::StudentAvetmiss_proficiencyInEnglish),
      queenslandStudentNumber(*this, schema::column::StudentAvetmiss_queenslandStudentNumber),
      student(*this, schema::column::StudentAvetmiss_student),
      surveyContactStatus(*this, schema::column::StudentAvetmiss_surveyContactStatus),
      waStudentNumber(*this, schema::column::StudentAvetmiss_waStudentNumber),
      yearOfHighestSchoolLevel(*this, schema::column::StudentAvetmiss_yearOfHighestSchoolLevel)
{
}

StudentAvetmissAlter::~StudentAvetmissAlter() = default;

VictorianStudentNumberAlter::VictorianStudentNumberAlter()
    : Record(schema::table::VictorianStudentNumber),
      allocated(*this, schema::column::VictorianStudentNumber_allocated),
      is(*this, schema::column::VictorianStudentNumber_is),
      printed(*this, schema::column::VictorianStudentNumber_printed),
      student(*this, schema::column::VictorianStudentNumber_student),
      unique(*this, schema::column::VictorianStudentNumber_unique),
      vsn(*this, schema::column::VictorianStudentNumber_vsn)
{
}

VictorianStudentNumberAlter::~VictorianStudentNumberAlter() = default;

UniqueStudentIdentifierMedicareAlter::UniqueStudentIdentifierMedicareAlter()
    : Record(schema::table::UniqueStudentIdentifierMedicare),
      cardColour(*this, schema::column::UniqueStudentIdentifierMedicare_cardColour),
      cardNumber(*this, schema::column::UniqueStudentIdentifierMedicare_cardNumber),
      expiryDate(*this, schema::column::UniqueStudentIdentifierMedicare_expiryDate),
      individualNumber(*this, schema::column::UniqueStudentIdentifierMedicare_individualNumber),
      nameLine1(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine1),
      nameLine2(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine2),
      nameLine3(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine3),
      nameLine4(*this, schema::column::UniqueStudentIdentifierMedicare_nameLine4),
      nameOneLine(*this, schema::column::UniqueStudentIdentifierMedicare_nameOneLine)
{
}

UniqueStudentIdentifierMedicareAlter::~UniqueStudentIdentifierMedicareAlter() = default;

UniqueStudentIdentifierBirthCertificateAlter::UniqueStudentIdentifierBirthCertificateAlter()
    : Record(schema::table::UniqueStudentIdentifierBirthCertificate),
      certificateNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_certificateNumber),
      printedDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_printedDate),
      registrationDate(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationDate),
      registrationNumber(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationNumber),
      registrationState(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationState),
      registrationYear(*this, schema::column::UniqueStudentIdentifierBirthCertificate_registrationYear)
{
}

UniqueStudentIdentifierBirthCertificateAlter::~UniqueStudentIdentifierBirthCertificateAlter() = default;

ContactAlter::ContactAlter()
    : Record(schema::table::Contact),
      createdBy(*this, schema::column::Contact_createdBy),
      email(*this, schema::column::Contact_email),
      employer(*this, schema::column::Contact_employer),
      facsimile(*this, schema::column::Contact_facsimile),
      mobile(*this, schema::column::Contact_mobile),
      modifiedBy(*this, schema::column::Contact_modifiedBy),
      person(*this, schema::column::Contact_person),
      phone(*this, schema::column::Contact_phone),
      position(*this, schema::column::Contact_position),
      archived(*this, schema::table::Contact)
{
}

ContactAlter::~ContactAlter() = default;

TrainerAlter::TrainerAlter()
    : Record(schema::table::Trainer),
      createdBy(*this, schema::column::Trainer_createdBy),
      email(*this, schema::column::Trainer_email),
      mobile(*this, schema::column::Trainer_mobile),
      modifiedBy(*this, schema::column::Trainer_modifiedBy),
      person(*this, schema::column::Trainer_person),
      phone(*this, schema::column::Trainer_phone),
      archived(*this, schema::table::Trainer)
{
}

TrainerAlter::~TrainerAlter() = default;

EmployerAlter::EmployerAlter()
    : Record(schema::table::Employer),
      address(*this, schema::column::Employer_address),
      email(*this, schema::column::Employer_email),
      facsimile(*this, schema::column::Employer_facsimile),
      group(*this, schema::column::Employer_group),
      mailingAddress(*this, schema::column::Employer_mailingAddress),
      mailingAsAbove(*this, schema::column::Employer_mailingAsAbove),
      name(*this, schema::column::Employer_name),
      phone(*this, schema::column::Employer_phone),
      primaryContact(*this, schema::column::Employer_primaryContact),
      useAsDeliveryLocation(*this, schema::column::Employer_useAsDeliveryLocation),
      archived(*this, schema::table::Employer)
{
}

EmployerAlter::~EmployerAlter() = default;

UserAlter::UserAlter()
    : Record(schema::table::User),
      login(*this, schema::column::User_login),
      pass(*this, schema::column::User_pass),
      person(*this, schema::column::User_person),
      role(*this, schema::column::User_role),
      summary(*this, schema::column::User_summary),
      type(*this, schema::column::User_type),
      archived(*this, schema::table::User)
{
}

UserAlter::~UserAlter() = default;

RoleAlter::Builtin::Builtin(RoleAlter& parent)
    : RecordExtend(parent, schema::column::RoleBuiltin_role),
      name(*this, schema::column::RoleBuiltin_name)
{
}

RoleAlter::Builtin::~Builtin() = default;

RoleAlter::Inherit::Inherit(RoleAlter& parent)
    : RecordChild(schema::column::RoleInherit_role),
      inherit(record(), schema::column::RoleInherit_inherit),
      _parent(parent)
{
}

RoleAlter::Inherit::~Inherit() = default;

RoleAlter::RoleAlter()
    : Record(schema::table::Role),
      builtin(*this),
      inherits(*this, [this] { return new Inherit(*this); }),
      name(*this, schema::column::Role_name),
      archived(*this, schema::table::Role)
{
}

RoleAlter::~RoleAlter() = default;

DefaultEntryPermissionAlter::DefaultEntryPermissionAlter()
    : Record(schema::table::DefaultEntryPermission),
      add(*this, schema::column::DefaultEntryPermission_add),
      drop(*this, schema::column::DefaultEntryPermission_drop),
      edit(*this, schema::column::DefaultEntryPermission_edit),
      role(*this, schema::column::DefaultEntryPermission_role),
      sequence(*this, schema::column::DefaultEntryPermission_sequence),
      view(*this, schema::column::DefaultEntryPermission_view)
{
}

DefaultEntryPermissionAlter::~DefaultEntryPermissionAlter() = default;

DefaultEventPermissionAlter::DefaultEventPermissionAlter()
    : Record(schema::table::DefaultEventPermission),
      add(*this, schema::column::DefaultEventPermission_add),
      drop(*this, schema::column::DefaultEventPermission_drop),
      edit(*this, schema::column::DefaultEventPermission_edit),
      role(*this, schema::column::DefaultEventPermission_role),
      sequence(*this, schema::column::DefaultEventPermission_sequence),
      view(*this, schema::column::DefaultEventPermission_view)
{
}

DefaultEventPermissionAlter::~DefaultEventPermissionAlter() = default;

EntryPermissionAlter::EntryPermissionAlter()
    : Record(schema::table::EntryPermission),
      add(*this, schema::column::EntryPermission_add),
      drop(*this, schema::column::EntryPermission_drop),
      edit(*this, schema::column::EntryPermission_edit),
      entry(*this, schema::column::EntryPermission_entry),
      role(*this, schema::column::EntryPermission_role),
      sequence(*this, schema::column::EntryPermission_sequence),
      view(*this, schema::column::EntryPermission_view)
{
}

EntryPermissionAlter::~EntryPermissionAlter() = default;

EventPermissionAlter::EventPermissionAlter()
    : Record(schema::table::EventPermission),
      add(*this, schema::column::EventPermission_add),
      drop(*this, schema::column::EventPermission_drop),
      edit(*this, schema::column::EventPermission_edit),
      event(*this, schema::column::EventPermission_event),
      role(*this, schema::column::EventPermission_role),
      sequence(*this, schema::column::EventPermission_sequence),
      view(*this, schema::column::EventPermission_view)
{
}

EventPermissionAlter::~EventPermissionAlter() = default;

VSRSubmissionAlter::Student::Student(VSRSubmissionAlter& parent)
    : RecordChild(schema::column::VSRStudent_submission),
      student(record(), schema::column::VSRStudent_student),
      _parent(parent)
{
}

VSRSubmissionAlter::Student::~Student() = default;

VSRSubmissionAlter::VSRSubmissionAlter()
    : Record(schema::table::VSRSubmission),
      students(*this, [this] { return new Student(*this); }),
      collected(*this, schema::column::VSRSubmission_collected),
      month(*this, schema::column::VSRSubmission_month),
      started(*this, schema::column::VSRSubmission_started),
      uploaded(*this, schema::column::VSRSubmission_uploaded)
{
}

VSRSubmissionAlter::~VSRSubmissionAlter() = default;
