// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/ReportPermissionAlter.h"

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

ReportPermissionAlter::ReportPermissionAlter()
    : Record(schema::table::ReportPermission),
      execute(*this, schema::column::ReportPermission_execute),
      report(*this, schema::column::ReportPermission_report),
      role(*this, schema::column::ReportPermission_role),
      sequence(*this, schema::column::ReportPermission_sequence)
{
}

ReportPermissionAlter::~ReportPermissionAlter() = default;
