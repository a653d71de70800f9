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
