// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawEvent.h"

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

RawEvent::UnitOfStudy::UnitOfStudy(RawEvent* owner)
    : RecordChild(owner, schema::column::UnitOfStudyEvent_event),
      vetFeeHelpIn(this),
      censusDate(record(), schema::column::UnitOfStudyEvent_censusDate),
      mark(record(), schema::column::UnitOfStudyEvent_mark),
      proposedEndDate(record(), schema::column::UnitOfStudyEvent_proposedEndDate),
      proposedStartDate(record(), schema::column::UnitOfStudyEvent_proposedStartDate),
      unitOfStudyEnrolment(record(), schema::column::UnitOfStudyEvent_unitOfStudyEnrolment)
{
}

RawEvent::UnitOfStudy::~UnitOfStudy() = default;

RawEvent::UnitOfStudy::VetFeeHelpIn::VetFeeHelpIn(RawEvent::UnitOfStudy* owner)
    : RecordExtend(owner, schema::column::VetFeeHelpInUnitOfStudy_unitOfStudy),
      creditTransfer(*this, schema::column::VetFeeHelpInUnitOfStudy_creditTransfer),
      debt(*this, schema::column::VetFeeHelpInUnitOfStudy_debt),
      loan(*this, schema::column::VetFeeHelpInUnitOfStudy_loan),
      loanFee(*this, schema::column::VetFeeHelpInUnitOfStudy_loanFee),
      tuitionFee(*this, schema::column::VetFeeHelpInUnitOfStudy_tuitionFee),
      upfrontPayment(*this, schema::column::VetFeeHelpInUnitOfStudy_upfrontPayment)
{
}

RawEvent::UnitOfStudy::VetFeeHelpIn::~VetFeeHelpIn() = default;
