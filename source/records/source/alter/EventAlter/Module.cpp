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

EventAlter::Module::Invoice::Invoice(EventAlter::Module& parent)
    : RecordExtend(parent, schema::column::InvoiceModule_module),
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

EventAlter::Module::Invoice::~Invoice() = default;

EventAlter::Module::StatementOfFees::StatementOfFees(EventAlter::Module& parent)
    : RecordExtend(parent, schema::column::StatementOfFeesModule_module),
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

EventAlter::Module::StatementOfFees::~StatementOfFees() = default;

EventAlter::Module::ModuleEnrolmentAffect::ModuleEnrolmentAffect(EventAlter::Module& owner, fabrication::ReferValue& refer)
    : RecordAffect(owner, refer),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      mark(*this, schema::column::ModuleEnrolment_mark),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      status(*this, schema::column::ModuleEnrolment_status),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment)
{
}

EventAlter::Module::ModuleEnrolmentAffect::~ModuleEnrolmentAffect() = default;

EventAlter::Module::Module(EventAlter& parent)
    : RecordChild(parent, schema::column::ModuleEvent_event),
      invoice(*this),
      statementOfFees(*this),
      assignTrainer(record(), schema::column::ModuleEvent_assignTrainer),
      attended(record(), schema::column::ModuleEvent_attended),
      attendedHours(record(), schema::column::ModuleEvent_attendedHours),
      internalTransfer(record(), schema::column::ModuleEvent_internalTransfer),
      mark(record(), schema::column::ModuleEvent_mark),
      moduleEnrolment(record(), schema::column::ModuleEvent_moduleEnrolment),
      moduleEnrolmentAffect(*this, moduleEnrolment),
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

EventAlter::Module::~Module() = default;
