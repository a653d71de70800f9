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

RawEvent::ReceivePayment::ReceivePayment(RawEvent* owner)
    : RecordExtend(owner, schema::column::ReceivePayment_event),
      number(this),
      installment(*this, [this] { return new Installment(this); }),
      method(*this, schema::column::ReceivePayment_method),
      total(*this, schema::column::ReceivePayment_total)
{
}

RawEvent::ReceivePayment::~ReceivePayment() = default;

RawEvent::ReceivePayment::Number::Number(RawEvent::ReceivePayment* owner)
    : RecordExtend(owner, schema::column::ReceiptNumber_receivePayment),
      number(*this, schema::column::ReceiptNumber_number)
{
}

RawEvent::ReceivePayment::Number::~Number() = default;

RawEvent::ReceivePayment::Installment::Installment(RawEvent::ReceivePayment* owner)
    : RecordChild(owner, schema::column::ReceivePaymentInstallment_receivePayment),
      amount(record(), schema::column::ReceivePaymentInstallment_amount),
      invoice(record(), schema::column::ReceivePaymentInstallment_invoice)
{
}

RawEvent::ReceivePayment::Installment::~Installment() = default;
