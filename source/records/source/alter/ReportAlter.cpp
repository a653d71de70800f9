// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/ReportAlter.h"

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

ReportAlter::Builtin::Builtin(ReportAlter& parent)
    : RecordExtend(parent, schema::column::ReportBuiltin_report),
      name(*this, schema::column::ReportBuiltin_name)
{
}

ReportAlter::Builtin::~Builtin() = default;

ReportAlter::ReportAlter()
    : Record(schema::table::Report),
      builtin(*this),
      bulkOnly(*this, schema::column::Report_bulkOnly),
      current(*this, schema::column::Report_current),
      name(*this, schema::column::Report_name),
      type(*this, schema::column::Report_type),
      archived(*this, schema::table::Report)
{
}

ReportAlter::~ReportAlter() = default;
