// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawStatementOfParticipationRule.h"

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

// Maps a rule for statements of participation onto the StatementOfParticipationRule table, the
// third class with this same set of eight fields. The classes are parallel and neither derives
// from another, so a column wanted in all three kinds of rule has to be added to three tables.
// Every handle carries its table's name as prefix, which is the quickest check that a field is
// bound to the right one.
RawStatementOfParticipationRule::RawStatementOfParticipationRule()
    : Record(schema::table::StatementOfParticipationRule),
      brand(*this, schema::column::StatementOfParticipationRule_brand),
      course(*this, schema::column::StatementOfParticipationRule_course),
      isApprenticeship(*this, schema::column::StatementOfParticipationRule_isApprenticeship),
      isDisclosed(*this, schema::column::StatementOfParticipationRule_isDisclosed),
      report(*this, schema::column::StatementOfParticipationRule_report),
      report2(*this, schema::column::StatementOfParticipationRule_report2),
      report3(*this, schema::column::StatementOfParticipationRule_report3),
      reportTo(*this, schema::column::StatementOfParticipationRule_reportTo)
{
}

// Defaulted, as the record holds nothing beyond its column fields and the Record base.
RawStatementOfParticipationRule::~RawStatementOfParticipationRule() = default;
