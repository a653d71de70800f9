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

RawEvent::Invoice::Invoice(RawEvent* owner)
    : RecordExtend(owner, schema::column::Invoice_event),
      due(*this, [this] { return new Due(this); }),
      dueAt(*this, [this] { return new DueAt(this); }),
      installment(*this, [this] { return new Installment(this); }),
      number(this),
      otherFee(*this, [this] { return new OtherFee(this); }),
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

RawEvent::Invoice::~Invoice() = default;

RawEvent::Invoice::Due::Due(RawEvent::Invoice* owner)
    : RecordChild(owner, schema::column::InvoiceDue_invoice),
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

RawEvent::Invoice::Due::~Due() = default;

RawEvent::Invoice::DueAt::DueAt(RawEvent::Invoice* owner)
    : RecordChild(owner, schema::column::InvoiceDueAt_invoice),
      amount(record(), schema::column::InvoiceDueAt_amount),
      date(record(), schema::column::InvoiceDueAt_date)
{
}

RawEvent::Invoice::DueAt::~DueAt() = default;

RawEvent::Invoice::Installment::Installment(RawEvent::Invoice* owner)
    : RecordChild(owner, schema::column::InvoiceInstallment_invoice),
      amount(record(), schema::column::InvoiceInstallment_amount),
      statementOfFees(record(), schema::column::InvoiceInstallment_statementOfFees)
{
}

RawEvent::Invoice::Installment::~Installment() = default;

RawEvent::Invoice::Number::Number(RawEvent::Invoice* owner)
    : RecordExtend(owner, schema::column::InvoiceNumber_invoice),
      number(*this, schema::column::InvoiceNumber_number)
{
}

RawEvent::Invoice::Number::~Number() = default;

RawEvent::Invoice::OtherFee::OtherFee(RawEvent::Invoice* owner)
    : RecordChild(owner, schema::column::InvoiceOtherFee_invoice),
      amount(record(), schema::column::InvoiceOtherFee_amount),
      type(record(), schema::column::InvoiceOtherFee_type)
{
}

RawEvent::Invoice::OtherFee::~OtherFee() = default;
