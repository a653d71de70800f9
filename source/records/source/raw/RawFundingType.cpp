// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawFundingType.h"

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

RawFundingType::RawFundingType()
    : Record(schema::table::FundingType),
      rule(*this, [this] { return new Rule(this); }),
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

RawFundingType::~RawFundingType() = default;

RawFundingType::Rule::Rule(RawFundingType* owner)
    : RecordChild(owner, schema::column::FundingTypeRule_fundingType),
      code(record(), schema::column::FundingTypeRule_code),
      codeNational(record(), schema::column::FundingTypeRule_codeNational),
      fromDate(record(), schema::column::FundingTypeRule_fromDate),
      purchasingContract(record(), schema::column::FundingTypeRule_purchasingContract),
      purchasingSchedule(record(), schema::column::FundingTypeRule_purchasingSchedule),
      thruDate(record(), schema::column::FundingTypeRule_thruDate),
      type(record(), schema::column::FundingTypeRule_type)
{
}

RawFundingType::Rule::~Rule() = default;
