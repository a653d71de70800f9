// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawLetterRule.h"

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

RawLetterRule::RawLetterRule()
    : Record(schema::table::LetterRule),
      brand(*this, schema::column::LetterRule_brand),
      course(*this, schema::column::LetterRule_course),
      isApprenticeship(*this, schema::column::LetterRule_isApprenticeship),
      isDisclosed(*this, schema::column::LetterRule_isDisclosed),
      letter(*this, schema::column::LetterRule_letter),
      report(*this, schema::column::LetterRule_report),
      report2(*this, schema::column::LetterRule_report2),
      report3(*this, schema::column::LetterRule_report3),
      reportTo(*this, schema::column::LetterRule_reportTo)
{
}

RawLetterRule::~RawLetterRule() = default;
