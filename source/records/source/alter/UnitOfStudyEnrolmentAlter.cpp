// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/UnitOfStudyEnrolmentAlter.h"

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

UnitOfStudyEnrolmentAlter::UnitOfStudyEnrolmentAlter()
    : Record(schema::table::UnitOfStudyEnrolment),
      actualEndDate(*this, schema::column::UnitOfStudyEnrolment_actualEndDate),
      censusDate(*this, schema::column::UnitOfStudyEnrolment_censusDate),
      enrolment(*this, schema::column::UnitOfStudyEnrolment_enrolment),
      mark(*this, schema::column::UnitOfStudyEnrolment_mark),
      proposedEndDate(*this, schema::column::UnitOfStudyEnrolment_proposedEndDate),
      proposedStartDate(*this, schema::column::UnitOfStudyEnrolment_proposedStartDate),
      status(*this, schema::column::UnitOfStudyEnrolment_status),
      unitOfStudy(*this, schema::column::UnitOfStudyEnrolment_unitOfStudy),
      unitOfStudyDate(*this, schema::column::UnitOfStudyEnrolment_unitOfStudyDate)
{
}

UnitOfStudyEnrolmentAlter::~UnitOfStudyEnrolmentAlter() = default;
