// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/EmployerEventAlter.h"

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

EmployerEventAlter::EmployerEventAlter()
    : Record(schema::table::EmployerEvent),
      comment(*this, schema::column::EmployerEvent_comment),
      date(*this, schema::column::EmployerEvent_date),
      employer(*this, schema::column::EmployerEvent_employer),
      event(*this, schema::column::EmployerEvent_event),
      subject(*this, schema::column::EmployerEvent_subject)
{
}

EmployerEventAlter::~EmployerEventAlter() = default;
