// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/EventAlter.h"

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
    : RecordAffect(owner, refer),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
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
