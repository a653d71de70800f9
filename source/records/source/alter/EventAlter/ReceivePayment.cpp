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

EventAlter::ReceivePayment::Number::Number(EventAlter::ReceivePayment& parent)
    : RecordExtend(parent, schema::column::ReceiptNumber_receivePayment),
      number(*this, schema::column::ReceiptNumber_number)
{
}

EventAlter::ReceivePayment::Number::~Number() = default;

EventAlter::ReceivePayment::Installment::Installment(EventAlter::ReceivePayment& parent)
    : RecordChild(parent, schema::column::ReceivePaymentInstallment_receivePayment),
      amount(record(), schema::column::ReceivePaymentInstallment_amount),
      invoice(record(), schema::column::ReceivePaymentInstallment_invoice)
{
}

EventAlter::ReceivePayment::Installment::~Installment() = default;

EventAlter::ReceivePayment::ReceivePayment(EventAlter& parent)
    : RecordExtend(parent, schema::column::ReceivePayment_event),
      number(*this),
      installments(*this, [this] { return new Installment(*this); }),
      method(*this, schema::column::ReceivePayment_method),
      total(*this, schema::column::ReceivePayment_total)
{
}

EventAlter::ReceivePayment::~ReceivePayment() = default;
