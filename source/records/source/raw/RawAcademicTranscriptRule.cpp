// Made by tools/records-generate from data/classes.tsv and the schema's data file; edit those, not this file.
// clang-format off
#include "recordclasses/raw/RawAcademicTranscriptRule.h"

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

RawAcademicTranscriptRule::RawAcademicTranscriptRule()
    : Record(schema::table::AcademicTranscriptRule),
      brand(*this, schema::column::AcademicTranscriptRule_brand),
      course(*this, schema::column::AcademicTranscriptRule_course),
      isApprenticeship(*this, schema::column::AcademicTranscriptRule_isApprenticeship),
      isDisclosed(*this, schema::column::AcademicTranscriptRule_isDisclosed),
      report(*this, schema::column::AcademicTranscriptRule_report),
      report2(*this, schema::column::AcademicTranscriptRule_report2),
      report3(*this, schema::column::AcademicTranscriptRule_report3),
      reportTo(*this, schema::column::AcademicTranscriptRule_reportTo)
{
}

RawAcademicTranscriptRule::~RawAcademicTranscriptRule() = default;
