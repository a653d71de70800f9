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

LocadexAlter::LocadexAlter()
    : Record(schema::table::Locadex),
      data(*this, schema::column::Locadex_data),
      updated(*this, schema::column::Locadex_updated)
{
}

LocadexAlter::~LocadexAlter() = default;

TrainingPlanAlter::TrainingPlanAlter()
    : Record(schema::table::TrainingPlan)
{
}

TrainingPlanAlter::~TrainingPlanAlter() = default;

EnrolmentAlter::ModuleEnrolment::ModuleEnrolment(EnrolmentAlter& parent)
    : RecordChild(parent, schema::column::ModuleEnrolment_enrolment),
      assessmentMethod(record(), schema::column::ModuleEnrolment_assessmentMethod),
      assessmentMethodIsDefault(record(), schema::column::ModuleEnrolment_assessmentMethodIsDefault),
      concessionType(record(), schema::column::ModuleEnrolment_concessionType),
      concessionTypeIsDefault(record(), schema::column::ModuleEnrolment_concessionTypeIsDefault),
      deliveryLocation(record(), schema::column::ModuleEnrolment_deliveryLocation),
      deliveryLocationIsDefault(record(), schema::column::ModuleEnrolment_deliveryLocationIsDefault),
      deliveryMethod(record(), schema::column::ModuleEnrolment_deliveryMethod),
      deliveryMethodIsDefault(record(), schema::column::ModuleEnrolment_deliveryMethodIsDefault),
      funding(record(), schema::column::ModuleEnrolment_funding),
      fundingIsDefault(record(), schema::column::ModuleEnrolment_fundingIsDefault)
{
}

EnrolmentAlter::ModuleEnrolment::~ModuleEnrolment() = default;

EnrolmentAlter::Survey::Survey(EnrolmentAlter& parent)
    : RecordExtend(parent, schema::column::EnrolmentSurvey_enrolment),
      hearAboutUs(*this, schema::column::EnrolmentSurvey_hearAboutUs),
      hearAboutUsSpecify(*this, schema::column::EnrolmentSurvey_hearAboutUsSpecify)
{
}

EnrolmentAlter::Survey::~Survey() = default;

EnrolmentAlter::Funding::Funding(EnrolmentAlter& parent)
    : RecordChild(parent, schema::column::Funding_enrolment),
      apprenticeshipCentre(record(), schema::column::Funding_apprenticeshipCentre),
      apprenticeshipCommencementDate(record(), schema::column::Funding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(record(), schema::column::Funding_apprenticeshipCompletionDate),
      apprenticeshipContract(record(), schema::column::Funding_apprenticeshipContract),
      apprenticeshipStudent(record(), schema::column::Funding_apprenticeshipStudent),
      bookingId(record(), schema::column::Funding_bookingId),
      commencementOverride(record(), schema::column::Funding_commencementOverride),
      commitmentClaimed(record(), schema::column::Funding_commitmentClaimed),
      commitmentId(record(), schema::column::Funding_commitmentId),
      industryCode(record(), schema::column::Funding_industryCode),
      tuitionFeeRate(record(), schema::column::Funding_tuitionFeeRate),
      type(record(), schema::column::Funding_type),
      uniqueSupervisedHours(record(), schema::column::Funding_uniqueSupervisedHours)
{
}

EnrolmentAlter::Funding::~Funding() = default;

EnrolmentAlter::EnrolmentAlter()
    : Record(schema::table::Enrolment),
      moduleEnrolments(*this, [this] { return new ModuleEnrolment(*this); }, true),
      survey(*this),
      fundings(*this, [this] { return new Funding(*this); }),
      agent(*this, schema::column::Enrolment_agent),
      archiveBox(*this, schema::column::Enrolment_archiveBox),
      attendance(*this, schema::column::Enrolment_attendance),
      brand(*this, schema::column::Enrolment_brand),
      cancellationReason(*this, schema::column::Enrolment_cancellationReason),
      commencementDate(*this, schema::column::Enrolment_commencementDate),
      commencementOverride(*this, schema::column::Enrolment_commencementOverride),
      completionDate(*this, schema::column::Enrolment_completionDate),
      completionType(*this, schema::column::Enrolment_completionType),
      concessionReference(*this, schema::column::Enrolment_concessionReference),
      course(*this, schema::column::Enrolment_course),
      createdBy(*this, schema::column::Enrolment_createdBy),
      defaultAssessmentMethod(*this, schema::column::Enrolment_defaultAssessmentMethod),
      defaultConcessionType(*this, schema::column::Enrolment_defaultConcessionType),
      defaultDeliveryLocation(*this, schema::column::Enrolment_defaultDeliveryLocation),
      defaultDeliveryMethod(*this, schema::column::Enrolment_defaultDeliveryMethod),
      defaultFunding(*this, schema::column::Enrolment_defaultFunding),
      ecafId(*this, schema::column::Enrolment_ecafId),
      eligibilityExemption(*this, schema::column::Enrolment_eligibilityExemption),
      employer(*this, schema::column::Enrolment_employer),
      employerContact(*this, schema::column::Enrolment_employerContact),
      employerIsPlacement(*this, schema::column::Enrolment_employerIsPlacement),
      employmentAgency(*this, schema::column::Enrolment_employmentAgency),
      enrolmentCategory(*this, schema::column::Enrolment_enrolmentCategory),
      enrolmentDate(*this, schema::column::Enrolment_enrolmentDate),
      intake(*this, schema::column::Enrolment_intake),
      modifiedBy(*this, schema::column::Enrolment_modifiedBy),
      program(*this, schema::column::Enrolment_program),
      proposedCommencementDate(*this, schema::column::Enrolment_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Enrolment_proposedCompletionDate),
      proposedResumeDate(*this, schema::column::Enrolment_proposedResumeDate),
      recentDate(*this, schema::column::Enrolment_recentDate),
      recommence(*this, schema::column::Enrolment_recommence),
      reportTo(*this, schema::column::Enrolment_reportTo),
      school(*this, schema::column::Enrolment_school),
      status(*this, schema::column::Enrolment_status),
      student(*this, schema::column::Enrolment_student),
      studyMode(*this, schema::column::Enrolment_studyMode),
      studyReason(*this, schema::column::Enrolment_studyReason),
      supersede(*this, schema::column::Enrolment_supersede),
      suspendedDate(*this, schema::column::Enrolment_suspendedDate),
      trainer(*this, schema::column::Enrolment_trainer),
      trainingPlanDeveloped(*this, schema::column::Enrolment_trainingPlanDeveloped),
      trainingType(*this, schema::column::Enrolment_trainingType),
      tuitionFee(*this, schema::column::Enrolment_tuitionFee),
      uuid(*this, schema::column::Enrolment_uuid),
      vetFeeHelp(*this, schema::column::Enrolment_vetFeeHelp),
      vetInSchools(*this, schema::column::Enrolment_vetInSchools)
{
}

EnrolmentAlter::~EnrolmentAlter() = default;

ModuleEnrolmentAlter::ModuleEnrolmentAlter()
    : Record(schema::table::ModuleEnrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      assessmentMethod(*this, schema::column::ModuleEnrolment_assessmentMethod),
      assessmentMethodIsDefault(*this, schema::column::ModuleEnrolment_assessmentMethodIsDefault),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      concessionType(*this, schema::column::ModuleEnrolment_concessionType),
      concessionTypeIsDefault(*this, schema::column::ModuleEnrolment_concessionTypeIsDefault),
      deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
      deliveryLocationIsDefault(*this, schema::column::ModuleEnrolment_deliveryLocationIsDefault),
      deliveryMethod(*this, schema::column::ModuleEnrolment_deliveryMethod),
      deliveryMethodIsDefault(*this, schema::column::ModuleEnrolment_deliveryMethodIsDefault),
      endDate(*this, schema::column::ModuleEnrolment_endDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      folder(*this, schema::column::ModuleEnrolment_folder),
      funding(*this, schema::column::ModuleEnrolment_funding),
      fundingIsDefault(*this, schema::column::ModuleEnrolment_fundingIsDefault),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      mark(*this, schema::column::ModuleEnrolment_mark),
      markOrStatus(*this, schema::column::ModuleEnrolment_markOrStatus),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      startDate(*this, schema::column::ModuleEnrolment_startDate),
      status(*this, schema::column::ModuleEnrolment_status),
      subcontractor(*this, schema::column::ModuleEnrolment_subcontractor),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      trainerOrAssessor(*this, schema::column::ModuleEnrolment_trainerOrAssessor),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      uuid(*this, schema::column::ModuleEnrolment_uuid)
{
}

ModuleEnrolmentAlter::~ModuleEnrolmentAlter() = default;

UnitOfStudyEnrolmentAlter::UnitOfStudyEnrolmentAlter()
    : Record(schema::table::UnitOfStudyEnrolment),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{
}

UnitOfStudyEnrolmentAlter::~UnitOfStudyEnrolmentAlter() = default;

PreEnrolmentAlter::Funding::Funding(PreEnrolmentAlter& parent)
    : RecordChild(parent, schema::column::PreFunding_enrolment),
      apprenticeshipCentre(record(), schema::column::PreFunding_apprenticeshipCentre),
      apprenticeshipCommencementDate(record(), schema::column::PreFunding_apprenticeshipCommencementDate),
      apprenticeshipCompletionDate(record(), schema::column::PreFunding_apprenticeshipCompletionDate),
      apprenticeshipContract(record(), schema::column::PreFunding_apprenticeshipContract),
      apprenticeshipStudent(record(), schema::column::PreFunding_apprenticeshipStudent),
      bookingId(record(), schema::column::PreFunding_bookingId),
      commitmentId(record(), schema::column::PreFunding_commitmentId),
      industryCode(record(), schema::column::PreFunding_industryCode),
      tuitionFeeRate(record(), schema::column::PreFunding_tuitionFeeRate),
      type(record(), schema::column::PreFunding_type)
{
}

PreEnrolmentAlter::Funding::~Funding() = default;

PreEnrolmentAlter::PreEnrolmentAlter()
    : Record(schema::table::PreEnrolment),
      fundings(*this, [this] { return new Funding(*this); }),
      brand(*this, schema::column::PreEnrolment_brand),
      course(*this, schema::column::PreEnrolment_course),
      employer(*this, schema::column::PreEnrolment_employer),
      employerContact(*this, schema::column::PreEnrolment_employerContact),
      employmentAgency(*this, schema::column::PreEnrolment_employmentAgency),
      enrolment(*this, schema::column::PreEnrolment_enrolment),
      finishDate(*this, schema::column::PreEnrolment_finishDate),
      intake(*this, schema::column::PreEnrolment_intake),
      reportTo(*this, schema::column::PreEnrolment_reportTo),
      school(*this, schema::column::PreEnrolment_school),
      startDate(*this, schema::column::PreEnrolment_startDate),
      status(*this, schema::column::PreEnrolment_status),
      student(*this, schema::column::PreEnrolment_student),
      trainer(*this, schema::column::PreEnrolment_trainer),
      vetInSchools(*this, schema::column::PreEnrolment_vetInSchools)
{
}

PreEnrolmentAlter::~PreEnrolmentAlter() = default;

PreEventAlter::Task::Task(PreEventAlter& parent)
    : RecordExtend(parent, schema::column::PreEventTask_event),
      task(*this, schema::column::PreEventTask_task)
{
}

PreEventAlter::Task::~Task() = default;

PreEventAlter::PreEnrolmentAffect::PreEnrolmentAffect(PreEventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer)
{
}

PreEventAlter::PreEnrolmentAffect::~PreEnrolmentAffect() = default;

PreEventAlter::PreEventAlter()
    : Record(schema::table::PreEvent),
      task(*this),
      comment(*this, schema::column::PreEvent_comment),
      createdBy(*this, schema::column::PreEvent_createdBy),
      date(*this, schema::column::PreEvent_date),
      enrolment(*this, schema::column::PreEvent_enrolment),
      preEnrolmentAffect(*this, enrolment),
      modifiedBy(*this, schema::column::PreEvent_modifiedBy),
      subject(*this, schema::column::PreEvent_subject),
      type(*this, schema::column::PreEvent_type)
{
}

PreEventAlter::~PreEventAlter() = default;

PreTaskAlter::PreTaskAlter()
    : Record(schema::table::PreTask),
      introductionDate(*this, schema::column::PreTask_introductionDate),
      name(*this, schema::column::PreTask_name),
      archived(*this, schema::table::PreTask)
{
}

PreTaskAlter::~PreTaskAlter() = default;

TaskAlter::TaskAlter()
    : Record(schema::table::Task),
      introductionDate(*this, schema::column::Task_introductionDate),
      name(*this, schema::column::Task_name),
      process(*this, schema::column::Task_process),
      archived(*this, schema::table::Task)
{
}

TaskAlter::~TaskAlter() = default;

BulkEventAlter::BulkEventAlter()
    : Record(schema::table::BulkEvent),
      comment(*this, schema::column::BulkEvent_comment),
      createdBy(*this, schema::column::BulkEvent_createdBy),
      date(*this, schema::column::BulkEvent_date),
      intake(*this, schema::column::BulkEvent_intake),
      intakeGroup(*this, schema::column::BulkEvent_intakeGroup),
      modifiedBy(*this, schema::column::BulkEvent_modifiedBy),
      moduleType(*this, schema::column::BulkEvent_moduleType),
      proposedEndCount(*this, schema::column::BulkEvent_proposedEndCount),
      proposedEndDate(*this, schema::column::BulkEvent_proposedEndDate),
      proposedEndType(*this, schema::column::BulkEvent_proposedEndType),
      subject(*this, schema::column::BulkEvent_subject),
      trainer(*this, schema::column::BulkEvent_trainer),
      type(*this, schema::column::BulkEvent_type)
{
}

BulkEventAlter::~BulkEventAlter() = default;

ModuleEventBulkAlter::ModuleEventBulkAlter()
    : Record(schema::table::ModuleEventBulk),
      assignTrainer(*this, schema::column::ModuleEventBulk_assignTrainer),
      assignTrainerChange(*this, schema::column::ModuleEventBulk_assignTrainerChange),
      attended(*this, schema::column::ModuleEventBulk_attended),
      attendedChange(*this, schema::column::ModuleEventBulk_attendedChange),
      attendedHours(*this, schema::column::ModuleEventBulk_attendedHours),
      hours(*this, schema::column::ModuleEventBulk_hours),
      hoursChange(*this, schema::column::ModuleEventBulk_hoursChange),
      mark(*this, schema::column::ModuleEventBulk_mark),
      markChange(*this, schema::column::ModuleEventBulk_markChange),
      proposedEndChange(*this, schema::column::ModuleEventBulk_proposedEndChange),
      proposedEndCount(*this, schema::column::ModuleEventBulk_proposedEndCount),
      proposedEndDate(*this, schema::column::ModuleEventBulk_proposedEndDate),
      proposedEndType(*this, schema::column::ModuleEventBulk_proposedEndType),
      proposedStartChange(*this, schema::column::ModuleEventBulk_proposedStartChange),
      proposedStartCount(*this, schema::column::ModuleEventBulk_proposedStartCount),
      proposedStartDate(*this, schema::column::ModuleEventBulk_proposedStartDate),
      proposedStartType(*this, schema::column::ModuleEventBulk_proposedStartType),
      resourceFee(*this, schema::column::ModuleEventBulk_resourceFee),
      resourceFeeChange(*this, schema::column::ModuleEventBulk_resourceFeeChange),
      tuitionFee(*this, schema::column::ModuleEventBulk_tuitionFee),
      tuitionFeeChange(*this, schema::column::ModuleEventBulk_tuitionFeeChange)
{
}

ModuleEventBulkAlter::~ModuleEventBulkAlter() = default;

EmployerEventAlter::EmployerEventAlter()
    : Record(schema::table::EmployerEvent),
      comment(*this, schema::column::EmployerEvent_comment),
      date(*this, schema::column::EmployerEvent_date),
      employer(*this, schema::column::EmployerEvent_employer),
      event(*this, schema::column::EmployerEvent_event),
      subject(*this, schema::column::EmployerEvent_subject)
{
}

EmployerEventAlter::~EmployerEventAlter() = default;

VetFeeHelpUcAlter::VetFeeHelpUcAlter()
    : Record(schema::table::VetFeeHelpUc),
      date(*this, schema::column::VetFeeHelpUc_date),
      previous(*this, schema::column::VetFeeHelpUc_previous)
{
}

VetFeeHelpUcAlter::~VetFeeHelpUcAlter() = default;

EventTemplateAlter::Builtin::Builtin(EventTemplateAlter& parent)
    : RecordExtend(parent, schema::column::EventTemplateBuiltin_eventTemplate),
      isEnabled(*this, schema::column::EventTemplateBuiltin_isEnabled),
      name(*this, schema::column::EventTemplateBuiltin_name)
{
}

EventTemplateAlter::Builtin::~Builtin() = default;

EventTemplateAlter::EventTemplateAlter()
    : Record(schema::table::EventTemplate),
      builtin(*this),
      mark(*this, schema::column::EventTemplate_mark),
      moduleType(*this, schema::column::EventTemplate_moduleType),
      modules(*this, schema::column::EventTemplate_modules),
      name(*this, schema::column::EventTemplate_name),
      proposedEndCount(*this, schema::column::EventTemplate_proposedEndCount),
      proposedEndDate(*this, schema::column::EventTemplate_proposedEndDate),
      proposedEndType(*this, schema::column::EventTemplate_proposedEndType),
      proposedStartCount(*this, schema::column::EventTemplate_proposedStartCount),
      proposedStartDate(*this, schema::column::EventTemplate_proposedStartDate),
      proposedStartType(*this, schema::column::EventTemplate_proposedStartType),
      sequence(*this, schema::column::EventTemplate_sequence),
      subject(*this, schema::column::EventTemplate_subject),
      type(*this, schema::column::EventTemplate_type)
{
}

EventTemplateAlter::~EventTemplateAlter() = default;

EventAlter::Transcript::Transcript(EventAlter& parent)
    : RecordExtend(parent, schema::column::AcademicTranscript_event),
      number(*this, schema::column::AcademicTranscript_number)
{
}

EventAlter::Transcript::~Transcript() = default;

EventAlter::AdministrationPayment::AdministrationPayment(EventAlter& parent)
    : RecordExtend(parent, schema::column::AdministrationPayment_event)
{
}

EventAlter::AdministrationPayment::~AdministrationPayment() = default;

EventAlter::Certificate::Certificate(EventAlter& parent)
    : RecordExtend(parent, schema::column::Certificate_event),
      number(*this, schema::column::Certificate_number)
{
}

EventAlter::Certificate::~Certificate() = default;

EventAlter::Employer::Employer(EventAlter& parent)
    : RecordChild(parent, schema::column::EmployerEvent_event),
      comment(record(), schema::column::EmployerEvent_comment),
      date(record(), schema::column::EmployerEvent_date),
      employer(record(), schema::column::EmployerEvent_employer),
      subject(record(), schema::column::EmployerEvent_subject)
{
}

EventAlter::Employer::~Employer() = default;

EventAlter::Reference::Reference(EventAlter& parent)
    : RecordChild(parent, schema::column::EventReference_event),
      number(record(), schema::column::EventReference_number),
      type(record(), schema::column::EventReference_type)
{
}

EventAlter::Reference::~Reference() = default;

EventAlter::Task::Task(EventAlter& parent)
    : RecordExtend(parent, schema::column::EventTask_event),
      task(*this, schema::column::EventTask_task)
{
}

EventAlter::Task::~Task() = default;

EventAlter::Invoice::Due::Due(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceDue_invoice),
      amount(record(), schema::column::InvoiceDue_amount),
      date(record(), schema::column::InvoiceDue_date),
      dateCount(record(), schema::column::InvoiceDue_dateCount),
      dateType(record(), schema::column::InvoiceDue_dateType),
      every(record(), schema::column::InvoiceDue_every),
      everyCount(record(), schema::column::InvoiceDue_everyCount),
      rate(record(), schema::column::InvoiceDue_rate),
      repeat(record(), schema::column::InvoiceDue_repeat),
      repeatCount(record(), schema::column::InvoiceDue_repeatCount),
      repeatUntil(record(), schema::column::InvoiceDue_repeatUntil),
      repeatUntilDate(record(), schema::column::InvoiceDue_repeatUntilDate),
      sequence(record(), schema::column::InvoiceDue_sequence)
{
}

EventAlter::Invoice::Due::~Due() = default;

EventAlter::Invoice::DueAt::DueAt(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceDueAt_invoice),
      amount(record(), schema::column::InvoiceDueAt_amount),
      date(record(), schema::column::InvoiceDueAt_date)
{
}

EventAlter::Invoice::DueAt::~DueAt() = default;

EventAlter::Invoice::Installment::Installment(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceInstallment_invoice),
      amount(record(), schema::column::InvoiceInstallment_amount),
      statementOfFees(record(), schema::column::InvoiceInstallment_statementOfFees)
{
}

EventAlter::Invoice::Installment::~Installment() = default;

EventAlter::Invoice::Number::Number(EventAlter::Invoice& parent)
    : RecordExtend(parent, schema::column::InvoiceNumber_invoice),
      number(*this, schema::column::InvoiceNumber_number)
{
}

EventAlter::Invoice::Number::~Number() = default;

EventAlter::Invoice::OtherFee::OtherFee(EventAlter::Invoice& parent)
    : RecordChild(parent, schema::column::InvoiceOtherFee_invoice),
      amount(record(), schema::column::InvoiceOtherFee_amount),
      type(record(), schema::column::InvoiceOtherFee_type)
{
}

EventAlter::Invoice::OtherFee::~OtherFee() = default;

EventAlter::Invoice::Invoice(EventAlter& parent)
    : RecordExtend(parent, schema::column::Invoice_event),
      dues(*this, [this] { return new Due(*this); }),
      duesAt(*this, [this] { return new DueAt(*this); }),
      installments(*this, [this] { return new Installment(*this); }),
      number(*this),
      otherFees(*this, [this] { return new OtherFee(*this); }),
      creditTransferFeeHours(*this, schema::column::Invoice_creditTransferFeeHours),
      creditTransferFeeMethod(*this, schema::column::Invoice_creditTransferFeeMethod),
      creditTransferFeeModules(*this, schema::column::Invoice_creditTransferFeeModules),
      creditTransferFeeRate(*this, schema::column::Invoice_creditTransferFeeRate),
      creditTransferFeeRounding(*this, schema::column::Invoice_creditTransferFeeRounding),
      creditTransferFeeTotal(*this, schema::column::Invoice_creditTransferFeeTotal),
      employerInvoiced(*this, schema::column::Invoice_employerInvoiced),
      installmentTotal(*this, schema::column::Invoice_installmentTotal),
      otherFeeRounding(*this, schema::column::Invoice_otherFeeRounding),
      otherFeeTotal(*this, schema::column::Invoice_otherFeeTotal),
      reference(*this, schema::column::Invoice_reference),
      resourceFeeHours(*this, schema::column::Invoice_resourceFeeHours),
      resourceFeeMethod(*this, schema::column::Invoice_resourceFeeMethod),
      resourceFeeModules(*this, schema::column::Invoice_resourceFeeModules),
      resourceFeeRate(*this, schema::column::Invoice_resourceFeeRate),
      resourceFeeRounding(*this, schema::column::Invoice_resourceFeeRounding),
      resourceFeeTotal(*this, schema::column::Invoice_resourceFeeTotal),
      rplFeeHours(*this, schema::column::Invoice_rplFeeHours),
      rplFeeMethod(*this, schema::column::Invoice_rplFeeMethod),
      rplFeeModules(*this, schema::column::Invoice_rplFeeModules),
      rplFeeRate(*this, schema::column::Invoice_rplFeeRate),
      rplFeeRounding(*this, schema::column::Invoice_rplFeeRounding),
      rplFeeTotal(*this, schema::column::Invoice_rplFeeTotal),
      svtsCompliance(*this, schema::column::Invoice_svtsCompliance),
      svtsComplianceFeeHours(*this, schema::column::Invoice_svtsComplianceFeeHours),
      svtsComplianceFeeMethod(*this, schema::column::Invoice_svtsComplianceFeeMethod),
      svtsComplianceFeeModules(*this, schema::column::Invoice_svtsComplianceFeeModules),
      svtsComplianceFeeRate(*this, schema::column::Invoice_svtsComplianceFeeRate),
      svtsComplianceFeeRounding(*this, schema::column::Invoice_svtsComplianceFeeRounding),
      svtsComplianceFeeTotal(*this, schema::column::Invoice_svtsComplianceFeeTotal),
      total(*this, schema::column::Invoice_total),
      totalHours(*this, schema::column::Invoice_totalHours),
      totalModules(*this, schema::column::Invoice_totalModules),
      tuitionFeeHours(*this, schema::column::Invoice_tuitionFeeHours),
      tuitionFeeMethod(*this, schema::column::Invoice_tuitionFeeMethod),
      tuitionFeeModules(*this, schema::column::Invoice_tuitionFeeModules),
      tuitionFeeRate(*this, schema::column::Invoice_tuitionFeeRate),
      tuitionFeeRounding(*this, schema::column::Invoice_tuitionFeeRounding),
      tuitionFeeTotal(*this, schema::column::Invoice_tuitionFeeTotal)
{
}

EventAlter::Invoice::~Invoice() = default;

EventAlter::Letter::Letter(EventAlter& parent)
    : RecordExtend(parent, schema::column::Letter_event),
      type(*this, schema::column::Letter_type)
{
}

EventAlter::Letter::~Letter() = default;

EventAlter::Module::Invoice::Invoice(EventAlter::Module& parent)
    : RecordExtend(parent, schema::column::InvoiceModule_module),
      creditTransferFee(*this, schema::column::InvoiceModule_creditTransferFee),
      hours(*this, schema::column::InvoiceModule_hours),
      otherFee(*this, schema::column::InvoiceModule_otherFee),
      resourceFee(*this, schema::column::InvoiceModule_resourceFee),
      rplFee(*this, schema::column::InvoiceModule_rplFee),
      svtsComplianceFee(*this, schema::column::InvoiceModule_svtsComplianceFee),
      tuitionFee(*this, schema::column::InvoiceModule_tuitionFee),
      type(*this, schema::column::InvoiceModule_type)
{
}

EventAlter::Module::Invoice::~Invoice() = default;

EventAlter::Module::StatementOfFees::StatementOfFees(EventAlter::Module& parent)
    : RecordExtend(parent, schema::column::StatementOfFeesModule_module),
      creditTransferFee(*this, schema::column::StatementOfFeesModule_creditTransferFee),
      hours(*this, schema::column::StatementOfFeesModule_hours),
      otherFee(*this, schema::column::StatementOfFeesModule_otherFee),
      resourceFee(*this, schema::column::StatementOfFeesModule_resourceFee),
      rplFee(*this, schema::column::StatementOfFeesModule_rplFee),
      svtsComplianceFee(*this, schema::column::StatementOfFeesModule_svtsComplianceFee),
      tuitionFee(*this, schema::column::StatementOfFeesModule_tuitionFee),
      type(*this, schema::column::StatementOfFeesModule_type)
{
}

EventAlter::Module::StatementOfFees::~StatementOfFees() = default;

EventAlter::Module::ModuleEnrolmentAffect::ModuleEnrolmentAffect(EventAlter::Module& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer)
{
}

EventAlter::Module::ModuleEnrolmentAffect::~ModuleEnrolmentAffect() = default;

EventAlter::Module::Module(EventAlter& parent)
    : RecordChild(parent, schema::column::ModuleEvent_event),
      invoice(*this),
      statementOfFees(*this),
      assignTrainer(record(), schema::column::ModuleEvent_assignTrainer),
      attended(record(), schema::column::ModuleEvent_attended),
      attendedHours(record(), schema::column::ModuleEvent_attendedHours),
      internalTransfer(record(), schema::column::ModuleEvent_internalTransfer),
      mark(record(), schema::column::ModuleEvent_mark),
      moduleEnrolment(record(), schema::column::ModuleEvent_moduleEnrolment),
      moduleEnrolmentAffect(*this, moduleEnrolment),
      proposedEndCount(record(), schema::column::ModuleEvent_proposedEndCount),
      proposedEndDate(record(), schema::column::ModuleEvent_proposedEndDate),
      proposedEndType(record(), schema::column::ModuleEvent_proposedEndType),
      proposedStartCount(record(), schema::column::ModuleEvent_proposedStartCount),
      proposedStartDate(record(), schema::column::ModuleEvent_proposedStartDate),
      proposedStartType(record(), schema::column::ModuleEvent_proposedStartType),
      studentContributionFee(record(), schema::column::ModuleEvent_studentContributionFee),
      type(record(), schema::column::ModuleEvent_type),
      unitOfStudyEnrolment(record(), schema::column::ModuleEvent_unitOfStudyEnrolment)
{
}

EventAlter::Module::~Module() = default;

EventAlter::PlacementHours::PlacementHours(EventAlter& parent)
    : RecordExtend(parent, schema::column::PlacementHours_event),
      hours(*this, schema::column::PlacementHours_hours),
      placement(*this, schema::column::PlacementHours_placement)
{
}

EventAlter::PlacementHours::~PlacementHours() = default;

EventAlter::EmploymentSurvey::EmploymentSurvey(EventAlter& parent)
    : RecordExtend(parent, schema::column::QueenslandEmploymentSurvey_event),
      question1(*this, schema::column::QueenslandEmploymentSurvey_question1),
      question2(*this, schema::column::QueenslandEmploymentSurvey_question2),
      question3(*this, schema::column::QueenslandEmploymentSurvey_question3),
      question4(*this, schema::column::QueenslandEmploymentSurvey_question4)
{
}

EventAlter::EmploymentSurvey::~EmploymentSurvey() = default;

EventAlter::ReceivePayment::Number::Number(EventAlter::ReceivePayment& parent)
    : RecordExtend(parent, schema::column::ReceiptNumber_receivePayment),
      number(*this, schema::column::ReceiptNumber_number)
{
}

EventAlter::ReceivePayment::Number::~Number() = default;

EventAlter::ReceivePayment::Installment::Installment(EventAlter::ReceivePayment& parent)
    : RecordChild(parent, schema::column::ReceivePaymentInstallment_receivePayment),
      amount(record(), schema::column::ReceivePaymentInstallment_amount),
      invoice(record(), schema::column::ReceivePaymentInstallment_invoice)
{
}

EventAlter::ReceivePayment::Installment::~Installment() = default;

EventAlter::ReceivePayment::ReceivePayment(EventAlter& parent)
    : RecordExtend(parent, schema::column::ReceivePayment_event),
      number(*this),
      installments(*this, [this] { return new Installment(*this); }),
      method(*this, schema::column::ReceivePayment_method),
      total(*this, schema::column::ReceivePayment_total)
{
}

EventAlter::ReceivePayment::~ReceivePayment() = default;

EventAlter::RefresherLetter::Suggestion::Suggestion(EventAlter::RefresherLetter& parent)
    : RecordChild(parent, schema::column::RefresherLetterSuggestion_letter),
      isPrimary(record(), schema::column::RefresherLetterSuggestion_isPrimary),
      module(record(), schema::column::RefresherLetterSuggestion_module),
      moduleExpiry(record(), schema::column::RefresherLetterSuggestion_moduleExpiry),
      suggestedExpiry(record(), schema::column::RefresherLetterSuggestion_suggestedExpiry)
{
}

EventAlter::RefresherLetter::Suggestion::~Suggestion() = default;

EventAlter::RefresherLetter::RefresherLetter(EventAlter& parent)
    : RecordExtend(parent, schema::column::RefresherLetter_event),
      suggestions(*this, [this] { return new Suggestion(*this); }),
      primary(*this, schema::column::RefresherLetter_primary)
{
}

EventAlter::RefresherLetter::~RefresherLetter() = default;

EventAlter::Sent::Sent(EventAlter& parent)
    : RecordExtend(parent, schema::column::Sent_event),
      sent(*this, schema::column::Sent_sent)
{
}

EventAlter::Sent::~Sent() = default;

EventAlter::Statement::Statement(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfAttainment_event),
      isInterim(*this, schema::column::StatementOfAttainment_isInterim),
      number(*this, schema::column::StatementOfAttainment_number)
{
}

EventAlter::Statement::~Statement() = default;

EventAlter::Attendance::Attendance(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfAttendance_event),
      number(*this, schema::column::StatementOfAttendance_number)
{
}

EventAlter::Attendance::~Attendance() = default;

EventAlter::StatementOfFees::Due::Due(EventAlter::StatementOfFees& parent)
    : RecordChild(parent, schema::column::StatementOfFeesDue_statementOfFees),
      amount(record(), schema::column::StatementOfFeesDue_amount),
      date(record(), schema::column::StatementOfFeesDue_date),
      dateCount(record(), schema::column::StatementOfFeesDue_dateCount),
      dateType(record(), schema::column::StatementOfFeesDue_dateType),
      every(record(), schema::column::StatementOfFeesDue_every),
      everyCount(record(), schema::column::StatementOfFeesDue_everyCount),
      rate(record(), schema::column::StatementOfFeesDue_rate),
      repeat(record(), schema::column::StatementOfFeesDue_repeat),
      repeatCount(record(), schema::column::StatementOfFeesDue_repeatCount),
      repeatUntil(record(), schema::column::StatementOfFeesDue_repeatUntil),
      repeatUntilDate(record(), schema::column::StatementOfFeesDue_repeatUntilDate),
      sequence(record(), schema::column::StatementOfFeesDue_sequence)
{
}

EventAlter::StatementOfFees::Due::~Due() = default;

EventAlter::StatementOfFees::DueAt::DueAt(EventAlter::StatementOfFees& parent)
    : RecordChild(parent, schema::column::StatementOfFeesDueAt_statementOfFees),
      amount(record(), schema::column::StatementOfFeesDueAt_amount),
      date(record(), schema::column::StatementOfFeesDueAt_date)
{
}

EventAlter::StatementOfFees::DueAt::~DueAt() = default;

EventAlter::StatementOfFees::OtherFee::OtherFee(EventAlter::StatementOfFees& parent)
    : RecordChild(parent, schema::column::StatementOfFeesOtherFee_statementOfFees),
      amount(record(), schema::column::StatementOfFeesOtherFee_amount),
      type(record(), schema::column::StatementOfFeesOtherFee_type)
{
}

EventAlter::StatementOfFees::OtherFee::~OtherFee() = default;

EventAlter::StatementOfFees::StatementOfFees(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfFees_event),
      dues(*this, [this] { return new Due(*this); }),
      duesAt(*this, [this] { return new DueAt(*this); }),
      otherFees(*this, [this] { return new OtherFee(*this); }),
      creditTransferFeeHours(*this, schema::column::StatementOfFees_creditTransferFeeHours),
      creditTransferFeeMethod(*this, schema::column::StatementOfFees_creditTransferFeeMethod),
      creditTransferFeeModules(*this, schema::column::StatementOfFees_creditTransferFeeModules),
      creditTransferFeeRate(*this, schema::column::StatementOfFees_creditTransferFeeRate),
      creditTransferFeeRounding(*this, schema::column::StatementOfFees_creditTransferFeeRounding),
      creditTransferFeeTotal(*this, schema::column::StatementOfFees_creditTransferFeeTotal),
      otherFeeRounding(*this, schema::column::StatementOfFees_otherFeeRounding),
      otherFeeTotal(*this, schema::column::StatementOfFees_otherFeeTotal),
      resourceFeeHours(*this, schema::column::StatementOfFees_resourceFeeHours),
      resourceFeeMethod(*this, schema::column::StatementOfFees_resourceFeeMethod),
      resourceFeeModules(*this, schema::column::StatementOfFees_resourceFeeModules),
      resourceFeeRate(*this, schema::column::StatementOfFees_resourceFeeRate),
      resourceFeeRounding(*this, schema::column::StatementOfFees_resourceFeeRounding),
      resourceFeeTotal(*this, schema::column::StatementOfFees_resourceFeeTotal),
      rplFeeHours(*this, schema::column::StatementOfFees_rplFeeHours),
      rplFeeMethod(*this, schema::column::StatementOfFees_rplFeeMethod),
      rplFeeModules(*this, schema::column::StatementOfFees_rplFeeModules),
      rplFeeRate(*this, schema::column::StatementOfFees_rplFeeRate),
      rplFeeRounding(*this, schema::column::StatementOfFees_rplFeeRounding),
      rplFeeTotal(*this, schema::column::StatementOfFees_rplFeeTotal),
      svtsCompliance(*this, schema::column::StatementOfFees_svtsCompliance),
      svtsComplianceFeeHours(*this, schema::column::StatementOfFees_svtsComplianceFeeHours),
      svtsComplianceFeeMethod(*this, schema::column::StatementOfFees_svtsComplianceFeeMethod),
      svtsComplianceFeeModules(*this, schema::column::StatementOfFees_svtsComplianceFeeModules),
      svtsComplianceFeeRate(*this, schema::column::StatementOfFees_svtsComplianceFeeRate),
      svtsComplianceFeeRounding(*this, schema::column::StatementOfFees_svtsComplianceFeeRounding),
      svtsComplianceFeeTotal(*this, schema::column::StatementOfFees_svtsComplianceFeeTotal),
      total(*this, schema::column::StatementOfFees_total),
      totalHours(*this, schema::column::StatementOfFees_totalHours),
      totalModules(*this, schema::column::StatementOfFees_totalModules),
      tuitionFeeHours(*this, schema::column::StatementOfFees_tuitionFeeHours),
      tuitionFeeMethod(*this, schema::column::StatementOfFees_tuitionFeeMethod),
      tuitionFeeModules(*this, schema::column::StatementOfFees_tuitionFeeModules),
      tuitionFeeRate(*this, schema::column::StatementOfFees_tuitionFeeRate),
      tuitionFeeRounding(*this, schema::column::StatementOfFees_tuitionFeeRounding),
      tuitionFeeTotal(*this, schema::column::StatementOfFees_tuitionFeeTotal)
{
}

EventAlter::StatementOfFees::~StatementOfFees() = default;

EventAlter::Participation::Participation(EventAlter& parent)
    : RecordExtend(parent, schema::column::StatementOfParticipation_event),
      number(*this, schema::column::StatementOfParticipation_number)
{
}

EventAlter::Participation::~Participation() = default;

EventAlter::UnitOfStudy::VetFeeHelpIn::VetFeeHelpIn(EventAlter::UnitOfStudy& parent)
    : RecordExtend(parent, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
      creditTransfer(*this, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer),
      debt(*this, schema::column::VetFeeHelpInUnitOfStudy_debt),
      loan(*this, schema::column::VetFeeHelpInUnitOfStudy_loan),
      loanFee(*this, schema::column::VetFeeHelpInUnitOfStudy_loanFee),
      tuitionFee(*this, schema::column::VetFeeHelpInUnitOfStudy_tuitionFee),
      upfrontPayment(*this, schema::column::VetFeeHelpInUnitOfStudy_upfrontPayment)
{
}

EventAlter::UnitOfStudy::VetFeeHelpIn::~VetFeeHelpIn() = default;

EventAlter::UnitOfStudy::UnitOfStudyEnrolmentAffect::UnitOfStudyEnrolmentAffect(EventAlter::UnitOfStudy& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer)
{
}

EventAlter::UnitOfStudy::UnitOfStudyEnrolmentAffect::~UnitOfStudyEnrolmentAffect() = default;

EventAlter::UnitOfStudy::UnitOfStudy(EventAlter& parent)
    : RecordChild(parent, schema::column::UnitOfStudyEvent_event),
      vetFeeHelpIn(*this),
      censusDate(record(), schema::column::UnitOfStudyEvent_censusDate),
      mark(record(), schema::column::UnitOfStudyEvent_mark),
      proposedEndDate(record(), schema::column::UnitOfStudyEvent_proposedEndDate),
      proposedStartDate(record(), schema::column::UnitOfStudyEvent_proposedStartDate),
      unitOfStudyEnrolment(record(), schema::column::UnitOfStudyEvent_unitOfStudyEnrolment),
      unitOfStudyEnrolmentAffect(*this, unitOfStudyEnrolment)
{
}

EventAlter::UnitOfStudy::~UnitOfStudy() = default;

EventAlter::VetFeeHelpCan::VetFeeHelpCan(EventAlter& parent)
    : RecordExtend(parent, schema::column::VetFeeHelpCan_event),
      in(*this, schema::column::VetFeeHelpCan_in)
{
}

EventAlter::VetFeeHelpCan::~VetFeeHelpCan() = default;

EventAlter::VetFeeHelpIn::VetFeeHelpIn(EventAlter& parent)
    : RecordExtend(parent, schema::column::VetFeeHelpIn_event),
      censusDate(*this, schema::column::VetFeeHelpIn_censusDate),
      debtTotal(*this, schema::column::VetFeeHelpIn_debtTotal),
      loanFeeAdded(*this, schema::column::VetFeeHelpIn_loanFeeAdded),
      loanFeePercent(*this, schema::column::VetFeeHelpIn_loanFeePercent),
      loanFeeTotal(*this, schema::column::VetFeeHelpIn_loanFeeTotal),
      loanTotal(*this, schema::column::VetFeeHelpIn_loanTotal),
      tuitionFeeTotal(*this, schema::column::VetFeeHelpIn_tuitionFeeTotal),
      upfrontPaymentTotal(*this, schema::column::VetFeeHelpIn_upfrontPaymentTotal)
{
}

EventAlter::VetFeeHelpIn::~VetFeeHelpIn() = default;

EventAlter::EnrolmentAffect::EnrolmentAffect(EventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer)
{
}

EventAlter::EnrolmentAffect::~EnrolmentAffect() = default;

EventAlter::PlacementAffect::PlacementAffect(EventAlter& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer)
{
}

EventAlter::PlacementAffect::~PlacementAffect() = default;

EventAlter::EventAlter()
    : Record(schema::table::Event),
      transcript(*this),
      administrationPayment(*this),
      certificate(*this),
      employers(*this, [this] { return new Employer(*this); }),
      references(*this, [this] { return new Reference(*this); }),
      task(*this),
      invoice(*this),
      letter(*this),
      modules(*this, [this] { return new Module(*this); }),
      placementHours(*this),
      employmentSurvey(*this),
      receivePayment(*this),
      refresherLetter(*this),
      sent(*this),
      statement(*this),
      attendance(*this),
      statementOfFees(*this),
      participation(*this),
      unitsOfStudy(*this, [this] { return new UnitOfStudy(*this); }),
      vetFeeHelpCan(*this),
      vetFeeHelpIn(*this),
      archiveBox(*this, schema::column::Event_archiveBox),
      assignTrainer(*this, schema::column::Event_assignTrainer),
      bulk(*this, schema::column::Event_bulk),
      cancellationReason(*this, schema::column::Event_cancellationReason),
      comment(*this, schema::column::Event_comment),
      completionType(*this, schema::column::Event_completionType),
      createdBy(*this, schema::column::Event_createdBy),
      date(*this, schema::column::Event_date),
      enrolment(*this, schema::column::Event_enrolment),
      enrolmentAffect(*this, enrolment),
      modifiedBy(*this, schema::column::Event_modifiedBy),
      placement(*this, schema::column::Event_placement),
      placementAffect(*this, placement),
      proposedCommencementDate(*this, schema::column::Event_proposedCommencementDate),
      proposedCompletionDate(*this, schema::column::Event_proposedCompletionDate),
      studentContributionFeeMethod(*this, schema::column::Event_studentContributionFeeMethod),
      studentContributionFeeRate(*this, schema::column::Event_studentContributionFeeRate),
      studentContributionFeeTotal(*this, schema::column::Event_studentContributionFeeTotal),
      subject(*this, schema::column::Event_subject),
      trainer(*this, schema::column::Event_trainer),
      type(*this, schema::column::Event_type)
{
}

EventAlter::~EventAlter() = default;
