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

RawEvent::Module::Module(RawEvent* owner)
    : RecordChild(owner, schema::column::ModuleEvent_event),
      invoice(this),
      statementOfFees(this),
      assignTrainer(record(), schema::column::ModuleEvent_assignTrainer),
      attended(record(), schema::column::ModuleEvent_attended),
      attendedHours(record(), schema::column::ModuleEvent_attendedHours),
      internalTransfer(record(), schema::column::ModuleEvent_internalTransfer),
      mark(record(), schema::column::ModuleEvent_mark),
      moduleEnrolment(record(), schema::column::ModuleEvent_moduleEnrolment),
      proposedEndCount(record(), schema::column::ModuleEvent_proposedEndCount),
      proposedEndDate(record(), schema::column::ModuleEvent_proposedEndDate),
      proposedEndType(record(), schema::column::ModuleEvent_proposedEndType),
      proposedStartCount(record(), schema::column::ModuleEvent_proposedStartCount),
      proposedStartDate(record(), schema::column::ModuleEvent_proposedStartDate),
      proposedStartType(record(), schema::column::ModuleEvent_proposedStartType),
      studentContributionFee(record(), schema::column::ModuleEvent_studentContributionFee),
      type(record(), schema::column::ModuleEvent_type),
      unitOfStudyEnrolment(record(), schema::column::ModuleEvent_unitOfStudyEnrolment)
{
}

RawEvent::Module::~Module() = default;

RawEvent::Module::Invoice::Invoice(RawEvent::Module* owner)
    : RecordExtend(owner, schema::column::InvoiceModule_module),
      creditTransferFee(*this, schema::column::InvoiceModule_creditTransferFee),
      hours(*this, schema::column::InvoiceModule_hours),
      otherFee(*this, schema::column::InvoiceModule_otherFee),
      resourceFee(*this, schema::column::InvoiceModule_resourceFee),
      rplFee(*this, schema::column::InvoiceModule_rplFee),
      svtsComplianceFee(*this, schema::column::InvoiceModule_svtsComplianceFee),
      tuitionFee(*this, schema::column::InvoiceModule_tuitionFee),
      type(*this, schema::column::InvoiceModule_type)
{
}

RawEvent::Module::Invoice::~Invoice() = default;

RawEvent::Module::StatementOfFees::StatementOfFees(RawEvent::Module* owner)
    : RecordExtend(owner, schema::column::StatementOfFeesModule_module),
      creditTransferFee(*this, schema::column::StatementOfFeesModule_creditTransferFee),
      hours(*this, schema::column::StatementOfFeesModule_hours),
      otherFee(*this, schema::column::StatementOfFeesModule_otherFee),
      resourceFee(*this, schema::column::StatementOfFeesModule_resourceFee),
      rplFee(*this, schema::column::StatementOfFeesModule_rplFee),
      svtsComplianceFee(*this, schema::column::StatementOfFeesModule_svtsComplianceFee),
      tuitionFee(*this, schema::column::StatementOfFeesModule_tuitionFee),
      type(*this, schema::column::StatementOfFeesModule_type)
{
}

RawEvent::Module::StatementOfFees::~StatementOfFees() = default;
