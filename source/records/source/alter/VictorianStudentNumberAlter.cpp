// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/alter/VictorianStudentNumberAlter.h"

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

VictorianStudentNumberAlter::VictorianStudentNumberAlter()
    : Record(schema::table::VictorianStudentNumber),
      allocated(*this, schema::column::VictorianStudentNumber_allocated),
      is(*this, schema::column::VictorianStudentNumber_is),
      printed(*this, schema::column::VictorianStudentNumber_printed),
      student(*this, schema::column::VictorianStudentNumber_student),
      unique(*this, schema::column::VictorianStudentNumber_unique),
      vsn(*this, schema::column::VictorianStudentNumber_vsn)
{
}

VictorianStudentNumberAlter::~VictorianStudentNumberAlter() = default;
