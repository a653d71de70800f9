// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/PreEnrolmentAlter.h"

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
