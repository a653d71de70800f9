// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawEnrolment.h"

#include "core/comException.h"
#include "definition/schemaHandles.h"
#include "schema/ModelOfTable.h"
#include "schema/ModelOfTableAddress.h"
#include "schema/ModelOfTableAlias.h"
#include "schema/ModelOfTableChoice.h"
#include "schema/ModelOfTableFormula.h"
#include "schema/ModelOfTableIdentifier.h"
#include "schema/ModelOfTableNumber.h"
#include "schema/ModelOfTableRefer.h"
#include "schema/ModelOfTableString.h"

RawEnrolment::RawEnrolment()
    : Record(schema::table::Enrolment),
      survey(this),
      funding(*this, [this] { return new Funding(this); }),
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

RawEnrolment::~RawEnrolment() = default;

RawEnrolment::Survey::Survey(RawEnrolment* owner)
    : RecordExtend(owner, schema::column::EnrolmentSurvey_enrolment),
      hearAboutUs(*this, schema::column::EnrolmentSurvey_hearAboutUs),
      hearAboutUsSpecify(*this, schema::column::EnrolmentSurvey_hearAboutUsSpecify)
{
}

RawEnrolment::Survey::~Survey() = default;

RawEnrolment::Funding::Funding(RawEnrolment* owner)
    : RecordChild(owner, schema::column::Funding_enrolment),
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

RawEnrolment::Funding::~Funding() = default;
