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
