// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawModuleEnrolmentQuery.h"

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

RawModuleEnrolmentQuery::RawModuleEnrolmentQuery()
    : Query(schema::table::ModuleEnrolment),
      actualEndDate(*this, schema::column::ModuleEnrolment_actualEndDate),
      actualStartDate(*this, schema::column::ModuleEnrolment_actualStartDate),
      assessmentMethod(*this, schema::column::ModuleEnrolment_assessmentMethod),
      assessmentMethodIsDefault(*this, schema::column::ModuleEnrolment_assessmentMethodIsDefault),
      assessor(*this, schema::column::ModuleEnrolment_assessor),
      attendedHours(*this, schema::column::ModuleEnrolment_attendedHours),
      concessionType(*this, schema::column::ModuleEnrolment_concessionType),
      concessionTypeIsDefault(*this, schema::column::ModuleEnrolment_concessionTypeIsDefault),
      deliveryLocation(*this, schema::column::ModuleEnrolment_deliveryLocation),
      deliveryLocationIsDefault(*this, schema::column::ModuleEnrolment_deliveryLocationIsDefault),
      deliveryMethod(*this, schema::column::ModuleEnrolment_deliveryMethod),
      deliveryMethodIsDefault(*this, schema::column::ModuleEnrolment_deliveryMethodIsDefault),
      endDate(*this, schema::column::ModuleEnrolment_endDate),
      enrolment(*this, schema::column::ModuleEnrolment_enrolment),
      folder(*this, schema::column::ModuleEnrolment_folder),
      funding(*this, schema::column::ModuleEnrolment_funding),
      fundingIsDefault(*this, schema::column::ModuleEnrolment_fundingIsDefault),
      internalTransfer(*this, schema::column::ModuleEnrolment_internalTransfer),
      mark(*this, schema::column::ModuleEnrolment_mark),
      markOrStatus(*this, schema::column::ModuleEnrolment_markOrStatus),
      module(*this, schema::column::ModuleEnrolment_module),
      moduleDate(*this, schema::column::ModuleEnrolment_moduleDate),
      proposedEndDate(*this, schema::column::ModuleEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::ModuleEnrolment_proposedStartDate),
      scheduledHours(*this, schema::column::ModuleEnrolment_scheduledHours),
      startDate(*this, schema::column::ModuleEnrolment_startDate),
      status(*this, schema::column::ModuleEnrolment_status),
      subcontractor(*this, schema::column::ModuleEnrolment_subcontractor),
      trainer(*this, schema::column::ModuleEnrolment_trainer),
      trainerOrAssessor(*this, schema::column::ModuleEnrolment_trainerOrAssessor),
      unitOfStudyEnrolment(*this, schema::column::ModuleEnrolment_unitOfStudyEnrolment),
      uuid(*this, schema::column::ModuleEnrolment_uuid)
{
}

RawModuleEnrolmentQuery::~RawModuleEnrolmentQuery() = default;
