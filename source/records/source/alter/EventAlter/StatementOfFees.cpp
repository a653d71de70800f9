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
